# Embers rising from the settlement's campfire (at about 677, 210).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 1
emmTimerMax = 3
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 672 206
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 20
parLifeMax = 40
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 10 4
parSpeedMin = 0.3
parSpeedMax = 0.9
parGravityX = 0
parGravityY = -0.005
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 255
parSpread = 30
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -4
parRotationMax = 4
parScaleMin = 0.7
parScaleMax = 1
parScaleDelta = -0.015
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 230 120
parColorEnd = 255 60 0

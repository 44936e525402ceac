# Golden sparkles floating up from the building's silhouette while it is built.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 5
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 30
parLifeMax = 60
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 0 0
parSpeedMin = 0.3
parSpeedMax = 1.2
parGravityX = 0
parGravityY = -0.01
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 250
parSpread = 40
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -5
parRotationMax = 5
parScaleMin = 0.6
parScaleMax = 1.3
parScaleDelta = -0.008
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0.2
# Tint at birth and at death.
parColorStart = 255 255 230
parColorEnd = 255 190 60

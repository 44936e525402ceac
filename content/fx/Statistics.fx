# A line of the level statistics pops in: glitter along the caption and its value
# (placed at the caption's left end; the value sits about 230 pixels to the right).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 25
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 25
parLifeMax = 45
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 240 24
parSpeedMin = 0.3
parSpeedMax = 1.5
parGravityX = 0
parGravityY = 0.02
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 180
parSpread = 180
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -6
parRotationMax = 6
parScaleMin = 0.8
parScaleMax = 1.6
parScaleDelta = -0.015
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 200 80

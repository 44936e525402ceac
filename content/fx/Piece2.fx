# A collapse gem breaking in its colour (the game sets the frame range to the colour).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = ANGLE SCALE ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 20
parLifeMax = 24
parFrameStart = 0
parFrameEnd = 6
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 0 0
parSpeedMin = 0
parSpeedMax = 0
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 0
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -2
parRotationMax = 2
parScaleMin = 0.9
parScaleMax = 1
parScaleDelta = 0.035
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

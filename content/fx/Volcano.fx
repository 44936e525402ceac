# Smoke from the volcano at the top of the island map (its crater at about 440..465, 85),
# drifting slowly to the right.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 6
emmTimerMax = 12
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 440 80
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 120
parLifeMax = 180
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 24 6
parSpeedMin = 0.3
parSpeedMax = 0.6
parGravityX = 0.004
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 260
parSpread = 30
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -0.6
parRotationMax = 0.6
parScaleMin = 0.6
parScaleMax = 1
parScaleDelta = 0.012
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.5
parAlphaEnd = 0
parAlphaTriggerPos = 0.2
# Tint at birth and at death.
parColorStart = 210 205 200
parColorEnd = 120 115 110

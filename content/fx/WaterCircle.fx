# Ripples spreading on the pool below the map's waterfall.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SCALE ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 20
emmTimerMax = 40
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 672 312
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 60
parLifeMax = 80
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 60 14
parSpeedMin = 0
parSpeedMax = 0
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 0
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = 0
parRotationMax = 0
parScaleMin = 0.3
parScaleMax = 0.4
parScaleDelta = 0.012
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.7
parAlphaEnd = 0
parAlphaTriggerPos = 0.15
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

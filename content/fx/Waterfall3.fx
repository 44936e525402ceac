# Spray splashing up where the map's waterfall hits the pool: smaller, quicker puffs.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY SCALE ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 2
emmTimerMax = 4
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 684 300
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 30
parLifeMax = 50
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 40 10
parSpeedMin = 0.5
parSpeedMax = 1.2
parGravityX = 0
parGravityY = 0.02
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 235
parSpread = 70
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = 0
parRotationMax = 0
parScaleMin = 0.3
parScaleMax = 0.6
parScaleDelta = 0.008
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.5
parAlphaEnd = 0
parAlphaTriggerPos = 0.2
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

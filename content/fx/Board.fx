# Wooden splinters of a broken board or crate (the same file serves both pictures):
# heavier than ice, they tumble out and drop.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 5
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 35
parLifeMax = 50
parFrameStart = 0
parFrameEnd = 3
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 32 32
parSpeedMin = 1.5
parSpeedMax = 3
parGravityX = 0
parGravityY = 0.3
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 210
parSpread = 120
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -12
parRotationMax = 12
parScaleMin = 0.8
parScaleMax = 1.1
parScaleDelta = 0
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 0.9
parAlphaEnd = 0
parAlphaTriggerPos = 0.6
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

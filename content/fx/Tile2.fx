# Stone chips of a collapse target floor (placed at the cell's centre; the game picks the
# frames as for match3).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 5
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 30
parLifeMax = 40
parFrameStart = 0
parFrameEnd = 7
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 12 12
parSpeedMin = 1
parSpeedMax = 3
parGravityX = 0
parGravityY = 0.2
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 200
parSpread = 140
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -10
parRotationMax = 10
parScaleMin = 1
parScaleMax = 1
parScaleDelta = 0
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 0.9
parAlphaEnd = 0
parAlphaTriggerPos = 0.6
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

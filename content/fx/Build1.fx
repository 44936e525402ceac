# Sandy dust rising from the silhouette of a building as it is built (the building's mask
# gives the shape; the game sets the place and the count per frame).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 10
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 30
parLifeMax = 50
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 0 0
parSpeedMin = 0.2
parSpeedMax = 0.8
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 240
parSpread = 60
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -1
parRotationMax = 1
parScaleMin = 0.5
parScaleMax = 1
parScaleDelta = 0.01
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.5
parAlphaEnd = 0
parAlphaTriggerPos = 0.3
# Tint at birth and at death.
parColorStart = 255 245 220
parColorEnd = 230 200 150

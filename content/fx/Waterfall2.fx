# Mist at the foot of the island map's falls (they come down the eastern cliff between
# x 690 and 716 and meet the lagoon at y 306).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 3
emmTimerMax = 6
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 680 298
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 60
parLifeMax = 90
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 46 12
parSpeedMin = 0.2
parSpeedMax = 0.5
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 240
parSpread = 60
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -0.5
parRotationMax = 0.5
parScaleMin = 0.6
parScaleMax = 1
parScaleDelta = 0.01
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.4
parAlphaEnd = 0
parAlphaTriggerPos = 0.3
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

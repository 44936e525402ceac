# Sparkles following a flying book piece or coin (placed 15 pixels up and left of it, so
# the 30 x 30 zone surrounds it).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 3
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 20
parLifeMax = 40
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 30 30
parSpeedMin = 0.1
parSpeedMax = 0.8
parGravityX = 0
parGravityY = 0.02
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -5
parRotationMax = 5
parScaleMin = 1
parScaleMax = 1.5
parScaleDelta = -0.02
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 255 240
parColorEnd = 255 200 60

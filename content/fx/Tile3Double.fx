# Golden glitter over a puzzle tile finished in gold (placed at the tile's top-left corner,
# the tile is 48 x 52): 20 sparkles rise and drift down as they fade.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 20
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 30
parLifeMax = 55
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 40 50
parSpeedMin = 0.5
parSpeedMax = 2
parGravityX = 0
parGravityY = 0.03
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 200
parSpread = 140
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -6
parRotationMax = 6
parScaleMin = 0.8
parScaleMax = 1.6
parScaleDelta = -0.01
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 240 150
parColorEnd = 255 170 40

# Smoke from the chimney of the settlement's first hut (the settlement picture is drawn at
# 573, 137; this chimney is at about 605, 150).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 8
emmTimerMax = 14
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 603 146
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 100
parLifeMax = 140
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 6 4
parSpeedMin = 0.25
parSpeedMax = 0.45
parGravityX = 0.003
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 265
parSpread = 10
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -0.5
parRotationMax = 0.5
parScaleMin = 0.3
parScaleMax = 0.5
parScaleDelta = 0.008
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.5
parAlphaEnd = 0
parAlphaTriggerPos = 0.2
# Tint at birth and at death.
parColorStart = 230 230 230
parColorEnd = 160 160 160

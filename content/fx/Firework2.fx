# Glitter of the same firework: many fine cyan points that twinkle in, drift down and
# fade to blue.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 60
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 50
parLifeMax = 75
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 4 4
parSpeedMin = 0.5
parSpeedMax = 2.5
parGravityX = 0
parGravityY = 0.02
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = 0
parRotationMax = 0
parScaleMin = 1
parScaleMax = 2
parScaleDelta = -0.01
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0.1
# Tint at birth and at death.
parColorStart = 200 255 255
parColorEnd = 60 120 255

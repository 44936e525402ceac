# Mist rising where the waterfall of the collapse background meets its pool
# (the falling water at the left edge, x 0..150, reaching the pool at y 455..480).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED SCALE ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 2
emmTimerMax = 4
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 455
emmBlend = alpha
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 60
parLifeMax = 100
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 150 25
parSpeedMin = 0.2
parSpeedMax = 0.6
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 240
parSpread = 60
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -0.5
parRotationMax = 0.5
parScaleMin = 0.8
parScaleMax = 1.4
parScaleDelta = 0.01
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.35
parAlphaEnd = 0
parAlphaTriggerPos = 0.3
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

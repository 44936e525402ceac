# A special gem appears: one bright ring grows out of its cell.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = SCALE ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 25
parLifeMax = 25
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 0 0
parSpeedMin = 0
parSpeedMax = 0
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 0
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = 0
parRotationMax = 0
parScaleMin = 0.2
parScaleMax = 0.2
parScaleDelta = 0.05
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0.9
parAlphaMiddle = 0.9
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

# Exhaust of a flying rocket: one glowing puff per frame behind it that swells and fades.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 15
parLifeMax = 25
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 4 4
parSpeedMin = 0.2
parSpeedMax = 0.8
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -3
parRotationMax = 3
parScaleMin = 0.5
parScaleMax = 0.9
parScaleDelta = 0.02
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0.9
parAlphaMiddle = 0.9
parAlphaEnd = 0
parAlphaTriggerPos = 0
# Tint at birth and at death.
parColorStart = 255 240 180
parColorEnd = 255 80 0

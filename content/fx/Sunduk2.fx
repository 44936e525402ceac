# Golden sparkles rising around the minigame's chest (134 x 134, centred at 725, 524); the
# minigame never moves this emitter, so it runs on its own position and timer.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE COLOR ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 4
emmTimerMax = 10
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 665 470
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 40
parLifeMax = 70
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 120 100
parSpeedMin = 0.2
parSpeedMax = 0.5
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 250
parSpread = 40
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -3
parRotationMax = 3
parScaleMin = 0.3
parScaleMax = 0.7
parScaleDelta = 0
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0.4
# Tint at birth and at death.
parColorStart = 255 240 170
parColorEnd = 255 200 90

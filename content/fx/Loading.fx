# Sparkles bursting out of the "click to continue" prompt (centred at 400, 550) when the
# intro is clicked away: 100 warm stars fly out in every direction and fade.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 100
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 290 530
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 40
parLifeMax = 80
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 220 40
parSpeedMin = 0.5
parSpeedMax = 2.5
parGravityX = 0
parGravityY = 0.01
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -5
parRotationMax = 5
parScaleMin = 0.6
parScaleMax = 1.2
parScaleDelta = -0.006
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0.1
# Tint at birth and at death.
parColorStart = 255 250 220
parColorEnd = 255 180 80

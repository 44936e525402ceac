# Firework burst of gold turning red. The statistics and the shop's finale read the pause
# between rockets from emmTimerMin..emmTimerMax (frames); no automatic bursts.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED GRAVITY ANGLE SCALE COLOR ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 20
emmTimerMin = 30
emmTimerMax = 70
emmMaxParticle = 40
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 40
parLifeMax = 60
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 4 4
parSpeedMin = 1.5
parSpeedMax = 3.5
parGravityX = 0
parGravityY = 0.04
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -5
parRotationMax = 5
parScaleMin = 0.4
parScaleMax = 0.8
parScaleDelta = -0.005
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 1
parAlphaMiddle = 0.9
parAlphaEnd = 0
parAlphaTriggerPos = 0.5
# Tint at birth and at death.
parColorStart = 255 240 160
parColorEnd = 255 60 40

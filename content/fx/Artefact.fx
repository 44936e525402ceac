# Soft golden glows swelling around a completed artefact as it appears on its page
# (placed at the artefact's centre; one glow every five frames).
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE ALPHA
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 0
emmTimerMax = 0
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 0 0
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 40
parLifeMax = 60
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 10 10
parSpeedMin = 0.2
parSpeedMax = 0.8
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 0
parSpread = 360
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -2
parRotationMax = 2
parScaleMin = 1
parScaleMax = 1.5
parScaleDelta = 0.02
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 0.8
parAlphaEnd = 0
parAlphaTriggerPos = 0.3
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

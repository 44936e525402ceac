# Twinkles on the treasure chest of the main menu. The chest mask (120 x 90) is laid at the
# chest's top-left corner on the menu background, (630, 470); stars appear only on the chest.
# Behaviours: POSITION SPEED GRAVITY ANGLE SCALE COLOR ADDPAR ALPHA.
emmFlag = POSITION SPEED ANGLE SCALE ALPHA ADDPAR
# Automatic bursts (ADDPAR): frames to the first one, the pause range, particles per burst.
emmTimer = 0
emmTimerMin = 3
emmTimerMax = 8
emmMaxParticle = 1
# Where the spawn zone starts (callers that move the emitter replace it); blend: mask solid alpha light shade.
emmPos = 630 470
emmBlend = light
# Life in frames (60 per second) and the image frames particles pick from.
parLifeMin = 40
parLifeMax = 70
parFrameStart = 0
parFrameEnd = 0
# Spawn zone size; speed in pixels per frame; gravity added to the velocity every frame.
parZone = 0 0
parSpeedMin = 0.1
parSpeedMax = 0.3
parGravityX = 0
parGravityY = 0
# Direction in degrees (0 right, 90 down, 270 up), widened by the spread.
parDirection = 260
parSpread = 20
# Spin in degrees per frame; scale at birth and its change per frame.
parRotationMin = -2
parRotationMax = 2
parScaleMin = 0.3
parScaleMax = 0.8
parScaleDelta = 0
# Opacity at birth, at the trigger point (a fraction of the life) and at death.
parAlphaStart = 0
parAlphaMiddle = 1
parAlphaEnd = 0
parAlphaTriggerPos = 0.5
# Tint at birth and at death.
parColorStart = 255 255 255
parColorEnd = 255 255 255

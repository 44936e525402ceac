// The pulsing "click to continue" prompt under the comics and the level statistics.
#pragma once
#include <memory>

#include "platform/Graphics.h"

// The prompts' breath at a phase in degrees (0..180): how much larger the prompt is drawn and
// how strong its glow. It moves in steps of two frames: the eye cannot tell them from one, and
// the prompt is drawn anew half as often.
struct PromptBreath {
  float scale, glow;
};
PromptBreath BreathAt(int degrees);

class TClickToContinue {
 public:
  int x = 0, y = 0;              // centre
  gfx::ImageRef Image1, Image2;  // the prompt and its glow
  int Active = 0;
  int State = 0;  // 0 steady, 1 fading in, 2 fading out
  float Alpha = 0.0f;
  float Alpha2 = 0.0f;  // glow strength
  int Angle = 0;        // pulse phase in degrees
  float Scale = 0.0f;

  static std::shared_ptr<TClickToContinue> Create(int x, int y);
  virtual ~TClickToContinue() = default;
  virtual void Reset();
  virtual void Hide();
  virtual void Show();
  virtual void Update();
  virtual void Draw();
};

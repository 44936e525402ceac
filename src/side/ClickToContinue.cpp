/*
 * Fades a prompt in and out while it breathes in size and glow. State picks the fade, Update moves
 * the opacity and the pulse phase by one frame, and Draw shows the prompt with its glow on top.
 * After Hide the prompt goes on breathing until its opacity reaches 0, and then turns inactive.
 */
#include "side/ClickToContinue.h"

#include <cmath>
#include <numbers>

#include "data/Resources.h"

namespace {

constexpr float FADE_STEP = 0.05f;
constexpr int PULSE_STEP = 3;  // degrees per frame: one breath in 61 frames

}  // namespace

PromptBreath BreathAt(int degrees) {
  // Rounds down to a multiple of 6, so phases 6 and 9 both give 6. At 90 the sine is 1: scale
  // about 1.033, glow 0.2.
  const int shown = degrees - degrees % (2 * PULSE_STEP);
  const float s = static_cast<float>(std::sin(shown * std::numbers::pi / 180.0));
  return PromptBreath{1.0f + s / 30.0f, s / 5.0f};
}

std::shared_ptr<TClickToContinue> TClickToContinue::Create(int x, int y) {
  auto c = std::make_shared<TClickToContinue>();
  c->Image1 = ImgClickToContinue1;
  c->Image2 = ImgClickToContinue2;
  c->x = x, c->y = y;
  c->Show();
  return c;
}

void TClickToContinue::Show() {
  State = 1;
  Active = 1;
}

void TClickToContinue::Hide() {
  State = 2;
}

// Scale stays 0 until the next Update works it out from the phase.
void TClickToContinue::Reset() {
  Alpha = 0.0f;
  Scale = 0.0f;
  Angle = 0;
  Show();
}

void TClickToContinue::Update() {
  if (!Active) return;
  if (State == 1) {
    Alpha += FADE_STEP;
    if (Alpha >= 1.0f) {
      Alpha = 1.0f;
      State = 0;
    }
  } else if (State == 2) {
    if (Alpha > 0.0f) Alpha -= FADE_STEP;
    if (Alpha <= 0.0f) {
      Alpha = 0.0f;
      Active = 0;
    }
  }
  Angle += PULSE_STEP;
  if (Angle > 180) Angle = 0;
  const PromptBreath breath = BreathAt(Angle);
  Scale = breath.scale;
  Alpha2 = breath.glow;
}

void TClickToContinue::Draw() {
  if (!Active || !Image1 || !Image2) return;
  // The caller's opacity multiplies both pictures and is put back at the end.
  const float a = gfx::GetAlpha();
  gfx::SetAlpha(Alpha * a);
  gfx::SetScale(Scale, Scale);
  gfx::DrawImage(*Image1, x, y);
  gfx::SetAlpha(a * Alpha2 * Alpha);
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::DrawImage(*Image2, x, y);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetScale(1.0f, 1.0f);
  gfx::SetAlpha(a);
}

/*
 * Keeps the remaining time as a width in pixels of the bar picture and draws the bar cut off at
 * that width. Update takes time off and, once the warning is set, has Pulse move the glow on by
 * one step per call. The pictures must be in place before Init, which takes the full value and the
 * warning limit from the bar's width. Without a bar picture that width is 0, and so is the time.
 */
#include "boards/frame/TimeBar.h"

#include "audio/Audio.h"
#include "data/Resources.h"

namespace {

constexpr float GLOW_STEP = 0.025f;

void CentreHandle(const gfx::ImageRef& image) {
  if (image) image->MidHandle();
}

}  // namespace

std::shared_ptr<TTimeBar> CreateTimeBar(int x, int y) {
  auto bar = std::make_shared<TTimeBar>();
  bar->fon_img = gfx::LoadImage("pak::Data/Timer/TimeBarBack.png");
  bar->bar_img = gfx::LoadImage("pak::Data/Timer/TimeBar.png");
  bar->glow_img = gfx::LoadImage("pak::Data/Timer/TimeBarGlow.png");
  bar->border_img = gfx::LoadImage("pak::Data/Timer/TimeBarBorder.png");
  bar->Init(x, y);
  return bar;
}

void TTimeBar::Init(int nx, int ny) {
  x = nx, y = ny;
  CentreHandle(fon_img);
  CentreHandle(bar_img);
  CentreHandle(glow_img);
  if (border_img)
    border_img->SetHandle(static_cast<float>(border_img->Width()),
                          static_cast<float>(border_img->Height() / 2));
  // A bar 300 pixels wide starts at 300 and warns below 90.
  Value = static_cast<float>(BarWidth());
  WarningVal = BarWidth() * 0.3f;
  if (TimerBoobleEmitter)
    TimerBoobleEmitter->SetPosition(x - BarWidth() / 2, y + BarHeight() / 2 - 10);
}

void TTimeBar::Update(float amount) {
  if (TimerBoobleEmitter) TimerBoobleEmitter->Update();
  if (amount <= 0.0f) return;
  if (Value > 0.0f) Value -= amount;
  if (Value <= 0.0f) Value = 0.0f;
  // The first glow step comes one call after the warning is set. The warning then lasts until
  // Reset, even with the time at 0.
  if (Warning == 0 && Value < WarningVal)
    Warning = 1;
  else if (Warning == 1)
    Pulse();
}

// One pulse of the glow takes 85 frames; each ends with the alarm once time is nearly out.
void TTimeBar::Pulse() {
  switch (GlowTrigger) {
    case 0:
      if (GlowAlpha < 1.0f) {
        GlowAlpha += GLOW_STEP;
      } else {
        // Steps of 0.025 need not add up to exactly 1 in floating point, so a separate frame sets
        // the end value before the glow turns.
        GlowAlpha = 1.0f;
        GlowTrigger = 1;
      }
      break;
    case 1:
      if (GlowAlpha > 0.0f) {
        GlowAlpha -= GLOW_STEP;
      } else {
        GlowAlpha = 0.0f;
        GlowTrigger = 2;
      }
      break;
    default:
      GlowTrigger = 0;
      // For a 300-pixel bar the limit is 18 pixels.
      if (Value < WarningVal / 5) Sound::Play(WarningSound);
      break;
  }
}

int TTimeBar::GetProcent() {
  const int width = BarWidth();
  // 45 pixels of 300 give 15. Fractions are cut off, so 0 can be returned while a little time is
  // left.
  return width > 0 ? static_cast<int>(Value / (width / 100.0f)) : 0;
}

void TTimeBar::Reset() {
  Value = static_cast<float>(BarWidth());
  Warning = 0;
  GlowAlpha = 0.0f;
  GlowTrigger = 0;
}

void TTimeBar::Draw() {
  if (fon_img) gfx::DrawImage(*fon_img, x, y);
  if (!bar_img) return;
  const int w = BarWidth(), h = BarHeight();
  const int filled = static_cast<int>(Value);
  if (filled > 0) {  // an empty clip would show everything on some renderers
    // The clip starts at the bar's left edge and cuts bar, bubbles and glow alike to the filled
    // part.
    gfx::SetViewport(x - w / 2, y - h / 2, filled, h);
    gfx::DrawImage(*bar_img, x, y);
    if (TimerBoobleEmitter) TimerBoobleEmitter->Draw();
    if (Warning && glow_img) {
      gfx::SetBlend(gfx::LIGHTBLEND);
      gfx::SetAlpha(GlowAlpha);
      gfx::DrawImage(*glow_img, x, y);
      gfx::SetAlpha(1.0f);
      gfx::SetBlend(gfx::ALPHABLEND);
    }
    gfx::ResetViewport();
  }
  if (Value < w && border_img) gfx::DrawImage(*border_img, x - w / 2 + filled, y);
}

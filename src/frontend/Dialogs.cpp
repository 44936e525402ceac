#include "frontend/Dialogs.h"

#include <algorithm>

#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/Resources.h"

ButtonRef CreateDialogButton(gfx::ImageRef image, int x, int y) {
  auto b = TButton::Create(std::move(image), x, y);
  b->SetCollideRect(2, 5, 126, 38);
  return b;
}

void TDialog::Init(gfx::ImageRef image, int nx, int ny, audio::SoundRef sound) {
  Image = std::move(image);
  SetPosition(nx, ny);
  ActivateSound = std::move(sound);
  Font = TutorialFont;
  SetTransformCenter(ImageW() / 2, ImageH() / 2);
  if (Image && (Image->HandleX() != 0 || Image->HandleY() != 0)) Image->SetHandle(0, 0);
}

void TDialog::Start() {
  Alpha = 0.0f;
  State = 1;
  Active = 1;
  Complete = 0;
}

void TDialog::SetText(const std::string& text, int tx, int ty) {
  Text = text;
  Text_X = tx;
  Text_Y = ty;
}

void TDialog::SetPosition(int nx, int ny) {
  x = nx;
  y = ny;
  if (x + ImageW() > 800) x = 800 - ImageW();
  if (y + ImageH() > 600) y = 600 - ImageH();
  if (x < 0) x = 0;
  if (y < 0) y = 0;
}

void TDialog::SetCenterPosition(int cx, int cy) {
  SetPosition(cx - ImageW() / 2, cy - ImageH() / 2);
}

namespace {

// The rim at the top and the bottom of a box picture, kept whole when the box is shortened (the
// bottom one holds a speech box's tail).
constexpr int BOX_TOP = 30, BOX_BOTTOM = 50;

// The picture shortened to height h: its top and bottom rims as drawn, the middle squeezed
// between them; (sx, sy) is the scale the box is drawn at.
void DrawShortened(const gfx::Image& img, int x, int y, int h, float sx, float sy) {
  const int w = img.Width(), full = img.Height(), middle = h - BOX_TOP - BOX_BOTTOM;
  gfx::DrawImageRect(img, x, y, 0, 0, w, BOX_TOP);
  gfx::SetScale(sx,
                sy * static_cast<float>(middle) / static_cast<float>(full - BOX_TOP - BOX_BOTTOM));
  gfx::DrawImageRect(img, x, y + BOX_TOP * sy, 0, BOX_TOP, w, full - BOX_TOP - BOX_BOTTOM);
  gfx::SetScale(sx, sy);
  gfx::DrawImageRect(img, x, y + (h - BOX_BOTTOM) * sy, 0, full - BOX_BOTTOM, w, BOX_BOTTOM);
}

}  // namespace

void TDialog::FitHeightToText(int roomBelow) {
  BoxH = 0;
  if (!Image || !Font || Text.empty()) return;
  const int h = Text_Y + static_cast<int>(Font->TextHeight(Text) * TextScaleY) + roomBelow;
  if (h < Image->Height()) BoxH = std::max(h, BOX_TOP + BOX_BOTTOM + 10);
}

void TDialog::SetImage(gfx::ImageRef image) {
  if (image) Image = std::move(image);
}

void TDialog::UpdateAnim() {
  if (State == 1) {
    if (Alpha >= 1.0f) {
      State = 0;
      Alpha = 1.0f;
      if (ActivateSound) Sound::Play(ActivateSound);
    } else {
      Alpha += AlphaInSpeed;
    }
  } else if (State == 2) {
    if (Alpha > 0.0f) {
      Alpha -= AlphaOutSpeed;
    } else {
      Complete = 1;
      Alpha = 0.0f;
      Active = 0;
    }
  }
}

void TDialog::Update() {
  if (Active && State != 0) UpdateAnim();
}

void TDialog::Draw() {
  if (!Active) return;
  gfx::SetAlpha(Alpha);
  float sx, sy;
  gfx::GetScale(sx, sy);
  const int dx = static_cast<int>(x + Handle_x * (1.0f - sx));
  const int dy =
      static_cast<int>(y + Handle_y * (1.0f - sy) +
                       (Image && BoxH && FitFromTop ? (Image->Height() - BoxH) * sy : 0));
  if (Image && BoxH)
    DrawShortened(*Image, dx, dy, BoxH, sx, sy);
  else if (Image)
    gfx::DrawImage(*Image, dx, dy, 0);
  if (Font && !Text.empty()) {
    int tx = Text_X, ty = Text_Y;
    if (TextCentered == 1) tx = ImageW() / 2, ty = (ImageH() - Font->TextHeight(Text)) / 2;
    tx = static_cast<int>(tx * sx);
    ty = static_cast<int>(ty * sy);
    // A text wider than the box leaves it drawn smaller, never over the box's edge.
    const float room = static_cast<float>(ImageW() - 2 * (TextCentered == 1 ? 10 : Text_X));
    const float wide = static_cast<float>(Font->TextWidth(Text)) * TextScaleX;
    const float fit = wide > room && room > 0 ? room / wide : 1.0f;
    gfx::SetScale(TextScaleX * fit * sx, TextScaleY * fit * sy);
    Font->Draw(Text, dx + tx, dy + ty, TextCentered);
    gfx::SetScale(sx, sy);
  }
  gfx::SetAlpha(1.0f);
}

void TDialog::DrawButton(TButton* button) const {
  if (!button) return;
  gfx::SetAlpha(Alpha);
  button->Draw();
  gfx::SetAlpha(1.0f);
}

// ---- TDialogOk ----

std::shared_ptr<TDialogOk> TDialogOk::Create(gfx::ImageRef image, int x, int y) {
  auto d = std::make_shared<TDialogOk>();
  d->Init(std::move(image), x, y, TipsSound);
  d->Start();
  return d;
}

void TDialogOk::SetPosition(int nx, int ny) {
  TDialog::SetPosition(nx, ny);
  if (btn) btn->SetPosition(x + btn_ox, y + btn_oy);
}

void TDialogOk::SetButton(gfx::ImageRef image, int ox, int oy) {
  btn_ox = ox;
  btn_oy = oy;
  btn = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogOk::Update() {
  if (!Active) return;
  if (State != 0) {
    UpdateAnim();
    return;
  }
  if (!btn) return;
  Focus.Set({btn.get()}, btn.get());
  Focus.Update();
  btn->Update();
  if (btn->Pressed()) Close();
}

void TDialogOk::Draw() {
  if (!Active) return;
  TDialog::Draw();
  DrawButton(btn.get());
}

// ---- TDialogYesNo ----

std::shared_ptr<TDialogYesNo> TDialogYesNo::Create(gfx::ImageRef image, int x, int y) {
  auto d = std::make_shared<TDialogYesNo>();
  d->Init(std::move(image), x, y, TipsSound);
  d->Start();
  return d;
}

void TDialogYesNo::SetPosition(int nx, int ny) {
  TDialog::SetPosition(nx, ny);
  if (btn1) btn1->SetPosition(x + btn1_ox, y + btn1_oy);
  if (btn2) btn2->SetPosition(x + btn2_ox, y + btn2_oy);
}

void TDialogYesNo::SetButton1(gfx::ImageRef image, int ox, int oy) {
  btn1_ox = ox;
  btn1_oy = oy;
  btn1 = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogYesNo::SetButton2(gfx::ImageRef image, int ox, int oy) {
  btn2_ox = ox;
  btn2_oy = oy;
  btn2 = CreateDialogButton(std::move(image), x + ox, y + oy);
}

void TDialogYesNo::Update() {
  if (!Active) return;
  if (State != 0) {
    UpdateAnim();
    return;
  }
  Focus.Set({btn1.get(), btn2.get()}, btn2.get());  // Escape says no
  Focus.Update();
  if (btn1) btn1->Update();
  if (btn2) btn2->Update();
}

void TDialogYesNo::Draw() {
  if (!Active) return;
  TDialog::Draw();
  DrawButton(btn1.get());
  DrawButton(btn2.get());
}

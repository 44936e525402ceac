/*
 * Shows tip boxes one at a time and moves the pointer arrow and the Shaman along with them. Once
 * its countdown ends, the tutorial's Update advances her fade and the current tip each frame; the
 * OK button closes a tip, and the tip's Complete flag then brings the next one or starts the
 * fade-out. Only the end of that fade completes the tutorial. A box needs its text before it is
 * placed, because placing uses the size that SetText fits.
 */
#include "side/Tips.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "data/Resources.h"

namespace {

// Degrees in one radian: multiply to get degrees, divide to get radians.
constexpr double DEGREES = 180.0 / std::numbers::pi;

double Rad(double degrees) {
  return degrees / DEGREES;
}

}  // namespace

// ---- TAnimArrow ----

std::shared_ptr<TAnimArrow> TAnimArrow::Create(gfx::ImageRef image, int x, int y, int angle,
                                               int speed, int distance) {
  auto a = std::make_shared<TAnimArrow>();
  a->Image = std::move(image);
  a->x = x, a->y = y;
  a->Angle = angle;
  a->Speed = speed;
  a->Distance = distance;
  a->CalckSpeed();
  return a;
}

// Must run again whenever Angle or Distance changes, or the arrow bobs along its old direction.
// Angle 0 with distance 10 gives the vector (10, 0).
void TAnimArrow::CalckSpeed() {
  Speed_x = static_cast<float>(std::cos(Rad(Angle)) * Distance);
  Speed_y = static_cast<float>(std::sin(Rad(Angle)) * Distance);
}

// Steps back from the point against the pointing direction: for (400, 300), dist 20 and angle 0
// the arrow rests at (380, 300).
void TAnimArrow::SetPosition(int px, int py, int dist, int angle) {
  Angle = angle;
  x = static_cast<int>(px - std::cos(Rad(angle)) * dist);
  y = static_cast<int>(py - std::sin(Rad(angle)) * dist);
  CalckSpeed();
}

void TAnimArrow::Update() {
  Counter += Speed;
  // One subtraction is enough for steps up to 360. At 5 degrees per frame a full swing takes 72
  // frames, reaching Distance on both sides of the rest position.
  if (Counter >= 360) Counter -= 360;
  const float s = static_cast<float>(std::sin(Rad(Counter)));
  Arrow_x = s * Speed_x;
  Arrow_y = s * Speed_y;
}

void TAnimArrow::Draw() {
  if (!Image) return;
  gfx::SetRotation(static_cast<float>(Angle));
  gfx::DrawImage(*Image, x + Arrow_x, y + Arrow_y);
  gfx::SetRotation(0);
}

// ---- TTip ----

void TTip::Init2(gfx::ImageRef image, int nx, int ny, bool withButton, bool withArrow) {
  Init(std::move(image), nx, ny, TipsSound);
  if (withButton) {
    Button = TButton::Create(ImgBtnOk, 0, 0);
    Button->SetCollideRect(2, 5, 126, 38);
    SetButtonPosition(0, 0);
  }
  // The position is provisional until SetArrowPosition is called; 5 is the phase step and 10 the
  // bob distance.
  if (withArrow) Arrow = TAnimArrow::Create(ImgTipArrowBig, 400, 300, 0, 5, 10);
}

void TTip::SetText(const std::string& text, int tx, int ty) {
  TDialog::SetText(text, tx, ty);
  // The box ends a little below the text and its button, and holds the button with room to
  // spare at its sides.
  const bool button = Button && Button->image;
  FitToText(button ? Button->image->Height() + 22 : 12, button ? Button->image->Width() + 40 : 0);
  // Has to follow the fitting, since the centring uses the new box size. This also discards an
  // offset set by hand earlier.
  if (Button) SetButtonPosition(0, 0);
}

// Offsets count from the box's top left corner. A box of 300 x 200 with a button of 130 x 40 gives
// (300 - 130 - 4) / 2 = 83 and 200 - 40 - 10 = 150. A missing button counts as size 0.
void TTip::SetButtonPosition(int ox, int oy) {
  if (ox != 0 || oy != 0) {
    Button_ox = ox, Button_oy = oy;
    return;
  }
  const int bw = Button && Button->image ? Button->image->Width() : 0;
  const int bh = Button && Button->image ? Button->image->Height() : 0;
  Button_ox = (ImageW() - bw - 4) / 2;
  Button_oy = ImageH() - bh - 10;
}

// A px of 200 centres the box at 500, halfway to the right edge; 700 gives 450, halfway back to
// 200. Vertically, 100 gives 350 and 400 gives 200.
void TTip::SetPositionAroundPoint(int px, int py) {
  const int cx = px < 600 ? px + (800 - px) / 2 : 200 + (px - 200) / 2;
  const int cy = py < 300 ? py + (600 - py) / 2 : py / 2;
  SetCenterPosition(cx, cy);
}

// The box goes on the side with more room and reaches 40 pixels past the point horizontally. For
// (400, 200) its corner is at (360, 270) and the angle 235 points up and left, out of the box.
void TTip::SetPositionAroundArrow(int px, int py, int dist) {
  const bool left = px <= 480, top = py <= 300;
  const int nx = left ? px - 40 : px - (ImageW() - 40);
  const int ny = top ? py + 70 : py - ImageH() - 70;
  const int angle = left ? (top ? 235 : 125) : (top ? 305 : 55);
  SetPosition(nx, ny);
  SetArrowPosition(px, py, dist, angle);
}

void TTip::SetArrowPosition(int px, int py, int dist, int angle) {
  if (!Arrow) return;
  if (angle == -1) {
    const double cx = x + ImageW() / 2.0, cy = y + ImageH() / 2.0;
    // Screen y grows downwards, so a point straight below the centre gives 90.
    angle = static_cast<int>(std::atan2(py - cy, px - cx) * DEGREES);
  }
  Arrow->SetPosition(px, py, dist, angle);
}

void TTip::Update() {
  if (!Active) return;
  UpdateAnim();
  if (Button) {
    // The button is placed from the box before it is updated, so clicks are tested where the box
    // stands now.
    Button->SetPosition(x + Button_ox, y + Button_oy);
    Focus.Set({Button.get()}, Button.get());  // Enter, Space and Escape close it too
    Focus.Update();
    Button->Update();
    if (Button->Pressed()) {
      // Close may only turn a page, as in the puzzle's gameplay tip, so the button is reset for
      // another press.
      Button->Reset();
      Close();
    }
  }
  if (Arrow) Arrow->Update();
}

void TTip::Draw() {
  if (!Active) return;
  TDialog::Draw();
  gfx::SetAlpha(Alpha);
  if (Button) {
    Button->SetPosition(x + Button_ox, y + Button_oy);
    Button->Draw();
    gfx::SetAlpha(Alpha);  // the button's highlight leaves full opacity behind
  }
  if (Arrow) Arrow->Draw();
  gfx::SetAlpha(1);
}

// ---- TGameTutorial ----

std::shared_ptr<TGameTutorial> TGameTutorial::Create(int timer) {
  auto t = std::make_shared<TGameTutorial>();
  t->Timer = timer;
  return t;
}

// Takes the tip out of the queue, so TipList holds only those still waiting.
TipRef TGameTutorial::GetTip() {
  if (TipList.empty()) return nullptr;
  TipRef tip = TipList.front();
  TipList.pop_front();
  return tip;
}

void TGameTutorial::NextTip() {
  Tip = GetTip();
  if (!Tip) {
    HideShaman();
    return;
  }
  // A tip queued while she was already leaving brings her back, or it would vanish with her.
  if (ShamanState == 2) ShowShaman();
  Tip->Start();
}

// Fading in takes about 20 frames. Fading out takes about 17, and Complete is set on the frame
// after the opacity has reached zero or less. Reversing midway continues from the current opacity.
void TGameTutorial::FadeShaman() {
  if (ShamanState == 1) {
    if (SAlpha >= 1.0f) {
      SAlpha = 1.0f;
      ShamanState = 0;
    } else {
      SAlpha += 0.05f;
    }
  } else if (ShamanState == 2) {
    if (SAlpha > 0.0f) {
      SAlpha -= 0.06f;
    } else {
      SAlpha = 0.0f;
      Complete = 1;
    }
  }
}

void TGameTutorial::Update() {
  if (Timer > 0) {
    // On the frame the countdown ends, the first tip opens and is already updated below.
    if (--Timer > 0) return;
    ShowShaman();
    NextTip();
  }
  FadeShaman();
  if (!Tip) return;
  Tip->Update();
  if (!Tip->Complete) return;
  // The last tip stays in Tip while she fades, so a tip queued in that time is still picked up
  // here.
  if (TipList.empty())
    HideShaman();
  else
    NextTip();
}

void TGameTutorial::Draw() {
  if (!IsActive()) return;
  if (ImgShamanHelp && SAlpha > 0.0f) {
    gfx::SetAlpha(std::min(SAlpha, 1.0f));
    gfx::DrawImage(*ImgShamanHelp, 0, 316);
    gfx::SetAlpha(1.0f);
  }
  if (Tip) Tip->Draw();
}

// A tip joining an existing tutorial waits behind those already queued; a new tutorial starts with
// the default wait of 150 frames.
void AddTutorialTip(TipRef tip) {
  if (!CurrentTutorial) CurrentTutorial = TGameTutorial::Create();
  CurrentTutorial->AddTip(std::move(tip));
}

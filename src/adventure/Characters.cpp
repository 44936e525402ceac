/*
 * Slides a speaking character in from the side of the screen and runs its speech box. Setup()
 * fixes the two end positions and the box, and the derived Update() calls Slide() with the
 * direction of travel. While the character moves, Slide() turns Count, an angle from 0 to 90
 * degrees, into X; only once it stands still does the box open, wait for the player and close.
 * Callers start a speech with Say() and learn of its end from DialogIsComplete().
 */
#include "adventure/Characters.h"

#include <cmath>
#include <numbers>

#include "app/FrameLoop.h"
#include "data/Resources.h"
#include "frontend/Dialogs.h"

namespace {

constexpr int SHOW_STEP = 2;  // degrees per frame sliding in: 45 frames
constexpr int HIDE_STEP = 3;  // sliding out: 30 frames
constexpr float OPEN_SCALE = 0.8f;
constexpr float OPEN_GROW = 0.014f, OPEN_FADE = 0.07f;
constexpr float CLOSE_SHRINK = 0.02f, CLOSE_FADE = 0.1f;
constexpr int TEXT_X = 15, TEXT_Y = 15;
// Under a speech text: the box's bottom rim and the tail below it.
constexpr int SPEECH_ROOM_BELOW = 56;

float SinDeg(int degrees) {
  return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0));
}

int Width(const gfx::ImageRef& image) {
  return image ? image->Width() : 0;
}

}  // namespace

void TCharacter::Setup(gfx::ImageRef image, float handleX, int showX, int hideX, gfx::ImageRef box,
                       int boxX, int boxY, int centreX, int centreY) {
  Image = std::move(image);
  if (Image) Image->SetHandle(handleX, static_cast<float>(Image->Height()));
  Y = 600;
  ShowX = showX;
  HideX = hideX;
  Dialog = std::make_shared<TDialog>();
  Dialog->Init(std::move(box), boxX, boxY, nullptr);  // a speech box plays no sound
  if (Dialog->Image) Dialog->Image->SetHandle(0, 0);
  // A fitted box keeps its tail, at the bottom on the speaker's side, pointing at the speaker,
  // who stands where the box grows from.
  Dialog->FitFromTop = 1;
  // The shaman's centre of -150 can never exceed half a width, so this is false for him; for Jess,
  // at 450, it is true with any box narrower than 900.
  Dialog->FitFromLeft = centreX > Width(Dialog->Image) / 2;
  Dialog->SetTransformCenter(centreX, centreY);
  SetHide();
  Show();
}

void TCharacter::SetHide() {
  State = ST_HIDE;
  X = static_cast<float>(HideX);
  Count = 0;
}

void TCharacter::SetShow() {
  State = ST_SHOW;
  X = static_cast<float>(ShowX);
  Count = 90;
}

void TCharacter::Say(const std::string& text) {
  if (Dialog->Active) StopDialog();
  Dialog->SetText(text, TEXT_X, TEXT_Y);
  // Has to follow SetText(), since the box is fitted to the text just set.
  Dialog->FitToText(SPEECH_ROOM_BELOW);
  Dialog->Active = 1;
  Dialog->Complete = 0;
  Dialog->State = BOX_OPENING;
  DialogScale = OPEN_SCALE;  // the box's alpha goes on from where its last closing stopped
}

void TCharacter::CloseDialog() {
  Dialog->State = BOX_CLOSING;
}

// Drops the box without a fade and leaves Complete at 0, so only a box that closed by fading
// counts as complete.
void TCharacter::StopDialog() {
  Dialog->Active = 0;
  Dialog->Complete = 0;
  Dialog->State = BOX_CLOSED;
}

int TCharacter::DialogIsActive() const {
  return Dialog->Active;
}

int TCharacter::DialogIsComplete() const {
  return Dialog->Complete;
}

void TCharacter::Update() {
  TDialog& box = *Dialog;
  switch (box.State) {
    case BOX_OPENING:
      DialogScale += OPEN_GROW;
      box.Alpha += OPEN_FADE;
      // Whichever reaches 1 first ends the opening. A box replaced while fully shown still has
      // alpha 1, so its successor opens in one frame.
      if (DialogScale >= 1 || box.Alpha >= 1) {
        box.State = BOX_SHOWN;
        box.Alpha = 1;
        DialogScale = 1;
      }
      break;
    case BOX_CLOSING:
      DialogScale -= CLOSE_SHRINK;
      box.Alpha -= CLOSE_FADE;
      if (box.Alpha < 0) {
        box.State = BOX_CLOSED;
        box.Active = 0;
        box.Complete = 1;
      }
      break;
    case BOX_SHOWN:
      if (ContinueHit()) CloseDialog();
      break;
    default:
      break;
  }
}

void TCharacter::Slide(int side) {
  const int width = Width(Image);
  if (State == ST_SHOW) {
    Count += SHOW_STEP;
    // Eases out along a sine: at Count 30 the character is half its width in, at 90 fully.
    X = HideX + side * SinDeg(Count) * width;
    // Count can overshoot, as from 89 to 91, so X is set to the exact end position.
    if (Count >= 90) {
      State = ST_ACTIVE;
      X = static_cast<float>(ShowX);
    }
  } else if (State == ST_HIDE) {
    Count -= HIDE_STEP;
    X = HideX + side * SinDeg(Count) * width;
    if (Count <= 0) State = ST_NOT_ACTIVE;
  } else if (State == ST_ACTIVE) {
    // The qualified name matters: a virtual call would reach the derived Update(), which calls
    // Slide() again without end.
    TCharacter::Update();
  }
}

void TCharacter::Draw() {
  if (IsHide()) return;
  if (Image) gfx::DrawImage(*Image, X, Y);
  gfx::SetScale(DialogScale, DialogScale);
  Dialog->Draw();
  gfx::SetScale(1, 1);
}

// ---- the two characters ----

std::shared_ptr<TJess> TJess::Create() {
  auto j = std::make_shared<TJess>();
  const int w = Width(ImgJess);
  // The handle is the picture's right edge, so X runs from 800 + w to 800.
  j->Setup(ImgJess, static_cast<float>(w), 800, 800 + w, ImgDialogTable1, 250, 230, 450, 300);
  return j;
}

void TJess::Update() {
  Slide(-1);
}

std::shared_ptr<TShaman> TShaman::Create() {
  auto s = std::make_shared<TShaman>();
  const int w = Width(ImgShaman);
  s->Setup(ImgShaman, 0, 0, -w, ImgDialogTable2, 195, 190, -150, 300);
  return s;
}

void TShaman::Update() {
  Slide(1);
}

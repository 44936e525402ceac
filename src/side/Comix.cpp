/*
 * Plays comic pages whose pictures glide in one after another, wait for a click and slide out to
 * the left. Tables of panels become TComixImage objects on a page; each counts down its delay,
 * then follows a quarter sine from start to end. A click first starts the pictures still waiting
 * and, once all are in place, sends the page away. Pictures that have left are erased, and an
 * empty page leads to the next page or to the next game state. RunComix drives this frame by frame
 * until that state changes.
 */
#include "side/Comix.h"

#include <cmath>
#include <numbers>
#include <string>

#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/Language.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/MenuTables.h"
#include "frontend/Widgets.h"
#include "platform/Input.h"
#include "side/ClickToContinue.h"

namespace {

// A quarter turn: the sine grows from 0 to 1, so pictures start fast and slow down into place.
constexpr float FULL = 90;          // progress angle of a picture in place
constexpr float HIDE_X = -1000;     // where a hidden picture heads for
constexpr float EXIT_ACCEL = 0.1f;  // growth of the exit's progress rate per frame
constexpr float EXIT_MAX = 2;
constexpr int PROMPT_X = 400, PROMPT_Y = 588;
constexpr float CORNER = -1;  // no handle given: the top-left corner

float SinDeg(float degrees) {
  return static_cast<float>(std::sin(degrees * std::numbers::pi / 180.0));
}

// One row of a page: the picture, its handle, where it glides from and to, how fast, after
// how many frames, and the opacity and scale it starts with.
struct TPanel {
  const char* file;  // "pak::Data/..." or a path in the language folder
  float hx, hy;
  float x, y, ex, ey, speed;
  int counter;
  float alpha, scale;
};

// Automatic centring is off while loading, so that pictures without a handle of their own are
// placed by their top-left corner; the earlier setting is put back afterwards.
void AddPanels(TComixPage& page, std::initializer_list<TPanel> panels) {
  const bool mid = gfx::AutoMidHandleOn();
  gfx::AutoMidHandle(false);
  for (const TPanel& p : panels) {
    const std::string file = p.file;
    gfx::ImageRef image =
        gfx::LoadImage(file.rfind("pak::", 0) == 0 ? file : LocalisedUrl(file));
    // Only hx is tested, so hy has no effect in a CORNER row.
    if (image && p.hx != CORNER) image->SetHandle(p.hx, p.hy);
    auto picture = TComixImage::Create(image, p.x, p.y, p.ex, p.ey, p.speed, p.counter);
    picture->SetupAlpha(p.alpha);
    picture->SetupScale(p.scale);
    page.push_back(picture);
  }
  gfx::AutoMidHandle(mid);
}

bool ClickedOrEscape() {
  return ContinueHit();
}

// The frames of a comic screen until its state is left.
void RunComix(TComix& comix, uint8_t state) {
  // While Paused, the comic neither moves nor draws, but the frame calls below still run. The
  // pictures and the prompt are released only after the loop, so Update can use them even in the
  // frame that changes the state.
  while (GameState == state) {
    if (!Paused) {
      gfx::Cls();
      comix.Update();
      comix.Draw();
    }
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
  comix.RemoveResourse();
}

void StartMenuTrack() {
  Music::ChangeVolume(1.0f, 700);
  Music::Play(MenuMusic, 500);
  StartFade(0);
}

}  // namespace

// ---- TComixImage ----

std::shared_ptr<TComixImage> TComixImage::Create(gfx::ImageRef image, float x, float y, float ex,
                                                 float ey, float speed, int counter) {
  auto c = std::make_shared<TComixImage>();
  c->Image = std::move(image);
  c->X = c->StartX = x;
  c->Y = c->StartY = y;
  c->EndX = ex;
  c->EndY = ey;
  c->Speed = speed;
  c->Counter = counter;
  return c;
}

// The start value is kept apart because Update works out each frame's opacity from it, not from
// the last frame's.
void TComixImage::SetupAlpha(float a) {
  Alpha = AlphaStart = a;
}

void TComixImage::SetupScale(float s) {
  Scale = ScaleStart = s;
}

int TComixImage::IsBuild() const {
  // The exact comparison works because Update sets SinCounter to FULL once it has reached or
  // passed it. At speed 1.9 the 48th step gives about 91.2, and the picture counts as built one
  // update later.
  return Counter == 0 && Hided == 0 && SinCounter == FULL ? 1 : 0;
}

void TComixImage::Build() {
  // Ends only the waiting; the glide still runs at its normal speed, and a picture already moving
  // is not affected.
  if (Hided == 0 && Counter > 0) Counter = 0;  // starts its entrance now
}

// Turns the entrance into an exit that starts from wherever the picture is now. Speed starts again
// at 0 and is built up by Update, and a cleared Counter lets the movement begin at once. A second
// call does nothing, so the exit cannot restart.
void TComixImage::Hide() {
  if (Hided != 0) return;
  StartX = X;
  EndX = HIDE_X;
  StartY = EndY = Y;
  Alpha = 1;
  Scale = 1;
  Counter = 0;
  SinCounter = 0;
  Speed = 0;
  Hided = 1;
}

void TComixImage::Update() {
  if (Counter > 0) {
    --Counter;
    return;
  }
  if (SinCounter >= FULL)
    SinCounter = FULL;
  else
    SinCounter += Speed;
  const float s = SinDeg(SinCounter);
  // From -350 to 18, an angle of 30 degrees gives a sine of 0.5 and X = -166. A coordinate that
  // already equals its end is left alone.
  if (X != EndX) X = StartX - s * (StartX - EndX);
  if (Y != EndY) Y = StartY - s * (StartY - EndY);
  // Opacity and scale follow the same sine up to 1; a picture that starts at 1 skips this.
  if (Alpha < 1) Alpha = AlphaStart - s * (AlphaStart - 1);
  if (Scale < 1) Scale = ScaleStart - s * (ScaleStart - 1);
  if (Hided == 1) {
    if (Speed < EXIT_MAX) Speed += EXIT_ACCEL;
    // Gone once past its own width; a picture wider than the way out is gone at its end.
    const float width = Image ? static_cast<float>(Image->Width()) : 0;
    // Complete tells TComixPage::Update to erase the picture.
    if (X < -width || X <= EndX) Complete = 1;
  }
}

void TComixImage::Draw() {
  if (!Image) return;
  gfx::SetScale(Scale, Scale);
  gfx::SetAlpha(Alpha);
  gfx::DrawImage(*Image, X, Y);
  gfx::SetScale(1, 1);
  gfx::SetAlpha(1);
}

// ---- TComixPage ----

uint8_t TComixPage::IsBuild() const {
  // An empty page counts as built.
  for (const ComixImageRef& c : *this)
    if (!c->IsBuild()) return 0;
  return 1;
}

void TComixPage::Build() {
  for (const ComixImageRef& c : *this) c->Build();
}

void TComixPage::Hide() {
  for (const ComixImageRef& c : *this) c->Hide();
}

void TComixPage::Update() {
  for (auto it = begin(); it != end();) {
    (*it)->Update();
    // erase returns the following picture, so none is skipped when one leaves.
    it = (*it)->Complete == 1 ? erase(it) : std::next(it);
  }
}

void TComixPage::Draw() {
  for (const ComixImageRef& c : *this) c->Draw();
}

// ---- TComix ----

void TComix::Advance(TComixPage* page) {
  // While pictures glide in or out, the page is not built and Build changes nothing, so such a
  // click only makes its sound. Hiding therefore needs a click after the last picture has settled.
  if (page) {
    if (page->IsBuild())
      page->Hide();
    else
      page->Build();
  }
  Sound::Play(ClickSound);
}

// ---- the intro comic ----

void TStartComix::LoadPage1() {
  // The delays all count from the page's first update: the second picture waits 130 updates, then
  // needs about 60 more at 1.5 degrees each. Rows are also drawn in this order, later ones on top.
  AddPanels(Page1, {
                       {"pak::Data/Comix/1.png", CORNER, 0, -350, 18, 18, 18, 1.8f, 0, 0.5f, 1},
                       {"Comix/2.png", CORNER, 0, 800, 18, 381, 18, 1.5f, 130, 0.8f, 1},
                       {"Comix/d1.png", 228, 140, 505, 148, 505, 148, 2.5f, 190, 0, 0},
                       {"Comix/3.png", CORNER, 0, -348, 300, 18, 300, 1.8f, 320, 0.5f, 1},
                       {"pak::Data/Comix/4.png", CORNER, 0, 310, 600, 310, 300, 1.8f, 480, 0, 1},
                       {"Comix/d2.png", 155, 142, 425, 431, 425, 431, 2.5f, 520, 0, 0},
                       {"pak::Data/Comix/5.png", CORNER, 0, 800, 300, 521, 300, 1.8f, 670, 0, 1},
                       {"Comix/d3.png", 136, 78, 654, 344, 654, 344, 2.5f, 710, 0, 0},
                   });
}

// These delays start only when page 1 is empty, as Update moves one page at a time. The last row
// enters before the one above it but is drawn over it, so sorting the rows by delay would change
// the overlap.
void TStartComix::LoadPage2() {
  AddPanels(Page2, {
                       {"Comix/6.png", CORNER, 0, -250, 18, 18, 18, 2, 0, 0, 1},
                       {"pak::Data/Comix/7.png", CORNER, 0, 600, 18, 285, 18, 1.8f, 120, 0, 1},
                       {"Comix/d4.png", CORNER, 0, 448, 198, 448, 198, 2.5f, 170, 0, 0},
                       {"Comix/d5.png", 228, 128, 647, 133, 647, 133, 2.5f, 220, 0, 0},
                       {"pak::Data/Comix/9.png", CORNER, 0, 800, 308, 390, 308, 1.6f, 520, 0, 1},
                       {"Comix/8.png", CORNER, 0, -454, 297, 20, 297, 1.6f, 370, 0.5f, 1},
                   });
}

void TStartComix::LoadResourse() {
  ShowLoading();
  LoadPage1();
  LoadPage2();
  ClickTo = TClickToContinue::Create(PROMPT_X, PROMPT_Y);
}

void TStartComix::RemoveResourse() {
  Page1.clear();
  Page2.clear();
  ClickTo = nullptr;
}

void TStartComix::Update() {
  // With QuitShown set, pictures, clicks and prompt all stand still.
  if (QuitShown == 1) return;
  // Chosen before the update, so a page that empties now is followed by the next page, or by the
  // map, one frame later.
  TComixPage* page = !Page1.IsEmpty() ? &Page1 : !Page2.IsEmpty() ? &Page2 : nullptr;
  if (page) {
    page->Update();
  } else {
    // Leaving STATE_START_COMIX is what ends the loop in RunComix.
    SetState(STATE_MAP);
    StartFade(0);
    Comix = 0;
    SaveProfile();
  }
  if (ClickedOrEscape()) {
    // The page may have emptied in its update: the next one is the one clicked.
    Advance(!Page1.IsEmpty() ? &Page1 : !Page2.IsEmpty() ? &Page2 : nullptr);
  }
  ClickTo->Update();
}

void TStartComix::Draw() {
  // An empty Page2 draws nothing, so the frame after the last picture needs no special case.
  if (!Page1.IsEmpty())
    Page1.Draw();
  else
    Page2.Draw();
  ClickTo->Draw();
}

void StartComixLoop() {
  TStartComix comix;
  comix.LoadResourse();
  StartMenuTrack();
  RunComix(comix, STATE_START_COMIX);
}

// ---- the final comic ----

void TFinalComix::LoadResourse() {
  // A single page; its fourth row waits 550 updates and the fifth 370, so the fifth comes in first
  // but lies on top.
  AddPanels(Page, {
                      {"pak::Data/Comix/10.png", CORNER, 0, 20, 18, 20, 18, 1.8f, 30, 0, 0.8f},
                      {"Comix/d6.png", 0, 150, 170, 160, 170, 160, 2.3f, 90, 0, 0},
                      {"Comix/11.png", CORNER, 0, 800, 18, 463, 18, 1.8f, 220, 0.8f, 1},
                      {"pak::Data/Comix/13.png", CORNER, 0, 280, 610, 357, 325, 1.9f, 550, 0, 1},
                      {"pak::Data/Comix/12.png", CORNER, 0, -300, 325, 20, 325, 1.8f, 370, 0, 1},
                      {"Comix/d7.png", 35, 125, 214, 440, 214, 440, 2, 420, 0, 0},
                  });
  ClickTo = TClickToContinue::Create(PROMPT_X, PROMPT_Y);
  // The click that ended the final scene does not count here.
  input::FlushKeys();
  input::FlushMouse();
  ClearMouseHits();
}

void TFinalComix::RemoveResourse() {
  Page.clear();
  ClickTo = nullptr;
}

void TFinalComix::Update() {
  if (QuitShown == 1) return;
  // Reached one frame after the last picture has gone, since the page empties in its own update
  // below.
  if (Page.IsEmpty()) {
    SetState(STATE_MENU);
    ShowRecordsTable();  // the menu opens on the records with the finished run
    StartFade(0);
  } else {
    Page.Update();
  }
  // With no page left, Advance only plays the click sound.
  if (ClickedOrEscape()) Advance(Page.IsEmpty() ? nullptr : &Page);
  ClickTo->Update();
}

void TFinalComix::Draw() {
  Page.Draw();
  ClickTo->Draw();
}

void FinalComixLoop() {
  TFinalComix comix;
  comix.LoadResourse();
  StartMenuTrack();
  // Done before the first frame, so the finished run is already recorded when Update opens the
  // records table at the end.
  FinishAdventure();  // records the score, starts the adventure anew and saves
  RunComix(comix, STATE_FINAL_COMIX);
}

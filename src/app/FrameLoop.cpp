#include "app/FrameLoop.h"

#include <algorithm>
#include <array>

#include "app/Display.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "frontend/Tables.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

std::array<uint8_t, 4> mouseHits{};
std::array<uint8_t, 4> mouseStates{};
int mouseSpeedX = 0, mouseSpeedY = 0;
// Whether this frame put anything new on the back buffer; a paused game draws nothing, and
// its frames are then not presented again, so it sleeps through them.
bool frameDrawn = true;

bool ValidButton(uint8_t b) {
  return b >= 1 && b <= 3;
}

void DrawPauseOverlay() {
  gfx::SetAlpha(0.5f);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1.0f);
  if (PauseImage) gfx::DrawImage(*PauseImage, 400, 275, 0);
}

}  // namespace

void ResetFrameLoop() {
  NextFrameTime = static_cast<double>(sys::Millisecs());
  FadeState = -1;
  FadeAlpha = 0.0f;
  Paused = 0;
  PauseShown = 0;
  QuitShown = 0;
  QuitTable.reset();
  mouseHits.fill(0);
  mouseStates.fill(MOUSE_UP);
  mouseSpeedX = mouseSpeedY = 0;
}

void UpdateFrame() {
  if (sys::TerminationRequested()) QuitGame();
  if (Paused) return;
  if (QuitTable) {
    QuitTable->Update();
    if (QuitTable->Complete) QuitTable.reset();
  }
  // A close request while the table is shown is ignored.
  if (input::CloseRequested() && !QuitTable) ShowQuitTable();
  // A pad's Back button asks the same question as the window's close button.
  if (input::ActionHit(input::ACT_QUIT) && !QuitTable) ShowQuitTable();
  // The Enter hit is taken every frame, so a stale one never waits for a later reader.
  input::KeyHit(input::KEY_ENTER);
  if (input::ActionHit(input::ACT_FULL_SCREEN)) {
    ToggleFullScreen();
    input::FlushKeys();
  }
  UpdateFade();
  CheckStateChange();
  UpdateMouse();
  Music::Update();
}

void DrawFrame() {
  frameDrawn = !Paused;
  if (!Paused) {
    if (QuitTable) QuitTable->Draw();
    DrawFade();
  }
  CheckPause();
}

void WaitFrame() {
  NextFrameTime += FRAME_TIME;
  int wait = static_cast<int>(NextFrameTime - static_cast<double>(sys::Millisecs()));
  if (Paused) {
    // Nothing moves while paused: the game sleeps until the desktop has news for it (the focus
    // back, a close, a part of the window to show again), or a while has passed.
    input::WaitForEvent(std::max(wait, PAUSED_WAIT_MS));
    NextFrameTime = static_cast<double>(sys::Millisecs());
  } else if (wait > 0) {
    sys::Delay(wait);
  } else {
    // A late frame is not made up: the schedule restarts from now.
    NextFrameTime -= wait;
  }
  display::Flip(frameDrawn);
  frameDrawn = true;
}

void StartFade(int direction) {
  FadeState = direction;
  FadeAlpha = direction == 0 ? 1.0f : 0.0f;
}

float GetFadeAlpha() {
  return FadeAlpha;
}

void UpdateFade() {
  if (FadeState == 0) {
    if (FadeAlpha > 0.0f) {
      FadeAlpha -= FADE_STEP;
    } else {
      FadeAlpha = 0.0f;
      FadeState = -1;
    }
  } else if (FadeState == 1) {
    if (FadeAlpha >= 1.0f) {
      FadeAlpha = 1.0f;
      FadeState = -1;
    } else {
      FadeAlpha += FADE_STEP;
    }
  }
}

void DrawFade() {
  if (FadeState < 0) return;
  gfx::SetAlpha(FadeAlpha);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1.0f);
}

void CheckStateChange() {
  if (NextState != GameState && GetFadeAlpha() == 1.0f) {
    GameState = NextState;
    StartFade(0);
  }
}

void CheckPause() {
  Paused = (input::AppSuspended() || !input::HasFocus()) ? 1 : 0;
  if (Paused && !PauseShown) {
    DrawPauseOverlay();
    frameDrawn = true;
    Sound::Pause();
    Music::Pause();
    PauseShown = 1;
  } else if (!Paused && PauseShown) {
    // The click that gave the focus back must not act on the game.
    input::FlushKeys();
    input::FlushMouse();
    Sound::Resume();
    Music::Resume();
    PauseShown = 0;
  }
}

void ToggleFullScreen() {
  FullScreen = FullScreen ? 0 : 1;
  InitGraphics(800, 600, FullScreen);
  input::FlushKeys();
}

void UpdateMouse() {
  for (uint8_t b = 1; b <= 3; ++b) {
    mouseHits[b] = static_cast<uint8_t>(input::MouseHit(b));
    bool down = input::MouseDown(b);
    if (mouseStates[b] != MOUSE_HELD)
      mouseStates[b] = down ? MOUSE_HELD : MOUSE_UP;
    else if (!down)
      mouseStates[b] = MOUSE_RELEASED;
  }
  mouseSpeedX = input::MouseXSpeed();
  mouseSpeedY = input::MouseYSpeed();
}

uint8_t GetMouseHit(uint8_t button) {
  return ValidButton(button) ? mouseHits[button] : 0;
}
void ClearMouseHits() {
  mouseHits.fill(0);
}
uint8_t GetMouseState(uint8_t button) {
  return ValidButton(button) ? mouseStates[button] : 0;
}
int GetMouseSpeedX() {
  return mouseSpeedX;
}
int GetMouseSpeedY() {
  return mouseSpeedY;
}

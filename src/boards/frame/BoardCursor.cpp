/*
 * Turns the arrows pressed this frame into one-cell moves through ForEachStep and Step, and draws
 * a pulsing frame over the cell they reach.
 */
#include "boards/frame/BoardCursor.h"

#include <cmath>

#include "frontend/Widgets.h"
#include "platform/Input.h"

bool TBoardCursor::Shown() {
  return input::FocusShown();
}

void TBoardCursor::ForEachStep(const std::function<void(int dx, int dy)>& step) {
  static constexpr struct {
    input::Action action;
    int dx, dy;
  } arrows[] = {{input::ACT_UP, 0, -1},
                {input::ACT_DOWN, 0, 1},
                {input::ACT_LEFT, -1, 0},
                {input::ACT_RIGHT, 1, 0}};
  for (const auto& a : arrows)
    for (int n = input::ActionHit(a.action); n > 0; --n) step(a.dx, a.dy);
}

void TBoardCursor::Move(int w, int h) {
  ForEachStep([&](int dx, int dy) { Step(dx, dy, w, h); });
}

bool TBoardCursor::Step(int dx, int dy, int w, int h) {
  // Both new coordinates are tested before either is stored, so a refused step leaves the cell as
  // it was.
  const int nx = X + dx, ny = Y + dy;
  if (nx < 0 || ny < 0 || nx >= w || ny >= h) return false;
  X = nx;
  Y = ny;
  return true;
}

void TBoardCursor::Draw(int left, int top, int size) {
  // One pulse takes 60 calls: at 15 the sine is 1 and glow is 1, at 45 glow is 0.
  pulse = (pulse + 1) % 60;
  const float glow = 0.5f + 0.5f * std::sin(static_cast<float>(pulse) * 6.2832f / 60.0f);
  const float s = static_cast<float>(size);
  DrawFocusFrame(static_cast<float>(left), static_cast<float>(top), s, s, glow);
}

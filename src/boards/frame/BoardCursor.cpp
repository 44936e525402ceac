#include "boards/frame/BoardCursor.h"

#include <cmath>

#include "platform/Graphics.h"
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
  const int nx = X + dx, ny = Y + dy;
  if (nx < 0 || ny < 0 || nx >= w || ny >= h) return false;
  X = nx;
  Y = ny;
  return true;
}

namespace {

// A square ring `t` pixels thick whose outer edge is the square (x, y, size); the corners are
// left out, which rounds it.
void Ring(float x, float y, float size, float t) {
  gfx::DrawRect(x + t, y, size - 2 * t, t);
  gfx::DrawRect(x + t, y + size - t, size - 2 * t, t);
  gfx::DrawRect(x, y + t, t, size - 2 * t);
  gfx::DrawRect(x + size - t, y + t, t, size - 2 * t);
}

}  // namespace

void TBoardCursor::Draw(int left, int top, int size) {
  pulse = (pulse + 1) % 60;
  const float glow = 0.5f + 0.5f * std::sin(static_cast<float>(pulse) * 6.2832f / 60.0f);
  const float x = static_cast<float>(left), y = static_cast<float>(top);
  const float s = static_cast<float>(size);
  gfx::SetBlend(gfx::LIGHTBLEND);  // a warm light over the cell
  gfx::SetColor(255, 213, 74);
  gfx::SetAlpha(0.12f + 0.1f * glow);
  gfx::DrawRect(x + 3, y + 3, s - 6, s - 6);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetColor(107, 63, 29);  // carved dark wood around the gold
  gfx::SetAlpha(0.8f);
  Ring(x - 2, y - 2, s + 4, 2);
  Ring(x + 4, y + 4, s - 8, 1);
  gfx::SetColor(255, 213, 74);
  gfx::SetAlpha(0.75f + 0.25f * glow);
  Ring(x, y, s, 4);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1.0f);
}

/*
 * Opens the game window and gives it an icon, and offers small helpers for rectangles, distances,
 * ranges and input. The icon comes from DataPak, so the archive must be open before InitGraphics;
 * without it the window simply gets no icon.
 */
#include "app/Display.h"

#include <cmath>

#include "app/FrameLoop.h"
#include "data/PakFile.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

void OpenDisplay(int width, int height, int fullScreen) {
  if (!display::HasScreen())
    sys::MessageAndEnd("Palmora needs a graphical desktop: no X11 or Wayland display found");
  if (display::CountModes() <= 0) sys::MessageAndEnd("Graphics error");
  if (!display::RendererAvailable()) sys::MessageAndEnd("Graphics init error");
  // Failing to get full screen is not fatal: after the message a window is tried, and only its
  // failure ends the program.
  if (fullScreen) {
    if (display::Open(width, height, true)) return;
    sys::Message("Cannot create fullscreen window");
  }
  if (!display::Open(width, height, false)) sys::MessageAndEnd("Cannot create graphics window");
}

}  // namespace

void InitGraphics(int width, int height, int fullScreen) {
  display::SetSharpPixels(SharpPixels != 0);
  OpenDisplay(width, height, fullScreen);
  SetWindowIcon(WINDOW_ICON);
}

void SetWindowIcon(const std::string& member) {
  if (!DataPak || !DataPak->Contains(member)) return;  // an older archive has none: no icon
  const auto bytes = DataPak->GetFile(member);
  const gfx::PixmapRef icon = bytes ? gfx::DecodePixmap(*bytes) : nullptr;
  if (icon) display::SetIcon(icon->width, icon->height, icon->rgba.data());
}

// Touching edges count as overlap: x 305 with width 64 meets a mouse rectangle of width 1 at any x
// from 304 to 369. The debug drawing leaves alpha at 1, not at the caller's value.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2, int debugDraw) {
  if (debugDraw) {
    gfx::SetAlpha(0.5f);
    gfx::DrawRect(x1, y1, w1, h1);
    gfx::SetAlpha(1.0f);
  }
  if (x1 > x2 + w2 || x1 + w1 < x2 || y1 > y2 + h2 || y1 + h1 < y2) return 0;
  return 1;
}

int RectsOverlapCentered(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2,
                         int debugDraw) {
  return RectsOverlap(x1 - w1 / 2, y1 - h1 / 2, w1, h1, x2 - w2 / 2, y2 - h2 / 2, w2, h2,
                      debugDraw);
}

double Distance(int x1, int y1, int x2, int y2) {
  double dx = x2 - x1, dy = y2 - y1;
  return std::sqrt(dx * dx + dy * dy);
}

// If low exceeds high, the result is high.
int Clamp(int value, int low, int high) {
  return std::min(std::max(value, low), high);
}

int AnyKeyOrClick() {
  if (input::GetChar()) return 1;
  return (input::MouseDown(1) || input::MouseDown(2)) ? 1 : 0;
}

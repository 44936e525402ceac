#include "platform/Layout.h"

#include <algorithm>

#include "platform/Graphics.h"

namespace display {

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;

// Rounds toward minus infinity, so points left of or above the box map below zero.
int FloorDiv(long long a, long long b) {
  return static_cast<int>(a >= 0 ? a / b : -((-a + b - 1) / b));
}

}  // namespace

Box Letterbox(int outW, int outH, bool sharp) {
  const int multiple = std::min(outW / W, outH / H);
  int w, h;
  if (sharp && multiple >= 1) {
    w = W * multiple, h = H * multiple;
  } else {
    const int unit = std::max(1, std::min(outW / 4, outH / 3));  // the picture is 4:3
    w = 4 * unit, h = 3 * unit;
  }
  return Box{(outW - w) / 2, (outH - h) / 2, w, h};
}

void OutputToLogical(const Box& box, int& x, int& y) {
  // The centre of pixel x, (x + 1/2), scaled: (2x + 1) * W / (2 box.w).
  x = FloorDiv((2LL * (x - box.x) + 1) * W, 2LL * std::max(1, box.w));
  y = FloorDiv((2LL * (y - box.y) + 1) * H, 2LL * std::max(1, box.h));
}

int DensityFor(int outW, int outH) {
  // Above 1.25x: 4 * w > 5 * W in whole numbers.
  const Box box = Letterbox(outW, outH, false);
  return 4LL * box.w > 5LL * W ? 2 : 1;
}

Box FirstWindow(int usableW, int usableH) {
  const int quarters = std::max(4, std::min(usableW * 9 / 10 * 4 / W, usableH * 9 / 10 * 4 / H));
  return Box{0, 0, W * quarters / 4, H * quarters / 4};
}

}  // namespace display

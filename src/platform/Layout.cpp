#include "platform/Layout.h"

#include <algorithm>
#include <numeric>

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

namespace {

// One axis of StretchPart: [at, at + size) of `canvas` pixels shown in `box` pixels from `origin`.
void StretchAxis(int at, int size, int canvas, int origin, int box, int& from0, int& from1,
                 int& to0, int& to1, int& shown0, int& shown1) {
  const int step = canvas / std::gcd(canvas, box);  // canvas pixels of a whole step
  const int reach = 2;                              // a smoothed pixel reads its neighbours
  from0 = std::max(0, FloorDiv(at - reach, step) * step);
  from1 = std::min(canvas, (FloorDiv(at + size + reach - 1, step) + 1) * step);
  to0 = origin + static_cast<int>(1LL * from0 * box / canvas);
  to1 = origin + static_cast<int>(1LL * from1 * box / canvas);
  shown0 = origin + FloorDiv(1LL * at * box, canvas);
  shown1 = origin + FloorDiv(1LL * (at + size) * box + canvas - 1, canvas);
}

}  // namespace

Stretch StretchPart(const Box& part, int canvasW, int canvasH, const Box& box) {
  Stretch s;
  int x[6], y[6];
  StretchAxis(part.x, part.w, canvasW, box.x, box.w, x[0], x[1], x[2], x[3], x[4], x[5]);
  StretchAxis(part.y, part.h, canvasH, box.y, box.h, y[0], y[1], y[2], y[3], y[4], y[5]);
  s.from = Box{x[0], y[0], x[1] - x[0], y[1] - y[0]};
  s.to = Box{x[2], y[2], x[3] - x[2], y[3] - y[2]};
  s.shown = Box{x[4], y[4], x[5] - x[4], y[5] - y[4]};
  return s;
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

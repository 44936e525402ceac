// The logical screen on outputs of every common size: where it lies, which art it draws, where
// a click lands, and how large the window first opens.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/Layout.h"

namespace {

struct Output {
  int w, h;
  bool sharp;
  display::Box box;
  int density;
};

const Output kOutputs[] = {
    {800, 600, false, {0, 0, 800, 600}, 1},       {800, 600, true, {0, 0, 800, 600}, 1},
    {640, 480, true, {0, 0, 640, 480}, 1},     // smaller than the screen: fitted, not cut
    {1000, 750, false, {0, 0, 1000, 750}, 1},  // 1.25x: still the logical art
    {1024, 768, false, {0, 0, 1024, 768}, 2},     {1280, 1024, false, {0, 32, 1280, 960}, 2},
    {1366, 768, false, {171, 0, 1024, 768}, 2},   {1366, 768, true, {283, 84, 800, 600}, 2},
    {1200, 900, false, {0, 0, 1200, 900}, 2},     {1920, 1080, false, {240, 0, 1440, 1080}, 2},
    {1920, 1080, true, {560, 240, 800, 600}, 2},  {1600, 1200, true, {0, 0, 1600, 1200}, 2},
    {2560, 1440, false, {320, 0, 1920, 1440}, 2}, {2560, 1440, true, {480, 120, 1600, 1200}, 2},
    {3840, 2160, false, {480, 0, 2880, 2160}, 2}, {3840, 2160, true, {720, 180, 2400, 1800}, 2},
};

std::string Name(const Output& o) {
  return std::to_string(o.w) + "x" + std::to_string(o.h) + (o.sharp ? " sharp" : "");
}

int MapX(const display::Box& box, int x) {
  int y = box.y;
  display::OutputToLogical(box, x, y);
  return x;
}

int MapY(const display::Box& box, int y) {
  int x = box.x;
  display::OutputToLogical(box, x, y);
  return y;
}

}  // namespace

TEST(Layout, TheScreenFillsTheOutputAt4To3OrSharpPixelsWithABorder) {
  for (const Output& o : kOutputs) {
    const display::Box box = display::Letterbox(o.w, o.h, o.sharp);
    EXPECT_EQ(box.x, o.box.x) << Name(o);
    EXPECT_EQ(box.y, o.box.y) << Name(o);
    EXPECT_EQ(box.w, o.box.w) << Name(o);
    EXPECT_EQ(box.h, o.box.h) << Name(o);
    EXPECT_EQ(display::DensityFor(o.w, o.h), o.density) << Name(o);
  }
}

// A click on any part of a drawn logical pixel lands on that pixel: the output pixel at the
// centre of its drawn square maps back to it, and the box's edges to the screen's edges.
TEST(Layout, AClickLandsOnThePixelDrawnUnderIt) {
  for (const Output& o : kOutputs) {
    const display::Box& box = o.box;
    EXPECT_EQ(MapX(box, box.x), 0) << Name(o);
    EXPECT_EQ(MapX(box, box.x + box.w - 1), 799) << Name(o);
    EXPECT_LT(MapX(box, box.x - 1), 0) << Name(o);
    EXPECT_GE(MapX(box, box.x + box.w), 800) << Name(o);
    EXPECT_EQ(MapY(box, box.y), 0) << Name(o);
    EXPECT_EQ(MapY(box, box.y + box.h - 1), 599) << Name(o);
    EXPECT_LT(MapY(box, box.y - 1), 0) << Name(o);
    EXPECT_GE(MapY(box, box.y + box.h), 600) << Name(o);
    if (box.w < 800) continue;  // shrunk, several logical pixels share an output one
    for (int x = 0; x < 800; ++x) {
      const int centre = box.x + static_cast<int>((2LL * x + 1) * box.w / 1600);
      ASSERT_EQ(MapX(box, centre), x) << Name(o) << " logical x " << x;
    }
    for (int y = 0; y < 600; ++y) {
      const int centre = box.y + static_cast<int>((2LL * y + 1) * box.h / 1200);
      ASSERT_EQ(MapY(box, centre), y) << Name(o) << " logical y " << y;
    }
  }
}

TEST(Layout, TheWindowOpensAtTheLargestQuarterStepThatFitsTheDesktop) {
  struct Desktop {
    int w, h;  // usable area
    int windowW, windowH;
  };
  const Desktop desktops[] = {
      {1920, 1050, 1200, 900},  // 1080p with a panel
      {1920, 1080, 1200, 900}, {2560, 1400, 1600, 1200}, {1366, 738, 800, 600},
      {1680, 1020, 1200, 900}, {3840, 2100, 2400, 1800}, {800, 600, 800, 600},
      {640, 480, 800, 600},  // never below the logical screen
  };
  for (const Desktop& d : desktops) {
    const display::Box window = display::FirstWindow(d.w, d.h);
    EXPECT_EQ(window.w, d.windowW) << d.w << "x" << d.h;
    EXPECT_EQ(window.h, d.windowH) << d.w << "x" << d.h;
  }
}

// SDL's own smoothing stretch of a few changed parts, placed by StretchPart, gives the pixels
// shown as stretching the whole canvas does, but for rounding: no seam where a part ends.
TEST(Layout, ChangedPartsStretchAsTheWholeCanvasDoes) {
  constexpr int CW = 1600, CH = 1200;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, CW, CH, 32, SDL_PIXELFORMAT_RGB888);
  ASSERT_TRUE(canvas);
  auto* px = static_cast<uint32_t*>(canvas->pixels);
  uint32_t seed = 7;
  for (int i = 0; i < CW * CH; ++i) px[i] = (seed = seed * 1664525u + 1013904223u) >> 8;
  const struct {
    int outW, outH;
  } outputs[] = {{1920, 1080}, {2560, 1440}, {1366, 768}, {1234, 925}};
  const SDL_Rect parts[] = {
      {0, 0, 64, 32}, {96, 160, 32, 96}, {1568, 1168, 32, 32}, {640, 320, 320, 64}};
  for (const auto& o : outputs) {
    const display::Box box = display::Letterbox(o.outW, o.outH, false);
    auto stretched = [&](const SDL_Rect* from, const SDL_Rect* to, SDL_Surface* out) {
      SDL_Surface* src = canvas;
      SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
      SDL_Rect f = from ? *from : SDL_Rect{0, 0, CW, CH};
      SDL_Rect t = *to;
      ASSERT_EQ(SDL_SoftStretchLinear(src, &f, out, &t), 0) << SDL_GetError();
    };
    SDL_Surface* whole =
        SDL_CreateRGBSurfaceWithFormat(0, o.outW, o.outH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* partly =
        SDL_CreateRGBSurfaceWithFormat(0, o.outW, o.outH, 32, SDL_PIXELFORMAT_RGB888);
    const SDL_Rect all{box.x, box.y, box.w, box.h};
    int worst = 0;
    stretched(nullptr, &all, whole);
    for (const SDL_Rect& part : parts) {
      const display::Stretch s =
          display::StretchPart({part.x, part.y, part.w, part.h}, CW, CH, box);
      const SDL_Rect from{s.from.x, s.from.y, s.from.w, s.from.h},
          to{s.to.x, s.to.y, s.to.w, s.to.h};
      stretched(&from, &to, partly);
      EXPECT_LE(s.to.x, s.shown.x);
      EXPECT_GE(s.to.x + s.to.w, s.shown.x + s.shown.w);
      for (int y = s.shown.y; y < s.shown.y + s.shown.h; ++y)
        for (int x = s.shown.x; x < s.shown.x + s.shown.w; ++x) {
          const auto at = [&](SDL_Surface* surface) {
            return static_cast<uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] & 0xffffff;
          };
          const uint32_t a = at(partly), b = at(whole);
          for (int shift : {0, 8, 16})
            worst = std::max(worst, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
        }
    }
    // SDL steps through the source in fixed point, truncated: a part started further on weighs
    // its neighbours up to a few 1/128 otherwise. On this noise, where neighbours differ by up
    // to 255, that is a few levels; on painted art, whose neighbours are close, at most one.
    EXPECT_LE(worst, 8) << o.outW << "x" << o.outH;
    SDL_FreeSurface(whole);
    SDL_FreeSurface(partly);
  }
  SDL_FreeSurface(canvas);
}

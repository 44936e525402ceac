// The logical screen on outputs of every common size: where it lies, which art it draws, where
// a click lands, and how large the window first opens.
#include <gtest/gtest.h>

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

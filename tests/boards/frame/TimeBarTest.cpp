/*
 * Checks the level clock: a bar whose Value is the width in pixels still filled. Update takes away
 * the amount it is given, switches on the warning below 30 % and sounds the alarm below 6 %. The
 * tests set Value directly to get close to a threshold and then step over it. The last test draws
 * the bar and reads pixels back from the captured screen.
 */
#include "FrameFixture.h"
#include "app/Display.h"
#include "boards/frame/TimeBar.h"
#include "platform/Display.h"

namespace {

// Builds an opaque picture of one colour, so that a pixel read from the screen tells which part of
// the bar was drawn there.
gfx::ImageRef Solid(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  gfx::Pixmap pm;
  pm.width = w, pm.height = h, pm.hasAlpha = true;
  for (int i = 0; i < w * h; i++) pm.rgba.insert(pm.rgba.end(), {r, g, b, 255});
  return gfx::CreateImage(pm);
}

class TimeBarTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    bar.fon_img = Picture(276, 40);
    bar.bar_img = Picture(250, 20);
    bar.glow_img = Picture(270, 40);
    bar.border_img = Picture(10, 24);
    // Init comes after the pictures because it takes the full Value and the handles from their
    // sizes.
    bar.Init(485, 573);
  }
  TTimeBar bar;
};

TEST_F(TimeBarTest, StartsFullWithCentredHandlesAndCapAtItsRightMiddle) {
  EXPECT_EQ(bar.Value, 250.0f);
  EXPECT_FLOAT_EQ(bar.WarningVal, 75.0f);
  EXPECT_EQ(bar.GetProcent(), 100);
  EXPECT_EQ(bar.bar_img->HandleX(), 125.0f);
  EXPECT_EQ(bar.border_img->HandleX(), 10.0f);
  EXPECT_EQ(bar.border_img->HandleY(), 12.0f);
}

TEST_F(TimeBarTest, RelaxedModeKeepsTheBarFullAndSilent) {
  // 10 of 250 is 4 %, below both thresholds, so it is the zero step that keeps the warning and the
  // alarm off.
  bar.Value = 10.0f;  // even a nearly empty bar stands still
  for (int i = 0; i < 1000; i++) bar.Update(0.0f);
  EXPECT_EQ(bar.Value, 10.0f);
  EXPECT_EQ(bar.Warning, 0);
  EXPECT_EQ(Played(WarningSound), 0);
}

TEST_F(TimeBarTest, WarningStartsBelowThirtyPercent) {
  // 75.5 - 0.5 is exactly 75 in floating point, so this hits the limit itself and shows that the
  // comparison is strict.
  bar.Value = 75.5f;
  bar.Update(0.5f);  // exactly 30 %: not yet
  EXPECT_EQ(bar.Warning, 0);
  bar.Update(0.01f);
  EXPECT_EQ(bar.Warning, 1);
  EXPECT_EQ(bar.GlowAlpha, 0.0f);  // the glow starts pulsing from the next frame
  bar.Update(0.01f);
  EXPECT_FLOAT_EQ(bar.GlowAlpha, 0.025f);
  EXPECT_EQ(Played(WarningSound), 0);  // above 6 %: glow only
}

TEST_F(TimeBarTest, AlarmSoundsEveryEightyFiveFramesBelowSixPercent) {
  bar.Value = 14.0f;   // 5.6 %
  bar.Update(0.001f);  // the warning switches on
  std::vector<int> soundFrames;
  for (int frame = 1; frame <= 300; frame++) {
    const int before = Played(WarningSound);
    // 300 steps of 0.001 use up just 0.3, from 14 to about 13.7, so the bar stays below 6 % and
    // does not run empty.
    bar.Update(0.001f);
    if (Played(WarningSound) > before) soundFrames.push_back(frame);
  }
  ASSERT_EQ(soundFrames.size(), 3u);
  EXPECT_EQ(soundFrames[1] - soundFrames[0], 85);
  EXPECT_EQ(soundFrames[2] - soundFrames[1], 85);
}

TEST_F(TimeBarTest, EmptyBarStopsAtZeroAndResetRefillsIt) {
  bar.Value = 0.005f;
  // The step is larger than what is left: without the stop at zero, Value would become -0.007.
  bar.Update(0.012f);
  EXPECT_EQ(bar.Value, 0.0f);
  EXPECT_EQ(bar.GetProcent(), 0);
  bar.Update(0.012f);
  EXPECT_EQ(bar.Value, 0.0f);

  // Put out of their starting state by hand, so that Reset has something to undo.
  bar.GlowAlpha = 0.5f, bar.GlowTrigger = 1;
  bar.Reset();
  EXPECT_EQ(bar.Value, 250.0f);
  EXPECT_EQ(bar.Warning, 0);
  EXPECT_EQ(bar.GlowAlpha, 0.0f);
  EXPECT_EQ(bar.GlowTrigger, 0);
}

TEST_F(TimeBarTest, PercentIsTruncated) {
  // 249.9 / 250 is 99.96 % and gives 99; 2.4 / 250 is 0.96 % and gives 0, though time remains.
  const std::pair<float, int> cases[] = {{249.9f, 99}, {125.0f, 50}, {2.4f, 0}, {2.5f, 1}};
  for (auto [value, percent] : cases) {
    bar.Value = value;
    EXPECT_EQ(bar.GetProcent(), percent) << value;
  }
}

TEST_F(TimeBarTest, DrawsTheFillUpToTheRemainingTimeThenTheCap) {
  InitGraphics(800, 600, 0);
  bar.fon_img = Solid(276, 40, 0, 0, 255);
  bar.bar_img = Solid(250, 20, 255, 0, 0);
  bar.border_img = Solid(10, 24, 0, 255, 0);
  bar.Init(485, 573);
  // The fill ends about 100 px from the left. The cap is 10 px wide and hangs by its right edge,
  // so it covers roughly 90 to 100: red is expected at 89, green at 95 and the blue background at
  // 101.
  bar.Value = 100.7f;
  std::vector<uint8_t> screen;
  // The screen is captured when Flip runs, so it holds the whole frame drawn before it.
  seams::SetFlipHook([&](int64_t) { screen = seams::CaptureScreen(); });
  gfx::Cls();
  bar.Draw();
  gfx::DrawRect(100, 100, 4, 4);  // outside the bar: shows only if the clip was lifted
  display::Flip();
  // The hook refers to the local screen buffer and must be removed before that goes out of scope.
  seams::SetFlipHook(nullptr);
  ASSERT_EQ(screen.size(), 800u * 600 * 4);
  auto rgb = [&](int px, int py) {
    // Rows of 800 pixels with four bytes each, from the top left; the alpha byte is left out.
    const uint8_t* p = &screen[(size_t(py) * 800 + px) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  // The bar is centred on x = 485 and 250 px wide, so it starts at 360.
  const int left = 485 - 125;
  EXPECT_EQ(rgb(left + 2, 573), (std::array<int, 3>{255, 0, 0}));  // time left
  EXPECT_EQ(rgb(left + 89, 573), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(rgb(left + 95, 573), (std::array<int, 3>{0, 255, 0}));   // the cap ends the fill
  EXPECT_EQ(rgb(left + 101, 573), (std::array<int, 3>{0, 0, 255}));  // time gone
  EXPECT_EQ(rgb(left + 240, 573), (std::array<int, 3>{0, 0, 255}));
  EXPECT_EQ(rgb(101, 101), (std::array<int, 3>{255, 255, 255}));
}

}  // namespace

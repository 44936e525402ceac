// Drawing only the tiles whose draws changed gives the same screen as drawing every frame whole:
// each frame here is checked against a whole redraw (a difference ends the test program), and
// the area drawn anew shows that unchanged parts are left alone.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/TestSeams.h"

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;

// A picture with a colour gradient and, unless opaque, a soft see-through edge.
gfx::ImageRef Picture(int w, int h, bool opaque, uint8_t tint = 0) {
  gfx::Pixmap pm;
  pm.width = w, pm.height = h, pm.hasAlpha = true;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      const uint8_t a = opaque ? 255 : uint8_t(std::min(255, edge * 40));
      pm.rgba.insert(pm.rgba.end(), {uint8_t(x * 255 / w), uint8_t(y * 255 / h), tint, a});
    }
  return gfx::CreateImage(pm);
}

class DamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display::Open(W, H, false));
    seams::CheckDamage(true);
    gfx::ResetDrawState();
    gfx::ResetViewport();
    background = Picture(W, H, true, 90);
  }
  void TearDown() override {
    seams::CheckDamage(false);
    gfx::ResetDrawState();
    gfx::ResetViewport();
    display::Close();
  }

  // Draws `frames` frames with `draw` (given the frame's number) and shows each; the pixels
  // drawn anew in the last one.
  long long Run(int frames, const std::function<void(int)>& draw) {
    long long last = 0;
    for (int f = 0; f < frames; ++f) {
      const long long before = gfx::Stats().redrawn;
      draw(f);
      display::Flip();
      last = gfx::Stats().redrawn - before;
    }
    return last;
  }

  void Background() { gfx::DrawImage(*background, 0, 0); }

  gfx::ImageRef background;
};

TEST_F(DamageTest, AStillFrameDrawsNothingAnewAndAMovingPictureOnlyItsTiles) {
  const auto sprite = Picture(40, 40, false);
  EXPECT_EQ(Run(3,
                [&](int) {
                  Background();
                  gfx::DrawImage(*sprite, 100, 100);
                }),
            0);
  const long long moving = Run(5, [&](int f) {
    Background();
    gfx::DrawImage(*sprite, 100.0f + f * 3, 100);
  });
  EXPECT_GT(moving, 0);
  EXPECT_LE(moving, 3 * 3 * 32 * 32);  // the tiles under its old and new place
}

// Every kind of draw, changing from frame to frame in the ways the screens change them; each
// frame must match the whole redraw.
TEST_F(DamageTest, EveryKindOfDrawMatchesTheWholeRedraw) {
  const auto palm = Picture(300, 260, false);  // large: its turned pictures are kept
  const auto leaf = Picture(24, 18, false);    // small: turned and scaled by our own pass
  const auto board = Picture(200, 150, true);
  Run(24, [&](int f) {
    gfx::SetClsColor(20, 30, 40);
    gfx::Cls();
    Background();
    gfx::SetRotation(std::sin(f * 0.3f) * 6.0f);
    gfx::DrawImage(*palm, 150, 120);
    gfx::SetRotation(f * 17.0f);
    gfx::SetScale(1.0f + (f % 5) * 0.6f, 1.0f + (f % 5) * 0.6f);
    gfx::SetColor(255, 200, 120);
    gfx::SetAlpha(0.7f);
    gfx::DrawImage(*leaf, 300.5f + f * 7, 333.25f);
    gfx::ResetDrawState();
    gfx::SetScale(f % 2 ? 1.5f : 0.75f, 1.25f);  // scaled upright: drawn whole where redrawn
    gfx::DrawImage(*leaf, 600, 80 + f);
    gfx::SetScale(-1.0f, 1.0f);  // flipped
    gfx::DrawImage(*board, 760, 400 + (f / 6) * 5);
    gfx::ResetDrawState();
    gfx::SetViewport(410, 210, 90 + f, 70);
    gfx::DrawImage(*board, 400 - f, 200);
    gfx::ResetViewport();
    gfx::SetBlend(gfx::LIGHTBLEND);
    gfx::SetAlpha(0.5f);
    gfx::DrawRect(50 + f * 2, 450, 120, 40);
    gfx::SetBlend(gfx::SHADEBLEND);
    gfx::DrawImage(*leaf, 90, 470);
    gfx::ResetDrawState();
    gfx::SetColor(250, 240, 10);
    gfx::DrawLine(10, 590 - f * 3, 700, 560);
    gfx::ResetDrawState();
  });
}

// Draws that stay while a small picture passes over them: only the tiles it crosses change, so
// the draws below are drawn again in part. Those that would give other pixels drawn in part
// (scaled, flipped, turned by SDL, lines) must not be.
TEST_F(DamageTest, DrawsThatStayAreDrawnAgainInPartAsTheyWereWhole) {
  const auto board = Picture(200, 150, false);
  const auto spark = Picture(20, 20, false);
  Run(40, [&](int f) {
    Background();
    gfx::SetScale(1.7f, 1.3f);
    gfx::DrawImage(*board, 40.3f, 30.6f);
    gfx::SetScale(-1.0f, 1.0f);
    gfx::DrawImage(*board, 700, 60);
    gfx::SetRotation(33.0f);
    gfx::DrawImage(*board, 700, 300);
    gfx::ResetDrawState();
    gfx::SetScale(0.8f, 0.8f);
    gfx::SetRotation(-20.0f);
    gfx::DrawImage(*board, 150, 380);
    gfx::ResetDrawState();
    gfx::DrawLine(20, 590, 780, 250);
    gfx::SetViewport(300, 0, 200, 600);
    gfx::SetScale(2.5f, 2.5f);
    gfx::DrawImage(*board, 250, 100);
    gfx::ResetViewport();
    gfx::ResetDrawState();
    gfx::DrawImage(*spark, 30.0f + f * 19, 40.0f + f * 13);
  });
}

// A composed picture redrawn in a band: only that band of the screen is drawn anew.
TEST_F(DamageTest, ACanvasDrawnIntoShowsAnewWhereItChanged) {
  const auto canvas = gfx::CreateCanvasImage(W, H);
  ASSERT_TRUE(canvas);
  const auto compose = [&](int y, int h, int shift) {
    gfx::DrawInto(*canvas, 0, y, W, h);
    Background();
    gfx::DrawImage(*background, float(shift), 0);
    gfx::DrawToScreen();
  };
  compose(0, H, 0);
  const long long redrawn = Run(4, [&](int f) {
    if (f > 0) compose(96, 64, f * 5);  // two rows of tiles
    gfx::DrawImage(*canvas, 0, 0);
  });
  EXPECT_EQ(redrawn, W * 64);
}

// Frames that draw no background build on the last one: what lies below is not the same
// twice, so such tiles are drawn again every frame.
TEST_F(DamageTest, TranslucentDrawsWithoutAGroundBuildUpAsAWholeRedrawWould) {
  Run(1, [&](int) { Background(); });
  Run(6, [&](int) {
    gfx::SetColor(0, 0, 0);
    gfx::SetAlpha(0.3f);
    gfx::DrawRect(100, 100, 300, 200);
    gfx::ResetDrawState();
  });
}

// Another picture in the place of a freed one (likely at its address) is still another picture.
TEST_F(DamageTest, AFreedPictureReplacedByAnotherIsDrawnAnew) {
  for (uint8_t tint : {0, 200}) {
    auto sprite = Picture(64, 64, true, tint);
    Run(2, [&](int) {
      Background();
      gfx::DrawImage(*sprite, 300, 300);
    });
  }
}

}  // namespace

// A frame around a see-through window, opaque elsewhere: what moves below the frame cannot be
// seen and draws nothing anew; what moves below the window does. A scaled picture is told apart
// by the whole pixels it covers, and a fading one by the alpha it is blended with.
TEST_F(DamageTest, OnlyChangesThatShowAreDrawnAnew) {
  gfx::Pixmap pm;
  pm.width = W, pm.height = H, pm.hasAlpha = true;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const bool window = x >= 256 && x < 544 && y >= 192 && y < 416;
      pm.rgba.insert(pm.rgba.end(), {uint8_t(x), 120, uint8_t(y), uint8_t(window ? 0 : 255)});
    }
  const auto frame = gfx::CreateImage(pm);
  const auto sprite = Picture(40, 40, false);
  const auto underFrame = [&](float x, float y) {
    return Run(4, [&](int f) {
      Background();
      gfx::DrawImage(*sprite, x + f * 3, y);
      gfx::DrawImage(*frame, 0, 0);
    });
  };
  EXPECT_EQ(underFrame(40, 40), 0);
  EXPECT_GT(underFrame(330, 260), 0);
  // Half a pixel wider each frame: the picture covers the same whole pixels every other frame.
  const auto scaled = [&](float step) {
    long long total = 0;
    for (int f = 0; f < 6; ++f) {
      const long long redrawn = Run(1, [&](int) {
        Background();
        gfx::SetScale(1.0f + f * step, 1.0f);
        gfx::DrawImage(*sprite, 100, 100);
        gfx::ResetDrawState();
      });
      if (f > 0) total += redrawn;  // the first frame follows another scene
    }
    return total;
  };
  EXPECT_EQ(scaled(0.001f), 0);
  EXPECT_GT(scaled(0.05f), 0);
  const long long fading = Run(3, [&](int f) {
    Background();
    gfx::SetAlpha(0.5f + f * 0.0005f);  // less than one step of the byte blended with
    gfx::DrawImage(*sprite, 100, 100);
    gfx::ResetDrawState();
  });
  EXPECT_EQ(fading, 0);
  // A picture stretched to one size frame after frame is drawn anew only where something moves
  // on it, not whole.
  const auto box = Picture(200, 100, false);
  const long long overBox = Run(4, [&](int f) {
    Background();
    gfx::SetScale(1.5f, 1.5f);
    gfx::DrawImage(*box, 300, 300);
    gfx::ResetDrawState();
    gfx::DrawImage(*sprite, 300.0f + f * 3, 300);
  });
  EXPECT_LE(overBox, 3 * 3 * 32 * 32);
}

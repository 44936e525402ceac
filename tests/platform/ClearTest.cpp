// Clearing the screen waits for the first drawing: a picture that covers the whole screen
// opaquely makes it needless, anything else still sees it done first.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/TestSeams.h"

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;

// An opaque picture of one colour.
gfx::ImageRef Plain(int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  gfx::Pixmap pm;
  pm.width = w, pm.height = h, pm.hasAlpha = true;
  for (int i = 0; i < w * h; ++i) pm.rgba.insert(pm.rgba.end(), {r, g, b, 255});
  return gfx::CreateImage(pm);
}

std::vector<uint8_t> PixelAt(const std::vector<uint8_t>& screen, int x, int y) {
  const auto* p = &screen[(size_t(y) * W + x) * 4];
  return {p[0], p[1], p[2]};
}

class ClearTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display::Open(W, H, false));
    gfx::ResetDrawState();
    gfx::ResetViewport();
  }
  void TearDown() override {
    gfx::ResetDrawState();
    gfx::ResetViewport();
    display::Close();
  }
};

// The last frame, then a clear and the first drawing of the next; the clear done at once or put
// off.
std::vector<uint8_t> Frame(const std::function<void()>& draw, bool clearAtOnce) {
  gfx::SetColor(0, 255, 0);
  gfx::DrawRect(0, 0, W, H);
  gfx::SetColor(255, 255, 255);
  gfx::SetClsColor(40, 50, 60);
  gfx::Cls();
  if (clearAtOnce) gfx::internal::SettleScreen(display::internal::Renderer());
  draw();
  return seams::CaptureScreen();
}

TEST_F(ClearTest, PuttingOffTheClearChangesNoPixel) {
  const auto blue = Plain(W, H, 0, 0, 255);
  struct Case {
    const char* what;
    std::function<void()> draw;
  } cases[] = {
      {"nothing drawn", [] {}},
      {"a covering picture", [&] { gfx::DrawImage(*blue, 0, 0); }},
      {"the picture a pixel off", [&] { gfx::DrawImage(*blue, 1, 0); }},
      {"the picture see-through",
       [&] {
         gfx::SetAlpha(0.5f);
         gfx::DrawImage(*blue, 0, 0);
         gfx::SetAlpha(1.0f);
       }},
      {"the picture clipped",
       [&] {
         gfx::SetViewport(0, 0, 400, 600);
         gfx::DrawImage(*blue, 0, 0);
         gfx::ResetViewport();
       }},
      {"a rectangle",
       [] {
         gfx::SetColor(255, 0, 0);
         gfx::DrawRect(0, 0, 10, 10);
         gfx::SetColor(255, 255, 255);
       }},
      {"a canvas drawn into first",
       [&] {
         auto canvas = gfx::CreateCanvasImage(W, H);
         gfx::DrawInto(*canvas, 0, 0, W, H);
         gfx::DrawImage(*blue, 0, 0);
         gfx::DrawToScreen();
         gfx::DrawImage(*canvas, 0, 100);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto expected = Frame(c.draw, true);
    EXPECT_EQ(Frame(c.draw, false), expected);
  }
  // The leftover of the last frame shows nowhere but under a covering picture.
  EXPECT_EQ(PixelAt(Frame(cases[2].draw, false), 0, 300), (std::vector<uint8_t>{40, 50, 60}));
}

// A frame presented with nothing drawn after its clear shows the clear.
TEST_F(ClearTest, AClearAloneIsPresented) {
  gfx::SetColor(0, 255, 0);
  gfx::DrawRect(0, 0, W, H);
  gfx::SetColor(255, 255, 255);
  gfx::SetClsColor(40, 50, 60);
  gfx::Cls();
  display::Flip();
  EXPECT_EQ(PixelAt(seams::CaptureScreen(), 10, 10), (std::vector<uint8_t>{40, 50, 60}));
}

}  // namespace

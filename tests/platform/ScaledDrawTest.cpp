// A picture laid out in parts, its middle scaled to fill an exact width (a box fitted to its
// text), must land without a gap where the parts meet.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/TestSeams.h"

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;
constexpr int RIM = 70, TALL = 20;

class ScaledDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(display::Open(W, H, false));
    gfx::ResetDrawState();
  }
  void TearDown() override {
    gfx::ResetDrawState();
    display::Close();
  }
};

TEST_F(ScaledDrawTest, APartScaledToFillAWidthLeavesNoSeam) {
  // Middles of `middle` pixels squeezed into `fill`: the scale's rounding leaves the product a
  // hair below the width in the first three.
  const struct { int middle, fill; } cases[] = {{55, 29}, {53, 15}, {54, 29}, {56, 28}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.middle << " into " << c.fill);
    gfx::Pixmap pm;
    pm.width = 2 * RIM + c.middle, pm.height = TALL;
    for (int i = 0; i < pm.width * pm.height; ++i) pm.rgba.insert(pm.rgba.end(), {200, 0, 0, 255});
    auto picture = gfx::CreateImage(pm);
    gfx::SetClsColor(0, 0, 255);
    gfx::Cls();
    const float x = 100, y = 100;
    gfx::DrawImageRect(*picture, x, y, 0, 0, RIM, TALL);
    gfx::SetScale(float(c.fill) / float(c.middle), 1.0f);
    gfx::DrawImageRect(*picture, x + RIM, y, RIM, 0, c.middle, TALL);
    gfx::SetScale(1.0f, 1.0f);
    gfx::DrawImageRect(*picture, x + RIM + c.fill, y, RIM + c.middle, 0, RIM, TALL);
    const std::vector<uint8_t> shot = seams::CaptureScreen();
    ASSERT_EQ(shot.size(), size_t(W) * H * 4);
    for (int px = int(x); px < int(x) + 2 * RIM + c.fill; ++px)
      ASSERT_EQ(shot[(size_t(y + TALL / 2) * W + px) * 4], 200) << "at x " << px;
  }
}

}  // namespace

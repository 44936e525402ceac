// Large upright pictures in the software renderer are drawn in patches (clear stretches left
// out, opaque ones copied); what lands on the screen must be what one draw of the whole
// picture gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/TestSeams.h"

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;

// A frame around a clear middle, like the boards' interface pictures: an opaque shaded border
// with a soft inner edge, a soft blot inside and a thin opaque bar across the middle.
gfx::Pixmap Frame() {
  gfx::Pixmap pm;
  pm.width = 640, pm.height = 420, pm.hasAlpha = true;
  for (int y = 0; y < pm.height; ++y)
    for (int x = 0; x < pm.width; ++x) {
      const int edge = std::min({x, y, pm.width - 1 - x, pm.height - 1 - y});
      int alpha = edge < 50 ? 255 : std::max(0, 255 - (edge - 50) * 60);
      if ((x - 300) * (x - 300) + (y - 200) * (y - 200) < 900) alpha = 140;
      if (y >= 100 && y < 103) alpha = 255;
      pm.rgba.insert(pm.rgba.end(), {uint8_t(x), uint8_t(y), uint8_t(x + y), uint8_t(alpha)});
    }
  return pm;
}

class PatchedDrawTest : public ::testing::Test {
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

TEST_F(PatchedDrawTest, PatchesLandAsTheWholePicture) {
  const gfx::Pixmap pm = Frame();
  auto picture = gfx::CreateImage(pm);
  SDL_Renderer* r = display::internal::Renderer();
  // The whole picture as the game keeps it, so the renderer blends it on the same paths.
  std::vector<uint8_t> bgra = pm.rgba;
  for (size_t i = 0; i < bgra.size(); i += 4) std::swap(bgra[i], bgra[i + 2]);
  SDL_Texture* whole = SDL_CreateTexture(r, gfx::internal::TEXTURE_FORMAT, SDL_TEXTUREACCESS_STATIC,
                                         pm.width, pm.height);
  SDL_UpdateTexture(whole, nullptr, bgra.data(), pm.width * 4);
  struct Case {
    float x, y;
    int blend;
    float alpha;
    int red;
    bool clipped;
  } cases[] = {
      {0, 0, gfx::ALPHABLEND, 1, 255, false},        {80.5f, 90.7f, gfx::ALPHABLEND, 1, 255, false},
      {-30.2f, 350, gfx::ALPHABLEND, 1, 255, false}, {10, 10, gfx::ALPHABLEND, 0.5f, 255, false},
      {10, 10, gfx::LIGHTBLEND, 1, 255, false},      {10, 10, gfx::ALPHABLEND, 1, 90, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " blend " << c.blend);
    auto drawn = [&](bool patched) {
      gfx::SetClsColor(90, 110, 130);
      gfx::Cls();
      gfx::internal::LoseScreenPicture();  // drawn on directly below
      gfx::internal::SettleScreen(r);
      if (c.clipped) gfx::SetViewport(100, 50, 300, 200);
      gfx::SetBlend(c.blend);
      gfx::SetAlpha(c.alpha);
      gfx::SetColor(c.red, 255, 255);
      if (patched) {
        gfx::DrawImage(*picture, c.x, c.y);
      } else {
        SDL_SetTextureBlendMode(
            whole, c.blend == gfx::LIGHTBLEND ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(whole, uint8_t(c.alpha * 255 + 0.5f));
        SDL_SetTextureColorMod(whole, uint8_t(c.red), 255, 255);
        const SDL_FRect at{c.x, c.y, float(pm.width), float(pm.height)};
        const SDL_Rect clip{100, 50, 300, 200};
        SDL_RenderSetClipRect(r, c.clipped ? &clip : nullptr);
        SDL_RenderCopyF(r, whole, nullptr, &at);
        SDL_RenderSetClipRect(r, nullptr);
      }
      gfx::ResetDrawState();
      gfx::ResetViewport();
      return seams::CaptureScreen();
    };
    const auto expected = drawn(false);
    EXPECT_EQ(drawn(true), expected);
  }
  SDL_DestroyTexture(whole);
}

// Water sheens are faded once when loaded instead of at every draw: what lands must be what
// the picture drawn at that opacity gives, but for rounding in the renderer's other blender.
TEST_F(PatchedDrawTest, AFadedPictureLandsAsThePictureDrawnFaint) {
  gfx::Pixmap pm = Frame();
  auto original = gfx::CreateImage(pm);
  gfx::FadePixmap(pm, 0.2f);
  auto faded = gfx::CreateImage(pm);
  auto drawn = [&](const gfx::Image& picture, float alpha) {
    gfx::SetClsColor(90, 110, 130);
    gfx::Cls();
    gfx::SetAlpha(alpha);
    gfx::DrawImage(picture, 80, 90);
    gfx::ResetDrawState();
    return seams::CaptureScreen();
  };
  const auto expected = drawn(*original, 0.2f), ours = drawn(*faded, 1.0f);
  ASSERT_EQ(ours.size(), expected.size());
  int worst = 0;
  for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - expected[i]));
  EXPECT_LE(worst, 2);
  EXPECT_NE(ours, drawn(*original, 1.0f));
}

}  // namespace

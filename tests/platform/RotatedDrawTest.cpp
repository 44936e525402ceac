// Rotated drawing in the software renderer: pictures with wide clear margins are turned through
// their visible part only, and pictures turned wholly off the screen are skipped. Neither may
// change a single pixel beyond smoothing's rounding.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/TestSeams.h"

namespace {

constexpr int W = gfx::SCREEN_W, H = gfx::SCREEN_H;

// A 40 x 60 patch of shaded colour with a soft edge, placed at (left, top) in a clear picture.
gfx::ImageRef Patch(int width, int height, int left, int top) {
  gfx::Pixmap pm;
  pm.width = width, pm.height = height, pm.hasAlpha = true;
  pm.rgba.assign(size_t(width) * height * 4, 0);
  for (int y = 0; y < 60; ++y)
    for (int x = 0; x < 40; ++x) {
      uint8_t* p = &pm.rgba[(size_t(top + y) * width + left + x) * 4];
      const bool edge = x == 0 || y == 0 || x == 39 || y == 59;
      p[0] = uint8_t(40 + x * 5), p[1] = uint8_t(30 + y * 3), p[2] = uint8_t(200 - x - y);
      p[3] = edge ? 90 : 255;
    }
  return gfx::CreateImage(pm);
}

// A 120 x 90 picture of shaded colour, opaque inside and soft towards its edges.
gfx::Pixmap Board() {
  gfx::Pixmap pm;
  pm.width = 120, pm.height = 90, pm.hasAlpha = true;
  for (int y = 0; y < pm.height; ++y)
    for (int x = 0; x < pm.width; ++x) {
      const int edge = std::min({x, y, pm.width - 1 - x, pm.height - 1 - y});
      pm.rgba.insert(pm.rgba.end(), {uint8_t(x * 2), uint8_t(250 - y * 2), uint8_t(x + y),
                                     uint8_t(std::min(255, 60 + edge * 40))});
    }
  return pm;
}

// The largest difference of any colour channel between two captures.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

class RotatedDrawTest : public ::testing::Test {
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
  // A grey backdrop, so blending shows; whole, since some cases draw with SDL directly.
  std::vector<uint8_t> Blank() {
    gfx::SetClsColor(90, 110, 130);
    gfx::Cls();
    gfx::internal::LoseScreenPicture();
    return seams::CaptureScreen();
  }
  // The backdrop and one draw turned by `angle` about the handle.
  std::vector<uint8_t> Draw(const gfx::Image& img, float x, float y, float angle) {
    Blank();
    gfx::SetRotation(angle);
    gfx::DrawImage(img, x, y);
    gfx::SetRotation(0.0f);
    return seams::CaptureScreen();
  }
};

// The patch with margins far wider than it (turned through its visible part) and the patch with
// a thin margin (turned whole) share the pivot, so they must land on the same pixels.
TEST_F(RotatedDrawTest, WideMarginsTurnLikeTheVisiblePixelsAlone) {
  auto wide = Patch(300, 260, 150, 80);
  wide->SetHandle(160, 80);
  auto thin = Patch(46, 66, 3, 3);
  thin->SetHandle(13, 3);
  struct Case {
    float x, y, angle;
    int blend;
    float alpha;
  } cases[] = {{400, 300, 23, gfx::ALPHABLEND, 1},  {400.5f, 300.25f, -71, gfx::ALPHABLEND, 1},
               {120, 200, 190, gfx::LIGHTBLEND, 1}, {400, 300, 5, gfx::ALPHABLEND, 0.4f},
               {-5, 590, 33, gfx::ALPHABLEND, 1},   {790, -5, 90, gfx::MASKBLEND, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "at " << c.x << "," << c.y << " turned " << c.angle);
    gfx::SetBlend(c.blend);
    gfx::SetAlpha(c.alpha);
    const auto expected = Draw(*thin, c.x, c.y, c.angle);
    const auto actual = Draw(*wide, c.x, c.y, c.angle);
    EXPECT_NE(expected, Blank());  // the turned patch is on screen
    EXPECT_LE(MaxDifference(expected, actual), 1);
  }
}

// A bar hanging above the top edge: turned clockwise it swings down into view, turned the
// other way it stays out of sight. A clip rectangle around it changes nothing; one beside it
// hides it.
TEST_F(RotatedDrawTest, PicturesTurnedOffScreenAreSkippedAndOnlyThose) {
  auto bar = Patch(40, 60, 0, 0);
  bar->SetHandle(0, 60);  // its bottom-left corner
  const auto blank = Draw(*bar, 700, -20, 0.0f);
  EXPECT_EQ(blank, Blank());
  const auto down = Draw(*bar, 700, -20, 90.0f);  // now across x 700..760, y -20..20
  const size_t inside = (size_t(10) * W + 730) * 4;
  EXPECT_NE(down[inside], blank[inside]);
  EXPECT_EQ(Draw(*bar, 700, -20, -90.0f), blank);

  gfx::SetViewport(650, 0, 150, 100);
  EXPECT_EQ(Draw(*bar, 700, -20, 90.0f), down);  // wholly inside this clip
  gfx::SetViewport(0, 300, 800, 300);
  EXPECT_EQ(Draw(*bar, 700, -20, 90.0f), blank);  // and wholly outside this one
}

// What SDL's own smooth rotation draws for the picture turned by `angle` about (60, 10).
std::vector<uint8_t> TurnedBySdl(const gfx::Pixmap& pm, float x, float y, float angle) {
  SDL_Renderer* r = display::internal::Renderer();
  SDL_Texture* own =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pm.width, pm.height);
  SDL_UpdateTexture(own, nullptr, pm.rgba.data(), pm.width * 4);
  SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
  gfx::SetClsColor(90, 110, 130);
  gfx::Cls();
  gfx::internal::LoseScreenPicture();  // drawn on directly below
  gfx::internal::SettleScreen(r);
  const SDL_FRect at{x - 60, y - 10, float(pm.width), float(pm.height)};
  const SDL_FPoint pivot{60, 10};
  SDL_RenderCopyExF(r, own, nullptr, &at, angle, &pivot, SDL_FLIP_NONE);
  SDL_DestroyTexture(own);
  return seams::CaptureScreen();
}

// A large picture keeps its turned picture for reuse. On an angle of its step (half a degree
// here) it shows what SDL turns it to itself, quarter turns included; angles within a step show
// the same picture; a clip set by the game survives the turning.
TEST_F(RotatedDrawTest, LargePicturesReuseTheirTurnedPicture) {
  const gfx::Pixmap pm = Board();
  auto board = gfx::CreateImage(pm);
  board->SetHandle(60, 10);
  for (const float angle : {3.0f, -40.5f, 90.0f, 179.5f, 270.0f, 333.5f}) {
    SCOPED_TRACE(testing::Message() << "turned " << angle);
    const auto turned = Draw(*board, 400.7f, 300.2f, angle);
    // the soft rim rounds a level or two apart
    EXPECT_LE(MaxDifference(TurnedBySdl(pm, 400.7f, 300.2f, angle), turned), 2);
  }
  const auto turned = Draw(*board, 400.7f, 300.2f, 3.0f);
  EXPECT_EQ(Draw(*board, 400.7f, 300.2f, 3.1f), turned);
  EXPECT_NE(Draw(*board, 400.7f, 300.2f, 3.9f), turned);

  Blank();
  gfx::SetViewport(0, 0, 400, 600);
  gfx::SetRotation(7.0f);
  gfx::DrawImage(*board, 400, 300);  // a new angle: turned anew
  gfx::SetRotation(0.0f);
  gfx::SetColor(255, 0, 0);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  const auto clipped = seams::CaptureScreen();
  EXPECT_EQ(clipped[(300 * W + 100) * 4], 255);  // red inside the clip
  EXPECT_EQ(clipped[(300 * W + 700) * 4], 90);   // the backdrop beyond it
}

// The mean difference of the colour channels between two captures, over the pixels where
// either differs from the backdrop.
double MeanDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b,
                      const std::vector<uint8_t>& backdrop) {
  double sum = 0;
  long count = 0;
  for (size_t i = 0; i < a.size(); i += 4) {
    if (std::equal(&a[i], &a[i + 3], &backdrop[i]) && std::equal(&b[i], &b[i + 3], &backdrop[i]))
      continue;
    for (size_t c = i; c < i + 3; ++c) sum += std::abs(int(a[c]) - int(b[c]));
    count += 3;
  }
  return count ? sum / double(count) : 0.0;
}

// Pictures turned and scaled at every draw (particles) are turned by our own pass, tint and fade
// included; they land where SDL's own rotation puts them, alike but for smoothing at their rim.
TEST_F(RotatedDrawTest, ScaledPicturesTurnLikeSdl) {
  const gfx::Pixmap pm = Board();
  auto board = gfx::CreateImage(pm);
  board->SetHandle(60, 10);
  SDL_Renderer* r = display::internal::Renderer();
  SDL_Texture* own =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pm.width, pm.height);
  SDL_UpdateTexture(own, nullptr, pm.rgba.data(), pm.width * 4);
  SDL_SetTextureScaleMode(own, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(own, SDL_BLENDMODE_BLEND);
  struct Case {
    float scale, angle;
    uint8_t green, alpha;  // tint and fade
  };
  for (const Case c :
       {Case{0.6f, 17.0f, 255, 255}, Case{0.6f, -130.0f, 255, 255}, Case{1.5f, 17.0f, 255, 255},
        Case{1.5f, -130.0f, 120, 128}, Case{3.0f, 17.0f, 200, 90}}) {
    SCOPED_TRACE(testing::Message() << "scaled " << c.scale << " turned " << c.angle);
    gfx::SetScale(c.scale, c.scale);
    gfx::SetColor(255, c.green, 255);
    gfx::SetAlpha(c.alpha / 255.0f);
    const auto ours = Draw(*board, 400.4f, 300.6f, c.angle);
    gfx::SetScale(1, 1);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1);
    Blank();
    gfx::internal::LoseScreenPicture();  // drawn on directly below
    gfx::internal::SettleScreen(r);
    const SDL_FRect at{400.4f - 60 * c.scale, 300.6f - 10 * c.scale, pm.width * c.scale,
                       pm.height * c.scale};
    const SDL_FPoint pivot{60 * c.scale, 10 * c.scale};
    SDL_SetTextureColorMod(own, 255, c.green, 255);
    SDL_SetTextureAlphaMod(own, c.alpha);
    SDL_RenderCopyExF(r, own, nullptr, &at, c.angle, &pivot, SDL_FLIP_NONE);
    const auto bySdl = seams::CaptureScreen();
    EXPECT_NE(ours, Blank());
    EXPECT_LE(MeanDifference(ours, bySdl, Blank()), 1.2);  // a pixel apart is 1.3 to 4.5
  }
  SDL_DestroyTexture(own);
}

}  // namespace

// The software renderer's picture lives in the window's own memory while the window has the
// screen's size, and in memory of our own otherwise: resizing moves it between the two, and the
// window's old memory goes with its surface. The picture must survive every move.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/RenderContext.h"
#include "platform/TestSeams.h"

namespace {

uint32_t ShownAt(SDL_Window* window, float fx, float fy) {
  SDL_Surface* shown = SDL_GetWindowSurface(window);
  if (!shown) return 0;
  const int x = int(float(shown->w) * fx), y = int(float(shown->h) * fy);
  return static_cast<const uint32_t*>(shown->pixels)[y * shown->pitch / 4 + x] & 0xFFFFFF;
}

TEST(PresentTest, ThePictureSurvivesTheWindowTakingAndLeavingTheScreensSize) {
  ASSERT_TRUE(display::Open(gfx::SCREEN_W, gfx::SCREEN_H, false));
  SDL_Window* window = display::internal::Window();
  SDL_SetWindowSize(window, gfx::SCREEN_W, gfx::SCREEN_H);
  gfx::ResetDrawState();
  gfx::SetClsColor(0, 0, 255);
  gfx::Cls();
  gfx::SetColor(255, 0, 0);
  gfx::DrawRect(0, 0, gfx::SCREEN_W / 2, gfx::SCREEN_H);
  gfx::ResetDrawState();
  display::Flip(true);
  const std::vector<uint8_t> drawn = seams::CaptureScreen();
  ASSERT_FALSE(drawn.empty());
  const struct {
    int w, h;
  } sizes[] = {{1000, 750}, {800, 600}, {640, 480}, {800, 600}, {1200, 900}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.w << " x " << size.h);
    SDL_SetWindowSize(window, size.w, size.h);
    display::Flip(false);  // nothing drawn anew: the window is shown the kept picture
    EXPECT_EQ(seams::CaptureScreen(), drawn);
    EXPECT_EQ(ShownAt(window, 0.25f, 0.5f), 0xFF0000u);
    EXPECT_EQ(ShownAt(window, 0.75f, 0.5f), 0x0000FFu);
  }
  display::Close();
}

}  // namespace

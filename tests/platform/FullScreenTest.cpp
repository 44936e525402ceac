// Full screen covers the whole display even where no window manager answers the request:
// the picture fills it and a click lands where it is drawn.
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/RenderContext.h"

namespace {

struct Placement {
  int x, y, w, h;
};

Placement WindowPlacement() {
  SDL_Window* window = display::internal::Window();
  Placement p{};
  SDL_GetWindowPosition(window, &p.x, &p.y);
  SDL_GetWindowSize(window, &p.w, &p.h);
  return p;
}

SDL_Rect DisplayBounds() {
  SDL_Rect bounds{};
  SDL_GetDisplayBounds(0, &bounds);
  return bounds;
}

void ExpectCoversTheDisplay(const char* when) {
  const SDL_Rect bounds = DisplayBounds();
  const Placement p = WindowPlacement();
  EXPECT_EQ(p.x, bounds.x) << when;
  EXPECT_EQ(p.y, bounds.y) << when;
  EXPECT_EQ(p.w, bounds.w) << when;
  EXPECT_EQ(p.h, bounds.h) << when;
  // The middle of the display is the middle of the game's screen.
  int x = bounds.w / 2, y = bounds.h / 2;
  display::internal::WindowToLogical(x, y);
  EXPECT_NEAR(x, 400, 1) << when;
  EXPECT_NEAR(y, 300, 1) << when;
}

}  // namespace

TEST(FullScreen, TheWindowCoversTheDisplayWhetherOpenedSoOrSwitched) {
  ASSERT_TRUE(display::Open(800, 600, true));
  ExpectCoversTheDisplay("opened full screen");
  ASSERT_TRUE(display::Open(800, 600, false));
  const Placement framed = WindowPlacement();
  EXPECT_EQ(framed.w * 3, framed.h * 4);  // back to a 4:3 window
  EXPECT_GE(framed.w, 800);
  ASSERT_TRUE(display::Open(800, 600, true));
  ExpectCoversTheDisplay("switched to full screen");
  display::Close();
}

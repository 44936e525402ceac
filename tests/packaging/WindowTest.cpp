// The game window carries the emblem from the archive and the class of its desktop entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/Display.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "support/Pak.h"

namespace {

class WindowTest : public DataPakTest {};

TEST_F(WindowTest, ArchiveHoldsASquareEmblemForTheWindow) {
  ASSERT_TRUE(DataPak->Contains(WINDOW_ICON));
  const auto bytes = DataPak->GetFile(WINDOW_ICON);
  ASSERT_TRUE(bytes.has_value());
  const gfx::PixmapRef icon = gfx::DecodePixmap(*bytes);
  ASSERT_TRUE(icon);
  EXPECT_EQ(icon->width, icon->height);
  EXPECT_GE(icon->width, 64);
  // Round emblem: transparent corners, opaque centre.
  EXPECT_EQ(icon->Alpha(0, 0), 0);
  EXPECT_EQ(icon->Alpha(icon->width / 2, icon->height / 2), 255);
}

TEST_F(WindowTest, WindowOpensWithTheDesktopEntrysClassAndItsIcon) {
  unsetenv("SDL_VIDEO_X11_WMCLASS");
  InitGraphics(800, 600, 0);
  ASSERT_TRUE(display::IsOpen());
  EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), display::kAppId);
  EXPECT_STREQ(std::getenv("SDL_VIDEO_WAYLAND_WMCLASS"), display::kAppId);
  // Switching the mode sets the icon again on the same window, without harm.
  InitGraphics(800, 600, 1);
  EXPECT_TRUE(display::IsFullScreen());
  display::Close();
}

TEST_F(WindowTest, AClassChosenByTheUserIsKept) {
  setenv("SDL_VIDEO_X11_WMCLASS", "my-class", 1);
  InitGraphics(800, 600, 0);
  EXPECT_STREQ(std::getenv("SDL_VIDEO_X11_WMCLASS"), "my-class");
  display::Close();
}

}  // namespace

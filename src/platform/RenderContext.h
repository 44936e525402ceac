// Platform-internal: the renderer shared by the display and the drawing code.
#pragma once
#include <SDL.h>

#include <vector>

namespace display::internal {

SDL_Renderer* Renderer();  // null while no display is open
SDL_Window* Window();
// Pixels a side of the screen's target for each logical pixel: 1, or 2 on a screen that shows
// more than 1.25 output pixels per logical one, where the finer art twin is drawn.
int Density();
// The screen's pixels (XRGB8888) that the software renderer draws into; null with another.
SDL_Surface* ScreenPixels();
// The pixel layout of the screen's target.
Uint32 ScreenFormat();
void WindowToLogical(int& x, int& y);

}  // namespace display::internal

namespace gfx::internal {

// Pictures and the canvas share the layout of a window's pixels (XRGB8888 almost everywhere),
// so the software renderer blends them on its fast paths.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// A clear of a canvas waits for the first drawing on it; whatever reads or shows the target
// first carries it out.
void CarryOutClear(SDL_Renderer* r);
// The screen's draws are kept until the frame is shown; this carries them out into the current
// target, where they differ from the last frame's (all of them with damage tracking off).
void SettleScreen(SDL_Renderer* r);
// The rectangles drawn anew since the last call: what the next present has to show.
std::vector<SDL_Rect> TakeDrawnAnew();
// A new screen target whose picture is unknown; damage tracking on or off.
void NewScreen(bool trackDamage);
// The screen lost its picture (uncovered, resized, another target): the next frame is drawn whole.
void LoseScreenPicture();
// After each frame: gives back the turned pictures of pictures no longer drawn turned.
void EndFrame();
// Before the renderer goes: drops the put-off clear and the drawing code's own textures.
void ForgetDisplay();

}  // namespace gfx::internal

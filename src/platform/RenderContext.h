// Platform-internal: the renderer shared by the display and the drawing code.
#pragma once
#include <SDL.h>

namespace display::internal {

SDL_Renderer* Renderer();  // null while no display is open
void WindowToLogical(int& x, int& y);

}  // namespace display::internal

namespace gfx::internal {

// Pictures and the canvas share the layout of a window's pixels (XRGB8888 almost everywhere),
// so the software renderer blends them on its fast paths.
constexpr Uint32 TEXTURE_FORMAT = SDL_PIXELFORMAT_ARGB8888;

// A clear of the screen waits for the first drawing on it; whatever reads or shows the target
// first carries it out.
void CarryOutClear(SDL_Renderer* r);
// After each frame: gives back the turned pictures of pictures no longer drawn turned.
void EndFrame();
// Before the renderer goes: drops the put-off clear and the drawing code's own textures.
void ForgetDisplay();

}  // namespace gfx::internal

// Platform-internal: the renderer shared by the display and the drawing code.
#pragma once
#include <SDL.h>

namespace display::internal {

SDL_Renderer* Renderer();  // null while no display is open
void WindowToLogical(int& x, int& y);

}  // namespace display::internal

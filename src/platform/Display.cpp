#include "platform/Display.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/RenderContext.h"
#include "platform/SeamState.h"

namespace display {

namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* canvas = nullptr;  // the 800 x 600 back buffer
  bool fullScreen = false;
  std::string title = "Palmora";
};

State& S() {
  static State s;
  return s;
}

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Read by the X11 and Wayland back ends when the window is made; a value set by the user wins.
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  return SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
}

// The largest whole multiple of the logical size that fits the desktop with room to spare.
int WindowScale(int width, int height) {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  int fit = std::min((usable.w * 9 / 10) / width, (usable.h * 9 / 10) / height);
  return std::max(1, fit);
}

SDL_Rect Letterbox() {
  int ww = gfx::SCREEN_W, wh = gfx::SCREEN_H;
  SDL_GetRendererOutputSize(S().renderer, &ww, &wh);
  float scale = std::min(ww / float(gfx::SCREEN_W), wh / float(gfx::SCREEN_H));
  int w = static_cast<int>(gfx::SCREEN_W * scale), h = static_cast<int>(gfx::SCREEN_H * scale);
  return SDL_Rect{(ww - w) / 2, (wh - h) / 2, w, h};
}

bool CreateRenderer() {
  const Uint32 base = SDL_RENDERER_TARGETTEXTURE;
  S().renderer = SDL_CreateRenderer(S().window, -1, base | SDL_RENDERER_ACCELERATED);
  if (!S().renderer)
    S().renderer = SDL_CreateRenderer(S().window, -1, base | SDL_RENDERER_SOFTWARE);
  if (!S().renderer) return false;
  S().canvas = SDL_CreateTexture(S().renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                 gfx::SCREEN_W, gfx::SCREEN_H);
  if (!S().canvas) return false;
  SDL_SetTextureScaleMode(S().canvas, SDL_ScaleModeLinear);
  SDL_SetRenderTarget(S().renderer, S().canvas);
  SDL_SetRenderDrawColor(S().renderer, 0, 0, 0, 255);
  SDL_RenderClear(S().renderer);
  return true;
}

}  // namespace

namespace internal {

SDL_Renderer* Renderer() {
  return S().renderer;
}

void WindowToLogical(int& x, int& y) {
  if (!S().window) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(S().window, &ww, &wh);
  SDL_GetRendererOutputSize(S().renderer, &ow, &oh);
  // Mouse events come in window points; the letterbox is in output pixels.
  float px = ww > 0 ? x * float(ow) / ww : x, py = wh > 0 ? y * float(oh) / wh : y;
  SDL_Rect box = Letterbox();
  x = static_cast<int>((px - box.x) * gfx::SCREEN_W / std::max(1, box.w));
  y = static_cast<int>((py - box.y) * gfx::SCREEN_H / std::max(1, box.h));
}

}  // namespace internal

int CountModes() {
  if (!InitVideo()) return 0;
  return SDL_GetNumDisplayModes(0);
}

bool RendererAvailable() {
  return InitVideo() && SDL_GetNumRenderDrivers() > 0;
}

bool Open(int width, int height, bool fullScreen) {
  if (!InitVideo()) return false;
  if (S().window) {
    // Same window and renderer: every loaded picture stays usable.
    if (SDL_SetWindowFullscreen(S().window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
      return false;
    S().fullScreen = fullScreen;
    return true;
  }
  int scale = WindowScale(width, height);
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  S().window = SDL_CreateWindow(S().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                width * scale, height * scale, flags);
  if (!S().window) return false;
  SDL_SetWindowMinimumSize(S().window, width / 2, height / 2);
  if (!CreateRenderer()) {
    Close();
    return false;
  }
  S().fullScreen = fullScreen;
  return true;
}

bool IsOpen() {
  return S().window != nullptr;
}
bool IsFullScreen() {
  return S().fullScreen;
}

void SetTitle(const std::string& title) {
  S().title = title;
  if (S().window) SDL_SetWindowTitle(S().window, title.c_str());
}

void SetIcon(int width, int height, const uint8_t* rgba) {
  if (!S().window || width <= 0 || height <= 0) return;
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height,
                                                         32, width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(S().window, icon);
  SDL_FreeSurface(icon);
}

void Close() {
  if (S().canvas) SDL_DestroyTexture(S().canvas);
  if (S().renderer) SDL_DestroyRenderer(S().renderer);
  if (S().window) SDL_DestroyWindow(S().window);
  S().canvas = nullptr;
  S().renderer = nullptr;
  S().window = nullptr;
}

void Flip() {
  auto& seam = seams::internal::Get();
  if (seam.flipHook) seam.flipHook(seam.frames);
  if (SDL_Renderer* r = S().renderer) {
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect box = Letterbox();
    SDL_RenderCopy(r, S().canvas, nullptr, &box);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, S().canvas);
  }
  ++seam.frames;
  input::Pump();
}

}  // namespace display

namespace seams {

std::vector<uint8_t> CaptureScreen() {
  SDL_Renderer* r = display::internal::Renderer();
  if (!r) return {};
  std::vector<uint8_t> px(size_t(gfx::SCREEN_W) * gfx::SCREEN_H * 4);
  if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, px.data(), gfx::SCREEN_W * 4) != 0)
    return {};
  return px;
}

}  // namespace seams

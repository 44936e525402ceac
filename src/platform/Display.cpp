#include "platform/Display.h"

#include <SDL_opengl.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Layout.h"
#include "platform/RenderContext.h"
#include "platform/SeamState.h"
#include "platform/System.h"

namespace display {

namespace {

struct State {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  // The logical screen at the density's pixels. The accelerated renderer draws into a canvas
  // texture; the software renderer into pixels of our own, which our blending reaches too.
  // Either is scaled into the window when presented.
  SDL_Texture* canvas = nullptr;
  SDL_Surface* pixels = nullptr;
  // Where the software renderer's pixels live: in the window's own memory when the window has
  // exactly their size, otherwise here.
  bool direct = false;
  std::vector<uint8_t> own;
  int density = 1;       // chosen when the window is first made, from the desktop's size
  bool sharp = false;    // whole multiples only
  bool repaint = false;  // the window lost its picture since the last present
  int64_t presented = 0;
  bool fullScreen = false;
  std::string title = "Palmora";
};

State& S() {
  static State s;
  return s;
}

int WatchWindow(void*, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
    S().repaint = true;
  if (event->type != SDL_WINDOWEVENT) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      S().repaint = true;
      break;
  }
  return 0;
}

bool NativeDriver(const char* name) {
  const char* driver = SDL_GetCurrentVideoDriver();
  return driver && strcmp(driver, name) == 0;
}

bool InitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Read by the X11 and Wayland back ends when the window is made; a value set by the user wins.
  setenv("SDL_VIDEO_X11_WMCLASS", kAppId, 0);
  setenv("SDL_VIDEO_WAYLAND_WMCLASS", kAppId, 0);
  // A Wayland session gets the native back end first (SDL 2 would pick XWayland), X11 after.
  // Normal priority: SDL_VIDEODRIVER in the environment still decides.
  if (!sys::GetEnv("WAYLAND_DISPLAY").empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "wayland,x11");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  // The software renderer presents through the system's plain framebuffer; with acceleration on,
  // SDL would present it through OpenGL, which without a GPU is the costly CPU driver again.
  // Wayland has no plain framebuffer: there SDL's OpenGL path is the only way to present.
  // Normal priority: SDL_FRAMEBUFFER_ACCELERATION in the environment still decides.
  if (!NativeDriver("wayland")) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_AddEventWatch(WatchWindow, nullptr);
  return true;
}

bool AskedFor(const std::string& driver) {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && std::string(asked).find(driver) != std::string::npos;
}

// The framed window's size: as large as fits the desktop with room to spare, in steps that keep
// the picture 4:3.
Box WindowSize() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return Box{0, 0, gfx::SCREEN_W, gfx::SCREEN_H};
  return FirstWindow(usable.w, usable.h);
}

// The art's density is chosen when the window is made, from the output it first shows (the
// framed window, or the whole display for full screen), and kept: switching modes never reloads
// pictures. A HiDPI window counts its output in pixels, not points.
void ChooseDensity(SDL_Window* window, bool fullScreen) {
  if (const int forced = seams::internal::Get().density) {
    S().density = forced;
    return;
  }
  int points = 0, pixels = 0, h = 0;
  SDL_GetWindowSize(window, &points, &h);
  SDL_GetWindowSizeInPixels(window, &pixels, nullptr);
  const float ratio = points > 0 ? std::max(1.0f, float(pixels) / float(points)) : 1.0f;
  SDL_Rect output{0, 0, points, h};
  if (fullScreen) SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &output);
  S().density = DensityFor(int(output.w * ratio), int(output.h * ratio));
}

// Framed at first; full screen comes once the renderer stands (see SetFullScreen).
SDL_Window* MakeWindow() {
  const Box size = WindowSize();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow(S().title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.w, size.h, flags);
  if (window) SDL_SetWindowMinimumSize(window, gfx::SCREEN_W / 2, gfx::SCREEN_H / 2);
  return window;
}

// The window's size in pixels (a renderer reports the size of its current target instead).
void OutputSize(int& w, int& h) {
  SDL_GetWindowSizeInPixels(S().window, &w, &h);
}

Box OutputBox() {
  int ww = gfx::SCREEN_W, wh = gfx::SCREEN_H;
  OutputSize(ww, wh);
  return Letterbox(ww, wh, S().sharp);
}

// The GL renderer string of the renderer's current context, empty for other renderers.
std::string GlRendererName(SDL_Renderer* r) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(r, &info) != 0 || strncasecmp(info.name, "opengl", 6) != 0) return "";
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

bool SoftwareRenderer(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Only the software renderer draws the tiles that changed: the accelerated one draws a whole
// frame for little, and has to present it whole anyway. PALMORA_REDRAW=full turns it off, to
// measure against.
bool TracksDamage(SDL_Renderer* r) {
  return SoftwareRenderer(r) && strcasecmp(sys::GetEnv("PALMORA_REDRAW").c_str(), "full") != 0;
}

// Whether the machine shows a graphics device: a DRM node or the proprietary NVIDIA one.
// Without one, OpenGL can only draw on the CPU, and is not even loaded (it costs tens of MiB).
bool GraphicsDevicePresent() {
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("card") || name.starts_with("renderD")) return true;
  }
  return std::filesystem::exists("/dev/nvidiactl", error);
}

// The screen's target in pixels.
SDL_Rect TargetArea() {
  return SDL_Rect{0, 0, gfx::SCREEN_W * S().density, gfx::SCREEN_H * S().density};
}

SDL_Texture* MakeCanvas(SDL_Renderer* r) {
  const SDL_Rect area = TargetArea();
  SDL_Texture* canvas =
      SDL_CreateTexture(r, gfx::internal::TEXTURE_FORMAT, SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  if (!canvas) return nullptr;
  SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
  return canvas;
}

// SDL's software renderer drawing into our own pixels, in the layout of the window's pixels
// almost everywhere (XRGB8888): our blending writes that layout, and the window takes it
// without a conversion.
SDL_Renderer* MakeSoftwareRenderer() {
  const SDL_Rect area = TargetArea();
  S().own.assign(size_t(area.w) * area.h * 4, 0);
  S().direct = false;
  S().pixels = SDL_CreateRGBSurfaceWithFormatFrom(S().own.data(), area.w, area.h, 32, area.w * 4,
                                                  SDL_PIXELFORMAT_RGB888);
  if (!S().pixels) return nullptr;
  SDL_SetSurfaceBlendMode(S().pixels, SDL_BLENDMODE_NONE);
  return SDL_CreateSoftwareRenderer(S().pixels);
}

// The accelerated renderer unless the player asked for software, or unless it runs on an
// OpenGL driver that draws on the CPU: then SDL's software renderer, which costs far less.
// Telling that driver needs a live context, so the window that held it is made anew.
bool CreateRenderer() {
  const Uint32 base = SDL_RENDERER_TARGETTEXTURE;
  RendererChoice choice = RequestedRenderer();
  // A driver named in SDL_RENDER_DRIVER is taken as it is; SDL's software one is drawn as ours.
  const std::string named = sys::GetEnv("SDL_RENDER_DRIVER");
  if (choice == RendererChoice::AUTO && !named.empty())
    choice = strcasecmp(named.c_str(), "software") == 0 ? RendererChoice::SOFTWARE
                                                        : RendererChoice::ACCELERATED;
  if (choice == RendererChoice::AUTO && !GraphicsDevicePresent()) choice = RendererChoice::SOFTWARE;
  if (choice != RendererChoice::SOFTWARE) {
    S().renderer = SDL_CreateRenderer(S().window, -1, base | SDL_RENDERER_ACCELERATED);
    if (S().renderer && choice == RendererChoice::AUTO &&
        IsSoftwareGl(GlRendererName(S().renderer))) {
      SDL_DestroyRenderer(S().renderer);
      S().renderer = nullptr;
      SDL_DestroyWindow(S().window);
      S().window = MakeWindow();
      if (!S().window) return false;
    }
  }
  if (!S().renderer) {
    S().renderer = MakeSoftwareRenderer();
  } else {
    S().canvas = MakeCanvas(S().renderer);
    if (!S().canvas) return false;
    SDL_SetRenderTarget(S().renderer, S().canvas);
  }
  if (!S().renderer) return false;
  gfx::internal::NewScreen(TracksDamage(S().renderer));
  SDL_SetRenderDrawColor(S().renderer, 0, 0, 0, 255);
  SDL_RenderClear(S().renderer);
  return true;
}

// Full screen asks the window manager; with none, the window would keep its place and size
// while the picture is laid out for the whole display (cut off, clicks offset). So the window
// first covers the display as a borderless window, which is also what remains without one.
void CoverDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &bounds) != 0) return;
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
}

// Back from full screen: the framed window of the size it opens with, centred.
void FrameWindow(SDL_Window* window) {
  const Box size = WindowSize();
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, size.w, size.h);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

bool SetFullScreen(SDL_Window* window, bool fullScreen) {
  if (fullScreen) CoverDisplay(window);
  const bool asked =
      SDL_SetWindowFullscreen(window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0;
  if (!fullScreen) FrameWindow(window);
  return asked || fullScreen;  // a covering borderless window stands in for full screen
}

}  // namespace

RendererChoice RequestedRenderer() {
  const std::string asked = sys::GetEnv("PALMORA_RENDERER");
  if (strcasecmp(asked.c_str(), "software") == 0) return RendererChoice::SOFTWARE;
  if (strcasecmp(asked.c_str(), "accelerated") == 0) return RendererChoice::ACCELERATED;
  return RendererChoice::AUTO;
}

bool IsSoftwareGl(std::string glRenderer) {
  for (char& c : glRenderer) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
    if (glRenderer.find(cpu) != std::string::npos) return true;
  return false;
}

bool SoftwareRendering() {
  return S().renderer && SoftwareRenderer(S().renderer);
}

namespace internal {

SDL_Renderer* Renderer() {
  return S().renderer;
}

SDL_Window* Window() {
  return S().window;
}

int Density() {
  return S().density;
}

SDL_Surface* ScreenPixels() {
  return S().pixels;
}

Uint32 ScreenFormat() {
  return S().pixels ? S().pixels->format->format : gfx::internal::TEXTURE_FORMAT;
}

void WindowToLogical(int& x, int& y) {
  if (!S().window) return;
  int ww, wh, ow, oh;
  SDL_GetWindowSize(S().window, &ww, &wh);
  OutputSize(ow, oh);
  // Mouse events come in window points; the letterbox is in output pixels.
  if (ww > 0) x = static_cast<int>(x * int64_t(ow) / ww);
  if (wh > 0) y = static_cast<int>(y * int64_t(oh) / wh);
  OutputToLogical(OutputBox(), x, y);
}

}  // namespace internal

int CountModes() {
  if (!InitVideo()) return 0;
  return SDL_GetNumDisplayModes(0);
}

bool RendererAvailable() {
  return InitVideo() && SDL_GetNumRenderDrivers() > 0;
}

bool HasScreen() {
  if (!InitVideo()) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  const std::string name = driver;
  return (name != "offscreen" && name != "dummy") || AskedFor(name);
}

bool Open(int /*width*/, int /*height*/, bool fullScreen) {
  if (!InitVideo()) return false;
  if (S().window) {
    // Same window and renderer: every loaded picture stays usable.
    if (!SetFullScreen(S().window, fullScreen)) return false;
    S().fullScreen = fullScreen;
    return true;
  }
  S().window = MakeWindow();
  if (!S().window) return false;
  ChooseDensity(S().window, fullScreen);
  if (!CreateRenderer()) {
    Close();
    return false;
  }
  // After the renderer, which may make the window anew where it was first placed.
  if (fullScreen) SetFullScreen(S().window, true);
  S().fullScreen = fullScreen;
  return true;
}

bool IsOpen() {
  return S().window != nullptr;
}
bool IsFullScreen() {
  return S().fullScreen;
}

void SetSharpPixels(bool on) {
  if (S().sharp != on) S().repaint = true;
  S().sharp = on;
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
  gfx::internal::ForgetDisplay();
  if (S().canvas) SDL_DestroyTexture(S().canvas);
  if (S().renderer) SDL_DestroyRenderer(S().renderer);
  if (S().pixels) SDL_FreeSurface(S().pixels);
  if (S().window) SDL_DestroyWindow(S().window);
  S().canvas = nullptr;
  S().pixels = nullptr;
  S().own = {};
  S().direct = false;
  S().renderer = nullptr;
  S().window = nullptr;
}

namespace {

SDL_Rect ToRect(const Box& b) {
  return SDL_Rect{b.x, b.y, b.w, b.h};
}

// Rows of w four-byte pixels. SDL's copy of a surface stores past the cache, a loss for the
// short rows of changed tiles.
void CopyRows(const uint8_t* in, int inPitch, uint8_t* out, int outPitch, int w, int h) {
  for (int y = 0; y < h; ++y, in += inPitch, out += outPitch) std::memcpy(out, in, size_t(w) * 4);
}

uint8_t* At(SDL_Surface* s, const SDL_Rect& r) {
  return static_cast<uint8_t*>(s->pixels) + r.y * s->pitch + r.x * 4;
}

// Whole multiples of the screen keep their pixels square; any other size is smoothed.
bool WholeMultiple(const Box& box) {
  const SDL_Rect area = TargetArea();
  return box.w % area.w == 0 && box.h % area.h == 0;
}

// Copies or stretches a part of the screen's pixels into the window's.
void ShowPart(SDL_Surface* window, SDL_Rect from, SDL_Rect to, bool whole) {
  SDL_Surface* pixels = S().pixels;
  if (from.w == to.w && from.h == to.h && window->format->format == pixels->format->format)
    CopyRows(At(pixels, from), pixels->pitch, At(window, to), window->pitch, from.w, from.h);
  else if (from.w == to.w && from.h == to.h)
    SDL_BlitSurface(pixels, &from, window, &to);
  else if (window->format->format != pixels->format->format)
    SDL_BlitScaled(pixels, &from, window, &to);  // converts, unsmoothed
  else if (whole)
    SDL_SoftStretch(pixels, &from, window, &to);
  else
    SDL_SoftStretchLinear(pixels, &from, window, &to);
}

// Points the screen's pixels at other memory; the picture moves along unless it was lost.
void MovePixels(uint8_t* memory, int pitch, bool keep) {
  SDL_Surface* px = S().pixels;
  if (keep)
    CopyRows(static_cast<const uint8_t*>(px->pixels), px->pitch, memory, pitch, px->w, px->h);
  px->pixels = memory;
  px->pitch = pitch;
}

void MoveToOwn(bool keep) {
  S().own.resize(size_t(S().pixels->w) * S().pixels->h * 4);
  MovePixels(S().own.data(), S().pixels->w * 4, keep);
  S().direct = false;
}

// The screen's pixels live in the window's own memory while the window has exactly their size
// and layout: the renderer draws into what is shown, and presenting copies nothing. The window's
// memory goes when its surface is made anew (resized, uncovered), so the picture moves out
// before the surface is asked for again.
SDL_Surface* PlacePixels() {
  if (S().direct && S().repaint) MoveToOwn(true);
  SDL_Surface* window = SDL_GetWindowSurface(S().window);
  SDL_Surface* px = S().pixels;
  const bool fits = window && window->format->format == px->format->format && window->w == px->w &&
                    window->h == px->h && !SDL_MUSTLOCK(window);
  if (S().direct && (!fits || window->pixels != px->pixels)) {  // made anew unannounced
    MoveToOwn(false);
    gfx::internal::LoseScreenPicture();
    S().repaint = true;
  }
  if (fits && !S().direct) {
    MovePixels(static_cast<uint8_t*>(window->pixels), window->pitch, true);
    S().own = {};
    S().direct = true;
    S().repaint = true;
  }
  return window;
}

// The software renderer's window keeps its picture: only the changed parts of the screen are
// stretched into it and shown, and the black border is painted only when it was lost.
void PresentPixels(const std::vector<SDL_Rect>& anew) {
  SDL_Surface* window = PlacePixels();
  if (!window) return;
  if (S().direct && S().repaint) {
    SDL_UpdateWindowSurface(S().window);
    return;
  }
  if (S().direct) {
    SDL_UpdateWindowSurfaceRects(S().window, anew.data(), static_cast<int>(anew.size()));
    return;
  }
  const Box box = Letterbox(window->w, window->h, S().sharp);
  const SDL_Rect area = TargetArea();
  const bool whole = WholeMultiple(box);
  std::vector<SDL_Rect> parts = anew, shown;
  if (S().repaint) {
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    parts = {area};
  }
  for (const SDL_Rect& part : parts) {
    const Stretch s = StretchPart(Box{part.x, part.y, part.w, part.h}, area.w, area.h, box);
    ShowPart(window, ToRect(s.from), ToRect(s.to), whole);
    shown.push_back(ToRect(s.shown));
  }
  if (S().repaint)
    SDL_UpdateWindowSurface(S().window);
  else
    SDL_UpdateWindowSurfaceRects(S().window, shown.data(), static_cast<int>(shown.size()));
}

// The accelerated renderer shows the canvas scaled into the letterbox, on black, every frame.
void PresentCanvas() {
  SDL_Renderer* r = S().renderer;
  SDL_SetRenderTarget(r, nullptr);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const Box box = OutputBox();
  const SDL_Rect to{box.x, box.y, box.w, box.h};
  SDL_SetTextureScaleMode(S().canvas,
                          WholeMultiple(box) ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_RenderCopy(r, S().canvas, nullptr, &to);
  SDL_RenderPresent(r);
  SDL_SetRenderTarget(r, S().canvas);
}

// Shows what was drawn anew (all of it once the window lost its picture).
void Present() {
  const std::vector<SDL_Rect> anew = gfx::internal::TakeDrawnAnew();
  if (anew.empty() && !S().repaint) return;  // the window already shows this frame
  SDL_RenderSetClipRect(S().renderer, nullptr);
  SDL_RenderFlush(S().renderer);
  if (S().pixels)
    PresentPixels(anew);
  else
    PresentCanvas();
  ++S().presented;
  S().repaint = false;
}

}  // namespace

void Flip(bool drawn) {
  auto& seam = seams::internal::Get();
  SDL_Renderer* r = S().renderer;
  if (r && S().repaint) gfx::internal::LoseScreenPicture();
  if (r) gfx::internal::SettleScreen(r);
  if (seam.flipHook) seam.flipHook(seam.frames);
  // A frame a test chose not to draw has nothing to show; one that drew nothing new is shown
  // again only when the window lost its picture.
  if (r && seams::DrawsFrame() && (drawn || S().repaint)) Present();
  ++seam.frames;
  gfx::internal::EndFrame();
  input::Pump();
}

int64_t Presented() {
  return S().presented;
}

}  // namespace display

namespace seams {

std::vector<uint8_t> CaptureScreen() {
  SDL_Renderer* r = display::internal::Renderer();
  if (!r) return {};
  gfx::internal::SettleScreen(r);
  const int d = display::internal::Density();
  const SDL_Rect screen{0, 0, gfx::SCREEN_W * d, gfx::SCREEN_H * d};  // the window may be larger
  std::vector<uint8_t> px(size_t(screen.w) * screen.h * 4);
  if (SDL_RenderReadPixels(r, &screen, SDL_PIXELFORMAT_RGBA32, px.data(), screen.w * 4) != 0)
    return {};
  if (d == 1) return px;
  // In logical pixels: each the mean of its square of target pixels.
  std::vector<uint8_t> logical(size_t(gfx::SCREEN_W) * gfx::SCREEN_H * 4);
  for (int y = 0; y < gfx::SCREEN_H; ++y)
    for (int x = 0; x < gfx::SCREEN_W; ++x)
      for (int c = 0; c < 4; ++c) {
        int sum = 0;
        for (int dy = 0; dy < d; ++dy)
          for (int dx = 0; dx < d; ++dx)
            sum += px[((size_t(y) * d + dy) * screen.w + size_t(x) * d + dx) * 4 + c];
        logical[(size_t(y) * gfx::SCREEN_W + x) * 4 + c] = uint8_t(sum / (d * d));
      }
  return logical;
}

}  // namespace seams

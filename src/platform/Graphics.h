// Immediate-mode 2D drawing on the fixed 800 x 600 logical screen.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gfx {

constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 600;

// Blend modes of the global drawing state.
enum Blend : int { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };

// Image flags; images load masked and filtered unless told otherwise.
enum ImageFlags : int {
  MASKEDIMAGE = 1,
  FILTEREDIMAGE = 2,
  DEFAULT_FLAGS = MASKEDIMAGE | FILTEREDIMAGE
};

// CPU-side RGBA picture; also the "pixel map" of emission masks.
struct Pixmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, row by row
  bool hasAlpha = false;
  uint32_t Pixel(int x, int y) const;  // 0xAARRGGBB, 0 outside
  uint8_t Alpha(int x, int y) const;
};
using PixmapRef = std::shared_ptr<Pixmap>;

// A drawable picture or animation strip (one texture, frames as cells). The screen's draws are
// kept until the frame is shown, and keep their pictures alive until then.
class Image : public std::enable_shared_from_this<Image> {
 public:
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;
  int Width() const { return cellW; }  // of one frame
  int Height() const { return cellH; }
  int Frames() const { return frameCount; }
  float HandleX() const { return handleX; }
  float HandleY() const { return handleY; }
  void SetHandle(float x, float y) { handleX = x, handleY = y; }
  void MidHandle() { handleX = cellW / 2, handleY = cellH / 2; }

 private:
  friend struct ImageAccess;
  Image() = default;
  void* texture = nullptr;         // SDL_Texture, owned
  std::shared_ptr<Pixmap> source;  // kept to re-upload after a renderer loss
  // Cells, handle and drawing are in logical pixels; the texture has `density` pixels a side for
  // each of them (2 for the finer art twin).
  int cellW = 0, cellH = 0, frameCount = 1, texW = 0, texH = 0, density = 1;
  float handleX = 0, handleY = 0;
  int flags = DEFAULT_FLAGS;
  bool opaque = false;  // every pixel fully opaque (known once uploaded)
  // Tells draws of this picture from draws of any other, even one made later at its address.
  uint64_t id = 0;
  // Of a canvas: the part drawn into since the screen last showed it, in its pixels.
  struct Area {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  } changed;
};
using ImageRef = std::shared_ptr<Image>;

// The twin of a picture with twice its pixels a side: "a/b.png" -> "a/b@2x.png".
std::string TwinUrl(const std::string& url);

// Decoding (PNG or JPEG, by content). Null on failure.
// Null for a file that is not there; a picture that is there but cannot be decoded ends the
// program with a message naming it.
PixmapRef LoadPixmap(const std::string& url);
// Null when the bytes are no picture this game can use, and then error (when given) says why.
// A header claiming more than MAX_PICTURE_SIDE pixels a side is refused before any allocation.
constexpr int MAX_PICTURE_SIDE = 8192;
PixmapRef DecodePixmap(const std::vector<uint8_t>& bytes, std::string* error = nullptr);

// Loader handle mode: when on, new images get a centred handle.
void AutoMidHandle(bool on);
bool AutoMidHandleOn();

// Pictures load from the art set of the screen's density: on a fine screen a picture's twin of
// twice the pixels ("name@2x.png" beside "name.png") when there is one. Pixel maps read by the
// game itself (masks) always come from the logical set.
ImageRef LoadImage(const std::string& url, int flags = DEFAULT_FLAGS);
ImageRef LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                       int flags = DEFAULT_FLAGS);
// Multiplies every pixel's opacity by alpha, as drawing the picture at that alpha would.
void FadePixmap(Pixmap& pm, float alpha);
// A picture always drawn faint, faded once at loading so it blends on the fast path.
ImageRef LoadFadedImage(const std::string& url, float alpha);
ImageRef CreateImage(const Pixmap& pixels, int cellW = 0, int cellH = 0, int count = 1,
                     int flags = DEFAULT_FLAGS);
// An opaque picture the game draws into (backgrounds composed once); null while no display is
// open. It starts black.
ImageRef CreateCanvasImage(int width, int height);
// Sends the draws into the rectangle (x, y, w, h) of a canvas picture: viewports then lie
// within it. DrawToScreen sends them back to the screen with its viewport as it was.
void DrawInto(Image& canvas, int x, int y, int w, int h);
void DrawToScreen();

// Drawing: the image's handle lands on (x, y) + origin, rotated and scaled about it.
void DrawImage(const Image& img, float x, float y, int frame = 0);
// The same for a picture that may not be loaded: nothing is drawn then.
inline void DrawImage(const ImageRef& img, float x, float y, int frame = 0) {
  if (img) DrawImage(*img, x, y, frame);
}
void DrawImageRect(const Image& img, float x, float y, int sx, int sy, int sw, int sh,
                   int frame = 0);
void DrawRect(float x, float y, float w, float h);  // filled
void DrawLine(float x1, float y1, float x2, float y2);
void Cls();
void SetClsColor(int r, int g, int b);

// Global drawing state.
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float a);
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetViewport(int x, int y, int w, int h);
void ResetViewport();
// White, alpha 1, rotation 0, scale 1, alpha blending.
void ResetDrawState();
// False in a frame whose picture is thrown away (long test runs draw one frame in many): work
// done only for the picture, such as composing a cached one, can wait for a frame shown.
bool FrameShown();

// Counters for benchmarks: draws, rotated draws, pictures turned anew and pixels of the screen
// drawn anew (where its draws changed) since the last reset.
struct DrawStats {
  long draws = 0;
  long rotated = 0;
  long turned = 0;
  long long redrawn = 0;
};
DrawStats& Stats();
// Bytes held by the turned pictures kept for pictures that swing.
long long KeptTurnedBytes();

}  // namespace gfx

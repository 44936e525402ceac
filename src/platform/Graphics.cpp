#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <unordered_map>
#include <utility>

#include "platform/Blend.h"
#include "platform/Damage.h"
#include "platform/RenderContext.h"
#include "platform/SeamState.h"
#include "platform/Stream.h"
#include "platform/TestSeams.h"
#include "platform/Turn.h"

namespace gfx {

namespace {

// What a draw depends on besides its picture and place; kept with each draw of the screen.
struct Pen {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  int blend = ALPHABLEND;
  float rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
  float originX = 0.0f, originY = 0.0f;
};

struct DrawState : Pen {
  int clsR = 0, clsG = 0, clsB = 0;
  bool autoMid = false;
  // The screen's viewport, applied when its draws are carried out.
  bool viewOn = false;
  SDL_Rect view{};
  // While drawing into a canvas picture: the screen's target to return to and the area of the
  // canvas the viewports lie in.
  bool intoCanvas = false;
  SDL_Texture* screen = nullptr;
  SDL_Rect canvasArea{};
  // A clear of a canvas put off until something is drawn on it.
  bool clearPending = false;
  SDL_Texture* clearTarget = nullptr;
  SDL_Color clearColor{};
  // Where small pictures are turned at every draw; it grows to the largest one.
  SDL_Texture* scratch = nullptr;
  int scratchW = 0, scratchH = 0;
  uint64_t scratchKey = 0;  // of the draw it holds, 0: none
  SDL_Rect scratchBox{};    // where that lands from the draw's corner, and its size
};

DrawState& St() {
  static DrawState s;
  return s;
}

// Target pixels a side for each logical pixel.
int D() {
  return display::internal::Density();
}

// The screen's target in its pixels.
SDL_Rect ScreenArea() {
  return SDL_Rect{0, 0, SCREEN_W * D(), SCREEN_H * D()};
}

// A logical rectangle (a viewport, a part of a canvas) in target pixels.
SDL_Rect ToTarget(const SDL_Rect& r) {
  return SDL_Rect{r.x * D(), r.y * D(), r.w * D(), r.h * D()};
}

// The renderer to draw with, or null in a frame whose picture is thrown away. Canvases are
// always drawn into, since what they cache outlives the frame.
SDL_Renderer* Painter() {
  if (!St().intoCanvas && !FrameShown()) return nullptr;
  return display::internal::Renderer();
}

SDL_BlendMode ToSdl(int blend) {
  switch (blend) {
    case SOLIDBLEND:
      return SDL_BLENDMODE_NONE;
    case LIGHTBLEND:
      return SDL_BLENDMODE_ADD;
    case SHADEBLEND:
      return SDL_BLENDMODE_MUL;
    default:
      return SDL_BLENDMODE_BLEND;
  }
}

uint8_t AlphaByte(float alpha) {
  return static_cast<uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

uint8_t AlphaByte() {
  return AlphaByte(St().alpha);
}

// Masked pictures without their own alpha: pure black becomes transparent.
void ApplyMask(Pixmap& pm) {
  for (size_t i = 0; i + 3 < pm.rgba.size(); i += 4)
    if (pm.rgba[i] == 0 && pm.rgba[i + 1] == 0 && pm.rgba[i + 2] == 0) pm.rgba[i + 3] = 0;
}

// A wholly opaque picture drawn at full opacity covers what lies below whatever the blend, so
// it is copied, which the software renderer does many times faster than blending.
// Whether the picture is then copied, replacing what lies below.
bool SetModulation(SDL_Texture* tex, bool opaque = false) {
  auto& s = St();
  const uint8_t alpha = AlphaByte();
  SDL_BlendMode mode = ToSdl(s.blend);
  if (opaque && alpha == 255 && mode == SDL_BLENDMODE_BLEND) mode = SDL_BLENDMODE_NONE;
  SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(tex, alpha);
  SDL_SetTextureBlendMode(tex, mode);
  return mode == SDL_BLENDMODE_NONE;
}

// Pixmaps hold R, G, B, A bytes; textures take the layout of the window's pixels.
void ToTextureLayout(Pixmap& pm) {
  for (size_t i = 0; i + 3 < pm.rgba.size(); i += 4) std::swap(pm.rgba[i], pm.rgba[i + 2]);
}

bool AllOpaque(const Pixmap& pm) {
  for (size_t i = 3; i < pm.rgba.size(); i += 4)
    if (pm.rgba[i] != 255) return false;
  return true;
}

// The software renderer turns every pixel of a picture, seen or not, so a picture with wide
// transparent margins keeps a second texture of only its visible part for rotated draws. The
// part keeps a rim of clear pixels, which smoothing samples at the edge of the visible ones.
struct VisiblePart {
  SDL_Texture* texture = nullptr;
  SDL_Rect box{};  // within the picture
};
constexpr int PART_RIM = 2;

// Never destroyed, so pictures held by globals can still leave it at program exit.
std::unordered_map<const Image*, VisiblePart>& VisibleParts() {
  static auto& parts = *new std::unordered_map<const Image*, VisiblePart>;
  return parts;
}

// A large picture drawn upright in the software renderer is drawn in patches: clear stretches
// are left out and wholly opaque ones copied, which blending would visit pixel by pixel (a
// full-screen frame around the board, mostly clear inside). Bands of rows, each cut into runs.
struct Patch {
  SDL_Rect rect;
  bool opaque;
};
constexpr int PATCH_MIN_AREA = 256 * 256;
constexpr int PATCH_ROWS = 16;

std::unordered_map<const Image*, std::vector<Patch>>& ImagePatches() {
  static auto& patches = *new std::unordered_map<const Image*, std::vector<Patch>>;
  return patches;
}

enum Coverage { CLEAR, MIXED, OPAQUE };

// How much of the column x of the rows [y, y + h) shows.
Coverage ColumnCoverage(const Pixmap& pm, int x, int y, int h) {
  bool clear = true, opaque = true;
  for (int row = y; row < y + h; ++row) {
    const uint8_t a = pm.rgba[(size_t(row) * pm.width + x) * 4 + 3];
    clear = clear && a == 0, opaque = opaque && a == 255;
  }
  return clear ? CLEAR : opaque ? OPAQUE : MIXED;
}

// One band's runs of columns. Short opaque runs and short gaps are blended with their mixed
// neighbours: a copy call costs more than a few blended columns.
void BandPatches(const Pixmap& pm, int y, int h, std::vector<Patch>& out) {
  constexpr int MIN_OPAQUE = 32, MIN_GAP = 16;
  std::vector<std::pair<Coverage, int>> runs;  // coverage, width
  for (int x = 0; x < pm.width; ++x) {
    const Coverage c = ColumnCoverage(pm, x, y, h);
    if (runs.empty() || runs.back().first != c)
      runs.push_back({c, 1});
    else
      ++runs.back().second;
  }
  for (size_t i = 0; i < runs.size(); ++i) {
    auto& [c, w] = runs[i];
    const bool inner = i > 0 && i + 1 < runs.size();
    if ((c == OPAQUE && w < MIN_OPAQUE) || (c == CLEAR && inner && w < MIN_GAP)) c = MIXED;
  }
  int x = 0;
  for (size_t i = 0; i < runs.size(); x += runs[i++].second) {
    if (runs[i].first == CLEAR) continue;
    const bool opaque = runs[i].first == OPAQUE;
    if (!out.empty() && out.back().opaque == opaque && out.back().rect.y == y &&
        out.back().rect.x + out.back().rect.w == x)
      out.back().rect.w += runs[i].second;
    else
      out.push_back(Patch{SDL_Rect{x, y, runs[i].second, h}, opaque});
  }
}

// The patches of a picture, or none where they would save too little.
std::vector<Patch> MakePatches(const Pixmap& pm) {
  std::vector<Patch> patches;
  if (pm.width * pm.height < PATCH_MIN_AREA) return patches;
  for (int y = 0; y < pm.height; y += PATCH_ROWS)
    BandPatches(pm, y, std::min(PATCH_ROWS, pm.height - y), patches);
  // A blended pixel costs about four copied ones; a call about as much as 256 blended pixels.
  long cost = 0;
  for (const Patch& p : patches) cost += 1024 + long(p.rect.w) * p.rect.h * (p.opaque ? 1 : 4);
  if (cost * 4 > 3L * 4 * pm.width * pm.height) patches.clear();
  return patches;
}

// The software renderer turns a picture anew on every rotated draw, its costliest work. A large
// picture that swings through small angles (palm fronds, grass) keeps its last turned pictures
// and reuses one while the angle stays within a step that moves its far edge by a pixel.
struct TurnedPicture {
  SDL_Texture* texture = nullptr;  // the turned picture's pixels that show, owned
  SDL_Texture* source = nullptr;
  SDL_Rect cell{};
  float angle = 0.0f;
  SDL_FPoint pivot{};
  SDL_Point corner{};      // where the texture lies from the truncated draw position
  int w = 0, h = 0;        // of the part of the texture in use
  int texW = 0, texH = 0;  // of the texture
  long long used = 0;      // turn clock of its last draw: the least recently used is reused
  long long frame = 0;     // frame of its last draw
};
constexpr int TURN_MIN_AREA = 64 * 64;  // smaller pictures turn cheaply enough
// A swing passes the same angles again and again, so its turned pictures are kept while their
// bytes stay within a budget; beyond it a picture turns anew in its least recently used one.
// The turned pictures of a picture not drawn turned for a while (its screen has closed) are
// given back; a picture still swinging keeps all of them, though it may come back to an angle
// only once a swing, seconds later.
constexpr long long TURN_BUDGET = 24LL << 20;
constexpr long long TURN_STALE = 120;  // frames: two seconds

std::unordered_map<const Image*, std::vector<TurnedPicture>>& TurnedPictures() {
  static auto& turned = *new std::unordered_map<const Image*, std::vector<TurnedPicture>>;
  return turned;
}

long long& TurnClock() {
  static long long clock = 0;
  return clock;
}

long long& TurnFrame() {
  static long long frame = 0;
  return frame;
}

long long& TurnedBytes() {
  static long long bytes = 0;
  return bytes;
}

void DropTurned(TurnedPicture& t) {
  if (t.texture && display::internal::Renderer()) SDL_DestroyTexture(t.texture);
  TurnedBytes() -= 4LL * t.texW * t.texH;
  t = TurnedPicture{};
}

// Gives back every turned picture of the pictures not drawn turned since frame `before` (their
// screen has closed), but `keep`'s; whether any were.
bool DropStaleTurned(long long before, const Image* keep) {
  bool dropped = false;
  auto& all = TurnedPictures();
  for (auto it = all.begin(); it != all.end();) {
    auto& slots = it->second;
    const bool stale = it->first != keep && std::none_of(slots.begin(), slots.end(), [&](auto& t) {
                         return t.frame >= before;
                       });
    if (!stale) {
      ++it;
      continue;
    }
    for (TurnedPicture& t : slots) DropTurned(t);
    dropped = dropped || !slots.empty();
    it = all.erase(it);
  }
  return dropped;
}

// The software renderer stretches a picture drawn upright at another size anew at every draw,
// and a stretched draw clipped samples its picture at other points, so it is drawn whole
// wherever it is drawn again. A picture drawn again and again at one size (a fitted box's sides,
// a prompt's breath) keeps its stretched pixels: drawn again, whole or in part, it is a copy.
struct StretchedPicture {
  SDL_Texture* texture = nullptr;  // owned
  SDL_Texture* source = nullptr;
  SDL_Rect cell{};
  int w = 0, h = 0;
  long long frame = 0;  // of its last draw
};
constexpr long long STRETCH_BUDGET = 8LL << 20;

std::unordered_map<const Image*, std::vector<StretchedPicture>>& StretchedPictures() {
  static auto& stretched = *new std::unordered_map<const Image*, std::vector<StretchedPicture>>;
  return stretched;
}

long long& StretchedBytes() {
  static long long bytes = 0;
  return bytes;
}

void DropStretched(const StretchedPicture& s) {
  if (s.texture && display::internal::Renderer()) SDL_DestroyTexture(s.texture);
  StretchedBytes() -= 4LL * s.w * s.h;
}

// Gives back the least recently drawn stretched pictures until `bytes` more fit the budget;
// whether they do. Those drawn this frame stay: the frame's draws are carried out later.
bool MakeRoomForStretched(long long bytes) {
  auto& all = StretchedPictures();
  while (StretchedBytes() + bytes > STRETCH_BUDGET) {
    const Image* owner = nullptr;
    size_t at = 0;
    long long oldest = TurnFrame();
    for (const auto& [img, slots] : all)
      for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].frame < oldest) oldest = slots[i].frame, owner = img, at = i;
    if (!owner) return false;
    auto& slots = all[owner];
    DropStretched(slots[at]);
    slots.erase(slots.begin() + long(at));
    if (slots.empty()) all.erase(owner);
  }
  return true;
}

// Gives back the stretched pictures not drawn since frame `before`.
void DropStaleStretched(long long before) {
  auto& all = StretchedPictures();
  for (auto it = all.begin(); it != all.end();) {
    std::erase_if(it->second, [&](const StretchedPicture& s) {
      if (s.frame >= before) return false;
      DropStretched(s);
      return true;
    });
    it = it->second.empty() ? all.erase(it) : std::next(it);
  }
}

// The angle a turned picture shows for `angle`: the nearest multiple of the largest step of a
// whole fraction of a degree that moves a pixel `radius` from the pivot by at most one logical
// pixel. Finer art turns in the same steps as the logical art, so a swing passes as few angles.
float ShownAngle(float angle, float radius) {
  const float logical = radius / float(D());
  const float perDegree = std::ceil(std::max(logical, 1.0f) * std::numbers::pi_v<float> / 180.0f);
  return std::round(angle * perDegree) / perDegree;
}

bool SoftwareRenderer(SDL_Renderer* r) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// In the software renderer pictures are made so that their pixels can be read for turning;
// there that costs nothing, elsewhere a streaming texture would keep a second copy.
SDL_Texture* MakeTexture(SDL_Renderer* r, int w, int h) {
  const int access = SoftwareRenderer(r) ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  return SDL_CreateTexture(r, internal::TEXTURE_FORMAT, access, w, h);
}

bool Readable(SDL_Texture* tex) {
  int access = 0;
  return SDL_QueryTexture(tex, nullptr, &access, nullptr, nullptr) == 0 &&
         access == SDL_TEXTUREACCESS_STREAMING;
}

std::optional<BlendKind> KindOf(SDL_BlendMode mode) {
  switch (mode) {
    case SDL_BLENDMODE_NONE:
      return BlendKind::COPY;
    case SDL_BLENDMODE_BLEND:
      return BlendKind::BLEND;
    case SDL_BLENDMODE_ADD:
      return BlendKind::ADD;
    default:
      return std::nullopt;
  }
}

// Whether the texture's pixels can be read in place and its draw laid by our own pass, which
// gives the renderer's bytes; the kind and modulation of its draw.
bool OwnPassDraws(SDL_Texture* tex, const SDL_Rect& src, BlendKind& kind, Modulation& mod) {
  Uint32 format = 0;
  int access = 0, w = 0, h = 0;
  if (SDL_QueryTexture(tex, &format, &access, &w, &h) != 0 || format != internal::TEXTURE_FORMAT ||
      access != SDL_TEXTUREACCESS_STREAMING)
    return false;
  if (src.x < 0 || src.y < 0 || src.x + src.w > w || src.y + src.h > h) return false;
  SDL_BlendMode mode;
  SDL_GetTextureBlendMode(tex, &mode);
  const std::optional<BlendKind> known = KindOf(mode);
  if (!known) return false;
  kind = *known;
  SDL_GetTextureColorMod(tex, &mod.r, &mod.g, &mod.b);
  SDL_GetTextureAlphaMod(tex, &mod.a);
  return BlendsLikeRenderer(kind, mod);
}

// An upright copy of whole pixels onto the window, laid by our own pass where it can be: the
// software renderer's blending takes a pixel at a time. Whether it was drawn so.
bool CopyOwn(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& to) {
  SDL_Surface* screen = display::internal::ScreenPixels();
  BlendKind kind;
  Modulation mod;
  if (!screen || SDL_GetRenderTarget(r) || src.w != to.w || src.h != to.h ||
      !OwnPassDraws(tex, src, kind, mod))
    return false;
  SDL_Rect area{0, 0, screen->w, screen->h}, part;
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    if (!SDL_IntersectRect(&clip, &area, &area)) return true;
  }
  if (!SDL_IntersectRect(&to, &area, &part)) return true;
  void* pixels = nullptr;
  int pitch = 0;
  SDL_RenderFlush(r);  // what the renderer was asked to draw lies below
  if (SDL_LockTexture(tex, nullptr, &pixels, &pitch) != 0) return false;
  const int from = (src.y + part.y - to.y) * (pitch / 4) + src.x + part.x - to.x;
  const int into = part.y * (screen->pitch / 4) + part.x;
  BlendPixels(static_cast<const uint32_t*>(pixels) + from, pitch / 4,
              static_cast<uint32_t*>(screen->pixels) + into, screen->pitch / 4, part.w, part.h,
              kind, mod);
  SDL_UnlockTexture(tex);
  return true;
}

void Copy(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_Rect& to) {
  if (!CopyOwn(r, tex, src, to)) SDL_RenderCopy(r, tex, &src, &to);
}

// The renderer truncates a copy's corner and size to whole pixels.
void CopyF(SDL_Renderer* r, SDL_Texture* tex, const SDL_Rect& src, const SDL_FRect& to) {
  const SDL_Rect at{int(to.x), int(to.y), int(to.w), int(to.h)};
  if (!CopyOwn(r, tex, src, at)) SDL_RenderCopyF(r, tex, &src, &to);
}

// The pixels with any opacity, grown by the rim and kept inside the picture; empty when none.
SDL_Rect VisibleBox(const Pixmap& pm) {
  int x0 = pm.width, x1 = -1, y0 = -1, y1 = -1;
  for (int y = 0; y < pm.height; ++y) {
    const uint8_t* alpha = &pm.rgba[size_t(y) * pm.width * 4 + 3];
    int first = 0, last = pm.width - 1;
    while (first <= last && alpha[first * 4] == 0) ++first;
    if (first > last) continue;
    while (alpha[last * 4] == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    if (y0 < 0) y0 = y;
    y1 = y;
  }
  if (y0 < 0) return SDL_Rect{0, 0, 0, 0};
  x0 = std::max(0, x0 - PART_RIM), y0 = std::max(0, y0 - PART_RIM);
  x1 = std::min(pm.width - 1, x1 + PART_RIM), y1 = std::min(pm.height - 1, y1 + PART_RIM);
  return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

// Where drawing can land: the render target (the screen) within the clip rectangle, in its pixels.
SDL_Rect DrawArea(SDL_Renderer* r) {
  SDL_Rect area = ScreenArea();
  if (SDL_Texture* target = SDL_GetRenderTarget(r))
    SDL_QueryTexture(target, nullptr, nullptr, &area.w, &area.h);
  if (SDL_RenderIsClipEnabled(r)) {
    SDL_Rect clip;
    SDL_RenderGetClipRect(r, &clip);
    SDL_IntersectRect(&area, &clip, &area);
  }
  return area;
}

// The bounds of a rectangle turned clockwise about its pivot (relative to its corner).
SDL_FRect TurnedBox(const SDL_FRect& rect, const SDL_FPoint& pivot, float angle) {
  const double rad = angle * std::numbers::pi / 180.0, c = std::cos(rad), s = std::sin(rad);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const float cx : {0.0f, rect.w})
    for (const float cy : {0.0f, rect.h}) {
      const double dx = cx - pivot.x, dy = cy - pivot.y;
      const double x = rect.x + pivot.x + c * dx - s * dy, y = rect.y + pivot.y + s * dx + c * dy;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  return SDL_FRect{float(minX), float(minY), float(maxX - minX), float(maxY - minY)};
}

// Whether a rectangle turned clockwise about its pivot lands wholly outside the drawing area;
// a pixel of slack covers smoothing and rounding.
bool LandsOutside(SDL_Renderer* r, const SDL_FRect& rect, const SDL_FPoint& pivot, float angle) {
  const SDL_FRect box = TurnedBox(rect, pivot, angle);
  const SDL_Rect area = DrawArea(r);
  constexpr float SLACK = 2.0f;
  return box.x + box.w < area.x - SLACK || box.x > area.x + area.w + SLACK ||
         box.y + box.h < area.y - SLACK || box.y > area.y + area.h + SLACK;
}

// Draws into another texture for a while, then returns to the target and clip that were set.
class OtherTarget {
 public:
  OtherTarget(SDL_Renderer* r, SDL_Texture* target)
      : r(r), was(SDL_GetRenderTarget(r)), clipped(SDL_RenderIsClipEnabled(r)) {
    if (clipped) SDL_RenderGetClipRect(r, &clip);
    SDL_SetRenderTarget(r, target);
  }
  ~OtherTarget() {
    SDL_SetRenderTarget(r, was);
    SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  }
  OtherTarget(const OtherTarget&) = delete;
  OtherTarget& operator=(const OtherTarget&) = delete;

 private:
  SDL_Renderer* r;
  SDL_Texture* was;
  bool clipped;
  SDL_Rect clip{};
};

}  // namespace

struct ImageAccess {
  static ImageRef Make(PixmapRef pm, int cw, int ch, int count, int flags, int density = 1) {
    ImageRef img(new Image());
    if ((flags & MASKEDIMAGE) && !pm->hasAlpha) ApplyMask(*pm);
    img->density = density;
    img->texW = pm->width;
    img->texH = pm->height;
    img->cellW = cw > 0 ? cw : pm->width / density;
    img->cellH = ch > 0 ? ch : pm->height / density;
    int cols = std::max(1, img->texW / std::max(1, img->cellW * density));
    int rows = std::max(1, img->texH / std::max(1, img->cellH * density));
    img->frameCount = std::clamp(count, 1, cols * rows);
    img->flags = flags;
    img->id = NextId();
    img->source = std::move(pm);
    if (St().autoMid) img->MidHandle();
    return img;
  }

  // Uploads lazily so pictures can be loaded before the display opens.
  static SDL_Texture* Texture(const Image& cimg) {
    auto& img = const_cast<Image&>(cimg);
    if (img.texture) return static_cast<SDL_Texture*>(img.texture);
    SDL_Renderer* r = display::internal::Renderer();
    if (!r || !img.source) return nullptr;
    SDL_Texture* tex = MakeTexture(r, img.texW, img.texH);
    if (!tex) return nullptr;
    img.opaque = AllOpaque(*img.source);
    ToTextureLayout(*img.source);
    SDL_UpdateTexture(tex, nullptr, img.source->rgba.data(), img.texW * 4);
    SDL_SetTextureScaleMode(tex, ScaleMode(img));
    img.texture = tex;
    if (img.frameCount == 1 && img.cellW == img.texW && img.cellH == img.texH &&
        SoftwareRenderer(r)) {
      KeepVisiblePart(img, r);
      if (auto patches = MakePatches(*img.source); !patches.empty())
        ImagePatches()[&img] = std::move(patches);
    }
    img.source.reset();
    return tex;
  }

  static SDL_ScaleMode ScaleMode(const Image& img) {
    return (img.flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  }

  // Only where the part is at most three quarters of the picture: a larger one saves too little
  // to be worth a second texture.
  static void KeepVisiblePart(const Image& img, SDL_Renderer* r) {
    const Pixmap& pm = *img.source;
    const SDL_Rect box = VisibleBox(pm);
    if (box.w == 0 || 4L * box.w * box.h > 3L * pm.width * pm.height) return;
    SDL_Texture* tex = MakeTexture(r, box.w, box.h);
    if (!tex) return;
    SDL_UpdateTexture(tex, nullptr, &pm.rgba[(size_t(box.y) * pm.width + box.x) * 4], pm.width * 4);
    SDL_SetTextureScaleMode(tex, ScaleMode(img));
    VisibleParts()[&img] = VisiblePart{tex, box};
  }

  // What a rotated draw turns: the whole picture's visible part where it has one, since the
  // renderer places a picture by its corner truncated to whole pixels, so the part goes whole
  // pixels further in and every pixel lands where it would have. Clear pixels change nothing
  // only when blending or adding, so other modes (and scales) take the whole picture.
  struct Turning {
    SDL_Texture* tex;
    SDL_Rect src;
    SDL_FRect dst;
    SDL_FPoint pivot;
  };
  static Turning TurnedSource(const Image& img, SDL_Texture* tex, const SDL_Rect& src,
                              const SDL_FRect& dst, const SDL_FPoint& centre) {
    const Turning whole{tex, src, dst, centre};
    if (!BlendsOrAdds()) return whole;
    if (src.x != 0 || src.y != 0 || src.w != img.texW || src.h != img.texH) return whole;
    if (dst.w != float(src.w) || dst.h != float(src.h)) return whole;
    const auto found = VisibleParts().find(&img);
    if (found == VisibleParts().end()) return whole;
    const VisiblePart& part = found->second;
    const SDL_FRect to{std::trunc(dst.x) + part.box.x, std::trunc(dst.y) + part.box.y,
                       float(part.box.w), float(part.box.h)};
    const SDL_FPoint pivot{centre.x - part.box.x, centre.y - part.box.y};
    return Turning{part.texture, SDL_Rect{0, 0, part.box.w, part.box.h}, to, pivot};
  }

  static bool BlendsOrAdds() {
    const SDL_BlendMode mode = ToSdl(St().blend);
    return mode == SDL_BLENDMODE_BLEND || mode == SDL_BLENDMODE_ADD;
  }

  // Whether a rotated draw keeps its turned pictures: large ones turned at full size.
  static bool KeepsTurned(SDL_Renderer* r, const Turning& t) {
    return BlendsOrAdds() && t.dst.w == float(t.src.w) && t.dst.h == float(t.src.h) &&
           t.src.w * t.src.h >= TURN_MIN_AREA && SoftwareRenderer(r) && Readable(t.tex);
  }

  // Whether a rotated draw is a small picture turned (and scaled) by our own pass.
  static bool TurnsSmall(SDL_Renderer* r, const Turning& t) {
    constexpr int SMALL_SIDE = 128;
    const float scale = t.dst.w / float(t.src.w);
    return BlendsOrAdds() && t.src.w <= SMALL_SIDE && t.src.h <= SMALL_SIDE && scale > 0.0f &&
           scale <= 4.0f && t.dst.h == t.src.h * scale && SoftwareRenderer(r) && Readable(t.tex);
  }

  // Whether our own pass turns the draw, which ends in a plain copy of whole pixels: it gives
  // the same pixels drawn whole or a part at a time.
  static bool TurnsOwn(SDL_Renderer* r, const Turning& t) {
    return KeepsTurned(r, t) || TurnsSmall(r, t);
  }

  // A rotated draw, through a kept turned picture where that is worth it.
  static void Turn(SDL_Renderer* r, const Image& img, const Turning& t, float angle) {
    const bool keep = KeepsTurned(r, t);
    if (keep) angle = ShownAngle(angle, Radius(t.dst, t.pivot));
    if (LandsOutside(r, t.dst, t.pivot, angle)) return;
    if (!keep && TurnSmall(r, img, t, angle)) return;
    if (!keep) {
      SetModulation(t.tex);
      SDL_RenderCopyExF(r, t.tex, &t.src, &t.dst, angle, &t.pivot, SDL_FLIP_NONE);
      return;
    }
    const TurnedPicture& turned = Turned(r, img, t.tex, t.src, t.pivot, angle);
    if (turned.w == 0) return;
    SetModulation(turned.texture);
    // The renderer places a turned picture from the draw position truncated toward zero.
    const SDL_Rect at{static_cast<int>(t.dst.x) + turned.corner.x,
                      static_cast<int>(t.dst.y) + turned.corner.y, turned.w, turned.h};
    const SDL_Rect part{0, 0, turned.w, turned.h};
    Copy(r, turned.texture, part, at);
  }

  // A small picture (a particle, a falling leaf), turned and scaled at every draw, is turned by
  // our own pass into a scratch texture: the software renderer's own way makes and converts
  // several pictures per draw, which costs far more than the turning. A draw carried out a part
  // at a time is turned once a frame.
  static bool TurnSmall(SDL_Renderer* r, const Image& img, const Turning& t, float angle) {
    if (!TurnsSmall(r, t)) return false;
    auto& s = St();
    const uint8_t alpha = AlphaByte();
    internal::DrawKey key;
    key.Add(TurnFrame()).Add(img.id).Add(reinterpret_cast<uintptr_t>(t.tex)).Add(t.src);
    key.Add(angle);
    key.Add(t.dst.x).Add(t.dst.y).Add(t.dst.w).Add(t.dst.h).Add(t.pivot.x).Add(t.pivot.y);
    key.Add(s.r).Add(s.g).Add(s.b).Add(alpha);
    if (key.Value() != s.scratchKey) {
      s.scratchKey = 0;
      if (!TurnIntoScratch(r, t, angle, alpha)) return false;
      s.scratchKey = key.Value();
    }
    const SDL_Rect& box = s.scratchBox;
    if (box.w == 0) return true;
    SDL_SetTextureBlendMode(s.scratch, ToSdl(s.blend));
    const SDL_Rect part{0, 0, box.w, box.h};
    const SDL_Rect at{static_cast<int>(t.dst.x) + box.x, static_cast<int>(t.dst.y) + box.y, box.w,
                      box.h};
    Copy(r, s.scratch, part, at);
    return true;
  }

  // Turns and tints the draw's picture into the scratch texture; its box lands in scratchBox.
  static bool TurnIntoScratch(SDL_Renderer* r, const Turning& t, float angle, uint8_t alpha) {
    static PixelBox box;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(t.tex, &t.src, &pixels, &pitch) != 0) return false;
    TurnPixels(static_cast<const uint32_t*>(pixels), t.src.w, t.src.h, pitch / 4, angle, t.pivot.x,
               t.pivot.y, box, t.dst.w / float(t.src.w));
    SDL_UnlockTexture(t.tex);
    auto& s = St();
    s.scratchBox = SDL_Rect{box.left, box.top, box.w, box.h};
    if (box.w == 0) return true;
    if (!s.scratch || box.w > s.scratchW || box.h > s.scratchH) {
      if (s.scratch) SDL_DestroyTexture(s.scratch);
      s.scratchW = std::max(box.w, s.scratchW), s.scratchH = std::max(box.h, s.scratchH);
      s.scratch = MakeTexture(r, s.scratchW, s.scratchH);
      if (!s.scratch) return false;
      SDL_SetTextureColorMod(s.scratch, 255, 255, 255);
      SDL_SetTextureAlphaMod(s.scratch, 255);
    }
    // A tint or fade is cheaper baked in here than left to the renderer's general blending.
    if (s.r != 255 || s.g != 255 || s.b != 255 || alpha != 255)
      ModulatePixels(box, s.r, s.g, s.b, alpha);
    const SDL_Rect part{0, 0, box.w, box.h};
    SDL_UpdateTexture(s.scratch, &part, box.pixels.data(), box.w * 4);
    return true;
  }

  // The farthest corner of a rectangle from its pivot.
  static float Radius(const SDL_FRect& rect, const SDL_FPoint& pivot) {
    const float dx = std::max(pivot.x, rect.w - pivot.x), dy = std::max(pivot.y, rect.h - pivot.y);
    return std::sqrt(dx * dx + dy * dy);
  }

  // The kept turned picture for this angle, made (over the least recently used) when missing.
  static const TurnedPicture& Turned(SDL_Renderer* r, const Image& img, SDL_Texture* tex,
                                     const SDL_Rect& src, const SDL_FPoint& pivot, float angle) {
    auto& slots = TurnedPictures()[&img];
    const long long now = ++TurnClock();
    for (TurnedPicture& t : slots)
      if (t.source == tex && t.angle == angle && SDL_RectEquals(&t.cell, &src) &&
          t.pivot.x == pivot.x && t.pivot.y == pivot.y) {
        t.used = now, t.frame = TurnFrame();
        return t;
      }
    if (slots.empty() || TurnedBytes() < TURN_BUDGET ||
        DropStaleTurned(TurnFrame() - TURN_STALE, &img))
      slots.emplace_back();
    TurnedPicture& t = *std::min_element(slots.begin(), slots.end(),
                                         [](auto& a, auto& b) { return a.used < b.used; });
    t.source = tex, t.cell = src, t.angle = angle, t.pivot = pivot, t.used = now;
    t.frame = TurnFrame();
    ++Stats().turned;
    Render(r, t);
    return t;
  }

  // Turns the cell into the kept picture as a draw on the screen would turn it, keeping only
  // the pixels that show.
  static void Render(SDL_Renderer* r, TurnedPicture& t) {
    static PixelBox box;  // reused: turning happens often, allocating need not
    void* pixels = nullptr;
    int pitch = 0;
    box = PixelBox{};
    if (SDL_LockTexture(t.source, &t.cell, &pixels, &pitch) == 0) {
      TurnPixels(static_cast<const uint32_t*>(pixels), t.cell.w, t.cell.h, pitch / 4, t.angle,
                 t.pivot.x, t.pivot.y, box);
      SDL_UnlockTexture(t.source);
    }
    // A texture a little larger than needed serves again; one that is too small is made anew.
    const bool fits =
        box.w <= t.texW && box.h <= t.texH && box.w * box.h * 3 >= t.texW * t.texH * 2;
    if (box.w > 0 && !fits) {
      if (t.texture) SDL_DestroyTexture(t.texture);
      TurnedBytes() -= 4LL * t.texW * t.texH;
      t.texture = MakeTexture(r, box.w, box.h);
      t.texW = t.texture ? box.w : 0, t.texH = t.texture ? box.h : 0;
      TurnedBytes() += 4LL * t.texW * t.texH;
    }
    t.w = t.texture ? box.w : 0, t.h = t.texture ? box.h : 0;
    const SDL_Rect part{0, 0, t.w, t.h};
    if (t.w > 0) SDL_UpdateTexture(t.texture, &part, box.pixels.data(), box.w * 4);
    t.corner = SDL_Point{box.left, box.top};
  }

  static bool Opaque(const Image& img) { return img.opaque; }
  static bool Whole(const Image& img, const SDL_Rect& src) {
    return src.x == 0 && src.y == 0 && src.w == img.texW && src.h == img.texH;
  }

  // The kept stretched picture of the cell at w x h pixels, made when missing and the budget
  // allows; null when the renderer stretches the draw itself.
  static SDL_Texture* Stretched(SDL_Renderer* r, const Image& img, SDL_Texture* tex,
                                const SDL_Rect& src, int w, int h) {
    if (w <= 0 || h <= 0 || !SoftwareRenderer(r) || !Readable(tex)) return nullptr;
    if (const auto found = StretchedPictures().find(&img); found != StretchedPictures().end())
      for (StretchedPicture& s : found->second)
        if (s.source == tex && s.w == w && s.h == h && SDL_RectEquals(&s.cell, &src)) {
          s.frame = TurnFrame();
          return s.texture;
        }
    if (!MakeRoomForStretched(4LL * w * h)) return nullptr;
    SDL_Texture* made = Stretch(r, img, tex, src, w, h);
    if (!made) return nullptr;
    StretchedPictures()[&img].push_back(StretchedPicture{made, tex, src, w, h, TurnFrame()});
    StretchedBytes() += 4LL * w * h;
    return made;
  }

  // The cell stretched to w x h as the renderer would stretch it, in a texture of its own.
  static SDL_Texture* Stretch(SDL_Renderer* r, const Image& img, SDL_Texture* tex,
                              const SDL_Rect& src, int w, int h) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tex, &src, &pixels, &pitch) != 0) return nullptr;
    SDL_Surface* from = SDL_CreateRGBSurfaceWithFormatFrom(pixels, src.w, src.h, 32, pitch,
                                                           internal::TEXTURE_FORMAT);
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, internal::TEXTURE_FORMAT);
    SDL_Texture* made = nullptr;
    const bool done =
        from && to &&
        (ScaleMode(img) == SDL_ScaleModeLinear ? SDL_SoftStretchLinear(from, nullptr, to, nullptr)
                                               : SDL_SoftStretch(from, nullptr, to, nullptr)) == 0;
    SDL_UnlockTexture(tex);
    if (done) made = MakeTexture(r, w, h);
    if (made) {
      SDL_UpdateTexture(made, nullptr, to->pixels, to->pitch);
      SDL_SetTextureScaleMode(made, ScaleMode(img));
    }
    SDL_FreeSurface(from);
    SDL_FreeSurface(to);
    return made;
  }

  // The wholly opaque patches of a picture whose corner lies at `corner`, added to `out`.
  static void OpaqueParts(const Image& img, const SDL_Point& corner, std::vector<SDL_Rect>& out) {
    const auto found = ImagePatches().find(&img);
    if (found == ImagePatches().end()) return;
    for (const Patch& p : found->second)
      if (p.opaque)
        out.push_back(SDL_Rect{corner.x + p.rect.x, corner.y + p.rect.y, p.rect.w, p.rect.h});
  }

  // An upright draw of the whole picture through its patches, when it has them. The renderer
  // places a picture by its corner truncated to whole pixels; so are the patches.
  static bool DrawPatches(SDL_Renderer* r, const Image& img, SDL_Texture* tex, const SDL_Rect& src,
                          const SDL_FRect& dst) {
    if (img.texW * img.texH < PATCH_MIN_AREA || src.w != img.texW || src.h != img.texH ||
        dst.w != float(src.w) || dst.h != float(src.h))
      return false;
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(tex, &mode);
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_ADD) return false;
    const auto found = ImagePatches().find(&img);
    if (found == ImagePatches().end()) return false;
    // Opaque pixels are copied only where blending would have replaced what lies below.
    const bool copy = mode == SDL_BLENDMODE_BLEND && AlphaByte() == 255;
    const int x = static_cast<int>(dst.x), y = static_cast<int>(dst.y);
    for (const Patch& p : found->second) {
      SDL_SetTextureBlendMode(tex, copy && p.opaque ? SDL_BLENDMODE_NONE : mode);
      const SDL_Rect to{x + p.rect.x, y + p.rect.y, p.rect.w, p.rect.h};
      Copy(r, tex, p.rect, to);
    }
    SDL_SetTextureBlendMode(tex, mode);
    return true;
  }

  // Of the screen's density, so what is drawn into it is as fine as the screen, and of its pixel
  // layout: drawn on the screen it is a plain copy, not one that drops the alpha.
  static ImageRef MakeCanvas(int w, int h) {
    SDL_Renderer* r = display::internal::Renderer();
    if (!r) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(r, display::internal::ScreenFormat(),
                                         SDL_TEXTUREACCESS_TARGET, w * D(), h * D());
    if (!tex) return nullptr;
    ImageRef img(new Image());
    img->id = NextId();
    img->texture = tex;
    img->density = D();
    img->cellW = w, img->texW = w * D();
    img->cellH = h, img->texH = h * D();
    img->opaque = true;
    OtherTarget into(r, tex);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    return img;
  }

  static uint64_t NextId() {
    static uint64_t last = 0;
    return ++last;
  }
  static uint64_t Id(const Image& img) { return img.id; }

  // The part of a canvas drawn into since the screen last showed it; empty when none.
  static SDL_Rect Changed(const Image& img) {
    const Image::Area& a = img.changed;
    return SDL_Rect{a.x0, a.y0, a.x1 - a.x0, a.y1 - a.y0};
  }
  static void MarkChanged(Image& img, const SDL_Rect& area) {
    SDL_Rect all = Changed(img);
    SDL_UnionRect(&all, &area, &all);
    img.changed = Image::Area{all.x, all.y, all.x + all.w, all.y + all.h};
  }
  static void Shown(const Image& img) { const_cast<Image&>(img).changed = Image::Area{}; }

  // In the texture's pixels.
  static SDL_Rect Cell(const Image& img, int frame) {
    const int w = img.cellW * img.density, h = img.cellH * img.density;
    int cols = std::max(1, img.texW / w);
    frame = std::clamp(frame, 0, img.frameCount - 1);
    return SDL_Rect{(frame % cols) * w, (frame / cols) * h, w, h};
  }
  static int Density(const Image& img) { return img.density; }

  static void Free(Image& img) {
    const bool live = display::internal::Renderer() != nullptr;
    if (img.texture && live) SDL_DestroyTexture(static_cast<SDL_Texture*>(img.texture));
    img.texture = nullptr;
    if (const auto turned = TurnedPictures().find(&img); turned != TurnedPictures().end()) {
      for (TurnedPicture& t : turned->second) DropTurned(t);
      TurnedPictures().erase(turned);
    }
    ImagePatches().erase(&img);
    if (const auto stretched = StretchedPictures().find(&img);
        stretched != StretchedPictures().end()) {
      for (const StretchedPicture& s : stretched->second) DropStretched(s);
      StretchedPictures().erase(stretched);
    }
    const auto found = VisibleParts().find(&img);
    if (found == VisibleParts().end()) return;
    if (live) SDL_DestroyTexture(found->second.texture);
    VisibleParts().erase(found);
  }
};

Image::~Image() {
  ImageAccess::Free(*this);
}

namespace {

// Whether a copy to `dst` replaces every pixel of the target that a clear would have set.
bool Covers(SDL_Renderer* r, const SDL_FRect& dst) {
  SDL_Rect target = ScreenArea();
  if (SDL_Texture* canvas = SDL_GetRenderTarget(r))
    SDL_QueryTexture(canvas, nullptr, nullptr, &target.w, &target.h);
  const SDL_Rect area = DrawArea(r);
  return SDL_RectEquals(&area, &target) && dst.x == std::floor(dst.x) &&
         dst.y == std::floor(dst.y) && dst.x <= 0 && dst.y <= 0 && dst.x + dst.w >= target.w &&
         dst.y + dst.h >= target.h;
}

// Where a picture lands, in target pixels: its handle at (x, y) + origin, rotated and scaled
// about it. A picture of the target's density drawn unscaled is copied pixel for pixel.
struct Placement {
  SDL_FRect dst;
  SDL_FPoint centre;
  int flip;
  bool fullSize;
};

// The renderer truncates a copy's corner and size to whole pixels: a value that misses a whole
// pixel by a float's rounding (a part scaled to fill an exact width) is taken as that pixel, or
// it would land a pixel short and open a seam.
float SnapToPixel(float v) {
  const float near = std::round(v);
  return std::fabs(v - near) < 1e-3f ? near : v;
}

Placement Place(const Image& img, const SDL_Rect& src, float x, float y) {
  const auto& s = St();
  const float d = float(D()), texel = d / float(ImageAccess::Density(img));
  const float sx = std::fabs(s.scaleX), sy = std::fabs(s.scaleY);
  const float hx = img.HandleX() * sx * d, hy = img.HandleY() * sy * d;
  const int flip =
      (s.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
  return Placement{
      SDL_FRect{SnapToPixel((s.originX + x) * d - hx), SnapToPixel((s.originY + y) * d - hy),
                SnapToPixel(src.w * sx * texel), SnapToPixel(src.h * sy * texel)},
      SDL_FPoint{hx, hy}, flip, sx == 1.0f && sy == 1.0f && texel == 1.0f};
}

void BlitNow(SDL_Renderer* r, const Image& img, SDL_Texture* tex, const SDL_Rect& src, float x,
             float y) {
  auto& s = St();
  const Placement p = Place(img, src, x, y);
  if (s.rotation == 0.0f && p.flip == 0) {
    const bool copied = SetModulation(tex, ImageAccess::Opaque(img) && p.fullSize);
    // A composed background drawn first covers the canvas: the clear before it is needless.
    if (copied && s.clearPending && SDL_GetRenderTarget(r) == s.clearTarget && Covers(r, p.dst))
      s.clearPending = false;
    internal::CarryOutClear(r);
    const SDL_Rect landing{int(p.dst.x), int(p.dst.y), int(p.dst.w), int(p.dst.h)};
    if (SDL_Texture* kept =
            p.fullSize ? nullptr : ImageAccess::Stretched(r, img, tex, src, landing.w, landing.h)) {
      SetModulation(kept);
      Copy(r, kept, SDL_Rect{0, 0, landing.w, landing.h}, landing);
    } else if (!ImageAccess::DrawPatches(r, img, tex, src, p.dst)) {
      CopyF(r, tex, src, p.dst);
    }
    return;
  }
  internal::CarryOutClear(r);
  if (s.rotation != 0.0f && p.flip == 0)
    return ImageAccess::Turn(r, img, ImageAccess::TurnedSource(img, tex, src, p.dst, p.centre),
                             s.rotation);
  if (s.rotation != 0.0f && LandsOutside(r, p.dst, p.centre, s.rotation)) return;
  SetModulation(tex);
  SDL_RenderCopyExF(r, tex, &src, &p.dst, s.rotation, &p.centre,
                    static_cast<SDL_RendererFlip>(p.flip));
}

SDL_FRect FillArea(float x, float y, float w, float h) {
  const auto& s = St();
  const float d = float(D());
  return SDL_FRect{(s.originX + x) * d, (s.originY + y) * d, w * s.scaleX * d, h * s.scaleY * d};
}

void FillNow(SDL_Renderer* r, float x, float y, float w, float h) {
  internal::CarryOutClear(r);
  const auto& s = St();
  SDL_SetRenderDrawBlendMode(r, ToSdl(s.blend));
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, AlphaByte());
  const SDL_FRect rect = FillArea(x, y, w, h);
  SDL_RenderFillRectF(r, &rect);
}

// From the first end to the second, in target pixels.
SDL_FRect LineArea(float x1, float y1, float x2, float y2) {
  const auto& s = St();
  const float d = float(D());
  return SDL_FRect{(s.originX + x1) * d, (s.originY + y1) * d, (x2 - x1) * d, (y2 - y1) * d};
}

void LineNow(SDL_Renderer* r, float x1, float y1, float x2, float y2) {
  internal::CarryOutClear(r);
  const auto& s = St();
  SDL_SetRenderDrawBlendMode(r, ToSdl(s.blend));
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, AlphaByte());
  const SDL_FRect line = LineArea(x1, y1, x2, y2);
  SDL_RenderDrawLineF(r, line.x, line.y, line.x + line.w, line.y + line.h);
}

// ---- The screen's draws, kept until the frame is shown ----
// Only the tiles whose draws differ from the last frame's are drawn, each draw clipped to them.

struct Draw {
  enum Kind { PICTURE, FILL, LINE, CLEAR } kind = PICTURE;
  Pen pen;  // a clear's colour in its r, g, b
  bool viewOn = false;
  SDL_Rect view{};
  std::shared_ptr<const Image> image;
  SDL_Rect src{};
  float x = 0, y = 0, x2 = 0, y2 = 0;  // picture: its handle; fill: corner and size; line: ends
  // A picture copied upright lands on its corner and size truncated to whole pixels, so a move or
  // a change of scale within a pixel draws the same pixels: such a draw is told apart by them.
  bool upright = false;
  SDL_Rect landing{};
  SDL_Rect bounds{}, covers{};
  bool opaqueParts = false;  // covers, besides, the opaque patches of its picture at `landing`
  bool clipSafe = true;
};

struct ScreenFrame {
  std::vector<Draw> draws;
  internal::DamageTracker tiles;
  std::vector<SDL_Rect> drawnAnew;  // since the last present
  SDL_Texture* check = nullptr;     // the whole redraw a test compares with
};

ScreenFrame& Screen() {
  static auto& frame = *new ScreenFrame;  // pictures held by globals may still leave at exit
  return frame;
}

// The smallest whole-pixel rectangle holding `r`, grown by `margin` on each side.
SDL_Rect Enclosing(const SDL_FRect& r, int margin) {
  const float x0 = std::min(r.x, r.x + r.w), x1 = std::max(r.x, r.x + r.w);
  const float y0 = std::min(r.y, r.y + r.h), y1 = std::max(r.y, r.y + r.h);
  const int left = int(std::floor(x0)) - margin, top = int(std::floor(y0)) - margin;
  return SDL_Rect{left, top, int(std::ceil(x1)) + margin - left, int(std::ceil(y1)) + margin - top};
}

// The pixels a copy or fill to `r` paints, when its corner lies on whole pixels (the renderer
// truncates corner and size); empty otherwise.
SDL_Rect Painted(const SDL_FRect& r) {
  if (r.x != std::floor(r.x) || r.y != std::floor(r.y) || r.w <= 0 || r.h <= 0) return SDL_Rect{};
  return SDL_Rect{int(r.x), int(r.y), int(r.w), int(r.h)};
}

// Whether a draw in the current state replaces what lies below where it paints.
bool PaintsOver() {
  const SDL_BlendMode mode = ToSdl(St().blend);
  return mode == SDL_BLENDMODE_NONE || (mode == SDL_BLENDMODE_BLEND && AlphaByte() == 255);
}

Draw NewDraw(Draw::Kind kind) {
  const auto& s = St();
  Draw d;
  d.kind = kind, d.pen = s, d.viewOn = s.viewOn, d.view = s.view;
  return d;
}

Draw PictureDraw(SDL_Renderer* r, const Image& img, SDL_Texture* tex, const SDL_Rect& src, float x,
                 float y) {
  Draw d = NewDraw(Draw::PICTURE);
  d.image = img.shared_from_this(), d.src = src, d.x = x, d.y = y;
  const float angle = St().rotation;
  const Placement p = Place(img, src, x, y);
  if (angle == 0.0f && p.flip == 0) {
    d.bounds = Enclosing(p.dst, 1);
    d.upright = true;
    d.landing = SDL_Rect{static_cast<int>(p.dst.x), static_cast<int>(p.dst.y),
                         static_cast<int>(p.dst.w), static_cast<int>(p.dst.h)};
    // A scaled copy clipped samples its picture at other points, unless its stretch is kept.
    d.clipSafe =
        p.fullSize || ImageAccess::Stretched(r, img, tex, src, d.landing.w, d.landing.h) != nullptr;
    if (p.fullSize && PaintsOver()) {
      if (ImageAccess::Opaque(img))
        d.covers = Painted(p.dst);
      else
        d.opaqueParts = ImageAccess::Whole(img, src);
    }
    return d;
  }
  if (p.flip != 0) {
    d.bounds = Enclosing(TurnedBox(p.dst, p.centre, angle), 2);
    d.clipSafe = false;
    return d;
  }
  // Only the visible part is turned; a kept turned picture shows the angle of its step, so a
  // swing that stays within a step draws the same pixels, and is the same draw.
  const auto t = ImageAccess::TurnedSource(img, tex, src, p.dst, p.centre);
  if (ImageAccess::KeepsTurned(r, t))
    d.pen.rotation = ShownAngle(angle, ImageAccess::Radius(t.dst, t.pivot));
  d.bounds = Enclosing(TurnedBox(t.dst, t.pivot, d.pen.rotation), 2);
  d.clipSafe = ImageAccess::TurnsOwn(r, t);
  return d;
}

Draw FillDraw(float x, float y, float w, float h) {
  Draw d = NewDraw(Draw::FILL);
  d.x = x, d.y = y, d.x2 = w, d.y2 = h;
  const SDL_FRect area = FillArea(x, y, w, h);
  d.bounds = Enclosing(area, 1);
  if (PaintsOver()) d.covers = Painted(area);
  return d;
}

Draw LineDraw(float x1, float y1, float x2, float y2) {
  Draw d = NewDraw(Draw::LINE);
  d.x = x1, d.y = y1, d.x2 = x2, d.y2 = y2;
  d.bounds = Enclosing(LineArea(x1, y1, x2, y2), 2);
  d.clipSafe = false;  // a clipped line is drawn from other end points
  return d;
}

// A clear ignores the viewport.
Draw ClearDraw() {
  const auto& s = St();
  Draw d;
  d.kind = Draw::CLEAR;
  d.pen.r = s.clsR, d.pen.g = s.clsG, d.pen.b = s.clsB;
  d.bounds = d.covers = ScreenArea();
  return d;
}

uint64_t KeyOf(const Draw& d) {
  internal::DrawKey key;
  // Told apart by what the renderer draws: the alpha as the byte it blends with.
  key.Add(int(d.kind)).Add(d.pen.r).Add(d.pen.g).Add(d.pen.b).Add(AlphaByte(d.pen.alpha));
  key.Add(d.pen.blend).Add(d.viewOn).Add(d.view);
  key.Add(d.image ? ImageAccess::Id(*d.image) : 0).Add(d.src);
  if (d.upright) return key.Add(d.landing).Value();
  key.Add(d.pen.rotation).Add(d.pen.scaleX).Add(d.pen.scaleY).Add(d.pen.originX).Add(d.pen.originY);
  return key.Add(d.x).Add(d.y).Add(d.x2).Add(d.y2).Value();
}

// Where a draw of a canvas shows the part of it drawn into since the screen last showed it.
SDL_Rect ShownChange(const Draw& d) {
  SDL_Rect changed = ImageAccess::Changed(*d.image), part;
  if (SDL_RectEmpty(&changed)) return changed;
  if (!d.clipSafe || d.pen.rotation != 0.0f || d.pen.scaleX != 1.0f || d.pen.scaleY != 1.0f)
    return d.bounds;
  if (!SDL_IntersectRect(&changed, &d.src, &part)) return SDL_Rect{};
  const Placement p = Place(*d.image, d.src, d.x, d.y);
  return SDL_Rect{int(p.dst.x) + part.x - d.src.x, int(p.dst.y) + part.y - d.src.y, part.w, part.h};
}

// The rectangles, none overlapping another, where a draw paints over whatever lay below.
std::span<const SDL_Rect> CoveredParts(const Draw& d) {
  static std::vector<SDL_Rect> parts;  // reused: asked at every draw
  parts.clear();
  if (!SDL_RectEmpty(&d.covers)) parts.push_back(d.covers);
  if (d.opaqueParts) ImageAccess::OpaqueParts(*d.image, SDL_Point{d.landing.x, d.landing.y}, parts);
  if (d.viewOn)
    std::erase_if(parts, [&](SDL_Rect& part) { return !SDL_IntersectRect(&part, &d.view, &part); });
  return parts;
}

void Keep(Draw&& d) {
  if (d.viewOn && !SDL_IntersectRect(&d.bounds, &d.view, &d.bounds)) return;
  if (d.viewOn && !SDL_IntersectRect(&d.covers, &d.view, &d.covers)) d.covers = SDL_Rect{};
  auto& frame = Screen();
  frame.tiles.Add(KeyOf(d), d.bounds, CoveredParts(d), d.clipSafe);
  if (d.image) frame.tiles.Damage(ShownChange(d));
  frame.draws.push_back(std::move(d));
  // Drawing that is never shown (a loop that draws without flipping) is carried out now and
  // then, so its draws do not pile up.
  constexpr size_t MOST_KEPT = 1 << 16;
  if (frame.draws.size() >= MOST_KEPT) internal::SettleScreen(display::internal::Renderer());
}

// Carries out a kept draw, clipped to `clip` (none: the whole target).
void Replay(SDL_Renderer* r, const Draw& d, const SDL_Rect* clip) {
  auto& s = St();
  const Pen was = s;
  static_cast<Pen&>(s) = d.pen;
  SDL_RenderSetClipRect(r, clip);
  switch (d.kind) {
    case Draw::PICTURE:
      if (SDL_Texture* tex = ImageAccess::Texture(*d.image))
        BlitNow(r, *d.image, tex, d.src, d.x, d.y);
      break;
    case Draw::FILL:
      FillNow(r, d.x, d.y, d.x2, d.y2);
      break;
    case Draw::LINE:
      LineNow(r, d.x, d.y, d.x2, d.y2);
      break;
    case Draw::CLEAR:
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(r, uint8_t(d.pen.r), uint8_t(d.pen.g), uint8_t(d.pen.b), 255);
      SDL_RenderFillRect(r, clip);
      break;
  }
  static_cast<Pen&>(s) = was;
}

// Every kept draw as it was asked for: the full redraw.
void DrawWhole(SDL_Renderer* r) {
  for (const Draw& d : Screen().draws) Replay(r, d, d.viewOn ? &d.view : nullptr);
}

// The kept draws within the given rectangles only. A clear that the next draw paints over is
// left out.
void DrawWithin(SDL_Renderer* r, const std::vector<SDL_Rect>& rects) {
  const auto& draws = Screen().draws;
  for (size_t i = 0; i < draws.size(); ++i) {
    const Draw& d = draws[i];
    const Draw* next = i + 1 < draws.size() ? &draws[i + 1] : nullptr;
    for (const SDL_Rect& rect : rects) {
      SDL_Rect part;
      if (!SDL_IntersectRect(&rect, &d.bounds, &part)) continue;
      if (!d.clipSafe) {  // lies wholly within them
        Replay(r, d, d.viewOn ? &d.view : nullptr);
        break;
      }
      SDL_Rect under;
      if (d.kind == Draw::CLEAR && next && SDL_IntersectRect(&next->covers, &part, &under) &&
          SDL_RectEquals(&under, &part))
        continue;
      Replay(r, d, &part);
    }
  }
}

std::vector<uint8_t> ReadTarget(SDL_Renderer* r) {
  const SDL_Rect screen = ScreenArea();  // the window may be larger
  std::vector<uint8_t> px(size_t(screen.w) * screen.h * 4);
  if (SDL_RenderReadPixels(r, &screen, internal::TEXTURE_FORMAT, px.data(), screen.w * 4) != 0)
    return {};
  return px;
}

// The pixel layout of the current target: blending gives other roundings in other layouts.
Uint32 TargetFormat(SDL_Renderer* r) {
  Uint32 format = display::internal::ScreenFormat();
  if (SDL_Texture* target = SDL_GetRenderTarget(r))
    SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
  return format;
}

// For tests: the frame drawn whole onto the last one, beside the screen, which must match it.
void CheckAgainstWhole(SDL_Renderer* r, const std::vector<uint8_t>& before) {
  auto& frame = Screen();
  SDL_Texture* screen = SDL_GetRenderTarget(r);
  const SDL_Rect area = ScreenArea();
  if (!frame.check)
    frame.check = SDL_CreateTexture(r, TargetFormat(r), SDL_TEXTUREACCESS_TARGET, area.w, area.h);
  SDL_UpdateTexture(frame.check, nullptr, before.data(), area.w * 4);
  SDL_SetRenderTarget(r, frame.check);
  DrawWhole(r);
  const std::vector<uint8_t> whole = ReadTarget(r);
  SDL_SetRenderTarget(r, screen);
  SDL_RenderSetClipRect(r, nullptr);
  const std::vector<uint8_t> shown = ReadTarget(r);
  // Colours only: the screen's opacity is never shown, and blending rounds it differently in
  // runs of other lengths.
  long at = 0;
  while (size_t(at) * 4 < shown.size() &&
         std::equal(&shown[at * 4], &shown[at * 4 + 3], &whole[at * 4]))
    ++at;
  if (size_t(at) * 4 == shown.size()) return;
  const auto* tiles = &shown[size_t(at) * 4];
  const auto* full = &whole[size_t(at) * 4];
  std::fprintf(
      stderr,
      "frame %lld: pixel (%ld, %ld) drawn by tiles %02x%02x%02x%02x differs from the whole "
      "redraw %02x%02x%02x%02x\n",
      static_cast<long long>(seams::FrameCount()), at % area.w, at / area.w, tiles[3], tiles[2],
      tiles[1], tiles[0], full[3], full[2], full[1], full[0]);
  std::abort();
}

}  // namespace

namespace internal {

void SettleScreen(SDL_Renderer* r) {
  auto& frame = Screen();
  if (frame.draws.empty()) return;
  const bool check = seams::internal::Get().checkDamage;
  const std::vector<uint8_t> before = check ? ReadTarget(r) : std::vector<uint8_t>{};
  const std::vector<SDL_Rect> rects = frame.tiles.Settle();
  DrawWithin(r, rects);
  SDL_RenderSetClipRect(r, nullptr);
  for (const SDL_Rect& rect : rects) Stats().redrawn += static_cast<long long>(rect.w) * rect.h;
  if (check) CheckAgainstWhole(r, before);
  for (const Draw& d : frame.draws)
    if (d.image) ImageAccess::Shown(*d.image);
  frame.draws.clear();
  frame.drawnAnew.insert(frame.drawnAnew.end(), rects.begin(), rects.end());
}

std::vector<SDL_Rect> TakeDrawnAnew() {
  return std::exchange(Screen().drawnAnew, {});
}

void NewScreen(bool trackDamage) {
  auto& frame = Screen();
  const SDL_Rect area = ScreenArea();
  frame.tiles.Reset(area.w, area.h);
  frame.tiles.Enable(trackDamage);
}

void LoseScreenPicture() {
  Screen().tiles.LosePicture();
}

}  // namespace internal

namespace {

void Blit(const Image& img, const SDL_Rect& src, float x, float y) {
  SDL_Renderer* r = Painter();
  SDL_Texture* tex = ImageAccess::Texture(img);
  if (!r || !tex) return;
  ++Stats().draws;
  if (St().rotation != 0.0f) ++Stats().rotated;
  if (St().intoCanvas) return BlitNow(r, img, tex, src, x, y);
  Keep(PictureDraw(r, img, tex, src, x, y));
}

}  // namespace

void AutoMidHandle(bool on) {
  St().autoMid = on;
}
bool AutoMidHandleOn() {
  return St().autoMid;
}

ImageRef LoadImage(const std::string& url, int flags) {
  return LoadAnimImage(url, 0, 0, 0, 1, flags);
}

namespace {

// The picture's pixels in the screen's art set, and their density.
std::pair<PixmapRef, int> LoadPixels(const std::string& url) {
  if (D() > 1 && io::Exists(TwinUrl(url)))
    if (PixmapRef fine = LoadPixmap(TwinUrl(url))) return {fine, 2};
  return {LoadPixmap(url), 1};
}

}  // namespace

ImageRef LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                       int flags) {
  (void)first;  // strips always start at their first cell in this game's files
  auto [pm, density] = LoadPixels(url);
  if (!pm) return nullptr;
  return ImageAccess::Make(pm, cellW, cellH, count, flags, density);
}

ImageRef LoadFadedImage(const std::string& url, float alpha) {
  auto [pm, density] = LoadPixels(url);
  if (!pm) return nullptr;
  FadePixmap(*pm, alpha);
  return ImageAccess::Make(pm, 0, 0, 1, DEFAULT_FLAGS, density);
}

void FadePixmap(Pixmap& pm, float alpha) {
  const unsigned byte = static_cast<unsigned>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
  for (size_t i = 3; i < pm.rgba.size(); i += 4) pm.rgba[i] = uint8_t(pm.rgba[i] * byte / 255);
  pm.hasAlpha = true;
}

ImageRef CreateImage(const Pixmap& pixels, int cellW, int cellH, int count, int flags) {
  return ImageAccess::Make(std::make_shared<Pixmap>(pixels), cellW, cellH, count, flags);
}

ImageRef CreateCanvasImage(int width, int height) {
  return ImageAccess::MakeCanvas(width, height);
}

void DrawInto(Image& canvas, int x, int y, int w, int h) {
  SDL_Renderer* r = display::internal::Renderer();
  SDL_Texture* tex = ImageAccess::Texture(canvas);
  if (!r || !tex) return;
  auto& s = St();
  if (!s.intoCanvas) s.screen = SDL_GetRenderTarget(r);
  s.intoCanvas = true;
  s.canvasArea = ToTarget(SDL_Rect{x, y, w, h});
  ImageAccess::MarkChanged(canvas, s.canvasArea);
  SDL_SetRenderTarget(r, tex);
  SDL_RenderSetClipRect(r, &s.canvasArea);
}

void DrawToScreen() {
  SDL_Renderer* r = display::internal::Renderer();
  auto& s = St();
  if (!r || !s.intoCanvas) return;
  s.intoCanvas = false;
  SDL_SetRenderTarget(r, s.screen);
  SDL_RenderSetClipRect(r, nullptr);  // the screen's draws carry their viewport
}

void DrawImage(const Image& img, float x, float y, int frame) {
  Blit(img, ImageAccess::Cell(img, frame), x, y);
}

void DrawImageRect(const Image& img, float x, float y, int sx, int sy, int sw, int sh, int frame) {
  const SDL_Rect cell = ImageAccess::Cell(img, frame);
  const int d = ImageAccess::Density(img);
  Blit(img, SDL_Rect{cell.x + sx * d, cell.y + sy * d, sw * d, sh * d}, x, y);
}

void DrawRect(float x, float y, float w, float h) {
  SDL_Renderer* r = Painter();
  if (!r) return;
  if (St().intoCanvas) return FillNow(r, x, y, w, h);
  Keep(FillDraw(x, y, w, h));
}

void DrawLine(float x1, float y1, float x2, float y2) {
  SDL_Renderer* r = Painter();
  if (!r) return;
  if (St().intoCanvas) return LineNow(r, x1, y1, x2, y2);
  Keep(LineDraw(x1, y1, x2, y2));
}

// On a canvas, put off until something is drawn on it, and dropped when that is a picture
// covering all of it.
void Cls() {
  SDL_Renderer* r = Painter();
  if (!r) return;
  auto& s = St();
  if (!s.intoCanvas) return Keep(ClearDraw());
  SDL_Texture* target = SDL_GetRenderTarget(r);
  if (s.clearPending && s.clearTarget != target) {  // one put-off clear at a time
    SDL_SetRenderDrawColor(r, s.clsR, s.clsG, s.clsB, 255);
    SDL_RenderClear(r);
    return;
  }
  s.clearPending = true;
  s.clearTarget = target;
  s.clearColor = SDL_Color{uint8_t(s.clsR), uint8_t(s.clsG), uint8_t(s.clsB), 255};
}

namespace internal {

void CarryOutClear(SDL_Renderer* r) {
  auto& s = St();
  if (!s.clearPending || SDL_GetRenderTarget(r) != s.clearTarget) return;
  s.clearPending = false;
  SDL_SetRenderDrawColor(r, s.clearColor.r, s.clearColor.g, s.clearColor.b, 255);
  SDL_RenderClear(r);
}

void EndFrame() {
  if (++TurnFrame() % TURN_STALE != 0) return;
  DropStaleTurned(TurnFrame() - TURN_STALE, nullptr);
  DropStaleStretched(TurnFrame() - TURN_STALE);
}

void ForgetDisplay() {
  auto& s = St();
  auto& frame = Screen();
  frame.draws.clear();
  frame.drawnAnew.clear();
  if (frame.check) SDL_DestroyTexture(frame.check);
  frame.check = nullptr;
  s.clearPending = false;
  s.scratch = nullptr;  // went with the renderer
  s.scratchKey = 0;
  s.scratchW = s.scratchH = 0;
}

}  // namespace internal

void SetClsColor(int r, int g, int b) {
  St().clsR = r, St().clsG = g, St().clsB = b;
}

void SetColor(int r, int g, int b) {
  St().r = std::clamp(r, 0, 255), St().g = std::clamp(g, 0, 255), St().b = std::clamp(b, 0, 255);
}
void GetColor(int& r, int& g, int& b) {
  r = St().r, g = St().g, b = St().b;
}
void SetAlpha(float a) {
  St().alpha = a;
}
float GetAlpha() {
  return St().alpha;
}
void SetBlend(int mode) {
  St().blend = mode;
}
int GetBlend() {
  return St().blend;
}
void SetRotation(float degrees) {
  St().rotation = degrees;
}
float GetRotation() {
  return St().rotation;
}
void SetScale(float sx, float sy) {
  St().scaleX = sx, St().scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = St().scaleX, sy = St().scaleY;
}
void SetOrigin(float x, float y) {
  St().originX = x, St().originY = y;
}
void GetOrigin(float& x, float& y) {
  x = St().originX, y = St().originY;
}

void SetViewport(int x, int y, int w, int h) {
  auto& s = St();
  SDL_Rect clip = ToTarget(SDL_Rect{x, y, w, h});
  if (!s.intoCanvas) {
    s.viewOn = true, s.view = clip;
    return;
  }
  if (!SDL_IntersectRect(&clip, &s.canvasArea, &clip)) clip.w = clip.h = 0;
  if (SDL_Renderer* r = display::internal::Renderer()) SDL_RenderSetClipRect(r, &clip);
}

void ResetViewport() {
  auto& s = St();
  if (!s.intoCanvas) {
    s.viewOn = false;
    return;
  }
  if (SDL_Renderer* r = display::internal::Renderer()) SDL_RenderSetClipRect(r, &s.canvasArea);
}

bool FrameShown() {
  return seams::DrawsFrame();
}

void ResetDrawState() {
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
  SetRotation(0.0f);
  SetScale(1.0f, 1.0f);
  SetBlend(ALPHABLEND);
}

DrawStats& Stats() {
  static DrawStats stats;
  return stats;
}

long long KeptTurnedBytes() {
  return TurnedBytes();
}

}  // namespace gfx

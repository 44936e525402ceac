#include "platform/Graphics.h"

#include <algorithm>
#include <cmath>

#include "platform/RenderContext.h"

namespace gfx {

namespace {

struct DrawState {
  int r = 255, g = 255, b = 255;
  float alpha = 1.0f;
  int blend = ALPHABLEND;
  float rotation = 0.0f;
  float scaleX = 1.0f, scaleY = 1.0f;
  float originX = 0.0f, originY = 0.0f;
  int clsR = 0, clsG = 0, clsB = 0;
  bool autoMid = false;
};

DrawState& St() {
  static DrawState s;
  return s;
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

uint8_t AlphaByte() {
  return static_cast<uint8_t>(std::clamp(St().alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Masked pictures without their own alpha: pure black becomes transparent.
void ApplyMask(Pixmap& pm) {
  for (size_t i = 0; i + 3 < pm.rgba.size(); i += 4)
    if (pm.rgba[i] == 0 && pm.rgba[i + 1] == 0 && pm.rgba[i + 2] == 0) pm.rgba[i + 3] = 0;
}

}  // namespace

struct ImageAccess {
  static ImageRef Make(PixmapRef pm, int cw, int ch, int count, int flags) {
    ImageRef img(new Image());
    if ((flags & MASKEDIMAGE) && !pm->hasAlpha) ApplyMask(*pm);
    img->texW = pm->width;
    img->texH = pm->height;
    img->cellW = cw > 0 ? cw : pm->width;
    img->cellH = ch > 0 ? ch : pm->height;
    int cols = std::max(1, img->texW / std::max(1, img->cellW));
    int rows = std::max(1, img->texH / std::max(1, img->cellH));
    img->frameCount = std::clamp(count, 1, cols * rows);
    img->flags = flags;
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
    SDL_Texture* tex =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, img.texW, img.texH);
    if (!tex) return nullptr;
    SDL_UpdateTexture(tex, nullptr, img.source->rgba.data(), img.texW * 4);
    SDL_SetTextureScaleMode(
        tex, (img.flags & FILTEREDIMAGE) ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    img.texture = tex;
    img.source.reset();
    return tex;
  }

  static SDL_Rect Cell(const Image& img, int frame) {
    int cols = std::max(1, img.texW / img.cellW);
    frame = std::clamp(frame, 0, img.frameCount - 1);
    return SDL_Rect{(frame % cols) * img.cellW, (frame / cols) * img.cellH, img.cellW, img.cellH};
  }

  static void Free(Image& img) {
    if (img.texture && display::internal::Renderer())
      SDL_DestroyTexture(static_cast<SDL_Texture*>(img.texture));
    img.texture = nullptr;
  }
};

Image::~Image() {
  ImageAccess::Free(*this);
}

namespace {

// Places the handle at (x, y) + origin, rotated and scaled about it.
void Blit(const Image& img, const SDL_Rect& src, float x, float y) {
  SDL_Renderer* r = display::internal::Renderer();
  SDL_Texture* tex = ImageAccess::Texture(img);
  if (!r || !tex) return;
  auto& s = St();
  SDL_SetTextureColorMod(tex, s.r, s.g, s.b);
  SDL_SetTextureAlphaMod(tex, AlphaByte());
  SDL_SetTextureBlendMode(tex, ToSdl(s.blend));
  float sx = std::fabs(s.scaleX), sy = std::fabs(s.scaleY);
  float hx = img.HandleX() * sx, hy = img.HandleY() * sy;
  SDL_FRect dst{s.originX + x - hx, s.originY + y - hy, src.w * sx, src.h * sy};
  int flip = (s.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) | (s.scaleY < 0 ? SDL_FLIP_VERTICAL : 0);
  ++Stats().draws;
  if (s.rotation == 0.0f && flip == 0) {
    SDL_RenderCopyF(r, tex, &src, &dst);
    return;
  }
  if (s.rotation != 0.0f) ++Stats().rotated;
  SDL_FPoint centre{hx, hy};
  SDL_RenderCopyExF(r, tex, &src, &dst, s.rotation, &centre, static_cast<SDL_RendererFlip>(flip));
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

ImageRef LoadAnimImage(const std::string& url, int cellW, int cellH, int first, int count,
                       int flags) {
  PixmapRef pm = LoadPixmap(url);
  if (!pm) return nullptr;
  (void)first;  // strips always start at their first cell in this game's files
  return ImageAccess::Make(pm, cellW, cellH, count, flags);
}

ImageRef CreateImage(const Pixmap& pixels, int cellW, int cellH, int count, int flags) {
  return ImageAccess::Make(std::make_shared<Pixmap>(pixels), cellW, cellH, count, flags);
}

void DrawImage(const Image& img, float x, float y, int frame) {
  Blit(img, ImageAccess::Cell(img, frame), x, y);
}

void DrawImageRect(const Image& img, float x, float y, int sx, int sy, int sw, int sh, int frame) {
  SDL_Rect cell = ImageAccess::Cell(img, frame);
  Blit(img, SDL_Rect{cell.x + sx, cell.y + sy, sw, sh}, x, y);
}

void DrawRect(float x, float y, float w, float h) {
  SDL_Renderer* r = display::internal::Renderer();
  if (!r) return;
  auto& s = St();
  SDL_SetRenderDrawBlendMode(r, ToSdl(s.blend));
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, AlphaByte());
  SDL_FRect rect{s.originX + x, s.originY + y, w * s.scaleX, h * s.scaleY};
  SDL_RenderFillRectF(r, &rect);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  SDL_Renderer* r = display::internal::Renderer();
  if (!r) return;
  auto& s = St();
  SDL_SetRenderDrawBlendMode(r, ToSdl(s.blend));
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, AlphaByte());
  SDL_RenderDrawLineF(r, s.originX + x1, s.originY + y1, s.originX + x2, s.originY + y2);
}

void Cls() {
  SDL_Renderer* r = display::internal::Renderer();
  if (!r) return;
  SDL_SetRenderDrawColor(r, St().clsR, St().clsG, St().clsB, 255);
  SDL_RenderClear(r);
}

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
  if (SDL_Renderer* r = display::internal::Renderer()) {
    SDL_Rect clip{x, y, w, h};
    SDL_RenderSetClipRect(r, &clip);
  }
}

void ResetViewport() {
  if (SDL_Renderer* r = display::internal::Renderer()) SDL_RenderSetClipRect(r, nullptr);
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

}  // namespace gfx

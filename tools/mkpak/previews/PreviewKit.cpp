/*
 * Turns staged pictures into parts of a preview by working backwards from the destination.
 * DrawScaled visits the preview pixels a rectangle touches, finds the source position behind each
 * one, has Sample mix four neighbours there and blends the result in. DrawScreen and Piece only
 * choose the rectangle. An absent picture is an empty Pixels, which DrawScreen skips and Piece
 * replaces with a plain square.
 */
#include "previews/PreviewKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/Stream.h"

namespace mkpak {

// A failed load and a failed decode both give an empty result, so callers cannot tell them apart.
Pixels Staged(const Stage& stage, const std::string& member) {
  std::vector<uint8_t> bytes;
  if (!io::LoadBytes(stage.Root() + "/" + member, bytes)) return std::nullopt;
  gfx::PixmapRef pixels = gfx::DecodePixmap(bytes);
  if (!pixels) return std::nullopt;
  return *pixels;
}

// Bilinear sample of cell (0, 0) of `cellW` x `cellH` at (u, v); straight alpha.
namespace {

std::array<float, 4> Sample(const gfx::Pixmap& src, int cellW, int cellH, float u, float v) {
  // Clamping repeats the edge pixels and keeps the mix from reaching into the next cell of a
  // strip.
  u = std::clamp(u, 0.0f, cellW - 1.0f);
  v = std::clamp(v, 0.0f, cellH - 1.0f);
  const int x0 = static_cast<int>(u), y0 = static_cast<int>(v);
  const int x1 = std::min(x0 + 1, cellW - 1), y1 = std::min(y0 + 1, cellH - 1);
  const float fx = u - x0, fy = v - y0;
  std::array<float, 4> out{};
  const int xs[2] = {x0, x1}, ys[2] = {y0, y1};
  for (int j = 0; j < 2; j++)
    for (int i = 0; i < 2; i++) {
      const float w = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
      const uint8_t* p = &src.rgba[(size_t(ys[j]) * src.width + xs[i]) * 4];
      const float a = src.hasAlpha ? p[3] / 255.0f : 1.0f;
      // Colour is weighted by alpha and divided out again below, so the hidden colour of
      // transparent pixels does not tint the edges.
      for (int c = 0; c < 3; c++) out[c] += w * a * p[c];
      out[3] += w * a;
    }
  if (out[3] > 0)
    for (int c = 0; c < 3; c++) out[c] /= out[3];
  return out;
}

}  // namespace

void DrawScaled(Picture& dst, const gfx::Pixmap& src, int cellW, int cellH, float x, float y,
                float w, float h) {
  const int left = std::max(0, static_cast<int>(std::floor(x)));
  const int top = std::max(0, static_cast<int>(std::floor(y)));
  const int right = std::min(dst.w, static_cast<int>(std::ceil(x + w)));
  const int bottom = std::min(dst.h, static_cast<int>(std::ceil(y + h)));
  for (int py = top; py < bottom; py++)
    for (int px = left; px < right; px++) {
      // Pixel centres are mapped to pixel centres: with x 0, w 416 and cellW 800, px 0 gives 0.5 *
      // 800 / 416 - 0.5, about 0.46.
      const float u = (px + 0.5f - x) * cellW / w - 0.5f;
      const float v = (py + 0.5f - y) * cellH / h - 0.5f;
      const auto s = Sample(src, cellW, cellH, u, v);
      if (s[3] > 0)
        BlendPixel(dst, px, py, static_cast<uint8_t>(s[0]), static_cast<uint8_t>(s[1]),
                   static_cast<uint8_t>(s[2]), s[3]);
    }
}

void FillRect(Picture& dst, float x, float y, float w, float h, uint32_t rgb, float alpha) {
  for (int py = std::max(0, static_cast<int>(y)); py < std::min(dst.h, static_cast<int>(y + h));
       py++)
    for (int px = std::max(0, static_cast<int>(x)); px < std::min(dst.w, static_cast<int>(x + w));
         px++)
      BlendPixel(dst, px, py, uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), alpha);
}

void DrawScreen(Picture& dst, const Pixels& screen) {
  if (screen) DrawScaled(dst, *screen, screen->width, screen->height, 0, 0, PREVIEW_W, PREVIEW_H);
}

void Piece(Picture& p, const Pixels& image, float cx, float cy, uint32_t colour, float size,
           int cell) {
  constexpr float S = PREVIEW_SCALE;
  if (image) {
    const int w = cell ? cell : image->width, h = cell ? cell : image->height;
    DrawScaled(p, *image, w, h, cx - w * S / 2, cy - h * S / 2, w * S, h * S);
    return;
  }
  FillRect(p, cx - size * S / 2, cy - size * S / 2, size * S, size * S, colour, 1.0f);
}

}  // namespace mkpak

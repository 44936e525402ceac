#include "platform/Turn.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

constexpr int ONE = 1 << 16;  // sample positions are 16.16 fixed point

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Narrows [first, last) to the columns x for which v + x * step lies within [lo, hi].
void Narrow(int64_t v, int64_t step, int64_t lo, int64_t hi, int& first, int& last) {
  if (step == 0) {
    if (v < lo || v > hi) last = first;
    return;
  }
  int64_t from, to;  // inclusive
  if (step > 0) {
    from = -FloorDiv(v - lo, step);  // ceil((lo - v) / step)
    to = FloorDiv(hi - v, step);
  } else {
    from = -FloorDiv(hi - v, -step);
    to = FloorDiv(v - lo, -step);
  }
  first = static_cast<int>(std::clamp<int64_t>(from, first, last));
  last = static_cast<int>(std::clamp<int64_t>(to + 1, first, last));
}

#ifdef __SSE2__

// a + (b - a) * f / 65536 rounded down in each 16-bit lane, as the renderer's smoothing does;
// half of f keeps the product signed and loses a part in 65,536 at most.
__m128i Mix(__m128i a, __m128i b, int f) {
  const __m128i twice = _mm_slli_epi16(_mm_sub_epi16(b, a), 1);
  return _mm_add_epi16(a, _mm_mulhi_epi16(twice, _mm_set1_epi16(static_cast<int16_t>(f >> 1))));
}

// Bilinear sample of the 2 x 2 pixels at p, all four channels at once: first along the rows by
// fx, then between them by fy.
uint32_t Smooth(const uint32_t* p, int pitch, int fx, int fy) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i top = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)), zero);
  const __m128i bottom =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + pitch)), zero);
  // [top left | bottom left] towards [top right | bottom right], then the top row's result
  // towards the bottom row's.
  const __m128i rows = Mix(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom), fx);
  const __m128i mixed = Mix(rows, _mm_srli_si128(rows, 8), fy);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}

#else

// Two channels of a pixel (0 and 2, or 1 and 3 after a shift by 8) in the low bytes of the two
// halves of a 64-bit word, so one multiplication weighs both.
uint64_t Spread(uint32_t c) {
  const uint64_t v = c & 0x00ff00ffu;
  return (v | v << 16) & 0x000000ff000000ffULL;
}

// a + (b - a) * f / 65536 rounded down, in both halves at once: each sum stays below 2^24.
uint64_t Mix(uint64_t a, uint64_t b, uint64_t f) {
  return ((a * (ONE - f) + b * f) >> 16) & 0x000000ff000000ffULL;
}

uint32_t Gather(uint64_t even, uint64_t odd) {
  return (uint32_t(even | even >> 16) & 0x00ff00ffu) | (uint32_t(odd | odd >> 16) & 0x00ff00ffu)
                                                           << 8;
}

// Bilinear sample of the 2 x 2 pixels at p, each channel on its own: first along the rows by
// fx, then between them by fy.
uint32_t Smooth(const uint32_t* p, int pitch, int fx, int fy) {
  const uint32_t c00 = p[0], c01 = p[1], c10 = p[pitch], c11 = p[pitch + 1];
  const uint64_t even =
      Mix(Mix(Spread(c00), Spread(c01), fx), Mix(Spread(c10), Spread(c11), fx), fy);
  const uint64_t odd = Mix(Mix(Spread(c00 >> 8), Spread(c01 >> 8), fx),
                           Mix(Spread(c10 >> 8), Spread(c11 >> 8), fx), fy);
  return Gather(even, odd);
}

#endif

// The smallest box of whole pixels holding the turned centres of the corner pixels.
void Frame(double w, double h, double sin, double cos, float px, float py, PixelBox& box) {
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const double cx : {0.5, w - 0.5})
    for (const double cy : {0.5, h - 0.5}) {
      const double dx = cx - px, dy = cy - py;
      const double x = cos * dx - sin * dy + px, y = sin * dx + cos * dy + py;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
  box.left = static_cast<int>(std::floor(minX));
  box.top = static_cast<int>(std::floor(minY));
  box.w = static_cast<int>(std::ceil(maxX)) - box.left;
  box.h = static_cast<int>(std::ceil(maxY)) - box.top;
}

// Cuts the box down to its pixels with any opacity.
void Crop(PixelBox& box) {
  int x0 = box.w, x1 = -1, y0 = -1, y1 = -1;
  for (int y = 0; y < box.h; ++y) {
    const uint32_t* row = &box.pixels[size_t(y) * box.w];
    int first = 0, last = box.w - 1;
    while (first <= last && (row[first] >> 24) == 0) ++first;
    if (first > last) continue;
    while ((row[last] >> 24) == 0) --last;
    x0 = std::min(x0, first), x1 = std::max(x1, last);
    if (y0 < 0) y0 = y;
    y1 = y;
  }
  if (y0 < 0) {
    box.w = box.h = 0;
    box.pixels.clear();
    return;
  }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  for (int y = 0; y < h; ++y)
    std::copy_n(&box.pixels[size_t(y0 + y) * box.w + x0], w, &box.pixels[size_t(y) * w]);
  box.pixels.resize(size_t(w) * h);
  box.left += x0, box.top += y0, box.w = w, box.h = h;
}

}  // namespace

void TurnPixels(const uint32_t* src, int w, int h, int pitch, double degrees, float pivotX,
                float pivotY, PixelBox& out, float scale) {
  const double rad = degrees * std::numbers::pi / 180.0;
  const double sin = std::sin(rad), cos = std::cos(rad);
  Frame(w * double(scale), h * double(scale), sin, cos, pivotX, pivotY, out);
  out.pixels.assign(size_t(out.w) * out.h, 0);
  // Whole quarter turns land every pixel on a pixel: moved, not smoothed.
  const bool quarter = scale == 1.0f && std::fmod(degrees, 90.0) == 0.0;
  // Stepping right along a turned row steps through the picture by (cos, -sin) / scale.
  const int icos = static_cast<int>(cos / scale * ONE), isin = static_cast<int>(-sin / scale * ONE);
  const int pivotFx = static_cast<int>(pivotX / scale * ONE);
  const int pivotFy = static_cast<int>(pivotY / scale * ONE);
  // Smoothing reads a pixel and its right and lower neighbours.
  const int64_t lastX = int64_t(w - !quarter) * ONE - 1, lastY = int64_t(h - !quarter) * ONE - 1;
  for (int y = 0; y < out.h; ++y) {
    const double dx = out.left + 0.5 - pivotX, dy = out.top + y + 0.5 - pivotY;
    const int sx = static_cast<int>(icos * dx - isin * dy + pivotFx - ONE / 2);
    const int sy = static_cast<int>(isin * dx + icos * dy + pivotFy - ONE / 2);
    int first = 0, last = out.w;
    Narrow(sx, icos, 0, lastX, first, last);
    Narrow(sy, isin, 0, lastY, first, last);
    uint32_t* row = &out.pixels[size_t(y) * out.w];
    for (int x = first; x < last; ++x) {
      const int fx = sx + x * icos, fy = sy + x * isin;
      const uint32_t* p = src + size_t(fy >> 16) * pitch + (fx >> 16);
      row[x] = quarter ? *p : Smooth(p, pitch, fx & 0xffff, fy & 0xffff);
    }
  }
  Crop(out);
}

void ModulatePixels(PixelBox& box, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  const uint32_t ma = a, mr = r, mg = g, mb = b;
  for (uint32_t& p : box.pixels) {
    const uint32_t pa = (p >> 24) * ma / 255, pr = (p >> 16 & 0xff) * mr / 255;
    const uint32_t pg = (p >> 8 & 0xff) * mg / 255, pb = (p & 0xff) * mb / 255;
    p = pa << 24 | pr << 16 | pg << 8 | pb;
  }
}

}  // namespace gfx

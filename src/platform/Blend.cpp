#include "platform/Blend.h"

#include <algorithm>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace gfx {

namespace {

uint32_t Channel(uint32_t pixel, int shift) {
  return (pixel >> shift) & 255;
}

// An untinted blend: the renderer copies opaque pixels, skips clear ones and weighs the rest
// with shifts, each side rounded down.
uint32_t PlainBlend(uint32_t s, uint32_t d) {
  const uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8)
    out |= (((Channel(s, shift) * a) >> 8) + ((Channel(d, shift) * (255 - a)) >> 8)) << shift;
  return out;
}

// A tinted or faded blend or add: the renderer's general path, which scales the colour by the
// tint, the opacity by the fade, then the colour by the opacity, dividing by 255 each time.
uint32_t ModulatedBlend(uint32_t s, uint32_t d, BlendKind kind, const Modulation& m) {
  const uint32_t a = (s >> 24) * m.a / 255;
  const uint8_t tint[3] = {m.b, m.g, m.r};
  uint32_t out = 0;
  for (int i = 0; i < 3; ++i) {
    const uint32_t c = Channel(s, 8 * i) * tint[i] / 255 * a / 255, dc = Channel(d, 8 * i);
    const uint32_t mixed =
        kind == BlendKind::ADD ? std::min(255u, c + dc) : c + (255 - a) * dc / 255;
    out |= mixed << (8 * i);
  }
  return out;
}

uint32_t BlendOne(uint32_t s, uint32_t d, BlendKind kind, const Modulation& m) {
  return kind == BlendKind::BLEND && m.None() ? PlainBlend(s, d) : ModulatedBlend(s, d, kind, m);
}

#ifdef __SSE2__

// x / 255 rounded down, exact for every product of two bytes.
__m128i Div255(__m128i x) {
  const __m128i one = _mm_set1_epi16(1);
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, one), _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha lane copied to its four lanes (two pixels of 16-bit lanes).
__m128i SpreadAlpha(__m128i px) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px, 0xFF), 0xFF);
}

__m128i PlainHalf(__m128i s, __m128i d) {
  const __m128i a = SpreadAlpha(s), rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, a), 8),
                       _mm_srli_epi16(_mm_mullo_epi16(d, rest), 8));
}

// Four pixels as PlainBlend.
__m128i PlainBlend4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alpha = _mm_srli_epi32(s, 24);
  const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
  const __m128i opaque = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255));
  const __m128i mixed =
      _mm_packus_epi16(PlainHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                       PlainHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
  const __m128i kept = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
  return _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, kept));
}

// Two pixels as ModulatedBlend; `mod` holds the tint and fade in each pixel's lanes.
__m128i ModulatedHalf(__m128i s, __m128i d, __m128i mod, BlendKind kind) {
  const __m128i tinted = Div255(_mm_mullo_epi16(s, mod));  // the fade lands in the alpha lane
  const __m128i a = SpreadAlpha(tinted);
  const __m128i c = Div255(_mm_mullo_epi16(tinted, a));
  if (kind == BlendKind::ADD) return _mm_add_epi16(c, d);  // packing saturates at 255
  const __m128i rest = _mm_sub_epi16(_mm_set1_epi16(255), a);
  return _mm_add_epi16(c, Div255(_mm_mullo_epi16(d, rest)));
}

__m128i ModulatedBlend4(__m128i s, __m128i d, __m128i mod, BlendKind kind) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(
      ModulatedHalf(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), mod, kind),
      ModulatedHalf(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), mod, kind));
}

// The row's pixels that fill whole groups of four; the number done.
int BlendRow4(const uint32_t* src, uint32_t* dst, int w, BlendKind kind, const Modulation& m) {
  const bool plain = kind == BlendKind::BLEND && m.None();
  const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
    auto* at = reinterpret_cast<__m128i*>(dst + x);
    // Runs of clear or opaque pixels are common in pictures and cost no arithmetic.
    const __m128i alpha = _mm_srli_epi32(s, 24);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128())) == 0xFFFF) continue;
    if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))) == 0xFFFF) {
      _mm_storeu_si128(at, s);
      continue;
    }
    const __m128i d = _mm_loadu_si128(at);
    _mm_storeu_si128(at, plain ? PlainBlend4(s, d) : ModulatedBlend4(s, d, mod, kind));
  }
  return x;
}

#else

int BlendRow4(const uint32_t*, uint32_t*, int, BlendKind, const Modulation&) {
  return 0;
}

#endif

}  // namespace

bool BlendsLikeRenderer(BlendKind kind, const Modulation& mod) {
  return kind != BlendKind::COPY || mod.None();
}

void BlendPixels(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h,
                 BlendKind kind, const Modulation& mod) {
  for (int y = 0; y < h; ++y, src += srcPitch, dst += dstPitch) {
    if (kind == BlendKind::COPY) {
      std::memcpy(dst, src, size_t(w) * 4);
      continue;
    }
    for (int x = BlendRow4(src, dst, w, kind, mod); x < w; ++x)
      dst[x] = BlendOne(src[x], dst[x], kind, mod);
  }
}

}  // namespace gfx

// Laying a picture's pixels over the screen's as the software renderer does, to the same bytes,
// but four pixels at a time: its own loops take a pixel at a time, and most of a frame.
#pragma once
#include <cstdint>

namespace gfx {

enum class BlendKind { COPY, BLEND, ADD };

// A picture's tint and opacity while it is drawn: 255 keeps a channel.
struct Modulation {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  bool None() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

// Whether BlendPixels gives the renderer's bytes for this draw; a tinted copy it leaves alone.
bool BlendsLikeRenderer(BlendKind kind, const Modulation& mod);

// Lays the w x h pixels at `src` (alpha in the top byte) over those at `dst`, whose top byte is
// unused; rows are `srcPitch` and `dstPitch` pixels apart.
void BlendPixels(const uint32_t* src, int srcPitch, uint32_t* dst, int dstPitch, int w, int h,
                 BlendKind kind, const Modulation& mod);

}  // namespace gfx

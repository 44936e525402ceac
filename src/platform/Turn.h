// Turning a picture's pixels clockwise about a pivot with smoothing, as the software renderer
// turns them itself, but into a kept buffer and only where the picture lands.
#pragma once
#include <cstdint>
#include <vector>

namespace gfx {

// 32-bit pixels, alpha in the top byte, row by row.
struct PixelBox {
  int left = 0, top = 0;  // of the box, from the unturned picture's top-left corner
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;  // w * h
};

// Turns the w x h picture at `src` (rows `pitch` pixels apart), drawn `scale` times its size,
// by `degrees` clockwise about (pivotX, pivotY), measured in the drawn picture from its top-left
// corner. Each turned pixel samples the picture bilinearly at its centre; one that needs a
// sample beyond the picture stays clear, and angles of whole quarter turns at full size move
// pixels unchanged. `out` gets the box of the pixels left with any opacity (empty when none).
void TurnPixels(const uint32_t* src, int w, int h, int pitch, double degrees, float pivotX,
                float pivotY, PixelBox& out, float scale = 1.0f);

// Multiplies each pixel's colour and opacity by r, g, b and a (255 keeps them), as the software
// renderer modulates a picture while drawing it.
void ModulatePixels(PixelBox& box, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace gfx

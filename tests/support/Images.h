// Plain stand-in pictures: opaque white cells of a given size, side by side in one strip.
#pragma once
#include <cstddef>

#include "platform/Graphics.h"

inline gfx::ImageRef Strip(int w, int h, int frames = 1) {
  gfx::Pixmap pm;
  pm.width = w * frames;
  pm.height = h;
  pm.hasAlpha = true;
  pm.rgba.assign(size_t(pm.width) * h * 4, 255);
  return gfx::CreateImage(pm, w, h, frames);
}

// A single picture whose handle is its middle.
inline gfx::ImageRef Centred(int w, int h) {
  auto img = Strip(w, h);
  img->MidHandle();
  return img;
}

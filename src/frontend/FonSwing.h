// The swinging elements of a board background, given as tables.
#pragma once
#include <array>
#include <string>

#include "frontend/FonAnim.h"

// A swinging element: picture, pivot position, rest angle, amplitude, phase speed, handle.
struct SwingSpec {
  const char* file;
  int x, y;
  float rest, amplitude, speed;
  float pivotX, pivotY;
};

template <size_t N>
void MakeSwings(std::array<FonAnimRef, N>& out, const std::array<SwingSpec, N>& specs,
                const std::string& folder) {
  for (size_t i = 0; i < N; i++) {
    const SwingSpec& s = specs[i];
    out[i] = TFonAnim::Create(folder + s.file, s.x, s.y, s.rest, s.amplitude, s.speed);
    out[i]->image->SetHandle(s.pivotX, s.pivotY);
  }
}

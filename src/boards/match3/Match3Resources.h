// The match3 screen's own resource set, loaded when the screen starts and freed when it
// ends, and its animated background.
#pragma once
#include <array>
#include <memory>

#include "platform/Graphics.h"

class TTimeBar;

inline std::array<gfx::ImageRef, 4> Match3FloorImage;  // [1..3]: "tile1" .. "tile3"
inline std::array<gfx::ImageRef, 3> Match3StoneImage;  // [1..2]: "stone1", "stone2"
inline std::array<gfx::ImageRef, 9> Match3GemImage;    // [1..8] by colour
inline std::array<gfx::ImageRef, 9> Match3IceImage;    // [1..8] by colour
inline std::array<gfx::ImageRef, 4> Match3BoxImage;    // [1..3] by strength
inline gfx::ImageRef Match3DynamiteImage, Match3BombImage, Match3FlashImage;  // 32 frames each
inline gfx::ImageRef Match3HoverImage;                                        // "select_tile1"
inline gfx::ImageRef Match3SelectImage;                                       // "select_tile2"
inline gfx::ImageRef Match3SelectGlowImage;                                   // "select_tile2_"
inline std::shared_ptr<TTimeBar> Match3TimeBar;

// Behind "LOADING": the background, the board pictures, the time bar, the hammer bar and
// the hint arrow.
void LoadMatch3Resources();
void FreeMatch3Resources();

void LoadMatch3Fon();
void UpdateMatch3Fon();
void DrawMatch3Fon();
// Drops every element and the falling leaves.
void FreeMatch3Fon();

// What the level previews share: staged pictures read back and drawn scaled into a preview.
#pragma once
#include <optional>
#include <string>

#include "Mkpak.h"
#include "platform/Graphics.h"

namespace mkpak {

// The picture window of the level selection's frame, with a margin the frame covers.
constexpr int PREVIEW_W = 416, PREVIEW_H = 312;
// Screen pixels to preview pixels.
constexpr float PREVIEW_SCALE = PREVIEW_W / 800.0f;

using Pixels = std::optional<gfx::Pixmap>;

// A staged picture (written by an earlier builder), if there is one.
Pixels Staged(const Stage& stage, const std::string& member);
// Draws the first cell of `src` scaled into the rectangle (x, y, w, h) of `dst`.
void DrawScaled(Picture& dst, const gfx::Pixmap& src, int cellW, int cellH, float x, float y,
                float w, float h);
void FillRect(Picture& dst, float x, float y, float w, float h, uint32_t rgb, float alpha);
// A full-screen picture scaled onto the whole preview; nothing when it is missing.
void DrawScreen(Picture& dst, const Pixels& screen);
// Draws a picture (its first cell of cell x cell, or all of it for cell 0) centred on
// (cx, cy) at the preview's scale, or a square of that colour when the picture is missing.
void Piece(Picture& p, const Pixels& image, float cx, float cy, uint32_t colour, float size,
           int cell = 0);

}  // namespace mkpak

// The level pictures of the free-play selection for collapse: each level's board drawn in
// miniature where it stands on the collapse screen, over the screen's background, from the
// staged collapse art.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "Mkpak.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseLevel.h"
#include "platform/Stream.h"
#include "previews/PreviewKit.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;

struct CollapseArt {
  Pixels water, background, interface;
  std::array<Pixels, 4> floor;  // [1..3]
  std::array<Pixels, 8> gem;    // [1..7]
  Pixels ice, board;            // the board strip's frame 1 is the whole board
  std::array<Pixels, 5> item;   // [1..4]: rockets, bomb, lightning (first cells)
};

CollapseArt LoadArt(const Stage& stage) {
  const std::string dir = "Data/Collapse/";
  CollapseArt art;
  art.water = Staged(stage, dir + "Fon/water.png");
  art.background = Staged(stage, dir + "Fon/fon.png");
  art.interface = Staged(stage, dir + "Fon/interface.png");
  for (int n = 1; n <= 3; n++)
    art.floor[n] = Staged(stage, dir + "Tiles/tile" + std::to_string(n) + ".png");
  for (int n = 1; n <= 7; n++)
    art.gem[n] = Staged(stage, dir + "Gems/gem" + std::to_string(n) + ".png");
  art.ice = Staged(stage, dir + "Blok/ice1.png");
  art.board = Staged(stage, dir + "Blok/ice2.png");
  const char* items[4] = {"roket_left.png", "roket_right.png", "bomb.png", "flash.png"};
  for (int i = 0; i < 4; i++) art.item[i + 1] = Staged(stage, dir + "Bonus/" + items[i]);
  return art;
}

Picture Background(const CollapseArt& art) {
  Picture p(PREVIEW_W, PREVIEW_H);
  FillRect(p, 0, 0, PREVIEW_W, PREVIEW_H, 0x2ec4d6, 1.0f);
  if (art.water)  // drawn from y 159 of the screen, under the painting
    DrawScaled(p, *art.water, art.water->width, art.water->height, 0, 159 * PREVIEW_SCALE,
               art.water->width * PREVIEW_SCALE, art.water->height * PREVIEW_SCALE);
  DrawScreen(p, art.background);
  DrawScreen(p, art.interface);
  return p;
}

// The whole board of the strip: its second cell.
void DrawBoardBlock(Picture& p, const Pixels& strip, float cx, float cy) {
  if (!strip) return Piece(p, strip, cx, cy, 0x9a6a2a, 44);
  const float s = COLL_CELL * PREVIEW_SCALE;
  gfx::Pixmap whole = *strip;
  // Shift the second cell to the front so DrawScaled takes it as the first.
  for (int y = 0; y < whole.height; y++)
    for (int x = 0; x < COLL_CELL && x + COLL_CELL < whole.width; x++)
      for (int k = 0; k < 4; k++)
        whole.rgba[(size_t(y) * whole.width + x) * 4 + k] =
            strip->rgba[(size_t(y) * whole.width + x + COLL_CELL) * 4 + k];
  DrawScaled(p, whole, COLL_CELL, COLL_CELL, cx - s / 2, cy - s / 2, s, s);
}

void DrawCell(Picture& p, const CollapseArt& art, int x, int y, int n) {
  const int floor = CollTile[x][y];
  if (floor == 0) return;
  const float cx = CollCellCentreX(x) * PREVIEW_SCALE, cy = CollCellCentreY(y) * PREVIEW_SCALE;
  Piece(p, art.floor[std::min(floor, 3)], cx, cy, 0xf4e2bb, COLL_CELL);
  if (CollBlock[x][y] == BLOCK_ICE) return Piece(p, art.ice, cx, cy, 0xbfe8ff, 44);
  if (CollBlock[x][y] != BLOCK_NONE) return DrawBoardBlock(p, art.board, cx, cy);
  if (CollItem[x][y] != ITEM_NONE)
    return Piece(p, art.item[CollItem[x][y]], cx, cy, 0x202020, 40, COLL_CELL);
  // The board fills its free cells with gems of the level's colours when it starts.
  const size_t mix = size_t(x) * 7 + size_t(y) * 13 + size_t(x * y) * 5 + size_t(n) * 3;
  const int colour = CollColours[mix % CollColours.size()];
  Piece(p, art.gem[std::clamp(colour, 1, 7)], cx, cy, 0xffffff, 36);
}

void BuildCollapsePreviews(Stage& stage) {
  const CollapseArt art = LoadArt(stage);
  const Picture background = Background(art);
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/collapse/" + std::to_string(n) + ".txt";
    io::MemoryStream in(CompileCollapseLevel(stage.ReadSource(source)));
    const std::string error = CollReadLevel(in);
    if (!error.empty()) throw std::runtime_error(source + ": " + error);
    Picture p = background;
    for (int x = 0; x < COLL_SIZE; x++)
      for (int y = 0; y < COLL_SIZE; y++) DrawCell(p, art, x, y, n);
    stage.PutJpeg(
        std::string(kLanguageMember) + "Menu/LevelsCollapse/" + std::to_string(n) + ".jpg", p, 88);
  }
}

MKPAK_BUILDER("previews-collapse", BuildCollapsePreviews);

}  // namespace

}  // namespace mkpak

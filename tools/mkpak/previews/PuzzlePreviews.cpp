// The level pictures of the free-play selection for the puzzle: each level's tiles drawn in
// miniature where they stand on the puzzle screen, over the screen's background, the covered
// ones under their boards.
#include <stdexcept>
#include <string>

#include "Mkpak.h"
#include "boards/puzzle/PuzzleLevel.h"
#include "previews/PreviewKit.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;
constexpr float SCALE = PREVIEW_W / 800.0f;
constexpr int CELL_W = 48, CELL_H = 52;

// Cell n of a strip laid out in one row.
Pixels Cell(const Pixels& strip, int n) {
  // A strip too narrow for cell n gives an empty result, and Preview then paints a plain colour: a
  // strip 144 wide holds cells 0 to 2, while cell 3 would need 192.
  if (!strip || strip->width < (n + 1) * CELL_W) return std::nullopt;
  gfx::Pixmap cell;
  cell.width = CELL_W;
  cell.height = CELL_H;
  cell.hasAlpha = strip->hasAlpha;
  cell.rgba.resize(size_t(CELL_W) * CELL_H * 4);
  for (int y = 0; y < CELL_H; y++)
    for (int x = 0; x < CELL_W; x++)
      for (int c = 0; c < 4; c++)
        cell.rgba[(size_t(y) * CELL_W + x) * 4 + c] =
            strip->rgba[(size_t(y) * strip->width + n * CELL_W + x) * 4 + c];
  return cell;
}

// Any member may be empty when its picture is not staged; the drawing code tests for that instead
// of failing. The tiles are indexed by kind from 1 to 3, so entry 0 stays empty.
struct PuzzleArt {
  Pixels background, water, interface, board;
  std::array<Pixels, 4> tiles;
};

PuzzleArt LoadArt(const Stage& stage) {
  const std::string dir = "Data/Puzzle/";
  PuzzleArt art;
  art.background = Staged(stage, dir + "Fon/fon.png");
  art.water = Staged(stage, dir + "Fon/water.png");
  art.interface = Staged(stage, dir + "Fon/interface.png");
  art.board = Staged(stage, dir + "Tiles/board.png");
  for (int kind = 1; kind <= 3; kind++)
    art.tiles[kind] = Staged(stage, dir + "Tiles/tiles" + std::to_string(kind) + ".png");
  return art;
}

// Takes its position in 800-wide screen pixels and scales position and size alike by 0.52.
void Whole(Picture& p, const Pixels& image, float x, float y) {
  if (image)
    DrawScaled(p, *image, image->width, image->height, x * SCALE, y * SCALE, image->width * SCALE,
               image->height * SCALE);
}

Picture Background(const PuzzleArt& art) {
  Picture p(PREVIEW_W, PREVIEW_H);
  // The flat colour goes down first, so the preview has a backdrop even where pictures are missing
  // or transparent. The order of the next three calls is the stacking order, with the water
  // lowest.
  FillRect(p, 0, 0, PREVIEW_W, PREVIEW_H, 0x8fd8f5, 1.0f);
  Whole(p, art.water, 85, 405);
  Whole(p, art.background, 0, 0);
  Whole(p, art.interface, 0, 0);
  return p;
}

Picture Preview(const PuzzleArt& art, const Picture& background,
                const std::vector<PuzzleTileRecord>& tiles) {
  // Works on a copy, so one level's tiles do not show up in the next level's picture.
  Picture p = background;
  static const uint32_t colours[4] = {0, 0xe9d3a3, 0xffd54a, 0xe7a400};
  for (const PuzzleTileRecord& t : tiles) {
    // A record's position is the tile's centre. Half a cell, 24 by 26, comes off before scaling,
    // so a tile at x 400 starts at 376 * 0.52 = 195.52.
    const float left = (t.x - CELL_W / 2) * SCALE, top = (t.y - CELL_H / 2) * SCALE;
    const Pixels cell = Cell(art.tiles[t.image], t.frame);
    if (cell)
      DrawScaled(p, *cell, CELL_W, CELL_H, left, top, CELL_W * SCALE, CELL_H * SCALE);
    else
      FillRect(p, left, top, CELL_W * SCALE, CELL_H * SCALE, colours[t.image], 1.0f);
    // The board is drawn after its own tile so that it covers it. Without board art the tile
    // simply shows uncovered.
    if (t.board && art.board)
      DrawScaled(p, *art.board, CELL_W, CELL_H, left, top, CELL_W * SCALE, CELL_H * SCALE);
  }
  return p;
}

void BuildPuzzlePreviews(Stage& stage) {
  // Art and background are the same for all levels, so they are prepared once, outside the loop.
  const PuzzleArt art = LoadArt(stage);
  const Picture background = Background(art);
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/puzzle/" + std::to_string(n) + ".txt";
    const PuzzleCompiled level = CompilePuzzleLevel(stage.ReadSource(source));
    io::MemoryStream in(level.bytes);
    std::vector<PuzzleTileRecord> tiles;
    // The tiles are read back from the compiled bytes, so the picture shows what the compiled
    // level holds. A read error stops the build and names the source file.
    const std::string error = PuzzleReadTiles(in, tiles);
    if (!error.empty()) throw std::runtime_error(source + ": " + error);
    stage.PutJpeg(std::string(kLanguageMember) + "Menu/LevelsPuzzle/" + std::to_string(n) + ".jpg",
                  Preview(art, background, tiles), 88);
  }
}

MKPAK_BUILDER("previews-puzzle", BuildPuzzlePreviews);

}  // namespace

}  // namespace mkpak

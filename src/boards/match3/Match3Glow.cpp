/*
 * Tells the grid glow, from the live board arrays, which cells still hold targets, where their
 * centres are and which picture shines.
 */
#include "boards/match3/Match3Glow.h"

#include "effects/FxResources.h"

// Ice answers 1 to both kinds, so it joins both sweeps.
int TGlow_Match3::Possible(int x, int y, int kind) {
  const int element = Match3Kind[x][y];
  if (kind == GLOW_ICE) return element == CELL_ICE ? 1 : 0;
  if (kind != GLOW_TILE) return 0;
  const int floor = Match3Tile[x][y];
  return element == CELL_ICE || element == CELL_BOX || floor == 2 || floor == 3 ? 1 : 0;
}

void TGlow_Match3::CellCentre(int x, int y, int& cx, int& cy) {
  cx = Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2;
  cy = Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2;
}

gfx::ImageRef TGlow_Match3::GlowImage() {
  return TileShine1;
}

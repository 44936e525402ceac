/*
 * Tells the shared grid glow which cells still hold ice or an uncovered target floor, where their
 * centres lie and which picture shines there.
 */
#include "boards/collapse/CollapseGlow.h"

#include "effects/FxResources.h"

int TGlow_Coll::Possible(int x, int y, int kind) {
  if (kind == GLOW_ICE) return CollBlock[x][y] == BLOCK_ICE ? 1 : 0;
  if (kind != GLOW_TILE) return 0;
  const uint8_t floor = CollTile[x][y];
  return CollBlock[x][y] == BLOCK_NONE && (floor == 2 || floor == 3) ? 1 : 0;
}

void TGlow_Coll::CellCentre(int x, int y, int& cx, int& cy) {
  cx = CollCellCentreX(x);
  cy = CollCellCentreY(y);
}

gfx::ImageRef TGlow_Coll::GlowImage() {
  return TileShine2;
}

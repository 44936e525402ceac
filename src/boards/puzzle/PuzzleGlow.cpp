/*
 * Counts down to the next sweep, then spawns one shine on each gold tile still to finish, delayed
 * by its place in the wave.
 */
#include "boards/puzzle/PuzzleGlow.h"

#include <algorithm>

#include "effects/FxResources.h"
#include "platform/Random.h"

void TGlowFx_Puzzle::OnStart() {
  if (!TGlow_Puzzle::Possible(*t)) Remove();
}

int TGlow_Puzzle::Possible(const TTile& tile) {
  return tile.group == 0 && tile.board == 0 && (tile.image == 2 || tile.image == 3) ? 1 : 0;
}

void TGlow_Puzzle::Reset() {
  GlowTimer = rnd::Rand(1000, 1500);
}

void TGlow_Puzzle::Update() {
  if (GlowCountdown(GlowTimer, 1700, 2500)) Glow();
}

void TGlow_Puzzle::Glow() {
  int minX = 800, minY = 600;
  for (const TileRef& t : TTile::TileList)
    if (Possible(*t)) {
      minX = std::min(minX, t->x);
      minY = std::min(minY, t->y);
    }
  for (const TileRef& t : TTile::TileList) {
    if (!Possible(*t)) continue;
    // The delay grows rightward and downward alike: a tile 100 right of and 54 below the corner
    // waits 154 / 8 = 19.
    const int delay = ((t->x - minX) + (t->y - minY)) / 8;
    auto fx = TShineFX::Spawn<TGlowFx_Puzzle>(t->x, t->y, TileShine3, 1.0f, 0.04f, delay);
    fx->t = t;
  }
}

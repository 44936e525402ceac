// The collapse goal glows: every so often a wave of shines sweeps over the target floors
// still to clear, and a second one over the ice. Boards do not glow.
#pragma once
#include "boards/collapse/CollapseBoard.h"
#include "effects/BoardFX.h"

class TGlow_Coll : public TGridGlow<TGlow_Coll> {
 public:
  static constexpr int CELLS = COLL_SIZE;
  static constexpr int GLOW_ICE = 0;
  static constexpr int GLOW_TILE = 1;

  // 1 while the cell still holds a target of that kind.
  static int Possible(int x, int y, int kind);
  static void CellCentre(int x, int y, int& cx, int& cy);
  static gfx::ImageRef GlowImage();
};

// One shine of a collapse sweep.
using TGlowFx_Coll = TGlow_Coll::Fx;

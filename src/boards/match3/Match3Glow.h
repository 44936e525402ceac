// The match3 goal glows: every so often a wave of shines sweeps over the cells that still
// hold targets (target floors, ice and boxes), and a second one over the ice alone.
#pragma once
#include "boards/match3/Match3Board.h"
#include "effects/BoardFX.h"

class TGlow_Match3 : public TGridGlow<TGlow_Match3> {
 public:
  static constexpr int CELLS = MATCH3_SIZE;
  static constexpr int GLOW_TILE = 0;
  static constexpr int GLOW_ICE = 1;

  // 1 while the cell still holds a target of that kind.
  static int Possible(int x, int y, int kind);
  static void CellCentre(int x, int y, int& cx, int& cy);
  static gfx::ImageRef GlowImage();
};

// One shine of a match3 sweep.
using TGlowFx_Match3 = TGlow_Match3::Fx;

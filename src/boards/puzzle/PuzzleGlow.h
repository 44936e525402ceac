// The puzzle goal glow: every so often a wave of shines sweeps over the gold tiles still to
// finish, from the top-left one outward.
#pragma once
#include "boards/puzzle/PuzzleBoard.h"
#include "effects/BoardFX.h"

// One shine of a sweep; it vanishes silently if its tile is no longer a target when its
// delay runs out.
class TGlowFx_Puzzle : public TShineFX {
 public:
  TileRef t;
  void OnStart() override;
};

class TGlow_Puzzle {
 public:
  static inline int GlowTimer = 0;

  // 1 for an open, uncovered gold tile not yet finished.
  static int Possible(const TTile& tile);
  static void Reset();
  static void Update();
  static void Glow();
};

// The puzzle board without its pictures: a stand-in bin, and tiles placed by hand or level
// files, on the board screens' shared set-up.
#pragma once
#include <gtest/gtest.h>

#include "../BoardScreenFixture.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleLevel.h"
#include "boards/puzzle/PuzzleResources.h"
#include "boards/puzzle/PuzzleScreen.h"

// How the tests drive the puzzle screen.
struct PuzzleScreenCalls {
  static constexpr const char* GAME = "puzzle";
  static void Load() { PuzzleLoadLevel(); }
  static void Update() { PuzzleUpdate(); }
  static void Free() {
    PuzzleReset();
    FreePuzzleResources();
  }
};

class PuzzleTest : public BoardScreenTest<PuzzleScreenCalls> {
 protected:
  void SetUp() override {
    SetUpScreen({&StartLevelSound, &Piece3Sound, &Piece3goldSound, &BinSound, &IceSound,
                 &BoardSound, &LightningSound, &MagicSound, &RoketSound},
                {{"TRY_AGAIN", "Try again"},
                 {"TILES", "Tiles"},
                 {"LEVEL_SCORE", "Level score"},
                 {"LEVEL_COIN", "Coins"},
                 {"TOTAL_SCORE", "Total score"},
                 {"TIME_BONUS", "Time bonus"}});
    GameState = NextState = STATE_PUZZLE;
    ProfileFont = ScoreFont;
    PuzzleBin = TBin::Create(Picture(85, 96, 3), Picture(32, 32, 2), 722, 479);
    Play("1", "Data/Levels/Puzzle/1.lvl");
    PuzzleReset();
    PuzzleSpawnTime = 200;
  }

  // An open, fully shown tile.
  static TileRef Tile(int kind, int x, int y, int picture, int board = 0, int group = 0) {
    TileRef t = TTile::Create(kind, x, y, picture, board, group);
    t->alpha = 1;
    return t;
  }

  // A piece lying in its slot on the conveyor.
  static PieceRef Landed(int picture, int bonus = 0) {
    PieceRef p = TPiece::Create(PIECE_FIRST_SLOT - PIECE_SLOT * TPiece::PieceCount, PIECE_LANDED_Y,
                                picture, bonus);
    p->bonus_ice = 0;
    return p;
  }

  // Board steps only, as the screen runs them when no overlay is shown.
  static void Steps(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      UpdateMouse();
      PuzzleUpdateBoard();
    }
  }

  // A click pressed and released at (x, y), latched in the next frame.
  static void Click(int x, int y) {
    input::OnMouseMove(x, y);
    input::OnMouseButton(1, true);
    input::OnMouseButton(1, false);
    Steps();
  }

  // No automatic piece comes during the test.
  static void HoldSpawns() { PuzzleSpawnTimer = 60000; }
};

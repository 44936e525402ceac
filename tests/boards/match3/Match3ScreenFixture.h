// The match3 screen without its pictures: stand-in pictures for the time bar, hammer bar and
// hint, on the board screens' shared set-up.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>

#include "../BoardScreenFixture.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Level.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "data/Profile.h"

// Six columns and five rows of target floor under a row of spawn cells.
inline const char* kSmallLevel = R"(colours: 1 2 3 4
board: 200 100
floor:
xxxxxx-----
xxxxxx-----
xxxxxx-----
xxxxxx-----
xxxxxx-----
-----------
-----------
-----------
-----------
-----------
-----------
items:
******-----
...........
...........
...........
...........
-----------
-----------
-----------
-----------
-----------
-----------
)";

// The same shape on plain floor, placed elsewhere, so a restart is easy to see.
inline const char* kPlainLevel = R"(colours: 1 2 3 4
board: 250 50
floor:
......-----
......-----
......-----
......-----
......-----
-----------
-----------
-----------
-----------
-----------
-----------
items:
******-----
...........
...........
...........
...........
-----------
-----------
-----------
-----------
-----------
-----------
)";

// How the tests drive the match3 screen.
struct Match3ScreenCalls {
  static constexpr const char* GAME = "match3";
  static void Load() { Match3LoadLevel(); }
  static void Update() { Match3Update(); }
  static void Free() {
    Match3Hooks = Match3Events{};
    Match3ClearLists();
    FreeMatch3Resources();
  }
};

class Match3ScreenTest : public BoardScreenTest<Match3ScreenCalls> {
 protected:
  void SetUp() override {
    SetUpScreen({&StartLevelSound, &WrongSound, &BombSound, &LightningSound, &Bonus_ActiveSound,
                 &Tile1Sound, &Piece1Sound, &IceSound, &BoardSound, &Piece_ClickSound},
                {{"NO_MORE_MOVES", "No more moves"},
                 {"LEVEL", "Level"},
                 {"TIME_BONUS", "Time bonus"},
                 {"LEVEL_SCORE", "Level score"},
                 {"LEVEL_COIN", "Coins"},
                 {"TOTAL_SCORE", "Total score"}});
    Match3TimeBar = std::make_shared<TTimeBar>();
    Match3TimeBar->bar_img = Picture(BAR_WIDTH, 20);
    Match3TimeBar->Init(485, 573);
    Match3Bonus = std::make_shared<TBonus_Match3>();
    Match3Bonus->BackImage = Picture(60, 70);
    Match3Bonus->TopImage = Picture(60, 70);
    Match3Bonus->CursorImage = Picture(56, 56, 5);
    Match3Bonus->Init(720, 525);
    Match3Hint = TNMMHelp_Match3::Create(Picture(40, 20));
    TFreePlay::ActiveGame = 0;
    TFreePlay::ActiveLevel1 = TFreePlay::MaxLevel1 = 1;
    Mount({{"Data/Levels/Match3/1.lvl", CompileMatch3Level(kSmallLevel)},
           {"Data/Levels/Match3/2.lvl", CompileMatch3Level(kPlainLevel)}});
    Play("1", "Data/Levels/Match3/1.lvl");
  }

  static int CentreX(int x) { return Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2; }
  static int CentreY(int y) { return Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2; }

  static void MoveTo(int x, int y) { input::OnMouseMove(CentreX(x), CentreY(y)); }
  static void Button(int button, bool down) { input::OnMouseButton(button, down); }

  // A click of one button over cell (x, y), latched in the next frame.
  static void ClickCell(int x, int y, int button = 1) {
    MoveTo(x, y);
    Button(button, true);
    Step();
    Button(button, false);
    Step();
  }

  // Nothing moves on the board, no gap waits to be filled, nothing waits to be resolved.
  static bool BoardStill() {
    if (Match3IsFalling() || Match3IsSliding() || Match3Swapping || Match3Check) return false;
    if (!TFlash_Match3::List.empty()) return false;
    for (int x = 0; x < MATCH3_SIZE; x++)
      for (int y = 0; y < MATCH3_SIZE; y++)
        if (Match3Playable(x, y) && (Match3Delay[x][y] > 0 || Match3Kind[x][y] == CELL_EMPTY))
          return false;
    return true;
  }
};

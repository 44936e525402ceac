// The collapse screen without its pictures: a stand-in time bar on the board screens' shared
// set-up.
#pragma once
#include <gtest/gtest.h>

#include "../BoardScreenFixture.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseLevel.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/collapse/CollapseScreen.h"
#include "boards/frame/TimeBar.h"

// Six columns of five rows: target floors with an ice and a board among them.
inline const char* kCollSmallLevel = R"(colours: 1 2 3
board: 250 60
floor:
xxxxxx------
xxxxxx------
xxxxxx------
......------
......------
------------
------------
------------
------------
------------
------------
------------
items:
......------
......------
..i.b.------
......------
......------
------------
------------
------------
------------
------------
------------
------------
)";

// Plain floor elsewhere on the screen, so a restart is easy to see.
inline const char* kCollPlainLevel = R"(colours: 1 2 3
board: 300 100
floor:
......------
......------
......------
------------
------------
------------
------------
------------
------------
------------
------------
------------
items:
......------
......------
......------
------------
------------
------------
------------
------------
------------
------------
------------
------------
)";

// How the tests drive the collapse screen.
struct CollapseScreenCalls {
  static constexpr const char* GAME = "collapse";
  static void Load() { CollLoadLevel(); }
  static void Update() { CollUpdate(); }
  static void Free() {
    CollHooks = CollEvents{};
    CollClearLists();
    FreeCollapseResources();
  }
};

class CollapseScreenTest : public BoardScreenTest<CollapseScreenCalls> {
 protected:
  void SetUp() override {
    SetUpScreen({&StartLevelSound, &WrongSound, &BombSound, &LightningSound, &RoketSound,
                 &Piece2Sound, &IceSound, &BoardSound},
                {{"NO_MORE_MOVES", "No more moves"},
                 {"TIME_BONUS", "Time bonus"},
                 {"LEVEL_SCORE", "Level score"},
                 {"LEVEL_COIN", "Coins"},
                 {"TOTAL_SCORE", "Total score"}});
    GameState = NextState = STATE_COLLAPSE;
    CollTimeBar = std::make_shared<TTimeBar>();
    CollTimeBar->bar_img = Picture(BAR_WIDTH, 20);
    CollTimeBar->Init(485, 573);
    TFreePlay::ActiveGame = 1;
    TFreePlay::ActiveLevel2 = TFreePlay::MaxLevel2 = 1;
    Mount({{"Data/Levels/Collapse/1.lvl", CompileCollapseLevel(kCollSmallLevel)},
           {"Data/Levels/Collapse/2.lvl", CompileCollapseLevel(kCollPlainLevel)}});
    Play("1", "Data/Levels/Collapse/1.lvl");
  }

  static void MoveTo(int x, int y) { input::OnMouseMove(CollCellCentreX(x), CollCellCentreY(y)); }

  // A click over cell (x, y), latched in the next frame.
  static void ClickCell(int x, int y) {
    MoveTo(x, y);
    input::OnMouseButton(1, true);
    input::OnMouseButton(1, false);
    Step();
  }

  // Nothing falls, nothing waits to be filled, nothing flies.
  static bool BoardStill() {
    if (!TRoket::List.empty() || !TLight::List.empty()) return false;
    for (int x = 0; x < COLL_SIZE; x++)
      for (int y = 0; y < COLL_SIZE; y++)
        if (CollTile[x][y] != 0 && (CollDelay[x][y] > 0 || CollOffsetY[x][y] > 0)) return false;
    return true;
  }

  // Colours in stripes along the diagonals: no two neighbours alike.
  static void FillWithoutMoves() {
    for (int x = 0; x < COLL_SIZE; x++)
      for (int y = 0; y < COLL_SIZE; y++)
        if (CollGem[x][y] > 0) CollGem[x][y] = 1 + (x + y) % 2;
  }
};

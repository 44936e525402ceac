// The collapse screen without its pictures: level files served from an archive in memory, a
// stand-in time bar, fixed-width fonts, and the player's mouse driven one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../frame/FrameFixture.h"
#include "adventure/ScoreCoin.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseLevel.h"
#include "boards/collapse/CollapseResources.h"
#include "boards/collapse/CollapseScreen.h"
#include "boards/frame/TimeBar.h"
#include "data/PakFile.h"
#include "effects/BoardFX.h"
#include "support/MemoryPak.h"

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

class CollapseScreenTest : public FrameTest {
 protected:
  static constexpr int BAR_WIDTH = 300;

  void SetUp() override {
    FrameTest::SetUp();
    GameState = NextState = STATE_COLLAPSE;
    seams::Messages().clear();
    for (audio::SoundRef* s : {&StartLevelSound, &WrongSound, &BombSound, &LightningSound,
                               &RoketSound, &Piece2Sound, &IceSound, &BoardSound})
      *s = std::make_shared<audio::SoundData>();
    ScoreFont = FixedFont(10);
    GameText.Map.insert({{"NO_MORE_MOVES", "No more moves"},
                         {"TIME_BONUS", "Time bonus"},
                         {"LEVEL_SCORE", "Level score"},
                         {"LEVEL_COIN", "Coins"},
                         {"TOTAL_SCORE", "Total score"}});
    CollTimeBar = std::make_shared<TTimeBar>();
    CollTimeBar->bar_img = Picture(BAR_WIDTH, 20);
    CollTimeBar->Init(485, 573);
    Score::Set(0);
    Score::temp = 0;
    Coin::Set(0);
    RelaxMode = 0;
    TFreePlay::ActiveGame = 1;
    TFreePlay::ActiveLevel2 = TFreePlay::MaxLevel2 = 1;
    Mount({{"Data/Levels/Collapse/1.lvl", CompileCollapseLevel(kCollSmallLevel)},
           {"Data/Levels/Collapse/2.lvl", CompileCollapseLevel(kCollPlainLevel)}});
    Play("1", "Data/Levels/Collapse/1.lvl");
  }

  void TearDown() override {
    CollHooks = CollEvents{};
    CollClearLists();
    FreeCollapseResources();
    TShineFX::Clear();
    TScoreFX::Clear();
    CurrentLevel = nullptr;
    if (pak) pak->Free();
    FrameTest::TearDown();
  }

  // An archive in memory holding these members.
  void Mount(const std::map<std::string, std::vector<uint8_t>>& members) {
    if (pak) pak->Free();
    pak = MountMemoryPak(members);
  }

  static void Play(const std::string& name, const std::string& file) {
    CurrentLevel = std::make_shared<TLevel>();
    CurrentLevel->Name = name;
    CurrentLevel->Game = "collapse";
    CurrentLevel->File = file;
  }

  // One frame as the screen loop runs it: the mouse latch, then the screen's logic.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      UpdateMouse();
      CollUpdate();
    }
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

  std::shared_ptr<TPakFile> pak;
};

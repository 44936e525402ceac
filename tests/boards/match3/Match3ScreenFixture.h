// The match3 screen without its pictures: level files served from an archive in memory,
// stand-in pictures for the time bar, hammer bar and hint, fixed-width fonts, and the
// player's mouse driven one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../frame/FrameFixture.h"
#include "adventure/ScoreCoin.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Level.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "effects/BoardFX.h"
#include "support/MemoryPak.h"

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

class Match3ScreenTest : public FrameTest {
 protected:
  static constexpr int BAR_WIDTH = 300;

  void SetUp() override {
    FrameTest::SetUp();
    seams::Messages().clear();
    for (audio::SoundRef* s :
         {&StartLevelSound, &WrongSound, &BombSound, &LightningSound, &Bonus_ActiveSound,
          &Tile1Sound, &Piece1Sound, &IceSound, &BoardSound, &Piece_ClickSound})
      *s = std::make_shared<audio::SoundData>();
    ScoreFont = FixedFont(10);
    GameText.Map.insert({{"NO_MORE_MOVES", "No more moves"},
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
    Score::Set(0);
    Score::temp = 0;
    Coin::Set(0);
    RelaxMode = 0;
    TFreePlay::ActiveGame = 0;
    TFreePlay::ActiveLevel1 = TFreePlay::MaxLevel1 = 1;
    Mount({{"Data/Levels/Match3/1.lvl", CompileMatch3Level(kSmallLevel)},
           {"Data/Levels/Match3/2.lvl", CompileMatch3Level(kPlainLevel)}});
    Play("1", "Data/Levels/Match3/1.lvl");
  }

  void TearDown() override {
    Match3Hooks = Match3Events{};
    Match3ClearLists();
    FreeMatch3Resources();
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
    CurrentLevel->Game = "match3";
    CurrentLevel->File = file;
  }

  // One frame as the screen loop runs it: the mouse latch, then the screen's logic.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      UpdateMouse();
      Match3Update();
    }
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

  std::shared_ptr<TPakFile> pak;
};

// The puzzle board without its pictures: stand-in bin and fonts, tiles placed by hand or
// level files served from an archive in memory, and the player's mouse one frame at a time.
#pragma once
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../frame/FrameFixture.h"
#include "adventure/ScoreCoin.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleLevel.h"
#include "boards/puzzle/PuzzleResources.h"
#include "boards/puzzle/PuzzleScreen.h"
#include "effects/BoardFX.h"
#include "support/MemoryPak.h"

class PuzzleTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    GameState = NextState = STATE_PUZZLE;
    seams::Messages().clear();
    for (audio::SoundRef* s : {&StartLevelSound, &Piece3Sound, &Piece3goldSound, &BinSound,
                               &IceSound, &BoardSound, &LightningSound, &MagicSound, &RoketSound})
      *s = std::make_shared<audio::SoundData>();
    ScoreFont = ProfileFont = FixedFont(10);
    GameText.Map.insert({{"TRY_AGAIN", "Try again"},
                         {"TILES", "Tiles"},
                         {"LEVEL_SCORE", "Level score"},
                         {"LEVEL_COIN", "Coins"},
                         {"TOTAL_SCORE", "Total score"},
                         {"TIME_BONUS", "Time bonus"}});
    PuzzleBin = TBin::Create(Picture(85, 96, 3), Picture(32, 32, 2), 722, 479);
    Score::Set(0);
    Score::temp = 0;
    Coin::Set(0);
    RelaxMode = 0;
    Play("1", "Data/Levels/Puzzle/1.lvl");
    PuzzleReset();
    PuzzleSpawnTime = 200;
  }

  void TearDown() override {
    PuzzleReset();
    FreePuzzleResources();
    TShineFX::Clear();
    TScoreFX::Clear();
    CurrentLevel = nullptr;
    if (pak) pak->Free();
    FrameTest::TearDown();
  }

  void Mount(const std::map<std::string, std::vector<uint8_t>>& members) {
    if (pak) pak->Free();
    pak = MountMemoryPak(members);
  }

  static void Play(const std::string& name, const std::string& file) {
    CurrentLevel = std::make_shared<TLevel>();
    CurrentLevel->Name = name;
    CurrentLevel->Game = "puzzle";
    CurrentLevel->File = file;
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
      PuzzleUpdateTiles();
      PuzzleUpdatePieces();
      PuzzleUpdateBonus();
      PuzzleUpdatePanel();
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

  std::shared_ptr<TPakFile> pak;
};

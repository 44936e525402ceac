#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "data/GameText.h"
#include "data/IniFile.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "platform/TestSeams.h"
#include "support/MemoryPak.h"
#include "support/TempAppData.h"

namespace {

// Two stages: a match3 level, a collapse level with a minigame, a level of no known game;
// then two levels, the last with a minigame.
const char* const kCatalogue = R"(<?xml version="1.0"?>
<levels path="Data/Levels/">
  <stage>
    <level name="A1" game="match3" file="Match3/1.lvl"/>
    <level name="A2" game="Collapse" file="Collapse/7.lvl" mg="easy"/>
    <Level name="A3" game="match3" file="Match3/2.lvl"/>
    <level name="A4" game="chess" file="x.lvl"/>
    <note>ignored</note>
  </stage>
  <STAGE>
    <level name="B1" game="puzzle" file="Puzzle/3.lvl"/>
    <level name="B2" game="match3" file="Match3/4.lvl" mg="hard"/>
  </STAGE>
</levels>
)";

// The archive with the level files of the catalogues below, save those left out on purpose.
std::shared_ptr<TPakFile> MountLevelFiles() {
  std::map<std::string, std::vector<uint8_t>> files;
  for (const char* name :
       {"Data/Levels/Match3/1.lvl", "Data/Levels/Collapse/7.lvl", "Data/Levels/Match3/2.lvl",
        "Data/Levels/Puzzle/3.lvl", "Data/Levels/Match3/4.lvl", "x.lvl", "1.lvl", "3.lvl", "4.lvl",
        "5.lvl", "7.lvl", "8.lvl"})
    files[name] = TextBytes("level");
  return MountMemoryPak(files);
}

class LevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pak = MountLevelFiles();
    seams::ThrowOnEnd(true);
    seams::Messages().clear();
    ResetFrameLoop();
    GameText.Map = {{"LEVEL", "Level"}, {"GAME_MODE_INFO", "Mode"}};
    ASSERT_EQ(TAdventure::LoadData(appData.Write("Adventure.xml", kCatalogue)), 1);
    TAdventure::Stage = TAdventure::Level = 1;
    PlayMode = PLAY_ADVENTURE;
    StageCompleted = 0;
    CurrentLevel = nullptr;
    GameState = NextState = STATE_MATCH3;
  }
  void TearDown() override {
    SelectLevel = nullptr;
    pak->Free();
  }
  std::shared_ptr<TPakFile> pak;
  TempAppData appData;  // the catalogues and the profile
};

TEST_F(LevelTest, CatalogueReadsStagesAndLevelsInFileOrder) {
  ASSERT_EQ(TAdventure::GetMaxStage(), 2);
  EXPECT_EQ(TAdventure::GetMaxLevel(1), 4);
  EXPECT_EQ(TAdventure::GetMaxLevel(2), 2);
  const LevelRef a2 = TAdventure::GetLevel(1, 2);
  ASSERT_NE(a2, nullptr);
  EXPECT_EQ(a2->Name, "A2");
  EXPECT_EQ(a2->Game, "collapse");
  EXPECT_EQ(a2->File, "Data/Levels/Collapse/7.lvl");
  EXPECT_EQ(a2->MiniGame, "easy");
  EXPECT_EQ(TAdventure::GetLevel(1, 3)->Name, "A3");
  EXPECT_EQ(TAdventure::GetLevel(1, 1)->MiniGame, "");
}

TEST_F(LevelTest, GetLevelIsNullOutsideTheCatalogue) {
  const std::pair<int, int> outside[] = {{0, 1}, {3, 1}, {1, 0}, {1, 5}, {2, 3}, {-1, 1}};
  for (auto [stage, level] : outside)
    EXPECT_EQ(TAdventure::GetLevel(stage, level), nullptr) << stage << "," << level;
  EXPECT_EQ(TAdventure::GetMaxLevel(0), 0);
  EXPECT_EQ(TAdventure::GetMaxLevel(3), 0);
  EXPECT_NE(TAdventure::GetLevel(2, 2), nullptr);
}

TEST_F(LevelTest, ABadOrMissingCatalogueLeavesNoLevels) {
  EXPECT_EQ(
      TAdventure::LoadData(appData.Write("Other.xml", "<stages><stage><level/></stage></stages>")),
      1);
  EXPECT_EQ(TAdventure::GetMaxStage(), 0);
  const std::string missing = appData.Path("none.xml");
  EXPECT_EQ(TAdventure::LoadData(missing), 0);
  EXPECT_EQ(TAdventure::GetMaxStage(), 0);
  ASSERT_EQ(seams::Messages().size(), 1u);
  EXPECT_EQ(seams::Messages()[0], missing + " - Not Load");
}

TEST_F(LevelTest, AdventureAdvancesThroughStagesMinigamesAndTheMap) {
  struct {
    int stage, level;      // position of the won level
    uint8_t runningState;  // board that was running
    uint8_t state;         // state afterwards
    int nextStage, nextLevel;
    uint8_t stageCompleted;
    const char* current;  // CurrentLevel afterwards (null: unchanged)
  } cases[] = {
      // next level of another game: its board is entered
      {1, 1, STATE_MATCH3, STATE_COLLAPSE, 1, 2, 0, "A2"},
      // the won level names a minigame: it comes first
      {1, 2, STATE_COLLAPSE, STATE_MINIGAME, 1, 3, 0, nullptr},
      // same game again: the running board stays
      {1, 1, STATE_COLLAPSE, STATE_COLLAPSE, 1, 2, 0, "A2"},
      // the next level is of no known game and the stage's last: passed over, to the map
      {1, 3, STATE_MATCH3, STATE_MAP, 2, 1, 1, nullptr},
      // last level of a stage: back to the map
      {1, 4, STATE_MATCH3, STATE_MAP, 2, 1, 1, nullptr},
      // last level of the last stage with a minigame: the minigame, then the map
      {2, 2, STATE_MATCH3, STATE_MINIGAME, 3, 1, 1, nullptr},
  };
  for (const auto& c : cases) {
    TAdventure::Stage = c.stage, TAdventure::Level = c.level;
    GameState = NextState = c.runningState;
    StageCompleted = 0;
    CurrentLevel = nullptr;
    StartNextLevel();
    const std::string where = std::to_string(c.stage) + "-" + std::to_string(c.level);
    EXPECT_EQ(GameState, c.state) << where;
    EXPECT_EQ(TAdventure::Stage, c.nextStage) << where;
    EXPECT_EQ(TAdventure::Level, c.nextLevel) << where;
    EXPECT_EQ(StageCompleted, c.stageCompleted) << where;
    if (c.current) {
      ASSERT_NE(CurrentLevel, nullptr) << where;
      EXPECT_EQ(CurrentLevel->Name, c.current) << where;
    } else {
      EXPECT_EQ(CurrentLevel, nullptr) << where;
    }
    EXPECT_EQ(FadeState, 0) << where;  // the next screen fades in
  }
  EXPECT_EQ(TAdventure::IsComplete(), 1);
}

// A damaged catalogue: levels of no known game or without their file, a stage with no levels
// and a saved position beyond its stage's levels. "2.lvl" and "6.lvl" are not in the archive.
const char* const kDamaged = R"(<levels path="">
  <stage>
    <level name="C1" game="match3" file="1.lvl"/>
    <level name="C2" game="chess" file="x.lvl"/>
    <level name="C3" game="match3" file="2.lvl"/>
    <level name="C4" file="3.lvl"/>
    <level name="C5" game="puzzle" file="4.lvl"/>
    <level name="C6" game="collapse" file="6.lvl"/>
  </stage>
  <stage/>
  <stage><level name="E1" game="collapse" file="5.lvl"/><level name="E2" game="match3" file="7.lvl"/></stage>
  <stage><level name="F1" game="chess" file="8.lvl"/></stage>
</levels>)";

TEST_F(LevelTest, WhatCannotBePlayedIsPassedOverAndNeverHoldsThePlayer) {
  ASSERT_EQ(TAdventure::LoadData(appData.Write("Damaged.xml", kDamaged)), 1);
  struct {
    int stage, level;      // the position asked for
    const char* found;     // the level found there (null: none)
    int atStage, atLevel;  // the position afterwards
    bool stageEnded;
  } cases[] = {
      {1, 1, "C1", 1, 1, false},    // playable: nothing moves
      {1, 2, "C5", 1, 5, false},    // unknown game, missing file, no game at all
      {1, 6, nullptr, 2, 1, true},  // the stage's last level has no file: the stage is over
      {1, 9, nullptr, 2, 1, true},  // a saved position beyond the stage's levels
      {2, 1, nullptr, 3, 1, true},  // an empty stage
      {3, 2, "E2", 3, 2, false},
      {4, 1, nullptr, 5, 1, true},   // the last stage is unplayable: the adventure is complete
      {5, 1, nullptr, 5, 1, false},  // past the last stage nothing is left to find
  };
  for (const auto& c : cases) {
    const std::string where = std::to_string(c.stage) + "-" + std::to_string(c.level);
    TAdventure::Stage = c.stage, TAdventure::Level = c.level;
    bool stageEnded = false;
    const LevelRef found = TAdventure::PlayableInStage(stageEnded);
    EXPECT_EQ(found ? found->Name : "none", c.found ? c.found : "none") << where;
    EXPECT_EQ(TAdventure::Stage, c.atStage) << where;
    EXPECT_EQ(TAdventure::Level, c.atLevel) << where;
    EXPECT_EQ(stageEnded, c.stageEnded) << where;
  }
  EXPECT_EQ(TAdventure::IsComplete(), 1);
}

TEST_F(LevelTest, AWonLevelNeverLeadsToWhatCannotBePlayed) {
  ASSERT_EQ(TAdventure::LoadData(appData.Write("Damaged.xml", kDamaged)), 1);
  // C1 won: C2 to C4 are passed over, C5 starts on its board.
  GameState = NextState = STATE_MATCH3;
  StartNextLevel();
  ASSERT_NE(CurrentLevel, nullptr);
  EXPECT_EQ(CurrentLevel->Name, "C5");
  EXPECT_EQ(GameState, STATE_PUZZLE);
  EXPECT_EQ(StageCompleted, 0);
  // C5 won: C6 has no file, so the stage is over and the map takes the player.
  GameState = NextState = STATE_PUZZLE;
  StartNextLevel();
  EXPECT_EQ(GameState, STATE_MAP);
  EXPECT_EQ(StageCompleted, 1);
  EXPECT_EQ(TAdventure::Stage, 2);
  EXPECT_EQ(TAdventure::Level, 1);
}

// A win's coins and its advance reach the disk together, once: the game ended while the
// statistics show neither pays the level twice nor lets it be played again.
TEST_F(LevelTest, AWonLevelIsSavedWithItsCoinsOnceWhateverEndsTheGame) {
  struct {
    uint8_t mode;
    int coins;                 // what the level pays
    int stage, level, active;  // the position saved with the win
  } cases[] = {{PLAY_ADVENTURE, 50, 1, 2, 7}, {PLAY_FREEPLAY, 0, 1, 1, 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    MakePlayer("Ann", 0);
    PlayMode = c.mode;
    TFreePlay::ActiveLevel1 = TFreePlay::MaxLevel1 = 7;
    CurrentLevel = c.mode == PLAY_FREEPLAY ? TFreePlay::GetLevel() : TAdventure::GetLevel(1, 1);
    GameState = NextState = STATE_MATCH3;
    Score::SetTemp();
    Score::Plus(500);
    Coin::Plus(c.coins, 0);
    SettleWonLevel();
    SettleWonLevel();  // paid once, advanced once
    auto stored = [](const char* key) {
      return TIniFile::Open(ProfileFile, 1)->ReadInt("Ann", key, -1);
    };
    EXPECT_EQ(stored("Coin"), 100 + c.coins);
    EXPECT_EQ(stored("Score"), 500);
    EXPECT_EQ(stored("Stage"), c.stage);
    EXPECT_EQ(stored("Level"), c.level);
    EXPECT_EQ(stored("ActiveLevel1"), c.active);
    ASSERT_TRUE(SaveForEnd());  // the quit while the statistics show keeps the win's points
    EXPECT_EQ(stored("Score"), 500);

    StartNextLevel();  // dismissed: what follows starts, without a second advance
    EXPECT_EQ(TAdventure::Level, c.level);
    EXPECT_EQ(TFreePlay::ActiveLevel1, c.active);
    ASSERT_NE(CurrentLevel, nullptr);
    EXPECT_EQ(CurrentLevel->Name, c.mode == PLAY_FREEPLAY ? "8" : "A2");
  }
}

TEST_F(LevelTest, FreePlayOpensLevelsUpToFiftyThenReturnsToTheMenu) {
  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 0;
  TFreePlay::ActiveLevel1 = 49;
  TFreePlay::MaxLevel1 = 12;
  StartNextLevel();
  EXPECT_EQ(TFreePlay::ActiveLevel1, 50);
  EXPECT_EQ(TFreePlay::MaxLevel1, 50);
  ASSERT_NE(CurrentLevel, nullptr);
  EXPECT_EQ(CurrentLevel->Name, "50");
  EXPECT_EQ(CurrentLevel->File, "Data/Levels/Match3/50.lvl");
  EXPECT_EQ(GameState, STATE_MATCH3);
  EXPECT_EQ(SelectLevel, nullptr);

  StartNextLevel();
  EXPECT_EQ(TFreePlay::ActiveLevel1, 50);
  EXPECT_EQ(GameState, STATE_MENU);
  EXPECT_NE(SelectLevel, nullptr);  // the menu opens on the level selection
}

TEST_F(LevelTest, FreePlayLevelsFollowTheActiveGame) {
  struct {
    uint8_t game;
    const char* name;
    const char* file;
  } cases[] = {{0, "match3", "Data/Levels/Match3/3.lvl"},
               {1, "collapse", "Data/Levels/Collapse/3.lvl"},
               {2, "puzzle", "Data/Levels/Puzzle/3.lvl"},
               {3, "", ""}};
  TFreePlay::ActiveLevel1 = TFreePlay::ActiveLevel2 = TFreePlay::ActiveLevel3 = 3;
  for (auto c : cases) {
    TFreePlay::ActiveGame = c.game;
    const LevelRef level = TFreePlay::GetLevel();
    EXPECT_EQ(level->Game, c.name);
    EXPECT_EQ(level->File, c.file);
    EXPECT_EQ(level->MiniGame, "");
  }
  // opening the next level raises only the highest level of the active game
  TFreePlay::ActiveGame = 2;
  TFreePlay::MaxLevel1 = TFreePlay::MaxLevel3 = 9;
  EXPECT_EQ(TFreePlay::OpenNextLevel(), 1);
  EXPECT_EQ(TFreePlay::ActiveLevel3, 4);
  EXPECT_EQ(TFreePlay::MaxLevel3, 9);
  EXPECT_EQ(TFreePlay::ActiveLevel1, 3);
  TFreePlay::ActiveGame = 3;
  EXPECT_EQ(TFreePlay::OpenNextLevel(), 0);
}

TEST_F(LevelTest, FinishingTheAdventureStartsItAnew) {
  PlayerName = "Ann";
  appData.Write(ProfileFile, "");  // the player's profile exists
  Records.Name.fill("");
  Records.Score.fill(0);
  Score::Set(31000);
  Coin::Set(2500);
  TAdventure::Stage = 3;
  TAdventure::Level = 1;
  GameFinished = 1;
  BuildingBuilt.fill(1);
  ScenePending.fill(0);
  Comix = 0;

  FinishAdventure();
  EXPECT_EQ(Records.Name[0], "Ann");
  EXPECT_EQ(Records.Score[0], 31000);
  EXPECT_EQ(Coin::Get(), 100);
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(TAdventure::Stage, 1);
  EXPECT_EQ(TAdventure::Level, 1);
  EXPECT_EQ(GameFinished, 2);
  EXPECT_EQ(BuildingBuilt[7], 0);
  EXPECT_EQ(ScenePending[0], 0);  // the shop tutorial stays seen
  EXPECT_EQ(ScenePending[4], 1);
  EXPECT_EQ(Comix, 1);
  EXPECT_GT(std::filesystem::file_size(ProfileFile), 0u);  // saved
}

// The shipped catalogue names only level files that are in the archive.
TEST(ShippedAdventureTest, EveryLevelIsInTheArchive) {
  MyStream::Register();
  DataPak = OpenPak("Data.pak");
  ASSERT_EQ(TAdventure::LoadData("pak::Data/Levels/Adventure.xml"), 1);
  ASSERT_GT(TAdventure::GetMaxStage(), 0);
  for (int s = 1; s <= TAdventure::GetMaxStage(); s++) {
    ASSERT_GT(TAdventure::GetMaxLevel(s), 0) << s;
    for (int l = 1; l <= TAdventure::GetMaxLevel(s); l++) {
      const LevelRef level = TAdventure::GetLevel(s, l);
      EXPECT_EQ(DataPak->Contains(level->File), 1) << level->File;
      EXPECT_TRUE(level->Game == "match3" || level->Game == "collapse" || level->Game == "puzzle")
          << level->Game;
      EXPECT_FALSE(level->Name.empty());
    }
  }
}

}  // namespace

// What the board screens' tests share on the level frame: silent stand-in sounds, fixed-width
// score digits, nothing scored or earned, level files served from an archive in memory, and
// the player's mouse driven one frame at a time. `Board` names the screen's own calls: GAME
// (the level's game name), Load, Update and Free.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "adventure/ScoreCoin.h"
#include "boards/frame/TimeBar.h"
#include "data/PakFile.h"
#include "effects/BoardFX.h"
#include "frame/FrameFixture.h"
#include "support/MemoryPak.h"

template <class Board>
class BoardScreenTest : public FrameTest {
 protected:
  static constexpr int BAR_WIDTH = 300;  // the stand-in time bar's

  using Texts = std::initializer_list<std::pair<const std::string, std::string>>;

  // The first share of a board's SetUp: the frame's, then these sounds made silent and these
  // texts added.
  void SetUpScreen(std::initializer_list<audio::SoundRef*> sounds, Texts texts) {
    FrameTest::SetUp();
    seams::Messages().clear();
    for (audio::SoundRef* s : sounds) *s = std::make_shared<audio::SoundData>();
    ScoreFont = FixedFont(10);
    GameText.Map.insert(texts);
    Score::Set(0);
    Score::temp = 0;
    Coin::Set(0);
    RelaxMode = 0;
  }

  void TearDown() override {
    Board::Free();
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
    CurrentLevel->Game = Board::GAME;
    CurrentLevel->File = file;
  }

  // One frame as the screen loop runs it: the mouse latch, then the screen's logic.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; i++) {
      UpdateMouse();
      Board::Update();
    }
  }

  // A level won with 40 points in each mode of play (its `goal` met): the time bonus only
  // against the clock, coins only in the adventure, and a relaxed run's `bar` stays full.
  static void ExpectStatisticsFollowTheModeOfPlay(int& goal, const std::shared_ptr<TTimeBar>& bar) {
    struct Case {
      int relax;
      uint8_t mode;
      std::string bonus, score, caption3, value3;
      int coins;
    };
    // 101 frames take a pixel or two off a 300-pixel bar: 99 % left.
    const Case cases[] = {{0, PLAY_ADVENTURE, "990", "1030", "Coins", "$103", 103},
                          {1, PLAY_ADVENTURE, "0", "40", "Coins", "$4", 4},
                          {0, PLAY_FREEPLAY, "990", "1030", "Total score", "1030", 0}};
    for (const Case& c : cases) {
      RelaxMode = c.relax;
      PlayMode = c.mode;
      Score::Set(0);
      Coin::Set(0);
      TFreePlay::ActiveGame = 0;
      TFreePlay::ActiveLevel1 = TFreePlay::MaxLevel1 = 1;
      Board::Load();
      Score::Plus(40);
      goal = 0;
      Step(101);
      ASSERT_NE(LevelStatistic, nullptr);
      // The win is settled with its coins as they are shown: free play has opened the next level.
      EXPECT_EQ(TFreePlay::ActiveLevel1, c.mode == PLAY_FREEPLAY ? 2 : 1);
      const auto& items = LevelStatistic->item;
      EXPECT_EQ(items[1]->value, c.bonus);
      EXPECT_EQ(items[2]->value, c.score);
      EXPECT_EQ(items[3]->text, c.caption3);
      EXPECT_EQ(items[3]->value, c.value3);
      EXPECT_EQ(Coin::Get(), c.coins);
      if (c.relax) EXPECT_EQ(bar->Value, BAR_WIDTH);
    }
  }

  // The statistics of level 1 won with `made` points and a time bonus of `bonus`, and the
  // tenth of it in the purse.
  static void ExpectWonStatistics(int made, int bonus) {
    const auto& items = LevelStatistic->item;
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->value, "1");
    EXPECT_EQ(items[1]->value, std::to_string(bonus));
    EXPECT_EQ(items[2]->value, std::to_string(made + bonus));
    EXPECT_EQ(items[3]->value, "$" + std::to_string((made + bonus) / 10));
    EXPECT_EQ(Coin::Get(), (made + bonus) / 10);
  }

  // No level, then a level whose `file` the archive lacks: the program ends with the reason.
  static void ExpectMissingLevelEndsTheProgram(const std::string& file) {
    CurrentLevel = nullptr;
    try {
      Board::Load();
      ADD_FAILURE() << "no level was accepted";
    } catch (const seams::ProgramEnded& e) {
      EXPECT_EQ(e.status, 255);
      EXPECT_EQ(e.message, "Level = Null");
    }
    Play("9", file);
    try {
      Board::Load();
      ADD_FAILURE() << "a missing file was accepted";
    } catch (const seams::ProgramEnded& e) {
      EXPECT_EQ(e.message, file + " - Not Load");
    }
  }

  std::shared_ptr<TPakFile> pak;
};

// The tutorial's sequence and the level-start choice of tips, without a board on screen:
// timing of the Shaman and the tips, the OK button, which tips a level queues, and the
// pending flags kept with the profile.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>
#include <vector>

#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"
#include "side/BoardTips.h"
#include "side/CollapseTips.h"
#include "side/Match3Tips.h"
#include "side/PuzzleTips.h"
#include "support/Input.h"
#include "support/TempAppData.h"

namespace {

// A tip that opens wherever it is put, counting its starts.
class PlainTip : public TTip {
 public:
  int starts = 0;
  void Start() override {
    ++starts;
    Init2(nullptr, 100, 100, true, false);
    TTip::Start();
  }
};

class TipTutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    input::Reset();
    ResetFrameLoop();
    CurrentTutorial = nullptr;
    TipValue.fill(1);
    RelaxMode = 0;
  }
  void TearDown() override {
    CurrentTutorial = nullptr;
    CurrentLevel = nullptr;
    GameText.Map.clear();
  }

  // A click on the OK button of the tip on screen, seen by the tutorial's next update; the
  // frame after has no click.
  static void PressOk(const TTip& tip) {
    Mouse(tip.Button->x + 60, tip.Button->y + 20, true);
    CurrentTutorial->Update();
    Mouse(0, 0);
  }

  static void PlayLevel(uint8_t state, const std::string& file) {
    GameState = state;
    CurrentLevel = std::make_shared<TLevel>();
    CurrentLevel->File = file;
  }

  // The tips AddLevelTips queued, by class.
  static std::vector<const std::type_info*> Queued() {
    std::vector<const std::type_info*> kinds;
    if (CurrentTutorial)
      for (const TipRef& tip : CurrentTutorial->TipList) kinds.push_back(&typeid(*tip));
    return kinds;
  }
};

TEST_F(TipTutorialTest, ShamanComesAfterTheTimerStaysForEveryTipAndFadesOut) {
  auto first = std::make_shared<PlainTip>(), second = std::make_shared<PlainTip>();
  AddTutorialTip(first);
  AddTutorialTip(second);
  TGameTutorial& t = *CurrentTutorial;
  ASSERT_EQ(t.Timer, 150);

  for (int frame = 1; frame < 150; ++frame) t.Update();
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(first->starts, 0);
  t.Update();  // the 150th frame: the Shaman and the first tip come
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(t.ShamanState, 1);
  EXPECT_EQ(t.Tip, first);
  EXPECT_EQ(first->Active, 1);

  for (int frame = 0; frame < 30; ++frame) t.Update();
  EXPECT_FLOAT_EQ(t.SAlpha, 1.0f);
  PressOk(*first);
  EXPECT_EQ(first->State, 2);  // fading out
  while (!first->Complete) t.Update();
  t.Update();
  EXPECT_EQ(t.Tip, second);
  EXPECT_EQ(second->starts, 1);
  EXPECT_EQ(t.ShamanState, 0);  // she stays between tips

  PressOk(*second);
  int frames = 0;
  while (!t.Complete && frames < 100) t.Update(), ++frames;
  EXPECT_EQ(t.Complete, 1);
  EXPECT_LE(t.SAlpha, 0.0f);
  EXPECT_GT(frames, 16);  // she faded out over about 17 frames after the box
}

TEST_F(TipTutorialTest, OkPressedWhileTheBoxFadesInClosesItAtOnce) {
  AddTutorialTip(std::make_shared<PlainTip>());
  CurrentTutorial->Timer = 1;
  CurrentTutorial->Update();
  TipRef tip = CurrentTutorial->Tip;
  CurrentTutorial->Update();
  ASSERT_EQ(tip->State, 1);
  ASSERT_LT(tip->Alpha, 0.5f);
  PressOk(*tip);
  EXPECT_EQ(tip->State, 2);
  for (int frame = 0; frame < 5 && !tip->Complete; ++frame) CurrentTutorial->Update();
  EXPECT_EQ(tip->Complete, 1);
}

TEST_F(TipTutorialTest, ATipQueuedWhileTheShamanLeavesBringsHerBack) {
  auto first = std::make_shared<PlainTip>();
  AddTutorialTip(first);
  CurrentTutorial->Timer = 1;
  for (int frame = 0; frame < 30; ++frame) CurrentTutorial->Update();
  first->Close();
  for (int frame = 0; frame < 15; ++frame) CurrentTutorial->Update();
  ASSERT_EQ(CurrentTutorial->ShamanState, 2);
  ASSERT_EQ(CurrentTutorial->Complete, 0);
  auto late = std::make_shared<PlainTip>();
  CurrentTutorial->AddTip(late);
  CurrentTutorial->Update();
  EXPECT_EQ(CurrentTutorial->Tip, late);
  EXPECT_EQ(CurrentTutorial->ShamanState, 1);
  for (int frame = 0; frame < 60; ++frame) CurrentTutorial->Update();
  EXPECT_EQ(CurrentTutorial->Complete, 0);  // the late tip is still on screen
}

TEST_F(TipTutorialTest, LevelStartQueuesTheTipsOfItsGameAndLevelInTableOrder) {
  struct Case {
    uint8_t state;
    const char* file;
    int relax;
    std::vector<const std::type_info*> tips;
  };
  const Case cases[] = {
      {STATE_MATCH3,
       "Data/Levels/Match3/1.lvl",
       0,
       {&typeid(TipGameplay_Match3), &typeid(TipTile1_Match3)}},
      {STATE_MATCH3,
       "Data/Levels/Match3/2.lvl",
       0,
       {&typeid(TipHammer_Match3), &typeid(TipBox_Match3), &typeid(TipTimer_Match3)}},
      {STATE_MATCH3,
       "Data/Levels/Match3/2.lvl",
       1,
       {&typeid(TipHammer_Match3), &typeid(TipBox_Match3)}},
      {STATE_MATCH3,
       "Data/Levels/Match3/4.lvl",
       0,
       {&typeid(TipTile2_Match3), &typeid(TipBomb_Match3), &typeid(TipTimer_Match3)}},
      {STATE_COLLAPSE,
       "Data/Levels/Collapse/1.lvl",
       0,
       {&typeid(TipGameplay_Coll), &typeid(TipIce_Coll)}},
      {STATE_COLLAPSE,
       "Data/Levels/Collapse/17.lvl",
       0,
       {&typeid(TipTile2_Coll), &typeid(TipTimer_Match3)}},
      {STATE_PUZZLE, "Data/Levels/Puzzle/1.lvl", 0, {&typeid(TipGameplay_Puzzle)}},
      {STATE_PUZZLE,
       "Data\\Levels\\Puzzle\\2.lvl",
       0,
       {&typeid(TipBin_Puzzle), &typeid(TipBinButton_Puzzle), &typeid(TipPapirus_Puzzle)}},
      {STATE_PUZZLE, "Data/Levels/Puzzle/30.lvl", 1, {}},
      // Names are whole names: "11" is not "1".
      {STATE_MATCH3, "Data/Levels/Match3/11.lvl", 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file + std::string(c.relax ? " relaxed" : " timed"));
    RelaxMode = c.relax;
    PlayLevel(c.state, c.file);
    AddLevelTips();
    EXPECT_EQ(Queued(), c.tips);
  }
}

TEST_F(TipTutorialTest, LevelStartDropsARunningTutorialAndSkipsShownTips) {
  PlayLevel(STATE_MATCH3, "Data/Levels/Match3/2.lvl");
  AddTutorialTip(std::make_shared<PlainTip>());
  TipValue[4] = 0;  // the hammer was explained
  AddLevelTips();
  EXPECT_EQ(Queued(),
            (std::vector<const std::type_info*>{&typeid(TipBox_Match3), &typeid(TipTimer_Match3)}));
  TipValue[6] = TipValue[3] = 0;
  AddLevelTips();
  EXPECT_EQ(CurrentTutorial, nullptr);
}

// A tip clears its flag when it opens; the flag is kept with the player's profile.
TEST_F(TipTutorialTest, ATipShowsOncePerProfileAcrossARestartAndAgainForANewPlayer) {
  TempAppData appdata;
  GameText.Map["TIP_PUZZLE_PAPIRUS"] = "Keep the conveyor clear";
  MakePlayer("Ann", 0);
  PlayLevel(STATE_PUZZLE, "Data/Levels/Puzzle/3.lvl");
  AddLevelTips();
  ASSERT_EQ(Queued(), std::vector<const std::type_info*>{&typeid(TipPapirus_Puzzle)});
  CurrentTutorial->Timer = 1;
  CurrentTutorial->Update();
  ASSERT_EQ(CurrentTutorial->Tip->Active, 1);
  EXPECT_EQ(TipValue[23], 0);
  ASSERT_TRUE(SaveProfile());

  ResetProfile();  // the program starts again and reads the player back
  LoadProfile();
  EXPECT_EQ(TipValue[23], 0);
  EXPECT_EQ(TipValue[22], 1);
  AddLevelTips();
  EXPECT_EQ(CurrentTutorial, nullptr);

  MakePlayer("Bob", 0);
  AddLevelTips();
  EXPECT_EQ(Queued(), std::vector<const std::type_info*>{&typeid(TipPapirus_Puzzle)});
}

TEST_F(TipTutorialTest, LevelBaseNameDropsFolderAndExtension) {
  EXPECT_EQ(LevelBaseName("Data/Levels/Match3/16.lvl"), "16");
  EXPECT_EQ(LevelBaseName("Data\\Levels\\Puzzle\\7.lvl"), "7");
  EXPECT_EQ(LevelBaseName("1"), "1");
  EXPECT_EQ(LevelBaseName("Data/Levels.v2/5"), "5");
}

}  // namespace

/*
 * Drives the collapse screen frame by frame through its public calls and checks the globals it
 * leaves behind. A test loads a level, steps frames or clicks cells, then reads the goal, score,
 * timers, texts and sound counts. The fixture has already mounted two levels and a time bar, so a
 * test can change these between loading and stepping. Counters such as CollIdleTimer run on while
 * the board settles, so exact frame checks subtract what has already been counted.
 */
#include <functional>

#include "CollapseScreenFixture.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/collapse/CollapseGlow.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/TimeIsUp.h"
#include "effects/Text.h"
#include "side/Shake.h"

TEST_F(CollapseScreenTest, ClicksWinTheLevelAndShowTheStatistics) {
  CollLoadLevel();
  // The small level has 18 target floors, three rows of six; the remaining three points of the
  // goal belong to the blocks at (2, 2) and (4, 2).
  ASSERT_EQ(CollGoal, 18 + 1 + 2);
  EXPECT_EQ(TText::TextList.size(), 1u);  // "LEVEL 1", waiting 50 frames
  EXPECT_EQ(Played(StartLevelSound), 1);
  // Both loops are bounded so that a board that never settles fails the test instead of hanging
  // it. The goal is tested again inside because the last hit can land while pieces are still
  // falling or flying.
  for (int turn = 0; turn < 300 && CollGoal > 0; turn++) {
    for (int wait = 0; wait < 1000 && CollGoal > 0 && !BoardStill(); wait++) Step();
    int x = 0, y = 0;
    if (CollGoal == 0) break;
    if (!CollBotChoice(x, y)) {  // no group: a colour goes after a while
      Step(50);
      continue;
    }
    const int before = Score::value;
    ClickCell(x, y);
    EXPECT_GT(Score::value, before) << "turn " << turn;
    Step(5);
  }
  ASSERT_EQ(CollGoal, 0);
  EXPECT_EQ(CollBlock[2][2], BLOCK_NONE);
  EXPECT_EQ(CollBlock[4][2], BLOCK_NONE);

  // Clicks are off at once; the statistics come in the 101st frame.
  const int made = Score::value;
  ClickCell(0, 4);
  EXPECT_EQ(Score::value, made);
  // The timer has been running since the goal reached zero, including the frame ClickCell stepped.
  // Taking it off lands on the 100th frame whatever came before: with 6 counted, 94 are stepped.
  Step(100 - CollCompleteTimer);
  EXPECT_EQ(LevelStatistic, nullptr);
  Step();
  ASSERT_NE(LevelStatistic, nullptr);
  // Each whole percent left on the bar is worth ten points, so 80 % gives 800.
  const int bonus = CollTimeBar->GetProcent() * 10;
  EXPECT_GT(bonus, 0);
  ExpectWonStatistics(made, bonus);
}

TEST_F(CollapseScreenTest, StatisticsLinesFollowTheModeOfPlay) {
  ExpectStatisticsFollowTheModeOfPlay(CollGoal, CollTimeBar);
}

TEST_F(CollapseScreenTest, NoMoreMovesShowsWithin301FramesAndOneColourVanishes) {
  CollLoadLevel();
  Step(60);  // the board settles
  // The stripes use colours 1 and 2 alone, so no two neighbouring gems match and there is no group
  // to click.
  FillWithoutMoves();
  const int goal = CollGoal;
  // The 60 settling frames may already have moved the idle timer. Stepping just the remainder
  // stops at 300, where nothing may happen yet; the next frame must start the reshuffle.
  Step(300 - CollIdleTimer);
  EXPECT_EQ(CollReshuffle, 0);
  Step();
  EXPECT_EQ(CollReshuffle, 1);
  ASSERT_NE(CollNoMovesText, nullptr);
  EXPECT_EQ(Played(TimeIsUpSound), 1);
  for (int frame = 0; frame < 1000 && CollReshuffle == 1; frame++) Step();
  ASSERT_EQ(CollReshuffle, 0);
  EXPECT_EQ(CollNoMovesText, nullptr);
  // The lowest gem of the leftmost column, (0, 4), has colour 1: gone without score or hits.
  for (int x = 0; x < COLL_SIZE; x++)
    for (int y = 0; y < COLL_SIZE; y++) EXPECT_NE(CollGem[x][y], 1) << x << ", " << y;
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(CollGoal, goal);
}

TEST_F(CollapseScreenTest, ABoardWithoutGemsKeepsRunningUntilTheTimeIsUp) {
  CollLoadLevel();
  for (int x = 0; x < COLL_SIZE; x++)
    for (int y = 0; y < COLL_SIZE; y++)
      if (CollTile[x][y] != 0) CollBlock[x][y] = BLOCK_ICE;  // nothing ever falls again
  // Negative entries are kept as they are; just the positive ones, the gems, are emptied to 0.
  for (auto& column : CollGem)
    for (int& gem : column) gem = gem > 0 ? 0 : gem;
  CollTimeBar->Value = 10;  // 667 frames
  // Outlasts the 667 frames left on the clock, so the time must run out even though there is no
  // gem left to remove.
  Step(700);
  EXPECT_GE(Played(TimeIsUpSound), 2) << "no more moves, then time is up";
  EXPECT_NE(TimeIsUp, nullptr);
}

TEST_F(CollapseScreenTest, TimeRunningOutAfterTheLastHitStillWins) {
  CollLoadLevel();
  // If 10 units last 667 frames, half a unit lasts about 34, well short of the 101 frames the
  // statistics need. The bar would therefore run out first, and the win must still hold.
  CollTimeBar->Value = 0.5f;
  CollGoal = 0;
  Step(101);
  EXPECT_EQ(TimeIsUp, nullptr);
  EXPECT_NE(LevelStatistic, nullptr);
}

TEST_F(CollapseScreenTest, OverlaysFreezeTheBoardAndTheClock) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  const Case cases[] = {{"pause table", [] { input::OnKey(input::KEY_ESCAPE, true); }},
                        {"time is up", [] { StartTimeIsUp(""); }},
                        {"quit table", [] { QuitShown = 1; }}};
  // Escape opens the pause table through the pause button's update, so the button has to exist
  // before the first case.
  CreatePauseButton();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CollLoadLevel();
    Step(60);
    c.open();
    Step();
    input::OnKey(input::KEY_ESCAPE, false);
    // Read after the frame that followed opening, so what that frame itself changed does not count
    // against the freeze.
    const float clock = CollTimeBar->Value;
    const int idle = CollIdleTimer, score = Score::value;
    // ClickCell steps a frame per click, so this covers five frames of the clock as well as five
    // clicks on floor cells.
    for (int i = 0; i < 5; i++) ClickCell(i, 3);
    EXPECT_EQ(CollTimeBar->Value, clock);
    EXPECT_EQ(CollIdleTimer, idle);
    EXPECT_EQ(Score::value, score);
    // QuitShown is a global and would otherwise stay set for whatever runs next.
    QuitShown = 0;
  }
}

TEST_F(CollapseScreenTest, NextCollapseLevelRestartsTheBoardInPlace) {
  PlayMode = PLAY_FREEPLAY;
  CurrentLevel = TFreePlay::GetLevel();
  CollLoadLevel();
  ASSERT_EQ(CollBoardX, 250);
  // A leftover rocket, so that the empty list below proves the restart cleared it.
  TRoket::Create(0, 0, 1);
  ShowStatistic(4);
  // Set by hand to skip the title, the clicks and the fade; the next frame then treats the
  // statistics as finished.
  LevelStatistic->Complete = 1;
  Step();
  EXPECT_EQ(GameState, STATE_COLLAPSE);
  EXPECT_EQ(CurrentLevel->Name, "2");
  EXPECT_EQ(CollBoardX, 300);  // the second level's board
  // The second level has plain floor and no blocks, so there is nothing to hit.
  EXPECT_EQ(CollGoal, 0);
  EXPECT_TRUE(TRoket::List.empty()) << "what flew in the last level is gone";
  EXPECT_EQ(LevelStatistic, nullptr);
  EXPECT_EQ(Played(StartLevelSound), 2);
  EXPECT_EQ(TFreePlay::MaxLevel2, 2);
}

TEST_F(CollapseScreenTest, UnusableLevelFileGoesBackToTheMenuWithTheReason) {
  const std::vector<uint8_t> good = CompileCollapseLevel(kCollSmallLevel);
  std::vector<uint8_t> badItem = good;
  badItem[8 + 12 * 1 + 8] = 9;  // cell (0, 1): item 9
  std::vector<uint8_t> noColours(good.begin(), good.begin() + COLL_LEVEL_HEADER);
  noColours[COLL_LEVEL_HEADER - 4] = 0;
  // Four kinds of damage: cut off after 100 bytes, a header alone with one byte zeroed, an unknown
  // item, and two bytes missing at the end.
  const std::vector<std::vector<uint8_t>> files = {
      std::vector<uint8_t>(good.begin(), good.begin() + 100), noColours, badItem,
      std::vector<uint8_t>(good.begin(), good.end() - 2)};
  for (const auto& bytes : files) {
    // The previous pass left NextState at the menu, and its message in the list; both are reset so
    // that the checks see this file's result.
    GameState = NextState = STATE_COLLAPSE;
    seams::Messages().clear();
    Mount({{"Data/Levels/Collapse/1.lvl", bytes}});
    CollLoadLevel();
    EXPECT_EQ(NextState, STATE_MENU);
    ASSERT_EQ(seams::Messages().size(), 1u);
    // rfind with position 0 can match at the start alone, so this tests that the message begins
    // with the path.
    EXPECT_EQ(seams::Messages()[0].rfind("Data/Levels/Collapse/1.lvl - ", 0), 0u)
        << seams::Messages()[0];
    Step(3);  // the frame that remains runs on an empty board
    CollDraw();
  }
}

TEST_F(CollapseScreenTest, MissingLevelEndsTheProgram) {
  ExpectMissingLevelEndsTheProgram("Data/Levels/Collapse/9.lvl");
}

TEST_F(CollapseScreenTest, BlastsShakeTheScreen) {
  CollLoadLevel();
  // Cleared first, so a counter above zero can come from this blast alone.
  ScreenShake = TShake{};
  CollItem[1][3] = ITEM_BOMB;
  CollActivateItem(1, 3);
  EXPECT_GT(ScreenShake.counter, 0);
  EXPECT_EQ(Played(BombSound), 1);
}

TEST_F(CollapseScreenTest, GoalGlowsFollowTheirOwnNumbering) {
  CollLoadLevel();
  EXPECT_EQ(TGlow_Coll::GLOW_ICE, 0);
  EXPECT_EQ(TGlow_Coll::GLOW_TILE, 1);
  EXPECT_EQ(TGlow_Coll::Possible(2, 2, TGlow_Coll::GLOW_ICE), 1);
  EXPECT_EQ(TGlow_Coll::Possible(4, 2, TGlow_Coll::GLOW_ICE), 0) << "boards do not glow";
  EXPECT_EQ(TGlow_Coll::Possible(2, 2, TGlow_Coll::GLOW_TILE), 0) << "under ice";
  EXPECT_EQ(TGlow_Coll::Possible(0, 0, TGlow_Coll::GLOW_TILE), 1);
  EXPECT_EQ(TGlow_Coll::Possible(0, 3, TGlow_Coll::GLOW_TILE), 0);
  TShineFX::Clear();
  // Column 2 holds the level's one ice block, so the x of the single shine shows that it was put
  // there. The list is emptied beforehand to keep other shines out of the count.
  TGlow_Coll::Glow2();
  ASSERT_EQ(TShineFX::ShineList.size(), 1u);
  EXPECT_EQ(TShineFX::ShineList.front()->x, CollCellCentreX(2));
}

TEST_F(CollapseScreenTest, DrawingAFrameLeavesTheDrawingStateClean) {
  CollLoadLevel();
  Step(60);
  MoveTo(0, 3);
  Step(3);
  TRoket::Create(1, 1, 0);
  TLight::Create(2, 2);
  // Alpha, blend and rotation persist between draw calls, so a value left behind would spoil
  // whatever is drawn next. The hovered cell, the rocket and the light bring more of the drawing
  // code into play.
  CollDraw();
  EXPECT_EQ(gfx::GetAlpha(), 1.0f);
  EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
  EXPECT_EQ(gfx::GetRotation(), 0.0f);
}

/*
 * Plays the match3 board through mouse and key events and frame steps, then checks the globals
 * that hold its state. The playing tests step until the board is still, then act on the move
 * Match3FindMove reports. The board, score and time bar are shared globals, so a value to compare
 * against is read before the frame that changes it. Other tests set timers, cells or level bytes
 * by hand to reach a rare state without playing up to it.
 */
#include <functional>

#include "Match3ScreenFixture.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/TimeIsUp.h"
#include "effects/Text.h"
#include "side/Shake.h"

namespace {

// The cell a found move lands on.
void Neighbour(int x, int y, int dir, int& nx, int& ny) {
  nx = x + (dir == DIR_RIGHT) - (dir == DIR_LEFT);
  ny = y + (dir == DIR_DOWN) - (dir == DIR_UP);
}

// A cell whose target floor still waits for a hit, with something on it to strike.
bool TargetLeft(int& x, int& y) {
  // The caller's x and y are the loop counters, so returning from inside the loops leaves them on
  // the cell found, the topmost one in the leftmost column that has any.
  for (x = 0; x < MATCH3_SIZE; x++)
    for (y = 0; y < MATCH3_SIZE; y++)
      if (Match3Tile[x][y] > 1 && Match3Kind[x][y] != CELL_EMPTY) return true;
  return false;
}

// Colours with no move anywhere: rows repeat every four cells, columns alternate two colours.
void FillWithoutMoves() {
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) {
      if (!Match3Playable(x, y)) continue;
      Match3Kind[x][y] = CELL_GEM;
      // The first row reads 1 2 3 4 1 2 and the second 3 4 1 2 3 4. The cell between the two 1s at
      // (0, 0) and (0, 2) has a 4 to its right, so no single swap lines up three. Only kind and
      // colour are written; the target floor stays as loaded.
      Match3Value[x][y] = static_cast<float>(1 + (x + 2 * y) % 4);
    }
}

}  // namespace

TEST_F(Match3ScreenTest, MovesMadeWithTheMouseWinTheLevelAndShowTheStatistics) {
  Match3LoadLevel();
  ASSERT_EQ(Match3Goal, 30);
  EXPECT_EQ(TText::TextList.size(), 1u);  // "LEVEL 1"
  EXPECT_EQ(Played(StartLevelSound), 1);

  bool dragged = false;
  int strikes = 0;
  for (int turn = 0; turn < 200 && Match3Goal > 0; turn++) {
    // A board without moves loses a colour after a while, and play goes on.
    int x = 0, y = 0, dir = 0, nx = 0, ny = 0;
    // Match3FindMove is asked only once the board is still, as the cells change while gems fall or
    // swap. The limit of 3000 frames turns a board that never settles into a failure at the
    // assertion below.
    for (int wait = 0;
         wait < 3000 && Match3Goal > 0 && !(BoardStill() && Match3FindMove(x, y, dir)); wait++)
      Step();
    if (Match3Goal == 0) break;
    ASSERT_TRUE(BoardStill() && Match3FindMove(x, y, dir));
    if (Match3Bonus->Procent >= 100 && TargetLeft(x, y)) {  // take the hammer, strike a target
      input::OnMouseMove(740, 560);
      Button(1, true);
      Step();
      Button(1, false);
      ASSERT_EQ(Match3Bonus->Active, 1);
      ClickCell(x, y);
      EXPECT_EQ(Match3Bonus->Kick, 1);
      strikes++;
      Step(30);
      continue;
    }
    Neighbour(x, y, dir, nx, ny);
    if (dragged) {  // a click on each cell
      ClickCell(x, y);
      EXPECT_EQ(Match3SelectX, x);
      ClickCell(nx, ny);
    } else {  // hold the button and drag onto the neighbour
      MoveTo(x, y);
      Button(1, true);
      Step();
      EXPECT_EQ(Match3SelectX, x);
      EXPECT_EQ(Match3SelectY, y);
      MoveTo(nx, ny);
      Step();
      Button(1, false);
    }
    EXPECT_EQ(Match3Swapping, 1) << "turn " << turn;
    dragged = !dragged;
    Step(20);
  }
  ASSERT_EQ(Match3Goal, 0);

  // Input is off at once; the statistics come in the 101st frame.
  Step(100 - Match3CompleteTimer);
  // With a timer of, say, 12 after the winning turn, the step above ran 88 frames and brought it
  // to 100, one short of the statistics.
  EXPECT_EQ(LevelStatistic, nullptr);
  // The next frame pays the time bonus, so the score earned by play is taken here. The bonus is
  // ten points for each percent on the time bar, 73 percent giving 730.
  const int made = Score::value;
  Step();
  ASSERT_NE(LevelStatistic, nullptr);
  const int bonus = Match3TimeBar->GetProcent() * 10;
  EXPECT_GT(bonus, 0);
  EXPECT_GT(strikes, 0);
  ExpectWonStatistics(made, bonus);
  EXPECT_EQ(Score::value, made + bonus);
}

TEST_F(Match3ScreenTest, ATapReleasedWithinOneFrameSelectsAndSwapsLikeAPress) {
  Match3LoadLevel();
  int x = 0, y = 0, dir = 0, nx = 0, ny = 0;
  for (int wait = 0; wait < 3000 && !(BoardStill() && Match3FindMove(x, y, dir)); wait++) Step();
  ASSERT_TRUE(Match3FindMove(x, y, dir));
  Neighbour(x, y, dir, nx, ny);
  // Press and release both arrive before the one Step, unlike ClickCell, which gives each its own
  // frame. Looking only at whether the button is down would miss such a tap.
  auto tap = [](int cx, int cy) {
    MoveTo(cx, cy);
    Button(1, true);
    Button(1, false);
    Step();
  };
  tap(x, y);
  EXPECT_EQ(Match3SelectX, x);
  EXPECT_EQ(Match3SelectY, y);
  tap(nx, ny);
  EXPECT_EQ(Match3Swapping, 1);
}

TEST_F(Match3ScreenTest, StatisticsLinesFollowTheModeOfPlay) {
  ExpectStatisticsFollowTheModeOfPlay(Match3Goal, Match3TimeBar);
}

TEST_F(Match3ScreenTest, IdleHintPointsAtAMoveAfter1001Frames) {
  Match3LoadLevel();
  int x = 0, y = 0, dir = 0;
  ASSERT_TRUE(Match3FindMove(x, y, dir));
  Step(1000);
  EXPECT_FALSE(Match3Hint->Activ);
  Step();
  ASSERT_TRUE(Match3Hint->Activ);
  EXPECT_EQ(Match3IdleTimer, 0);
  int nx = 0, ny = 0;
  // For a move right from column 2 on a board at 200 the centres are 325 and 375, so the arrow
  // belongs at 350.
  Neighbour(x, y, dir, nx, ny);
  // The arrow sits on the edge between the two cells.
  EXPECT_EQ(Match3Hint->x, (CentreX(x) + CentreX(nx)) / 2);
  EXPECT_EQ(Match3Hint->y, (CentreY(y) + CentreY(ny)) / 2);
}

TEST_F(Match3ScreenTest, NoMoreMovesClearsOneColourWithoutScoreOrCharge) {
  Match3LoadLevel();
  FillWithoutMoves();
  int x = 0, y = 0, dir = 0;
  ASSERT_FALSE(Match3FindMove(x, y, dir));
  const int goal = Match3Goal;
  // Skips the wait: the next frame counts as the 1001st idle one, which looks for a move and finds
  // none.
  Match3IdleTimer = 1000;
  Step();
  EXPECT_EQ(Match3Reshuffle, 1);
  ASSERT_NE(Match3NoMovesText, nullptr);
  EXPECT_EQ(Played(TimeIsUpSound), 1);

  // The lowest gem of the leftmost column, (0, 4), has colour 1.
  int colourOne = 0;
  // The filled pattern holds eight of them: two in each of rows 0, 2 and 4, one in each of rows 1
  // and 3. The goal therefore drops from 30 to 22.
  for (int cx = 0; cx < MATCH3_SIZE; cx++)
    for (int cy = 0; cy < MATCH3_SIZE; cy++)
      colourOne += Match3Kind[cx][cy] == CELL_GEM && Match3Value[cx][cy] == 1;
  for (int frame = 0; frame < 1000 && Match3Reshuffle == 1; frame++) Step();
  ASSERT_EQ(Match3Reshuffle, 0);
  EXPECT_EQ(Match3NoMovesText, nullptr);
  // No frame may run between the end of the reshuffle and this look, since new gems can bring
  // colour 1 back.
  for (int cx = 0; cx < MATCH3_SIZE; cx++)
    for (int cy = 0; cy < MATCH3_SIZE; cy++)
      EXPECT_FALSE(Match3Kind[cx][cy] == CELL_GEM && Match3Value[cx][cy] == 1) << cx << cy;
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(Match3Bonus->Procent, 0.0f);
  EXPECT_EQ(Match3Goal, goal - colourOne);  // their target floors were hit
}

TEST_F(Match3ScreenTest, OverlaysFreezeTheBoardAndTheClock) {
  struct Case {
    const char* name;
    std::function<void()> open;
    bool hammerBack;
  };
  // Escape opens the pause table during a board frame, which hands the hammer back at once.
  const Case cases[] = {{"pause table", [] { input::OnKey(input::KEY_ESCAPE, true); }, true},
                        {"time is up", [] { StartTimeIsUp(""); }, false},
                        {"quit table", [] { QuitShown = 1; }, true}};
  CreatePauseButton();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match3LoadLevel();
    Match3Bonus->Active = 1;
    c.open();
    Step();
    input::OnKey(input::KEY_ESCAPE, false);
    // Read after the opening frame, because in the Escape case that frame still belongs to the
    // board.
    const float clock = Match3TimeBar->Value;
    const int frame = Match3Frame;
    MoveTo(2, 2);
    Button(1, true);
    Step(10);
    Button(1, false);
    EXPECT_EQ(Match3TimeBar->Value, clock);
    EXPECT_EQ(Match3Frame, frame);
    EXPECT_EQ(Match3SelectX, -1);
    EXPECT_EQ(Match3Bonus->Active, c.hammerBack ? 0 : 1);
    if (c.hammerBack) EXPECT_EQ(Match3Bonus->Procent, 100.0f);
    QuitShown = 0;
  }
}

TEST_F(Match3ScreenTest, NextMatch3LevelRestartsTheBoardInPlace) {
  PlayMode = PLAY_FREEPLAY;
  CurrentLevel = TFreePlay::GetLevel();
  Match3LoadLevel();
  ASSERT_EQ(Match3BoardX, 200);
  ShowStatistic(4);
  // Setting Complete by hand ends the statistics in the next frame, so the level need not be won
  // first.
  LevelStatistic->Complete = 1;
  Step();
  EXPECT_EQ(GameState, STATE_MATCH3);
  EXPECT_EQ(CurrentLevel->Name, "2");
  EXPECT_EQ(Match3BoardX, 250);  // the second level's board
  EXPECT_EQ(LevelStatistic, nullptr);
  EXPECT_EQ(TText::TextList.size(), 1u);  // "LEVEL 2"
  EXPECT_EQ(Played(StartLevelSound), 2);
  EXPECT_EQ(TFreePlay::MaxLevel1, 2);
}

TEST_F(Match3ScreenTest, ANextLevelOfNoKnownGameIsPassedOverAndTheBoardLeft) {
  auto stage = std::make_shared<TStage>();
  stage->AddLevel(CurrentLevel);
  auto odd = std::make_shared<TLevel>();
  odd->Name = "2";
  odd->Game = "quiz";
  odd->File = "Data/Levels/Quiz/2.lvl";
  stage->AddLevel(odd);
  TAdventure::Stages = {stage};
  TAdventure::Stage = TAdventure::Level = 1;
  Match3LoadLevel();
  ShowStatistic(4);
  LevelStatistic->Complete = 1;
  Step();
  // The odd level was the stage's last: the stage is over, and the won board is not kept
  // running (where it would complete and pay again).
  EXPECT_EQ(GameState, STATE_MAP);
  EXPECT_EQ(TAdventure::Stage, 2);
  EXPECT_EQ(TAdventure::Level, 1);
  EXPECT_EQ(StageCompleted, 1);
  EXPECT_EQ(Played(StartLevelSound), 1);
  // The stage list is static and would carry over into later tests.
  TAdventure::Stages.clear();
}

TEST_F(Match3ScreenTest, UnusableLevelFileGoesBackToTheMenuWithTheReason) {
  const std::vector<uint8_t> good = CompileMatch3Level(kSmallLevel);
  std::vector<uint8_t> oneColour(good.begin(), good.begin() + MATCH3_LEVEL_HEADER);
  for (uint8_t b : {1, 0, 0, 0, 3, 0, 0, 0}) oneColour.push_back(b);  // one colour: 3
  std::vector<uint8_t> badKind = good;
  // This is byte 32, inside the second 16-byte cell record. Record 1 being cell (0, 1) shows that
  // cells are stored column by column.
  badKind[8 + 16 * 1 + 8] = 9;  // cell (0, 1): kind 9
  const std::vector<std::vector<uint8_t>> files = {
      std::vector<uint8_t>(good.begin(), good.begin() + 100), oneColour, badKind};
  for (const auto& bytes : files) {
    GameState = NextState = STATE_MATCH3;
    seams::Messages().clear();
    Mount({{"Data/Levels/Match3/1.lvl", bytes}});
    Match3LoadLevel();
    EXPECT_EQ(GameState, STATE_MENU);
    ASSERT_EQ(seams::Messages().size(), 1u);
    EXPECT_EQ(seams::Messages()[0].rfind("Data/Levels/Match3/1.lvl - ", 0), 0u)
        << seams::Messages()[0];
  }
}

TEST_F(Match3ScreenTest, MissingLevelEndsTheProgram) {
  ExpectMissingLevelEndsTheProgram("Data/Levels/Match3/9.lvl");
}

TEST_F(Match3ScreenTest, LightningBeamHitsItsColumn42FramesLaterWithAShake) {
  Match3LoadLevel();
  ScreenShake = TShake{};
  Match3Kind[2][4] = CELL_LIGHTNING;
  Match3HitCell(2, 4);
  EXPECT_EQ(Played(LightningSound), 1);
  ASSERT_EQ(TFlash_Match3::List.size(), 1u);
  EXPECT_EQ(TFlash_Match3::List.front()->x, 200 + 2 * 50 + 25);
  EXPECT_EQ(TFlash_Match3::List.front()->y, 300);  // whatever the board's height
  // Match3UpdateBoard is called directly, so just board frames are counted: the column still
  // stands after the 41st and is gone in the 42nd.
  for (int frame = 1; frame <= 41; frame++) Match3UpdateBoard();
  EXPECT_EQ(Match3Kind[2][0], CELL_GEM);
  EXPECT_EQ(ScreenShake.counter, 0);
  Match3UpdateBoard();
  for (int y = 0; y < 5; y++) EXPECT_EQ(Match3Kind[2][y], CELL_EMPTY) << y;
  EXPECT_GT(ScreenShake.counter, 0);
  EXPECT_FLOAT_EQ(Match3Bonus->Procent, 5 * 1.8f);  // one charge per struck cell
}

TEST_F(Match3ScreenTest, DrawingAFrameLeavesTheDrawingStateClean) {
  Match3LoadLevel();
  // Selection, hint and hammer are all switched on so that a frame has them to draw. Alpha, blend
  // mode and rotation are shared, and one left changed would distort whatever is drawn next.
  Match3SelectX = Match3SelectY = 1;
  Match3Hint->Show(1, 1, DIR_DOWN);
  Match3Bonus->Active = 1;
  Step();
  Match3Draw();
  EXPECT_EQ(gfx::GetAlpha(), 1.0f);
  EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
  EXPECT_EQ(gfx::GetRotation(), 0.0f);
}

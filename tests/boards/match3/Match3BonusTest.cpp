/*
 * Exercises the match3 hammer bonus and the move hint on a level loaded through the screen
 * fixture. Energy fills Match3Bonus->Procent; a click on the full bar puts the hammer in hand
 * (Active), a click on a cell starts the swing (Kick), and a right click sends it back through
 * Put. Several tests call Update directly after a latched click, so frames of the hammer can be
 * counted without stepping the whole screen.
 */
#include <SDL.h>

#include <functional>

#include "Match3ScreenFixture.h"
#include "boards/frame/PauseTable.h"

namespace {

// Latches one click of a button in the frame that follows.
void LatchClick(int button) {
  // Press and release both arrive before UpdateMouse, so the click belongs to that one frame.
  // Tests that go on updating call UpdateMouse once more to let go of it.
  input::OnMouseButton(button, true);
  input::OnMouseButton(button, false);
  UpdateMouse();
}

// The system mouse pointer as the video driver keeps it.
bool PointerShown() {
  // SDL_QUERY reads the state without changing it, so the check itself cannot show or hide the
  // pointer.
  return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
}

}  // namespace

TEST_F(Match3ScreenTest, HammerBarFillsAfter56LinesAndThenWaits) {
  Match3LoadLevel();
  // Each call adds 1.8 per cent: 55 lines give 99, and the 56th would give 100.8 but stops at 100.
  for (int line = 1; line <= 55; line++) Match3Bonus->AddEnergy();
  EXPECT_LT(Match3Bonus->Procent, 100.0f);
  EXPECT_EQ(Played(Bonus_ActiveSound), 0);
  Match3Bonus->AddEnergy();
  EXPECT_EQ(Match3Bonus->Procent, 100.0f);
  EXPECT_EQ(Played(Bonus_ActiveSound), 1);
  Match3Bonus->AddEnergy();
  EXPECT_EQ(Played(Bonus_ActiveSound), 1);

  // While the hammer is in hand nothing charges.
  Match3Bonus->Procent = 0;
  Match3Bonus->Active = 1;
  Match3Bonus->AddEnergy();
  EXPECT_EQ(Match3Bonus->Procent, 0.0f);
}

TEST_F(Match3ScreenTest, FullBarLendsTheHammerAndARightClickSendsItBack) {
  Match3LoadLevel();
  Match3Bonus->Procent = 100;
  // A selection with no swap under way is dropped when the hammer is taken. A sliding swap keeps
  // its cells, as the last test shows.
  Match3SelectX = Match3SelectY = 1;
  input::OnMouseMove(740, 560);  // over the bar
  LatchClick(1);
  Match3Bonus->Update();
  ASSERT_EQ(Match3Bonus->Active, 1);
  EXPECT_EQ(Match3Bonus->Procent, 0.0f);
  EXPECT_EQ(Match3SelectX, -1);

  input::OnMouseMove(CentreX(1), CentreY(1));
  LatchClick(2);
  Match3Bonus->Update();
  EXPECT_EQ(Match3Bonus->Active, 0);
  ASSERT_NE(Match3Bonus->Put, nullptr);
  // From (275, 175) to (720, 525) at 18 pixels a frame: 566 pixels, 32 steps.
  int frames = 1;
  UpdateMouse();
  // The count starts at 1 for the update that took the right click, so 32 flight updates end at
  // 33. The bar stays empty during the flight and is full again only on arrival.
  while (Match3Bonus->Put && frames < 100) {
    EXPECT_EQ(Match3Bonus->Procent, 0.0f);
    Match3Bonus->Update();
    frames++;
  }
  EXPECT_EQ(frames, 33);
  EXPECT_EQ(Match3Bonus->Procent, 100.0f);
}

TEST_F(Match3ScreenTest, HammerStrikesAnyNonEmptyCellAtTheEndOfItsSwing) {
  struct Case {
    const char* name;
    int kind, value;
    int kindAfter, valueAfter;
  };
  // The last column matters only where something remains in the cell, so the 1 in the gem row is
  // not compared.
  const Case cases[] = {{"box loses strength", CELL_BOX, 2, CELL_BOX, 1},
                        {"gem is removed", CELL_GEM, 1, CELL_EMPTY, 1},
                        {"ice thaws", CELL_ICE, 3, CELL_GEM, 3},
                        {"bomb goes off", CELL_BOMB, 0, CELL_EMPTY, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match3LoadLevel();
    Match3Kind[3][2] = c.kind;
    Match3Value[3][2] = static_cast<float>(c.value);
    Match3HoverX = 3, Match3HoverY = 2;
    Match3Bonus->Active = 1;
    LatchClick(1);
    Match3Bonus->Update();
    ASSERT_EQ(Match3Bonus->Kick, 1);
    EXPECT_EQ(Match3Bonus->Active, 0);
    UpdateMouse();
    // The update that took the click was frame 1, so this loop ends on frame 25.
    for (int frame = 2; frame <= 25; frame++) Match3Bonus->Update();
    EXPECT_EQ(Match3Kind[3][2], c.kind);  // still swinging
    Match3Bonus->Update();                // the 26th frame: the blow
    EXPECT_EQ(Match3Bonus->Kick, 0);
    EXPECT_EQ(Match3Kind[3][2], c.kindAfter);
    if (c.kindAfter != CELL_EMPTY) EXPECT_EQ(Match3Value[3][2], c.valueAfter);
    // Each hit charges 1.8. The bomb earns five of them, one for the blow and one for each of its
    // four sides, which makes 9. Loading the level empties the bar, so the cases do not add up.
    EXPECT_FLOAT_EQ(Match3Bonus->Procent, c.kind == CELL_BOMB ? 5 * 1.8f : 1.8f);
  }
}

TEST_F(Match3ScreenTest, HammerRefusesAnEmptyCell) {
  Match3LoadLevel();
  Match3Kind[3][2] = CELL_EMPTY;
  Match3HoverX = 3, Match3HoverY = 2;
  Match3Bonus->Active = 1;
  LatchClick(1);
  Match3Bonus->Update();
  // A refused click leaves the hammer in hand, ready for another cell.
  EXPECT_EQ(Match3Bonus->Active, 1);
  EXPECT_EQ(Match3Bonus->Kick, 0);
}

TEST_F(Match3ScreenTest, HintArrowSitsOnTheEdgeOfTheMove) {
  Match3LoadLevel();  // board at (200, 100)
  struct Case {
    int dir, x, y, angle;
  };
  // Cells are 50 pixels wide, so cell (2, 3) spans x 300 to 350 and y 250 to 300. DIR_UP puts the
  // arrow at the middle of the top edge, (325, 250). The angle gives only the axis, so opposite
  // directions share it.
  const Case cases[] = {{DIR_UP, 200 + 100 + 25, 100 + 150, 90},
                        {DIR_DOWN, 200 + 100 + 25, 100 + 200, 90},
                        {DIR_LEFT, 200 + 100, 100 + 150 + 25, 0},
                        {DIR_RIGHT, 200 + 150, 100 + 150 + 25, 0}};
  for (const Case& c : cases) {
    Match3Hint->Show(2, 3, c.dir);
    EXPECT_EQ(Match3Hint->x, c.x) << c.dir;
    EXPECT_EQ(Match3Hint->y, c.y) << c.dir;
    EXPECT_EQ(Match3Hint->Angle, c.angle) << c.dir;
  }
}

TEST_F(Match3ScreenTest, HintFadesInHoldsFadesOutAndYieldsToASwap) {
  Match3LoadLevel();
  Match3Hint->Show(1, 1, DIR_RIGHT);
  for (int frame = 1; frame <= 239; frame++) Match3Hint->Update();
  EXPECT_EQ(Match3Hint->Activ, 1);
  Match3Hint->Update();
  EXPECT_EQ(Match3Hint->Activ, 0);

  Match3Hint->Show(1, 1, DIR_RIGHT);
  Match3Hint->Update();
  Match3Swap(1, 1, 2, 1);
  Match3Hint->Update();
  EXPECT_EQ(Match3Hint->Activ, 0);
}

TEST_F(Match3ScreenTest, PointerComesBackWhenAStrikeIsCutShort) {
  // The pointer is handled by SDL's video part, which therefore has to run for the whole test.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const Case cases[] = {{"pause table",
                         [] {
                           // Escape is held across the step and let go afterwards, so the next
                           // case starts with the key up.
                           input::OnKey(input::KEY_ESCAPE, true);
                           Step();
                           input::OnKey(input::KEY_ESCAPE, false);
                         }},
                        {"quit table",
                         [] {
                           QuitShown = 1;
                           Step();
                           QuitShown = 0;
                         }},
                        {"level left or restarted", [] { Match3Reset(); }}};
  CreatePauseButton();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Match3LoadLevel();
    Match3Bonus->Procent = 100;
    input::OnMouseMove(740, 560);  // over the bar
    LatchClick(1);
    Match3Bonus->Update();
    ASSERT_EQ(Match3Bonus->Active, 1);
    // The pointer still rests over the bar, so the hovered cell is set by hand.
    Match3HoverX = 3, Match3HoverY = 2;
    LatchClick(1);
    Match3Bonus->Update();
    ASSERT_EQ(Match3Bonus->Kick, 1);
    EXPECT_FALSE(PointerShown());  // the hammer swings in its place
    c.cut();
    EXPECT_TRUE(PointerShown());
  }
  PauseButton = nullptr;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST_F(Match3ScreenTest, TakingTheHammerWhileASwapSlidesLetsTheSwapResolve) {
  Match3LoadLevel();
  for (int f = 0; f < 300 && !BoardStill(); f++) Step();
  // Colours that form no line, before or after swapping (1, 1) with (2, 1).
  for (int x = 0; x < 6; x++)
    for (int y = 0; y < 5; y++) {
      Match3Kind[x][y] = CELL_GEM;
      // Modulo 4, neighbours differ by 1 along a row and by 2 down a column, so no two adjacent
      // gems match. Cell (1, 1) gets 1 + 3 % 4 = 4 and (2, 1) gets 1 + 4 % 4 = 1, the values
      // checked at the end.
      Match3Value[x][y] = static_cast<float>(1 + (x + 2 * y) % 4);
    }
  Match3StartSwap(1, 1, 2, 1);
  Step(5);  // still sliding: a swap takes 13 frames
  Match3Bonus->Procent = 100;
  input::OnMouseMove(740, 560);  // over the bar
  Button(1, true);
  Step();
  Button(1, false);
  ASSERT_EQ(Match3Bonus->Active, 1);
  EXPECT_EQ(Match3SelectX, 1);  // the sliding swap keeps its cells
  // The swap slides forward, finds no line and slides back, 13 frames each way, so 60 leaves ample
  // room.
  for (int f = 0; f < 60 && (Match3Swapping || Match3IsSliding()); f++) Step();
  EXPECT_EQ(Match3Swapping, 0);
  // No line: the two gems went back where they were.
  EXPECT_EQ(Match3Value[1][1], 4.0f);
  EXPECT_EQ(Match3Value[2][1], 1.0f);
}

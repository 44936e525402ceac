// The match3 board with keys: the cursor picks a gem and an arrow swaps it through the mouse's
// own rule, a held arrow stops at the board's edge, and H lends the hammer that Enter swings
// at the cursor's cell.
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bot.h"
#include "boards/match3/Match3ScreenFixture.h"
#include "platform/Input.h"

namespace {

void Key(int key) {
  input::OnKey(key, true);
  input::OnKey(key, false);
}

constexpr int KEY_H = input::KEY_A + ('H' - 'A');

class Match3KeysTest : public Match3ScreenTest {
 protected:
  // The board at rest, with the cursor shown (the key that shows it moves nothing).
  static void ReadyForKeys() {
    for (int wait = 0; wait < 3000 && !BoardStill(); wait++) Step();
    Key(input::KEY_TAB);
  }
};

TEST_F(Match3KeysTest, SpacePicksTheCursorsGemAndAnArrowSwapsIt) {
  Match3LoadLevel();
  ReadyForKeys();
  int x = 0, y = 0, nx = 0, ny = 0;
  ASSERT_TRUE(Match3BotMove(x, y, nx, ny));
  Match3Cursor.X = x, Match3Cursor.Y = y;
  Key(input::KEY_SPACE);
  Step();
  EXPECT_EQ(Match3SelectX, x);
  EXPECT_EQ(Match3SelectY, y);
  const int arrow = nx > x   ? input::KEY_RIGHT
                    : nx < x ? input::KEY_LEFT
                    : ny > y ? input::KEY_DOWN
                             : input::KEY_UP;
  Key(arrow);
  Step();
  EXPECT_EQ(Match3Swapping, 1);
  EXPECT_EQ(Match3Cursor.X, nx);
  EXPECT_EQ(Match3Cursor.Y, ny);
}

TEST_F(Match3KeysTest, AHeldArrowStopsAtTheBoardsEdge) {
  Match3LoadLevel();
  ReadyForKeys();
  Match3Cursor.X = MATCH3_SIZE - 3, Match3Cursor.Y = 0;
  input::OnKey(input::KEY_RIGHT, true);
  for (int frame = 0; frame < input::REPEAT_DELAY + 6 * input::REPEAT_EVERY; ++frame) {
    input::Pump();
    Step();
  }
  input::OnKey(input::KEY_RIGHT, false);
  EXPECT_EQ(Match3Cursor.X, MATCH3_SIZE - 1);
  EXPECT_EQ(Match3Cursor.Y, 0);
  EXPECT_EQ(Match3HoverX, -1) << "past the small board's floor nothing is pointed at";
}

TEST_F(Match3KeysTest, HLendsTheHammerEnterSwingsItAtTheCursorAndHPutsItBack) {
  for (bool swing : {true, false}) {
    Match3LoadLevel();
    ReadyForKeys();
    Match3Bonus->Procent = 100;
    Match3Cursor.X = Match3Cursor.Y = 1;
    Key(KEY_H);
    Step();
    ASSERT_EQ(Match3Bonus->Active, 1);
    EXPECT_EQ(Match3Bonus->CursorX, CentreX(1)) << "the hammer hangs over the cursor";
    EXPECT_EQ(Match3Bonus->CursorY, CentreY(1));
    Key(swing ? input::KEY_ENTER : KEY_H);
    Step();
    EXPECT_EQ(Match3Bonus->Kick, swing ? 1 : 0);
    EXPECT_EQ(Match3Bonus->Put != nullptr, !swing);
    EXPECT_EQ(Match3SelectX, -1) << "Enter is the hammer's, not a pick";
  }
}

}  // namespace

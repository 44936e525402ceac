// The collapse board with keys: Space clears the group under the cursor as a click does, and
// nothing where the cursor points at no group.
#include "CollapseScreenFixture.h"
#include "boards/collapse/CollapseBot.h"
#include "platform/Input.h"

namespace {

void Key(int key) {
  input::OnKey(key, true);
  input::OnKey(key, false);
}

TEST_F(CollapseScreenTest, SpaceClearsTheGroupUnderTheCursor) {
  CollLoadLevel();
  for (int wait = 0; wait < 1000 && !BoardStill(); wait++) Step();
  int x = 0, y = 0;
  ASSERT_TRUE(CollBotChoice(x, y));
  Key(input::KEY_TAB);  // shows the cursor
  Step();
  CollCursor.X = x, CollCursor.Y = y;
  const int before = Score::value;
  Key(input::KEY_SPACE);
  Step();
  EXPECT_GT(Score::value, before);
  EXPECT_EQ(CollHoverX, x);

  input::OnMouseMove(5, 5);  // the mouse takes over: the cursor is gone, the hover is its
  Step();
  EXPECT_FALSE(TBoardCursor::Shown());
  EXPECT_EQ(CollHoverX, -1);
}

}  // namespace

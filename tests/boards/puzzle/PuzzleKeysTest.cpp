// The puzzle board with keys: the cursor steps between the conveyor's slots and the shown
// tiles and stands in for the mouse in the board's own rules; B bins, N asks for a piece.
#include "PuzzleFixture.h"
#include "platform/Input.h"

namespace {

void Key(int key) {
  input::OnKey(key, true);
  input::OnKey(key, false);
}

TEST_F(PuzzleTest, KeysTakeAPiecePlaceItBinOneAndAskForAnother) {
  TileRef same = Tile(1, 400, 200, 6);
  Tile(1, 300, 200, 1);
  HoldSpawns();
  Landed(6);
  Key(input::KEY_TAB);  // shows the cursor, on the conveyor's first slot
  Steps();
  EXPECT_EQ(PuzzlePointerX(), PIECE_FIRST_SLOT);
  EXPECT_EQ(PuzzlePointerY(), PIECE_LANDED_Y);
  Key(input::KEY_SPACE);
  Steps();
  ASSERT_EQ(PuzzleHeld, 6);
  Key(input::KEY_UP);  // the nearest tile up there
  Steps();
  EXPECT_EQ(PuzzlePointerX(), 400);
  EXPECT_EQ(PuzzlePointerY(), 200);
  Key(input::KEY_SPACE);
  Steps();
  EXPECT_EQ(PuzzleHeld, -1);
  EXPECT_EQ(same->image, 0) << "placed where the cursor is";

  PuzzleHeld = 5;
  Key(input::KEY_A + ('B' - 'A'));
  Steps();
  EXPECT_EQ(PuzzleHeld, -1);
  EXPECT_EQ(PuzzleBin->Timer, BIN_COOL_DOWN);

  const int pieces = TPiece::PieceCount;
  Key(input::KEY_A + ('N' - 'A'));
  Steps();
  EXPECT_EQ(TPiece::PieceCount, pieces + 1);
}

}  // namespace

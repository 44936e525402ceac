/*
 * Pins down the match3 rules on small hand-drawn boards: swaps and the lines they make, specials,
 * boxes and ice, falling and refilling, move search and the initial fill. Tests set up the global
 * board arrays, act through a rule function, and advance time with BoardSteps when gravity should
 * stay out or Frames when it should take part. Results are read from the same arrays and from the
 * sounds, score and energy recorded through the hooks. Frame counts are exact, so changing a
 * duration in the rules breaks several tests.
 */
#include "BoardFixture.h"

namespace {

struct Cell {
  int x, y;
};

struct SwapCase {
  const char* name;
  std::vector<Cell> reds;  // colour-1 gems already on the board
  Cell from, to;           // the red gem moved by the swap
  int removed;
  int points;    // the crossing cell of two lines counts in both
  bool special;  // a special appears where the red gem arrived
};

// The fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SwapShapes : public Match3Test, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwapShapes, LineShapeDecidesTheSpecial) {
  const SwapCase& c = GetParam();
  // The filler uses colours 2 to 5, so the red gems of colour 1 are the only ones placed to form a
  // line.
  Filler(9, 9);
  for (Cell r : c.reds) Put(r.x, r.y, 'a');
  Put(c.from.x, c.from.y, 'a');
  Match3StartSwap(c.from.x, c.from.y, c.to.x, c.to.y);
  BoardSteps(13);

  int reds = 0;
  for (int x = 0; x < 9; x++)
    for (int y = 0; y < 9; y++) reds += Match3Kind[x][y] == CELL_GEM && Match3Value[x][y] == 1;
  // The moved gem is the extra 1. A red gem replaced by a special counts as removed, because its
  // cell no longer holds a gem.
  EXPECT_EQ(static_cast<int>(c.reds.size()) + 1 - reds, c.removed);
  EXPECT_EQ(IsSpecialAt(c.to.x, c.to.y), c.special);
  EXPECT_EQ(score, c.points);
  EXPECT_EQ(Match3Swapping, 0);
  EXPECT_EQ(Match3SelectX, -1);
  EXPECT_EQ(Count("Wrong.ogg"), 0);
}

// In the L case the row (0..2, 5) and the column (2, 5..7) share (2, 5): five gems go, but 3 + 3 =
// 6 points are paid. Four in a row earns no special; five gems in a line, L or T do.
INSTANTIATE_TEST_SUITE_P(
    Rules, SwapShapes,
    ::testing::Values(SwapCase{"three", {{0, 5}, {1, 5}}, {2, 4}, {2, 5}, 3, 3, false},
                      SwapCase{"four", {{0, 5}, {1, 5}, {3, 5}}, {2, 4}, {2, 5}, 4, 4, false},
                      SwapCase{
                          "five", {{0, 5}, {1, 5}, {3, 5}, {4, 5}}, {2, 4}, {2, 5}, 5, 5, true},
                      SwapCase{"L", {{0, 5}, {1, 5}, {2, 6}, {2, 7}}, {2, 4}, {2, 5}, 5, 6, true},
                      SwapCase{"T", {{1, 5}, {3, 5}, {2, 6}, {2, 7}}, {2, 4}, {2, 5}, 5, 6, true},
                      SwapCase{"column", {{4, 0}, {4, 1}}, {3, 2}, {4, 2}, 3, 3, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Match3Test, SwapWithoutLineSlidesBackAndCostsNothing) {
  Filler(6, 6);
  float before = Match3Value[1][1];
  Match3StartSwap(1, 1, 2, 1);
  // Stopping at 12 and then taking one more step fixes the decision to the 13th frame. The values
  // change back in that frame, while the offsets need another 13 to slide home.
  BoardSteps(12);
  EXPECT_EQ(Count("Wrong.ogg"), 0) << "still sliding";
  BoardSteps(1);
  EXPECT_EQ(Count("Wrong.ogg"), 1);
  EXPECT_EQ(Match3Value[1][1], before) << "swapped back at once";
  EXPECT_EQ(Match3SelectX, -1);
  EXPECT_EQ(Match3Swapping, 0);
  EXPECT_NE(Match3OffsetX[1][1], 0) << "and slides back";
  BoardSteps(13);
  EXPECT_FALSE(Match3IsSliding());
  EXPECT_EQ(score, 0);
  EXPECT_EQ(energy, 0);
}

TEST_F(Match3Test, SwapSlideStartsWhereEachElementCameFrom) {
  Filler(4, 4);
  // An offset points back to the origin: what now lies in (1, 1) came from 50 pixels to the right,
  // so it starts at +50 and slides to 0.
  Match3Swap(1, 1, 2, 1);
  EXPECT_EQ(Match3OffsetX[1][1], 50);
  EXPECT_EQ(Match3OffsetX[2][1], -50);
  Match3Swap(1, 2, 1, 1);
  EXPECT_EQ(Match3OffsetY[1][2], -50);
  EXPECT_EQ(Match3OffsetY[1][1], 50);
}

TEST_F(Match3Test, GemSwappedWithSpecialSetsItOffWhereItArrives) {
  Filler(7, 7);
  Put(3, 3, 'B');
  Match3StartSwap(2, 3, 3, 3);  // the bomb moves left into (2, 3)
  BoardSteps(13);
  EXPECT_EQ(Match3Kind[2][3], CELL_EMPTY);
  EXPECT_EQ(Count("Bomb.ogg"), 1);
  // Cell (3, 3) holds the gem that was swapped with the bomb; it is also the bomb's right-hand
  // neighbour and goes with the rest.
  for (Cell n : {Cell{1, 3}, Cell{3, 3}, Cell{2, 2}, Cell{2, 4}}) {
    EXPECT_EQ(Match3Kind[n.x][n.y], CELL_EMPTY) << n.x << "," << n.y;
  }
  EXPECT_EQ(energy, 4);
}

TEST_F(Match3Test, TwoSpecialsSetOffOnlyTheOneInTheSelectedCell) {
  Filler(9, 9);
  Put(2, 2, 'L');
  Put(3, 2, 'B');
  // The selected cell is (3, 2), the first one passed. The bomb ends up in (2, 2), outside the
  // column the lightning will strike.
  Match3StartSwap(3, 2, 2, 2);  // the lightning arrives in the selected cell
  BoardSteps(13);
  EXPECT_EQ(Count("Lightning.ogg"), 1);
  EXPECT_EQ(Count("Bomb.ogg"), 0);
  EXPECT_EQ(Match3Kind[2][2], CELL_BOMB) << "the other special waits for a blast";
  EXPECT_EQ(TFlash_Match3::List.size(), 1u);
}

TEST_F(Match3Test, TargetFloorAndIceScore35) {
  Filler(6, 6);
  Put(0, 5, 'a');
  Put(1, 5, 'a');
  Put(2, 4, 'a');
  // A floor of 3 has two layers to lose. One line takes off a single layer, so the floor drops to
  // 2 and the goal by 1, and that cell pays 35 instead of 1.
  Match3Tile[0][5] = 3;
  Match3Goal = 10;
  Match3StartSwap(2, 4, 2, 5);
  BoardSteps(13);
  EXPECT_EQ(score, 35 + 1 + 1);
  EXPECT_EQ(Match3Tile[0][5], 2);
  EXPECT_EQ(Match3Goal, 9);
  EXPECT_EQ(Count("Tile1.ogg"), 1);
  EXPECT_EQ(Count("Piece1.ogg"), 0) << "the tile sound replaces the piece sound";
}

TEST_F(Match3Test, IceInALineBecomesAGemThatStays) {
  Filler(6, 6);
  Put(0, 5, 'A');
  Put(1, 5, 'A');
  Put(2, 4, 'a');
  Match3Goal = 2;
  Match3StartSwap(2, 4, 2, 5);
  BoardSteps(13);
  // Ice joins the line by its colour. Each of the two thaws for 35 and lowers the goal by 1, while
  // the moved gem pays 1; the ice sound plays once for both.
  EXPECT_EQ(score, 35 + 35 + 1);
  EXPECT_EQ(Match3Goal, 0);
  EXPECT_EQ(Match3Kind[0][5], CELL_GEM);
  EXPECT_EQ(Match3Value[0][5], 1);
  EXPECT_EQ(Count("Ice.ogg"), 1);
}

TEST_F(Match3Test, IceDoesNotFallButBoxesAndSpecialsDo) {
  // The holes in row 2 make row 1 the lowest floor, so whatever can fall drops exactly one cell.
  Board({"A3B", "...", "---"});
  Frames(40);
  EXPECT_EQ(Match3Kind[0][0], CELL_ICE);
  EXPECT_EQ(Match3Kind[1][1], CELL_BOX);
  EXPECT_EQ(Match3Kind[2][1], CELL_BOMB);
}

TEST_F(Match3Test, BoxesLoseStrengthNextToRemovedGems) {
  Filler(6, 6);
  Put(0, 4, '2');
  Put(1, 4, '1');
  Put(0, 5, 'a');
  Put(1, 5, 'a');
  Put(2, 4, 'a');
  Match3Goal = 3;
  // The line forms in row 5, so each box touches one removed gem, right below it, and loses one
  // strength. The goal falls by two, from 3 to 1.
  Match3StartSwap(2, 4, 2, 5);
  BoardSteps(13);
  EXPECT_EQ(Match3Kind[0][4], CELL_BOX);
  EXPECT_EQ(Match3Value[0][4], 1);
  EXPECT_EQ(Match3Kind[1][4], CELL_EMPTY);
  EXPECT_EQ(Match3Delay[1][4], 19) << "frozen for 20 frames, this one included";
  EXPECT_EQ(Match3Goal, 1);
  EXPECT_EQ(Count("Board.ogg"), 1);
}

TEST_F(Match3Test, BombHitsItsFourSidesEvenEmptyOnes) {
  Board({".....", ".....", "..B..", ".....", "....."});
  Put(2, 1, 'c');
  Match3Tile[3][2] = 2;  // an empty target floor scores but is not hit
  Match3HitCell(2, 2);
  EXPECT_EQ(energy, 4);
  // The gem and the two plain empty floors pay 1 each. The empty target floor pays 35 yet keeps
  // its value of 2.
  EXPECT_EQ(score, 1 + 1 + 35 + 1);
  EXPECT_EQ(Match3Kind[2][1], CELL_EMPTY);
  EXPECT_EQ(Match3Tile[3][2], 2);
}

TEST_F(Match3Test, DynamiteHitsOnlyFilledCellsOfItsBlock) {
  Filler(5, 5);
  Put(1, 1, '.');
  Put(3, 3, '.');
  Put(2, 2, 'D');
  Match3HitCell(2, 2);
  // The block has eight cells around the dynamite. Two were emptied beforehand, so six are hit;
  // the bomb, in contrast, also charges for empty cells.
  EXPECT_EQ(energy, 6);
  for (int x = 1; x <= 3; x++)
    for (int y = 1; y <= 3; y++) EXPECT_EQ(Match3Kind[x][y], CELL_EMPTY);
  EXPECT_EQ(Match3Kind[0][0], CELL_GEM);
}

TEST_F(Match3Test, LightningHitsItsColumn42UpdatesLater) {
  Board({"b-", "c-", "L-", "b-", "#-", "c-"});
  Match3Tile[0][3] = 3;
  Match3HitCell(0, 2);
  ASSERT_EQ(TFlash_Match3::List.size(), 1u);
  // The strike is left one update away, which shows that the column is untouched until the 42nd.
  for (int i = 0; i < 41; i++) TFlash_Match3::UpdateAll();
  EXPECT_EQ(Match3Kind[0][0], CELL_GEM);
  TFlash_Match3::UpdateAll();
  for (int y : {0, 1, 3, 5}) EXPECT_EQ(Match3Kind[0][y], CELL_EMPTY) << y;
  EXPECT_EQ(Match3Tile[0][3], 2);
  // The rows are 0, 1, 2, 3 and 5; row 2 is the lightning's own cell, already empty.
  EXPECT_EQ(energy, 5) << "one per playable row, the stone is skipped";
  // Column 0 starts at the board's x of 100, and its middle is 25 further.
  EXPECT_EQ(beamX, 125);
  EXPECT_EQ(beamY, 300);
  for (int i = 0; i < 3; i++) TFlash_Match3::UpdateAll();
  EXPECT_TRUE(TFlash_Match3::List.empty());
}

TEST_F(Match3Test, CascadeLineOfFiveLeavesASpecialInItsFirstCell) {
  Filler(7, 4);
  for (int x = 1; x <= 5; x++) Put(x, 2, 'a');
  // Requests a line scan from the next board step, as if gems had just landed. No swap means no
  // arrival cell, so the special goes to the first cell of the line.
  Match3Check = 1;
  BoardSteps(1);
  EXPECT_TRUE(IsSpecialAt(1, 2));
  EXPECT_EQ(Match3Kind[3][2], CELL_EMPTY);
  EXPECT_EQ(Match3Check, 0);
}

TEST_F(Match3Test, ColumnFreeLooksForAnythingThatCanDropStraightIn) {
  Board({".c#.", "....", "...."});
  Match3Spawn[3][0] = 1;
  // A result of 1 means nothing can drop straight into the cell, which is when a gem may slide in
  // diagonally.
  EXPECT_EQ(Match3ColumnFree(0, 2), 1) << "open to the top";
  EXPECT_EQ(Match3ColumnFree(1, 2), 0) << "a gem above";
  EXPECT_EQ(Match3ColumnFree(2, 2), 1) << "under a stone";
  EXPECT_EQ(Match3ColumnFree(3, 2), 0) << "a spawn cell above";
}

TEST_F(Match3Test, GemSlidesDiagonallyOnlyIntoAShelteredCell) {
  Board({"c#", "d.", "--"});
  Frames(30);
  EXPECT_EQ(Match3Kind[1][1], CELL_GEM) << "slid under the stone";
  EXPECT_EQ(Match3Value[1][1], 3);

  // Board rewrites tiles, kinds and values, but the frame counter, delays and slides carry on from
  // the first half.
  Board({"c.", "d.", "--"});
  Match3Spawn[1][0] = 1;
  // The list is filled by hand beside the Match3Spawn flag, because Match3InitBoard, which builds
  // it, is not run here.
  Match3SpawnList = {TGem_Match3::Create(1, 0)};
  Frames(30);
  EXPECT_EQ(Match3Kind[0][0], CELL_GEM) << "the spawn cell feeds (1, 1) from above";
  EXPECT_EQ(Match3Value[0][0], 3);
  EXPECT_EQ(Match3Kind[1][1], CELL_GEM);
}

TEST_F(Match3Test, SpawnCellsRefillButNotInTheBottomRow) {
  // Row 10 is the last row of the board. The gem born in (0, 9) has a cell to fall into, which
  // frees the spawn cell for a second one.
  for (auto [x, y] : {std::pair{0, 9}, std::pair{0, 10}, std::pair{1, 10}}) Put(x, y, '.');
  Match3Spawn[0][9] = Match3Spawn[1][10] = 1;
  Match3SpawnList = {TGem_Match3::Create(0, 9), TGem_Match3::Create(1, 10)};
  Frames(60);
  EXPECT_EQ(Match3Kind[0][10], CELL_GEM) << "the first spawned gem fell on";
  EXPECT_EQ(Match3Kind[0][9], CELL_GEM);
  EXPECT_EQ(Match3Kind[1][10], CELL_EMPTY);
}

TEST_F(Match3Test, FallsStartInTheFiveFrameRhythmAfterTheHitDelay) {
  Board({"c", ".", "-"});
  Match3Delay[0][0] = 3;
  Frames(5);  // frame 0 is a rhythm frame, but the cell is still frozen
  EXPECT_EQ(Match3Kind[0][1], CELL_EMPTY);
  // Falls start on frames divisible by five. Frame 0 was missed because of the delay, so the gem
  // waits for frame 5, the sixth one run.
  Frames(1);
  EXPECT_EQ(Match3Kind[0][1], CELL_GEM);
  EXPECT_EQ(Match3Slide[0][1], SLIDE_FALL);
}

TEST_F(Match3Test, FindMoveReturnsTheFirstMoveInScanOrder) {
  Filler(6, 6);
  int x = -1, y = -1, dir = -1;
  EXPECT_EQ(Match3FindMove(x, y, dir), 0);
  Put(4, 0, 'a');
  Put(4, 1, 'a');
  Put(3, 2, 'a');  // moving it right completes column 4
  // Moving (4, 2) left would be the same swap, but the scan meets (3, 2) first.
  ASSERT_EQ(Match3FindMove(x, y, dir), 1);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(dir, DIR_RIGHT);
}

TEST_F(Match3Test, FindMoveCountsASpecialNextToAGemButNotTwoSpecials) {
  Board({"BL", "--"});
  int x, y, dir;
  EXPECT_EQ(Match3FindMove(x, y, dir), 0);
  // Replaces the lightning with a gem, so the bomb now has something it can be swapped with.
  Put(1, 0, 'c');
  ASSERT_EQ(Match3FindMove(x, y, dir), 1);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(dir, DIR_RIGHT);
}

TEST_F(Match3Test, InitBoardFillsFromSpawnsAndLeavesNoLines) {
  Board({"...........", "...........", "...........", "...........", "...........", "...........",
         "...........", "...........", "...........", "...........", "..........."});
  for (int x = 0; x < 11; x++) Match3Spawn[x][0] = 1;
  // The ice starts with value 0, no colour of the level, so the fill has to give it one.
  Match3Kind[5][5] = CELL_ICE;
  ASSERT_TRUE(Match3InitBoard());
  EXPECT_EQ(Match3SpawnList.size(), 11u);
  for (int x = 0; x < 11; x++)
    for (int y = 0; y < 11; y++) {
      ASSERT_NE(Match3Kind[x][y], CELL_EMPTY) << x << "," << y;
      uint8_t c = static_cast<uint8_t>(Match3Value[x][y]);
      // Looking right and down from each cell is enough, since a line is found from its leftmost
      // or topmost cell.
      EXPECT_LT(Match3CountLine(x, y, c, DIR_RIGHT), 3);
      EXPECT_LT(Match3CountLine(x, y, c, DIR_DOWN), 3);
    }
  EXPECT_GE(Match3Value[5][5], 1) << "ice gets a colour of the level";
}

TEST_F(Match3Test, InitBoardWithOneColourGivesUpInsteadOfLoopingForever) {
  Board({"...", "...", "..."});
  for (int x = 0; x < 3; x++) Match3Spawn[x][0] = 1;
  // With one colour a full 3 x 3 board cannot avoid lines. The function has to report failure, yet
  // the cells are still filled.
  Match3Colours = {4};
  EXPECT_FALSE(Match3InitBoard());
  EXPECT_EQ(Match3Kind[1][2], CELL_GEM);
}

TEST_F(Match3Test, ClearOneColourTakesTheLowestGemOfTheLeftmostColumn) {
  Board({"-cd", "-Ac", "-dB"});
  Put(1, 1, 'C');  // ice of the same colour stays
  // Column 0 is all holes, so column 1 is searched from the bottom. It gives d at (1, 2), and the
  // other d at (2, 0) goes too, while c stays. Nothing is scored or charged.
  Match3ClearOneColour();
  EXPECT_EQ(Match3Kind[1][2], CELL_EMPTY) << "the lowest gem of column 1 is d";
  EXPECT_EQ(Match3Kind[2][0], CELL_EMPTY);
  EXPECT_EQ(Match3Kind[1][0], CELL_GEM);
  EXPECT_EQ(Match3Kind[1][1], CELL_ICE);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(energy, 0);
}

}  // namespace

/*
 * Tests the collapse rules on small boards drawn as text. A click finds the group under the
 * cursor, clears it and hits the floors, obstacles and items it reaches; rockets and lightning
 * then go on over later frames, while gravity and refill close the gaps. The fixture starts each
 * test with a goal of 100 and an idle timer of 50, and records sounds and points through the
 * hooks, so the checks are differences from those values.
 */
#include "CollapseFixture.h"

namespace {

struct ClickCase {
  const char* name;
  std::vector<std::string> rows;
  int points;    // what the click scores
  int goalHits;  // how much the goal drops
  std::vector<const char*> sounds;
};

class CollapseClick : public CollapseTest, public ::testing::WithParamInterface<ClickCase> {};

// A gem scores 1, a hit on a target floor 10 and a hit on an obstacle 35, and each hit takes one
// off the goal. Three gems beside a fresh board thus give 3 + 2 * 35 = 73 points and two goal
// hits.
TEST_P(CollapseClick, ScoresGroupFloorsAndObstacles) {
  const ClickCase& c = GetParam();
  Board(c.rows);
  ClickAt(0, 0);
  EXPECT_EQ(popup, c.points);
  EXPECT_EQ(score, c.points);
  EXPECT_EQ(CollGoal, 100 - c.goalHits);
  EXPECT_EQ(CollIdleTimer, 0);
  for (const char* s : c.sounds) EXPECT_EQ(Count(s), 1) << s;
  // Together with the counts above, this shows that no sound outside the list was played.
  EXPECT_EQ(static_cast<int>(sounds.size()), static_cast<int>(c.sounds.size()));
  EXPECT_EQ(CollGem[0][0], 0);
  // The emptied cell is closed for a while, so gems do not drop into it at once.
  EXPECT_EQ(CollDelay[0][0], COLL_CLOSED);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, CollapseClick,
    ::testing::Values(
        ClickCase{"PlainGroup", {"aab", "cad"}, 3, 0, {"Piece2.ogg"}},
        ClickCase{"TargetFloors", {"xXc", "cdc"}, 2 + 20, 2, {"Piece2.ogg"}},
        ClickCase{
            "IceBesideTwoCellsBreaksOnce", {"aa", "ai"}, 3 + 35, 1, {"Piece2.ogg", "Ice.ogg"}},
        ClickCase{"BoardBesideTwoCellsTakesBothHits",
                  {"aa", "a#"},
                  3 + 70,
                  2,
                  {"Piece2.ogg", "Board.ogg"}},
        ClickCase{
            "BoardBesideOneCellTakesOneHit", {"aa#"}, 2 + 35, 1, {"Piece2.ogg", "Board.ogg"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CollapseTest, TargetFloorsDropAndBoardsCrackThenVanish) {
  Board({"xX#", "cdc"});
  ClickAt(0, 0);
  EXPECT_EQ(CollTile[0][0], 1);
  EXPECT_EQ(CollTile[1][0], 2);
  // Redrawing the row makes its floors plain and its board whole again, while the goal keeps the
  // three hits already taken.
  Board({"aa#"});
  ClickAt(0, 0);
  EXPECT_EQ(CollBlock[2][0], BLOCK_BOARD_HIT);
  EXPECT_EQ(CollDelay[2][0], 0) << "still standing";
  // This row stops short of column 2, so the cracked board stays and takes its second hit.
  Board({"aa"});
  ClickAt(0, 0);
  EXPECT_EQ(CollBlock[2][0], BLOCK_NONE);
  EXPECT_EQ(CollDelay[2][0], COLL_CLOSED);
  EXPECT_EQ(CollGoal, 100 - 3 - 2);
}

// The ice at (2, 0) touches the clicked gem. It must survive, because a group of one is turned
// down before its neighbours are hit.
TEST_F(CollapseTest, GroupOfOneIsWrongAndChangesNothing) {
  Board({"abi", "cdc"});
  ClickAt(1, 0);
  EXPECT_EQ(CollGroupSize, 1);
  EXPECT_EQ(Count("Wrong.ogg"), 1);
  EXPECT_EQ(CollGem[1][0], 2);
  EXPECT_EQ(CollBlock[2][0], BLOCK_ICE);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(CollIdleTimer, 50);
  EXPECT_EQ(CollLight[1][0], 0);
}

TEST_F(CollapseTest, NoClickOnceTheGoalIsReached) {
  Board({"aab"});
  CollGoal = 0;
  ClickAt(0, 0);
  EXPECT_EQ(CollGem[0][0], 1);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(CollapseTest, HoveredGroupFindsEveryConnectedCellAndLightsFadeByFifteenHundredths) {
  Board({"aab", "bab", "aaa"});  // (0,2) joins through (1,2); diagonals do not count
  CollHoverX = 0, CollHoverY = 0;
  CollFindGroup();
  EXPECT_EQ(CollGroupSize, 6);
  EXPECT_EQ(CollGroupColour, 1);
  // The queue of group cells ends with -1 right after the sixth cell, so a reader can stop there
  // without the size.
  EXPECT_EQ(CollQueueX[6], -1);
  EXPECT_FALSE(CollMark[0][1]);
  // With no click pending, CollClick only moves the lights. Seven steps of 0.15 would make 1.05,
  // so this also shows that the light stops at 1.
  for (int i = 0; i < 7; i++) CollClick();
  EXPECT_FLOAT_EQ(CollLight[2][2], 1.0f);
  EXPECT_EQ(CollLight[0][1], 0);
  CollHoverX = 2, CollHoverY = 0;  // a group of two "b"
  CollFindGroup();
  CollClick();
  EXPECT_NEAR(CollLight[2][2], 0.85f, 1e-5);
  EXPECT_NEAR(CollLight[2][0], 0.15f, 1e-5);
  CollHoverX = 0, CollHoverY = 1;  // a single "b": no highlight at all
  CollFindGroup();
  // The pair's light was 0.15 and must end at exactly 0, not below it, however many more frames
  // pass.
  for (int i = 0; i < 7; i++) CollClick();
  EXPECT_EQ(CollLight[0][1], 0);
  EXPECT_EQ(CollLight[2][0], 0);
}

// This is the largest group there can be, 12 * 12 cells, so the queue has to hold 144 entries and
// still end properly.
TEST_F(CollapseTest, GroupOfTheWholeBoardFitsTheQueue) {
  for (int x = 0; x < COLL_SIZE; x++)
    for (int y = 0; y < COLL_SIZE; y++) Put(x, y, 'c');
  CollHoverX = 5, CollHoverY = 5;
  CollFindGroup();
  EXPECT_EQ(CollGroupSize, 144);
  ClickAt(5, 5);
  EXPECT_EQ(score, 144);
}

// The rocket at (1, 1) touches both the clicked group and the bomb's blast, yet it must fire only
// once. No bonus frame runs here, so the rocket has not moved and the gem at (0, 1) can only have
// gone in the blast.
TEST_F(CollapseTest, BombAtTheEdgeStaysOnTheBoardAndSetsOffItsNeighbours) {
  Board({"Baa", "c<d", "eef"});
  ClickAt(1, 0);
  EXPECT_EQ(blasts, 1);
  EXPECT_EQ(Count("Bomb.ogg"), 1);
  EXPECT_EQ(Count("Roket.ogg"), 1);
  EXPECT_EQ(CollItem[0][0], ITEM_NONE);
  EXPECT_EQ(CollItem[1][1], ITEM_NONE);
  ASSERT_EQ(TRoket::List.size(), 1u);
  EXPECT_EQ(TRoket::List.front()->dir, 0);
  EXPECT_EQ(CollGem[0][1], 0) << "in the blast";
  EXPECT_EQ(CollGem[2][1], 4) << "outside the blast";
  EXPECT_EQ(score, 2 + 1);  // the group, and the blast's gem with its point
  EXPECT_EQ(CollDelay[0][0], COLL_CLOSED);
}

TEST_F(CollapseTest, BombOnATargetFloorHitsIt) {
  Board({"aa.", "..."});
  // No character of Put stands for an item on a target floor, so both are set by hand. The blast
  // covers the bomb's own cell and takes one hit off its floor.
  CollTile[2][0] = 3;
  CollItem[2][0] = ITEM_BOMB;
  ClickAt(0, 0);
  EXPECT_EQ(CollTile[2][0], 2);
  EXPECT_EQ(CollGoal, 99);
}

TEST_F(CollapseTest, RocketCrossesHolesAndSetsOffItemsOfItsRowOneCellEarly) {
  Board({">a-bLc", "..B..."});
  CollActivateItem(0, 0);
  ASSERT_EQ(TRoket::List.size(), 1u);
  int lightningAtX = -1;
  // The limit of 200 frames keeps a rocket that never leaves from hanging the test. The position
  // is taken in the first frame in which the lightning is gone.
  for (int f = 0; f < 200 && !TRoket::List.empty(); f++) {
    CollUpdateBonus();
    if (lightningAtX < 0 && CollItem[4][0] == ITEM_NONE && !TRoket::List.empty())
      lightningAtX = TRoket::List.front()->x;
  }
  EXPECT_TRUE(TRoket::List.empty()) << "it leaves the screen";
  EXPECT_EQ(CollGem[1][0], 0);
  EXPECT_EQ(CollGem[2][0], -1);
  EXPECT_EQ(CollGem[3][0], 0);
  EXPECT_EQ(CollGem[5][0], 0);
  EXPECT_EQ(Count("Lightning.ogg"), 1);
  // Cell 4 begins at this x, so a smaller value means the rocket was still over an earlier cell
  // when it set the lightning off.
  EXPECT_LT(lightningAtX, CollBoardX + 4 * COLL_CELL) << "set off from the cell before";
  EXPECT_EQ(CollItem[2][1], ITEM_BOMB) << "another row";
}

TEST_F(CollapseTest, LightningClearsItsColumnFortyTwoFramesLaterAndSetsOffItems) {
  Board({"abca", "bLab", "acib", "bBca", "abca", "cabc"});
  CollActivateItem(1, 1);
  EXPECT_EQ(CollItem[1][1], ITEM_NONE);
  // The delay is exact: 41 frames change nothing and the next one strikes.
  for (int i = 0; i < 41; i++) CollUpdateBonus();
  EXPECT_EQ(strikes, 0);
  EXPECT_EQ(CollItem[1][3], ITEM_BOMB);
  EXPECT_EQ(CollGem[1][0], 2);
  CollUpdateBonus();
  EXPECT_EQ(strikes, 1);
  EXPECT_EQ(blasts, 1) << "the bomb in the column went off";
  EXPECT_EQ(CollBlock[2][2], BLOCK_NONE) << "ice in the blast";
  // The strike runs from the top down. The bomb in row 3 goes off before row 4 is reached, so the
  // gem at (1, 4) is scored by the blast and not a second time by the column.
  for (int y : {0, 2, 4, 5}) EXPECT_EQ(CollGem[1][y], 0) << y;
  // Column gems 0, 2 and 5; the blast's gems (0,2), (0,3), (0,4), (1,4), (2,3), (2,4); one ice.
  EXPECT_EQ(score, 3 + 6 + 35);
  for (int i = 0; i < 3; i++) CollUpdateBonus();
  EXPECT_TRUE(TLight::List.empty());
}

TEST_F(CollapseTest, GemNeverFallsIntoAClosedCell) {
  Board({"a", ".", "."});
  CollDelay[0][1] = 3;
  CollGravity();
  EXPECT_EQ(CollGem[0][0], 1);
  // Gravity counts the delay down, once per call: the call above and these two take it from 3 to
  // 0, and the gem moves only on the fourth.
  Frames(2);
  EXPECT_EQ(CollGem[0][0], 1) << "closed for three frames";
  CollGravity();
  EXPECT_EQ(CollGem[0][1], 1);
  // The gem belongs to the lower cell at once but is drawn a full cell of 46 higher. The same call
  // already brings it 6.5 closer.
  EXPECT_FLOAT_EQ(CollOffsetY[0][1], 46 - 6.5f);
  EXPECT_EQ(CollGem[0][0], 0);
}

TEST_F(CollapseTest, FallingGemsLandOnTheirCellAndFadeIn) {
  Board({".", ".", "."});
  // One refill puts a gem into the top cell only, of the single colour allowed. It starts faint
  // and one cell high, and gravity has to carry it down before the next can enter.
  CollRefill();
  EXPECT_EQ(CollGem[0][0], 5);
  EXPECT_FLOAT_EQ(CollAlpha[0][0], 0.2f);
  EXPECT_FLOAT_EQ(CollOffsetY[0][0], 46);
  Frames(60);
  for (int y = 0; y < 3; y++) {
    EXPECT_EQ(CollGem[0][y], 5);
    EXPECT_EQ(CollOffsetY[0][y], 0) << "never below its cell";
    EXPECT_FLOAT_EQ(CollAlpha[0][y], 1.0f);
  }
}

// The top cell of each column cannot hold a gem, so new ones have to enter at the first free cell
// below it, here row 1.
TEST_F(CollapseTest, ColumnsUnderBoardsItemsAndHolesFillFromThere) {
  Board({"#-B", "...", "..."});
  Frames(40);
  for (int x = 0; x < 3; x++)
    for (int y = 1; y < 3; y++) EXPECT_GT(CollGem[x][y], 0) << x << ", " << y;
  EXPECT_EQ(CollBlock[0][0], BLOCK_BOARD);
  EXPECT_EQ(CollGem[0][0], 0) << "nothing lives in an obstacle cell";
  EXPECT_EQ(CollGem[2][0], 0);
}

TEST_F(CollapseTest, SetUpFillsFreeCellsAndKeepsReadyMadeGroups) {
  Board({"...", ".i.", "-B."});
  CollColours = {3};
  CollInitBoard();
  EXPECT_EQ(CollGem[0][0], 3);
  EXPECT_EQ(CollGem[1][1], 0);
  EXPECT_EQ(CollGem[0][2], -1);
  EXPECT_EQ(CollGem[1][2], 0);
  CollHoverX = CollHoverY = 0;
  CollFindGroup();
  // All six free cells hold the one colour and connect around the ice. Set-up must not recolour or
  // break up such a group.
  EXPECT_EQ(CollGroupSize, 6);
}

// The lowest gem of column 0 is the "a" at (0, 2), so every "a" goes. The "c" at (1, 3) lies lower
// but in a later column, and the clearing earns no points.
TEST_F(CollapseTest, NoMovesClearsTheColourOfTheLowestGemOfTheLeftmostColumn) {
  Board({"ab-", "ba-", "ab-", "-c-"});
  EXPECT_EQ(CollNoMoves(), 1);
  CollClearOneColour();
  for (auto [x, y] : {std::pair{0, 0}, {0, 2}, {1, 1}}) EXPECT_EQ(CollGem[x][y], 0);
  for (auto [x, y] : {std::pair{0, 1}, {1, 0}, {1, 2}}) EXPECT_EQ(CollGem[x][y], 2);
  EXPECT_EQ(CollGem[1][3], 3);
  EXPECT_EQ(score, 0);
  // Two "a" one above the other make a group again, so there is a move.
  Put(1, 1, 'a');
  Put(1, 2, 'a');
  EXPECT_EQ(CollNoMoves(), 0);
}

// The search for a colour finds no gem here and has to end without touching the obstacles.
TEST_F(CollapseTest, NoMovesOnABoardWithoutGemsClearsNothing) {
  Board({"#-", "-i"});
  EXPECT_EQ(CollNoMoves(), 1);
  CollClearOneColour();
  EXPECT_EQ(CollBlock[0][0], BLOCK_BOARD);
}

}  // namespace

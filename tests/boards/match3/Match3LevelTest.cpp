/*
 * Checks the two gates a match3 level passes: CompileMatch3Level, which turns a text layout into
 * bytes or throws, and Match3ReadLevel, which loads bytes into the global board or returns a
 * reason for refusing. Both are fed the same small layout, once intact and then spoiled in one
 * place per case. The byte cases patch the compiled file at computed offsets, so they depend on
 * the exact file format.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Level.h"

namespace {

// In the floor grid x is a target floor of value 2, X one of value 3 and s a stone. In the items
// grid * marks a spawn cell, i ice, a digit a box of that strength, a a gem of colour 1 and L
// lightning. The stated goal of 9 has to match the sum the compiler works out.
const char* kLayout = R"(# a small test level
colours: 1 2 3
goal: 9
floor:
-----------
-.......---
-..xX...---
-.s.....---
-.......---
-----------
-----------
-----------
-----------
-----------
-----------
items:
-----------
-*******---
-..i....---
-.-..3..---
-..2a.L.---
-----------
-----------
-----------
-----------
-----------
-----------
)";

// Overwrites four bytes in place, lowest byte first, so the file keeps its length. Nothing checks
// the range: at + 3 must lie inside the vector.
void PutInt(std::vector<uint8_t>& bytes, size_t at, int32_t v) {
  for (int i = 0; i < 4; i++)
    bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Two ints of board position take 8 bytes, then the cells follow column by column, 16 bytes each:
// tile, spawn, kind, value. CellAt(2, 2, 0) is 8 + 24 * 16 = 392. The 121 cells end at 1944, where
// the colour count stands, and the colours start at 1948.
size_t CellAt(int x, int y, int field) {
  return 8 + (x * 11 + y) * 16 + field * 4;
}

std::string Read(const std::vector<uint8_t>& bytes) {
  io::MemoryStream in(bytes);
  return Match3ReadLevel(in);
}

TEST(Match3Level, CompiledLayoutReadsBackIntoTheBoard) {
  std::vector<uint8_t> bytes = CompileMatch3Level(kLayout);
  ASSERT_EQ(bytes.size(), 1948u + 4 * 3);
  ASSERT_EQ(Read(bytes), "");
  // Seven columns and four rows centred on (460, 278).
  EXPECT_EQ(Match3BoardX, 460 - 175 - 50);
  // Four rows of 50 pixels reach 100 above the centre. The further 50 is the row of holes above
  // them, because the position is that of cell (0, 0): 128 here.
  EXPECT_EQ(Match3BoardY, 278 - 100 - 50);
  EXPECT_EQ(Match3Tile[0][0], 0);
  EXPECT_EQ(Match3Tile[3][2], 2);
  EXPECT_EQ(Match3Tile[4][2], 3);
  EXPECT_EQ(Match3Tile[2][3], -1);
  EXPECT_EQ(Match3Spawn[1][1], 1);
  EXPECT_EQ(Match3Kind[3][2], CELL_ICE);
  EXPECT_EQ(Match3Kind[5][3], CELL_BOX);
  EXPECT_EQ(Match3Value[5][3], 3);
  EXPECT_EQ(Match3Kind[4][4], CELL_GEM);
  EXPECT_EQ(Match3Value[4][4], 1);
  EXPECT_EQ(Match3Kind[6][4], CELL_LIGHTNING);
  EXPECT_EQ(Match3Colours, (std::vector<uint8_t>{1, 2, 3}));
  // The terms are the x floor, the X floor with two layers, the ice, and the boxes of strength 3
  // and 2.
  EXPECT_EQ(Match3Goal, 1 + 2 + 1 + 3 + 2);
}

TEST(Match3Level, ValuesThePicturesLackStillLoadAndPlay) {
  std::vector<uint8_t> bytes = CompileMatch3Level(kLayout);
  PutInt(bytes, CellAt(1, 1, 1), 5);  // any spawn value above 0 is a spawn
  PutInt(bytes, CellAt(4, 4, 3), 0);  // a gem of colour 0
  PutInt(bytes, CellAt(5, 3, 3), 4);  // a box of strength 4
  PutInt(bytes, 1952, 9);             // a colour the pictures lack
  ASSERT_EQ(Read(bytes), "");
  EXPECT_EQ(Match3Spawn[1][1], 5);
  EXPECT_EQ(Match3Value[4][4], 0);
  EXPECT_EQ(Match3Value[5][3], 4);
  EXPECT_EQ(Match3Colours, (std::vector<uint8_t>{1, 9, 3}));
  // The stronger box raises the goal from 9 to 10. The file stores no goal, so the reader has to
  // count it from the cells.
  EXPECT_EQ(Match3Goal, 1 + 2 + 1 + 4 + 2);
}

struct BadFile {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
  const char* says;
};

class Match3BadFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(Match3BadFile, IsRefusedWithAReasonAndLeavesTheBoardAlone) {
  std::vector<uint8_t> bytes = CompileMatch3Level(kLayout);
  GetParam().spoil(bytes);
  // A marker no valid file would give: if it survives, the reader refused the file before writing
  // the board position.
  Match3BoardX = -999;
  std::string error = Read(bytes);
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(Match3BoardX, -999);
}

// Each case breaks one rule and leaves the rest of the file valid, so the expected reason is the
// one that fires. The huge numbers also probe arithmetic: a colour count of 0x7fffffff times four
// bytes does not fit in 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Match3Level, Match3BadFile,
    ::testing::Values(
        BadFile{"Truncated", [](auto& b) { b.resize(1000); }, "shorter than its layout"},
        BadFile{"TruncatedColours", [](auto& b) { b.resize(b.size() - 4); }, "shorter"},
        BadFile{"HugeColourCount", [](auto& b) { PutInt(b, 1944, 0x7fffffff); }, "shorter"},
        BadFile{"NoColours",
                [](auto& b) {
                  // The file is cut to match the count of 0; otherwise its length would disagree
                  // with the count.
                  PutInt(b, 1944, 0);
                  b.resize(1948);
                },
                "empty"},
        BadFile{"OneColour",
                [](auto& b) {
                  // One colour ends at 1948 + 4 = 1952, so the length agrees with the count again.
                  PutInt(b, 1944, 1);
                  b.resize(1952);
                },
                "two different"},
        BadFile{"SameColourThrice",
                [](auto& b) {
                  // The count stays 3 and the length is right; only the number of distinct colours
                  // is too low.
                  for (size_t at : {1948u, 1952u, 1956u}) PutInt(b, at, 2);
                },
                "two different"},
        BadFile{"FloorFour", [](auto& b) { PutInt(b, CellAt(2, 2, 0), 4); }, "floor 4"},
        BadFile{"KindSeven", [](auto& b) { PutInt(b, CellAt(2, 2, 2), 7); }, "kind 7"},
        BadFile{"ColourBeyondAFloat", [](auto& b) { PutInt(b, CellAt(4, 4, 3), 0x7fffffff); },
                "gem colour"},
        BadFile{"GemInAHole", [](auto& b) { PutInt(b, CellAt(9, 9, 2), CELL_GEM); },
                "not playable"},
        BadFile{"SpawnOnAStone", [](auto& b) { PutInt(b, CellAt(2, 3, 1), 1); }, "not playable"},
        // What the compiler refuses: a cell no gem can ever fall into again.
        BadFile{"NeverRefilled", [](auto& b) { PutInt(b, CellAt(7, 1, 1), 0); },
                "(7, 1) can never be refilled"},
        BadFile{"OffScreen", [](auto& b) { PutInt(b, 0, 700); }, "outside the screen"},
        BadFile{"FarOffScreen", [](auto& b) { PutInt(b, 4, 0x7fffff00); }, "outside the screen"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadLayout {
  const char* name;
  const char* from;
  const char* to;  // "" cuts the layout short at `from`
  const char* says;
};

class Match3BadLayout : public ::testing::TestWithParam<BadLayout> {};

TEST_P(Match3BadLayout, IsRefusedByTheCompiler) {
  std::string text = kLayout;
  // Only the first match is changed, so the searched text has to pick out the intended row. The
  // assertion catches a case that no longer fits the layout.
  size_t at = text.find(GetParam().from);
  ASSERT_NE(at, std::string::npos);
  if (*GetParam().to)
    text.replace(at, std::strlen(GetParam().from), GetParam().to);
  else
    text.erase(at);  // everything from here on is missing
  // Reaching FAIL means the layout was accepted. An exception of another type is not caught here
  // and fails the test as well.
  try {
    CompileMatch3Level(text);
    FAIL() << "compiled";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

// For the two cut-off cases, (3, 3) is fed from (2, 2), (3, 2) and (4, 2), all made ice, while (1,
// 3) is fed from a hole at (0, 2) and ice at (1, 2) and (2, 2).
INSTANTIATE_TEST_SUITE_P(
    Match3Level, Match3BadLayout,
    ::testing::Values(
        BadLayout{"UnknownFloor", "-..xX", "-..xQ", "unknown floor 'Q'"},
        BadLayout{"ShortRow", "-.s.....---", "-.s.....--", "11 cells"},
        BadLayout{"WrongGoal", "goal: 9", "goal: 8", "needs 9"},
        BadLayout{"OneColour", "colours: 1 2 3", "colours: 2", "two different"},
        BadLayout{"NeverRefilled", "-*******---", "-******.---", "(7, 1)"},
        // Once broken, ice needs refilling like any cell.
        BadLayout{"IceNeverRefilled", "-*******---", "-******i---", "(7, 1) can never be refilled"},
        // Gems pass standing ice only diagonally: a cell whose three feeders are ice or wall
        // stays empty, under three ice or under two at the wall.
        BadLayout{"UnderThreeIce", "-..i....---", "-.iii....--",
                  "(3, 3) is cut off from every spawn cell by ice"},
        BadLayout{"UnderIceAtTheWall", "-..i....---", "-ii.....---", "(1, 3) is cut off"},
        BadLayout{"UnknownHeader", "goal: 9", "time: 9", "unknown header"},
        BadLayout{"NoItems", "items:", "", "items grid"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

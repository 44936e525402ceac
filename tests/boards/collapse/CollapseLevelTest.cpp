/*
 * Checks the path from a layout's text to the board: CompileCollapseLevel turns text into bytes
 * and CollReadLevel checks them and fills the shared board. One small layout serves every test. It
 * is read back as it stands, then spoiled either as bytes, which the reader must refuse with a
 * message, or as text, which the compiler must refuse with an exception.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>

#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseLevel.h"

namespace {

// The tests below rely on exact cells and rows of this text. The holes at columns 5 and 6 of rows
// 4 and 5 appear in both grids, and the goal has to equal the hits that the floor and items need.
const char* kLayout = R"(# a small test level
colours: 2 4 6
goal: 9
floor:
------------
-..........-
-.xx....XX.-
-..........-
-....--....-
-....--....-
-..........-
-..........-
-..........-
-..........-
-..........-
------------
items:
------------
-..........-
-..........-
-.i.b..<>..-
-....--....-
-....--....-
-...B..L...-
-..........-
-..........-
-..........-
-..........-
------------
)";

// Writes v with its lowest byte first. The cast to unsigned makes the shifts well defined for
// negative values too.
void PutInt(std::vector<uint8_t>& b, size_t at, int32_t v) {
  for (int i = 0; i < 4; i++) b[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
}

// Byte offset of field f (0 floor, 1 obstacle, 2 item) of cell (x, y).
size_t CellAt(int x, int y, int f) {
  // Two leading numbers take 8 bytes, then the cells follow column by column, 12 bytes each. The
  // obstacle of (4, 3) is therefore at 8 + (4 * 12 + 3) * 12 + 4 = 624.
  return 8 + (x * 12 + y) * 12 + f * 4;
}

TEST(CollapseLevel, CompiledLayoutReadsBackIntoTheBoard) {
  std::vector<uint8_t> bytes = CompileCollapseLevel(kLayout);
  // The 144 cells end at 8 + 144 * 12 = 1736, where the colour count stands. The colours start at
  // 1740, and three of them end the file at 1752.
  ASSERT_EQ(bytes.size(), 1740u + 4 * 3);
  io::MemoryStream file(bytes);
  ASSERT_EQ(CollReadLevel(file), "");
  // Targets 2 + 2 x 2, one ice, one board of two hits.
  EXPECT_EQ(CollGoal, 9);
  EXPECT_EQ(CollColours, (std::vector<uint8_t>{2, 4, 6}));
  EXPECT_EQ(CollTile[0][0], 0);
  EXPECT_EQ(CollTile[2][2], 2);
  EXPECT_EQ(CollTile[8][2], 3);
  EXPECT_EQ(CollBlock[2][3], BLOCK_ICE);
  EXPECT_EQ(CollBlock[4][3], BLOCK_BOARD);
  EXPECT_EQ(CollItem[7][3], ITEM_ROKET_LEFT);
  EXPECT_EQ(CollItem[8][3], ITEM_ROKET_RIGHT);
  EXPECT_EQ(CollItem[4][6], ITEM_BOMB);
  EXPECT_EQ(CollItem[7][6], ITEM_LIGHTNING);
  // Ten rows used: the board is centred in the free area.
  EXPECT_EQ(CollBoardX, 502 - 46 * 10 / 2 - 46);
  // The used square is 460 pixels wide and starts at (272, 44). The last 46 steps back over the
  // empty border column and row, which puts cell (0, 0) at (226, -2).
  EXPECT_EQ(CollBoardY, 274 - 46 * 10 / 2 - 46);
}

TEST(CollapseLevel, KeepsTheLowEightBitsOfEachNumber) {
  std::vector<uint8_t> bytes = CompileCollapseLevel(kLayout);
  PutInt(bytes, CellAt(4, 3, 1), 0x1200 + 12);  // still a board
  // -254 is 0xFFFFFF02, whose low byte is 2. The cell was a hole, so the new target adds one hit
  // and the goal read below is 10 instead of 9.
  PutInt(bytes, CellAt(5, 5, 0), -256 + 2);     // a target
  PutInt(bytes, 1740, 0x103);                   // colour 3
  io::MemoryStream file(bytes);
  ASSERT_EQ(CollReadLevel(file), "");
  EXPECT_EQ(CollBlock[4][3], BLOCK_BOARD);
  EXPECT_EQ(CollTile[5][5], 2);
  EXPECT_EQ(CollColours[0], 3);
  EXPECT_EQ(CollGoal, 10);
}

// One way to damage a good file: `spoil` edits its bytes in place, and `says` is a part of the
// message the reader must return.
struct BadFile {
  const char* name;
  std::function<void(std::vector<uint8_t>&)> spoil;
  const char* says;
};

class CollapseBadFile : public ::testing::TestWithParam<BadFile> {};

// The good file is read first so that the board holds known values. A reader that stored the goal
// or the colours before it had checked the whole file would change them here.
TEST_P(CollapseBadFile, IsRefusedAndLeavesTheBoardAlone) {
  std::vector<uint8_t> good = CompileCollapseLevel(kLayout);
  io::MemoryStream first(good);
  ASSERT_EQ(CollReadLevel(first), "");
  std::vector<uint8_t> bytes = good;
  GetParam().spoil(bytes);
  io::MemoryStream file(bytes);
  const std::string error = CollReadLevel(file);
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(CollGoal, 9);
  EXPECT_EQ(CollColours.size(), 3u);
}

// The lengths are measured against the colour count in the file: three colours make 1752 bytes.
// The cases that change a number keep the length right, so the refusal must come from the number
// itself. The huge count and the far position lie near the top of the 32-bit range, where further
// arithmetic could overflow.
INSTANTIATE_TEST_SUITE_P(
    CollapseLevel, CollapseBadFile,
    ::testing::Values(
        BadFile{"Empty", [](auto& b) { b.clear(); }, "shorter"},
        BadFile{"CutInTheCells", [](auto& b) { b.resize(900); }, "shorter"},
        BadFile{"ColourMissing", [](auto& b) { b.resize(b.size() - 4); }, "not 1752"},
        BadFile{"TrailingBytes", [](auto& b) { b.push_back(0); }, "not 1752"},
        BadFile{"HugeColourCount", [](auto& b) { PutInt(b, 1736, 0x7fffffff); }, "colours"},
        BadFile{"NoColours",
                [](auto& b) {
                  PutInt(b, 1736, 0);
                  // The length now agrees with a count of zero, so the file is refused for having
                  // no colours and not for its size.
                  b.resize(1740);
                },
                "empty"},
        BadFile{"ColourZero", [](auto& b) { PutInt(b, 1744, 0); }, "colour 0"},
        BadFile{"ColourEight", [](auto& b) { PutInt(b, 1744, 8); }, "colour 8"},
        BadFile{"FloorFour", [](auto& b) { PutInt(b, CellAt(2, 2, 0), 4); }, "floor 4"},
        BadFile{"ObstacleFive", [](auto& b) { PutInt(b, CellAt(2, 2, 1), 5); }, "obstacle 5"},
        BadFile{"ItemFive", [](auto& b) { PutInt(b, CellAt(2, 2, 2), 5); }, "item 5"},
        // Never drawn, yet their hits would count toward the goal.
        BadFile{"IceInAHole", [](auto& b) { PutInt(b, CellAt(5, 4, 1), BLOCK_ICE); },
                "cell (5, 4): a hole holds"},
        BadFile{"BombInAHole", [](auto& b) { PutInt(b, CellAt(0, 0, 2), ITEM_BOMB); },
                "cell (0, 0): a hole holds"},
        BadFile{"IceOnABomb", [](auto& b) { PutInt(b, CellAt(4, 6, 1), BLOCK_ICE); },
                "cell (4, 6): holds both"},
        BadFile{"OffScreen", [](auto& b) { PutInt(b, 0, 300); }, "outside the screen"},
        BadFile{"FarOffScreen", [](auto& b) { PutInt(b, 4, 0x7fffff00); }, "outside the screen"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadLayout {
  const char* name;
  const char* from;
  const char* to;
  const char* says;
};

class CollapseBadLayout : public ::testing::TestWithParam<BadLayout> {};

TEST_P(CollapseBadLayout, IsRefusedByTheCompiler) {
  std::string text = kLayout;
  const size_t at = text.find(GetParam().from);
  // If kLayout changes and the fragment is gone, the case stops here instead of compiling an
  // unspoiled text.
  ASSERT_NE(at, std::string::npos);
  text.replace(at, std::strlen(GetParam().from), GetParam().to);
  try {
    CompileCollapseLevel(text);
    FAIL() << "compiled";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

// The first match is the one replaced. The two-line fragment of the last case occurs only in the
// items grid, where it moves the bomb from (4, 6) to (5, 5), a hole.
INSTANTIATE_TEST_SUITE_P(
    CollapseLevel, CollapseBadLayout,
    ::testing::Values(BadLayout{"UnknownItem", "-...B..L...-", "-...Q..L...-", "unknown item 'Q'"},
                      BadLayout{"ShortRow", "-.xx....XX.-", "-.xx....XX-", "12 cells"},
                      BadLayout{"WrongGoal", "goal: 9", "goal: 8", "needs 9"},
                      BadLayout{"ColourEight", "colours: 2 4 6", "colours: 2 8", "colour 8"},
                      BadLayout{"PieceInAHole", "-....--....-\n-...B", "-....B-....-\n-....",
                                "a hole holds"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

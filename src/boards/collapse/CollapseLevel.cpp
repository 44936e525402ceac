/*
 * Moves collapse levels between three forms: the bytes of a level file, a readable text layout and
 * the board globals. LevelData is the form in the middle, and the two public functions hand it to
 * the shared grid level templates, with the functions here supplying what is particular to this
 * game. Parse fills it from bytes and the Put functions from layout characters, CheckLevel judges
 * it, and Apply copies it to the board. Faults in a file come back as text, with an empty string
 * for success, while an unknown layout character goes to LayoutFail.
 */
#include "boards/collapse/CollapseLevel.h"

#include <algorithm>

#include "boards/collapse/CollapseBoard.h"
#include "boards/frame/GridLevel.h"

namespace {

constexpr int N = COLL_SIZE;
// Centre of the free area right of the level panel and above the time bar.
constexpr int DEFAULT_CENTRE_X = 502;
constexpr int DEFAULT_CENTRE_Y = 274;

// The zeroed grids make every cell a hole without obstacle or item until Parse or the Put
// functions write to it.
struct LevelData : GridLevelHead {
  uint8_t tile[N][N] = {}, block[N][N] = {}, item[N][N] = {};
  static constexpr const char* GAME = "collapse";
  static constexpr int SIZE = N;
};

std::string CheckCell(const LevelData& d, int x, int y) {
  const int tile = d.tile[x][y], block = d.block[x][y], item = d.item[x][y];
  if (tile > 3) return "floor " + std::to_string(tile) + " is outside 0..3";
  if (block != BLOCK_NONE && block != BLOCK_ICE && block != BLOCK_BOARD_HIT && block != BLOCK_BOARD)
    return "obstacle " + std::to_string(block) + " is not 0, 1, 11 or 12";
  if (item > ITEM_LIGHTNING) return "item " + std::to_string(item) + " is outside 0..4";
  // In a hole nobody would see an obstacle or item, yet its hits would count toward the goal.
  if (tile == 0) return block != BLOCK_NONE || item != ITEM_NONE ? "a hole holds a piece" : "";
  if (block != BLOCK_NONE && item != ITEM_NONE) return "holds both an obstacle and an item";
  // Holes have returned above, so they may lie off the screen; this test is for used cells.
  return CheckGridCellOnScreen(d.boardX, d.boardY, COLL_CELL, x, y);
}

std::string CheckLevel(const LevelData& d) {
  const std::string bad = FirstBadGridCell(N, [&](int x, int y) { return CheckCell(d, x, y); });
  if (!bad.empty()) return bad;
  if (d.colours.empty()) return "the colour list is empty";
  for (int c : d.colours)
    if (c < 1 || c > 7) return "colour " + std::to_string(c) + " is outside 1..7";
  return "";
}

// Keeps the low byte of a file integer: 257 becomes 1 and -1 becomes 255.
uint8_t Low8(int32_t v) {
  return static_cast<uint8_t>(v & 0xff);
}

std::string Parse(io::Stream& in, LevelData& d) {
  const int64_t size = in.Size() - in.Pos();
  // The fixed part must be there before the cells and the colour count can be read from it.
  if (size < COLL_LEVEL_HEADER)
    return "the file is shorter than its layout (" + std::to_string(size) + " of " +
           std::to_string(COLL_LEVEL_HEADER) + " bytes)";
  ReadGridCells(in, N, d.boardX, d.boardY, [&](int x, int y) {
    d.tile[x][y] = Low8(in.ReadInt());
    d.block[x][y] = Low8(in.ReadInt());
    d.item[x][y] = Low8(in.ReadInt());
  });
  const int32_t count = in.ReadInt();
  if (count < 1) return "the colour list is empty";
  // The size must match exactly: four colours need 1740 + 16 = 1756 bytes. The sum is made in 64
  // bits so that a huge count cannot overflow, and the test comes before the loop so that the
  // count cannot outrun the data.
  if (size != COLL_LEVEL_HEADER + 4 * int64_t{count})
    return "the file has " + std::to_string(size) + " bytes, not " +
           std::to_string(COLL_LEVEL_HEADER + 4 * int64_t{count}) + " for " +
           std::to_string(count) + " colours";
  for (int i = 0; i < count; i++) d.colours.push_back(Low8(in.ReadInt()));
  return in.Failed() ? "the file could not be read" : "";
}

// Floor and obstacle add up separately, so a floor of 3 under a whole board needs 2 + 2 = 4 hits.
// The bot's GoalAt counts a cell the same way, and the two must agree.
int GoalOf(const LevelData& d) {
  int goal = 0;
  ForEachGridCell(N, [&](int x, int y) {
    if (d.tile[x][y] == 2 || d.tile[x][y] == 3) goal += d.tile[x][y] - 1;
    if (d.block[x][y] == BLOCK_ICE) goal += 1;
    if (d.block[x][y] == BLOCK_BOARD) goal += 2;
    if (d.block[x][y] == BLOCK_BOARD_HIT) goal += 1;
  });
  return goal;
}

void Apply(const LevelData& d) {
  CollBoardX = d.boardX;
  CollBoardY = d.boardY;
  ForEachGridCell(N, [&](int x, int y) {
    CollTile[x][y] = d.tile[x][y];
    CollBlock[x][y] = d.block[x][y];
    CollItem[x][y] = d.item[x][y];
  });
  CollColours.assign(d.colours.begin(), d.colours.end());
  CollGoal = GoalOf(d);
}

// ---- compiler ----

void PutFloor(LevelData& d, int x, int y, char ch, int line) {
  // The position in this string is the floor value itself, from '-' for 0 to 'X' for 3, so the
  // order must not change.
  static const std::string kFloors = "-.xX";
  const size_t floor = kFloors.find(ch);
  if (floor == std::string::npos)
    LayoutFail(LevelData::GAME, line, std::string("unknown floor '") + ch + "'");
  d.tile[x][y] = static_cast<uint8_t>(floor);
}

void PutItem(LevelData& d, int x, int y, char ch, int line) {
  switch (ch) {
    case '.':
    case '-':
      return;
    case 'i':
      d.block[x][y] = BLOCK_ICE;
      return;
    case 'b':
      d.block[x][y] = BLOCK_BOARD;
      return;
    case '<':
      d.item[x][y] = ITEM_ROKET_LEFT;
      return;
    case '>':
      d.item[x][y] = ITEM_ROKET_RIGHT;
      return;
    case 'B':
      d.item[x][y] = ITEM_BOMB;
      return;
    case 'L':
      d.item[x][y] = ITEM_LIGHTNING;
      return;
    default:
      LayoutFail(LevelData::GAME, line, std::string("unknown item '") + ch + "'");
  }
}

void PlaceBoard(LevelData& d) {
  CentreBoard(
      N, COLL_CELL, DEFAULT_CENTRE_X, DEFAULT_CENTRE_Y,
      [&](int x, int y) { return d.tile[x][y] != 0; }, d.boardX, d.boardY);
  // A board of all twelve rows is as tall as the free area: it starts at the top.
  for (int y = 0; y < N; y++)
    for (int x = 0; x < N; x++)
      if (d.tile[x][y] != 0) {
        // The first used row, not row 0, is kept from rising above the screen: if rows 0 and 1 are
        // empty, boardY may go down to minus two cells.
        d.boardY = std::max(d.boardY, -COLL_CELL * y);
        return;
      }
}

// Has to list the values in the order in which Parse reads them.
std::vector<int> CellValues(const LevelData& d, int x, int y) {
  return {d.tile[x][y], d.block[x][y], d.item[x][y]};
}

}  // namespace

std::string CollReadLevel(io::Stream& in) {
  return ReadGridLevel<LevelData>(in);
}

std::vector<uint8_t> CompileCollapseLevel(const std::string& text) {
  return CompileGridLevel<LevelData>(text);
}

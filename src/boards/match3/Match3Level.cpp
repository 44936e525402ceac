#include "boards/match3/Match3Level.h"

#include <algorithm>
#include <set>

#include "boards/frame/GridLevel.h"
#include "boards/match3/Match3Board.h"

namespace {

constexpr int N = MATCH3_SIZE;
// Centre of the free area between the level panel, the hammer bar and the time bar.
constexpr int DEFAULT_CENTRE_X = 460;
constexpr int DEFAULT_CENTRE_Y = 278;

struct LevelData : GridLevelHead {
  int tile[N][N] = {}, spawn[N][N] = {}, kind[N][N] = {}, value[N][N] = {};
  static constexpr const char* GAME = "match3";
  static constexpr int SIZE = N;
};

// Values are held as floats: beyond this size they would not come back as the same integer.
constexpr int MAX_HELD_VALUE = 1 << 24;

std::string CheckValue(int kind, int value) {
  auto range = [&](int lo, int hi, const char* what) -> std::string {
    if (value >= lo && value <= hi) return "";
    return std::string(what) + " " + std::to_string(value) + " is outside " + std::to_string(lo) +
           ".." + std::to_string(hi);
  };
  // A gem colour or box strength the pictures do not have still plays; it only draws nothing.
  if (kind == CELL_GEM) return range(-MAX_HELD_VALUE, MAX_HELD_VALUE, "gem colour");
  if (kind == CELL_BOX) return range(-MAX_HELD_VALUE, MAX_HELD_VALUE, "box strength");
  if (kind >= CELL_BOMB) return range(0, 31, "special frame");
  return "";  // empty cells and ice (its colour is drawn at set-up) ignore the value
}

std::string CheckCell(const LevelData& d, int x, int y) {
  int tile = d.tile[x][y], spawn = d.spawn[x][y], kind = d.kind[x][y];
  if (tile < -2 || tile > 3) return "floor " + std::to_string(tile) + " is outside -2..3";
  if (kind < CELL_EMPTY || kind > CELL_LIGHTNING)
    return "kind " + std::to_string(kind) + " is outside 0..6";
  // Any spawn value above 0 is a spawn cell.
  if (tile <= 0 && (spawn > 0 || kind != CELL_EMPTY))
    return "holds an element or a spawn but is not playable";
  std::string bad = CheckValue(kind, d.value[x][y]);
  if (!bad.empty()) return bad;
  if (tile == 0) return "";
  return CheckGridCellOnScreen(d.boardX, d.boardY, MATCH3_CELL, x, y);
}

std::string Validate(const LevelData& d) {
  const std::string bad = FirstBadGridCell(N, [&](int x, int y) { return CheckCell(d, x, y); });
  if (!bad.empty()) return bad;
  if (d.colours.empty()) return "the colour list is empty";
  // Colours beyond 1..8 spawn gems that match as usual and draw nothing.
  const std::set<int> distinct(d.colours.begin(), d.colours.end());
  if (distinct.size() < 2) return "the colour list needs at least two different colours";
  return "";
}

std::string Parse(io::Stream& in, LevelData& d) {
  int64_t size = in.Size() - in.Pos();
  if (size < MATCH3_LEVEL_HEADER + 4)
    return "the file is shorter than its layout (" + std::to_string(size) + " of " +
           std::to_string(MATCH3_LEVEL_HEADER + 4) + " bytes)";
  ReadGridCells(in, N, d.boardX, d.boardY, [&](int x, int y) {
    d.tile[x][y] = in.ReadInt();
    d.spawn[x][y] = in.ReadInt();
    d.kind[x][y] = in.ReadInt();
    d.value[x][y] = in.ReadInt();
  });
  int count = in.ReadInt();
  if (count < 1) return "the colour list is empty";
  if (count > (size - MATCH3_LEVEL_HEADER - 4) / 4)
    return "the file is shorter than its colour list of " + std::to_string(count);
  for (int i = 0; i < count; i++) d.colours.push_back(in.ReadInt() & 0xff);
  return in.Failed() ? "the file could not be read" : "";
}

int GoalOf(const LevelData& d) {
  int goal = 0;
  ForEachGridCell(N, [&](int x, int y) {
    goal += d.tile[x][y] == 2 ? 1 : d.tile[x][y] == 3 ? 2 : 0;
    goal += d.kind[x][y] == CELL_ICE ? 1 : d.kind[x][y] == CELL_BOX ? d.value[x][y] : 0;
  });
  return goal;
}

void Apply(const LevelData& d) {
  Match3BoardX = d.boardX;
  Match3BoardY = d.boardY;
  ForEachGridCell(N, [&](int x, int y) {
    Match3Tile[x][y] = d.tile[x][y];
    Match3Spawn[x][y] = d.spawn[x][y];
    Match3Kind[x][y] = d.kind[x][y];
    Match3Value[x][y] = static_cast<float>(d.value[x][y]);
  });
  Match3Colours.assign(d.colours.begin(), d.colours.end());
  Match3Goal = GoalOf(d);
}

// ---- Compiler -------------------------------------------------------------

void PutFloor(LevelData& d, int x, int y, char ch, int line) {
  switch (ch) {
    case '-':
      d.tile[x][y] = 0;
      break;
    case '.':
      d.tile[x][y] = 1;
      break;
    case 'x':
      d.tile[x][y] = 2;
      break;
    case 'X':
      d.tile[x][y] = 3;
      break;
    case 's':
      d.tile[x][y] = -1;
      break;
    case 'S':
      d.tile[x][y] = -2;
      break;
    default:
      LayoutFail(LevelData::GAME, line, std::string("unknown floor '") + ch + "'");
  }
}

void PutItem(LevelData& d, int x, int y, char ch, int line) {
  int& kind = d.kind[x][y];
  int& value = d.value[x][y];
  if (ch == '.' || ch == '-') return;
  if (ch == '*') {
    d.spawn[x][y] = 1;
  } else if (ch == 'i') {
    kind = CELL_ICE;
    value = 1;
  } else if (ch >= '1' && ch <= '3') {
    kind = CELL_BOX;
    value = ch - '0';
  } else if (ch >= 'a' && ch <= 'h') {
    kind = CELL_GEM;
    value = ch - 'a' + 1;
  } else if (ch == 'B' || ch == 'D' || ch == 'L') {
    kind = ch == 'B' ? CELL_BOMB : ch == 'D' ? CELL_DYNAMITE : CELL_LIGHTNING;
  } else {
    LayoutFail(LevelData::GAME, line, std::string("unknown item '") + ch + "'");
  }
}

// Every playable cell must be reachable by gems falling, straight or diagonally, from a spawn
// cell, or a target there could never be refilled and hit again. Ice holds its place and lets
// nothing through: a cell whose feeders are all ice starts empty and stays empty once cleared
// for as long as the ice stands, so every other cell must be fed past standing ice, and a cell
// of ice itself once the ice is broken.
std::string CheckRefill(const LevelData& d) {
  for (bool iceStands : {false, true}) {
    bool reach[N][N] = {};
    for (int y = 0; y < N; y++)
      for (int x = 0; x < N; x++) {
        if (d.tile[x][y] <= 0) continue;
        bool fed = d.spawn[x][y] > 0;
        for (int from = x - 1; from <= x + 1 && y > 0; from++)
          if (from >= 0 && from < N && reach[from][y - 1]) fed = true;
        const bool lid = iceStands && d.kind[x][y] == CELL_ICE;
        reach[x][y] = fed && !lid;
        if (fed || lid) continue;
        return GridCellName(x, y) + (iceStands ? " is cut off from every spawn cell by ice"
                                               : " can never be refilled from a spawn cell");
      }
  }
  return "";
}

void PlaceBoard(LevelData& d) {
  CentreBoard(
      N, MATCH3_CELL, DEFAULT_CENTRE_X, DEFAULT_CENTRE_Y,
      [&](int x, int y) { return d.tile[x][y] != 0; }, d.boardX, d.boardY);
}

std::string CheckLevel(const LevelData& d) {
  const std::string bad = Validate(d);
  return bad.empty() ? CheckRefill(d) : bad;
}

std::vector<int> CellValues(const LevelData& d, int x, int y) {
  return {d.tile[x][y], d.spawn[x][y], d.kind[x][y], d.value[x][y]};
}

}  // namespace

std::string Match3ReadLevel(io::Stream& in) {
  return ReadGridLevel<LevelData>(in);
}

std::vector<uint8_t> CompileMatch3Level(const std::string& text) {
  return CompileGridLevel<LevelData>(text);
}

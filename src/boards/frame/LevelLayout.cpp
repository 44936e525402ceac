/*
 * Parses a text layout line by line into headers and square grids of characters, and offers
 * helpers to centre a board and to write integers. In ParseLevelLayout, `grid` is the state: empty
 * while a header is expected, otherwise the name of the grid whose rows are being read.
 * ParseFloorAndItems builds on it and passes on each cell with its line number, so that a later
 * complaint can point into the text. Refusals here go through LayoutFail, which throws, and the
 * code after such a call relies on that.
 */
#include "boards/frame/LevelLayout.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r");
  // Without this return, a blank string would make substr start at npos and throw.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<int> Numbers(const std::string& game, const std::string& text, int line) {
  std::istringstream in(text);
  std::vector<int> out;
  int v;
  while (in >> v) out.push_back(v);
  // Reading stops at the first text that is no number, before the end of the input: "3 ? 5" is
  // refused, while empty text gives an empty list.
  if (!in.eof()) LayoutFail(game, line, "expected numbers: " + text);
  return out;
}

}  // namespace

void LayoutFail(const std::string& game, int line, const std::string& why) {
  throw std::runtime_error(game + " layout, line " + std::to_string(line) + ": " + why);
}

void CheckLayoutGoal(const LevelLayout& layout, const std::string& game, int goal) {
  if (layout.goal >= 0 && layout.goal != goal)
    LayoutFail(game, layout.lastLine,
               "goal says " + std::to_string(layout.goal) + " but the layout needs " +
                   std::to_string(goal));
}

LevelLayout ParseLevelLayout(const std::string& text, const std::string& game, int size,
                             const std::vector<std::string>& gridNames) {
  LevelLayout layout;
  std::istringstream in(text);
  std::string raw, grid;
  int line = 0;
  while (std::getline(in, raw)) {
    line++;
    std::string s = Trim(raw);
    // Skipped lines still count in `line`, and they may stand between the rows of a grid. A row
    // therefore cannot begin with '#'.
    if (s.empty() || s[0] == '#') continue;
    if (!grid.empty()) {
      if (static_cast<int>(s.size()) != size)
        LayoutFail(game, line, "a row needs " + std::to_string(size) + " cells: " + s);
      auto& rows = layout.grids[grid];
      rows.push_back({line, s});
      // The last row closes the grid by itself: with a size of 8, the line after the eighth row is
      // read as a header again.
      if (static_cast<int>(rows.size()) == size) grid.clear();
      continue;
    }
    size_t colon = s.find(':');
    if (colon == std::string::npos) LayoutFail(game, line, "expected 'name: value': " + s);
    std::string key = Trim(s.substr(0, colon)), rest = Trim(s.substr(colon + 1));
    if (std::find(gridNames.begin(), gridNames.end(), key) != gridNames.end()) {
      grid = key;
      // This also creates the entry that the check for absent grids looks for. A grid named twice
      // starts afresh, so the later rows replace the earlier ones.
      layout.grids[grid].clear();
    } else if (key == "colours") {
      layout.colours = Numbers(game, rest, line);
    } else if (key == "board") {
      std::vector<int> xy = Numbers(game, rest, line);
      if (xy.size() != 2) LayoutFail(game, line, "board needs x and y");
      // `placed` records that a position was given, which the numbers alone cannot tell, since 0
      // and 0 is a valid pair.
      layout.boardX = xy[0], layout.boardY = xy[1], layout.placed = true;
    } else if (key == "goal") {
      std::vector<int> g = Numbers(game, rest, line);
      if (g.size() != 1) LayoutFail(game, line, "goal needs one number");
      layout.goal = g[0];
    } else {
      LayoutFail(game, line, "unknown header '" + key + "'");
    }
  }
  layout.lastLine = line;
  if (!grid.empty())
    LayoutFail(
        game, line,
        "the " + grid + " grid has only " + std::to_string(layout.grids[grid].size()) + " rows");
  for (const std::string& name : gridNames)
    if (!layout.grids.count(name)) {
      std::string all;
      // For "floor" and "items" this builds "a floor and an items".
      for (size_t i = 0; i < gridNames.size(); i++)
        all += (i == 0 ? "a " : i + 1 == gridNames.size() ? " and an " : ", a ") + gridNames[i];
      LayoutFail(game, line, "a layout needs " + all + " grid");
    }
  return layout;
}

LevelLayout ParseFloorAndItems(const std::string& text, const std::string& game, int size,
                               const LayoutCellPut& putFloor, const LayoutCellPut& putItem) {
  LevelLayout layout = ParseLevelLayout(text, game, size, {"floor", "items"});
  for (int y = 0; y < size; y++) {
    // ParseLevelLayout has already refused a grid that is absent, short of rows or has a row of
    // another width, so the indexing here stays in range.
    const LevelLayout::Row& floor = layout.grids.at("floor")[y];
    const LevelLayout::Row& items = layout.grids.at("items")[y];
    for (int x = 0; x < size; x++) {
      putFloor(x, y, floor.cells[x], floor.line);
      putItem(x, y, items.cells[x], items.line);
    }
  }
  return layout;
}

void CentreBoard(int size, int cell, int centreX, int centreY,
                 const std::function<bool(int x, int y)>& used, int& boardX, int& boardY) {
  // The limits start inside out so that the first used cell replaces them all. If no cell is used,
  // maxX stays -1 and the caller's position is left untouched.
  int minX = size, maxX = -1, minY = size, maxY = -1;
  for (int x = 0; x < size; x++)
    for (int y = 0; y < size; y++)
      if (used(x, y)) {
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
      }
  if (maxX < 0) return;
  // Only the used columns are centred, and the empty ones before them are taken off. With a cell
  // of 40, centreX 400 and columns 2 to 5 used, boardX is 400 - 80 - 80 = 240, so the used part
  // spans 320 to 480.
  boardX = centreX - cell * (maxX - minX + 1) / 2 - cell * minX;
  boardY = centreY - cell * (maxY - minY + 1) / 2 - cell * minY;
}

void WriteLevelInt(std::vector<uint8_t>& out, int32_t v) {
  // The lowest byte goes first, whatever the machine's own order: 258 becomes 2, 1, 0, 0. The cast
  // to unsigned makes a negative value shift in zeros, and -1 gives four bytes of 255.
  for (int i = 0; i < 4; i++)
    out.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
}

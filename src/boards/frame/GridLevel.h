// What the level files of the square-grid boards share: the board position, the cells
// column by column, then the colour list; and how their checks name and place a cell.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "boards/frame/LevelLayout.h"
#include "platform/Stream.h"

// What a grid level holds besides its cells.
struct GridLevelHead {
  int boardX = 0, boardY = 0;
  std::vector<int> colours;
};

// Calls `f` for each cell of a size x size grid, column by column, as the files store them.
void ForEachGridCell(int size, const std::function<void(int x, int y)>& f);

// "cell (x, y)", as a refused level names the cell at fault.
std::string GridCellName(int x, int y);

// The first cell, column by column, that `check` finds fault with, as "cell (x, y): why";
// "" when none.
std::string FirstBadGridCell(int size, const std::function<std::string(int x, int y)>& check);

// "lies outside the screen" when the cell at (x, y) of a board at (boardX, boardY) does not
// lie wholly on the screen; otherwise "".
std::string CheckGridCellOnScreen(int boardX, int boardY, int cell, int x, int y);

// Reads the board position, then hands each cell, column by column, to `readCell`.
void ReadGridCells(io::Stream& in, int size, int& boardX, int& boardY,
                   const std::function<void(int x, int y)>& readCell);

// The bytes of a level file: the board position, the values of each cell column by column,
// then the colour list behind its length.
std::vector<uint8_t> GridLevelBytes(int boardX, int boardY, int size,
                                    const std::function<std::vector<int>(int x, int y)>& cell,
                                    const std::vector<int>& colours);

// The two templates below work on a board's cell data `Level`, a GridLevelHead that names its game
// in `Level::GAME` and its side in `Level::SIZE`, and beside it, found by argument-dependent
// lookup, stand the board's own steps:
//   std::string Parse(io::Stream&, Level&)         "" or why the file's bytes are refused
//   std::string CheckLevel(const Level&)            "" or why the cells make no level that
//                                                   can be won; the reader and the compiler
//                                                   refuse the same levels
//   void Apply(const Level&)                        into the board
//   void PutFloor(Level&, int x, int y, char ch, int line), and PutItem likewise
//   void PlaceBoard(Level&)                         centres a layout that gives no position
//   int GoalOf(const Level&)
//   std::vector<int> CellValues(const Level&, int x, int y)   as the file stores them

// Reads a level file into the board; the board is left untouched when it is refused.
template <class Level>
std::string ReadGridLevel(io::Stream& in) {
  Level level;
  std::string error = Parse(in, level);
  if (error.empty()) error = CheckLevel(level);
  if (error.empty()) Apply(level);
  return error;
}

// Turns a readable layout of a "floor" and an "items" grid into the bytes of a level file.
// Throws std::runtime_error naming the line at fault.
template <class Level>
std::vector<uint8_t> CompileGridLevel(const std::string& text) {
  Level level;
  const LevelLayout layout = ParseFloorAndItems(
      text, Level::GAME, Level::SIZE,
      [&](int x, int y, char ch, int line) { PutFloor(level, x, y, ch, line); },
      [&](int x, int y, char ch, int line) { PutItem(level, x, y, ch, line); });
  level.colours = layout.colours;
  level.boardX = layout.boardX, level.boardY = layout.boardY;
  if (!layout.placed) PlaceBoard(level);
  const std::string bad = CheckLevel(level);
  if (!bad.empty()) LayoutFail(Level::GAME, layout.lastLine, bad);
  CheckLayoutGoal(layout, Level::GAME, GoalOf(level));
  return GridLevelBytes(
      level.boardX, level.boardY, Level::SIZE,
      [&](int x, int y) { return CellValues(level, x, y); }, level.colours);
}

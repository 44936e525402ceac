// The readable text that level files of the grid boards are compiled from: "name: value"
// headers and square grids of one character per cell. Each board gives the characters
// their meaning.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

struct LevelLayout {
  std::vector<int> colours;
  bool placed = false;  // "board: x y" was given
  int boardX = 0, boardY = 0;
  int goal = -1;  // -1: not given
  struct Row {
    int line = 0;
    std::string cells;
  };
  std::map<std::string, std::vector<Row>> grids;  // by name, rows top to bottom
  int lastLine = 0;
};

// Reads headers and the named grids of size x size cells. Throws std::runtime_error
// "<game> layout, line N: why" for anything it does not understand or that is missing.
LevelLayout ParseLevelLayout(const std::string& text, const std::string& game, int size,
                             const std::vector<std::string>& gridNames);

// A cell's character of one grid, the line it stands on, and where it goes on the board.
using LayoutCellPut = std::function<void(int x, int y, char ch, int line)>;

// Reads a layout of a "floor" and an "items" grid and hands every cell, row by row, first to
// `putFloor` and then to `putItem`.
LevelLayout ParseFloorAndItems(const std::string& text, const std::string& game, int size,
                               const LayoutCellPut& putFloor, const LayoutCellPut& putItem);

[[noreturn]] void LayoutFail(const std::string& game, int line, const std::string& why);
// A "goal" the layout states must be the one its cells give.
void CheckLayoutGoal(const LevelLayout& layout, const std::string& game, int goal);

// The board position that centres the used cells on (centreX, centreY); unchanged when no
// cell is used.
void CentreBoard(int size, int cell, int centreX, int centreY,
                 const std::function<bool(int x, int y)>& used, int& boardX, int& boardY);

// Appends a little-endian 32-bit integer, as the level files store them.
void WriteLevelInt(std::vector<uint8_t>& out, int32_t v);

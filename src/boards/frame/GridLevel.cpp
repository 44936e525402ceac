/*
 * Walks a square grid with x in the outer loop and y in the inner one, to read, check and write
 * level files in the same cell order.
 */
#include "boards/frame/GridLevel.h"

#include "platform/Graphics.h"

void ForEachGridCell(int size, const std::function<void(int x, int y)>& f) {
  for (int x = 0; x < size; x++)
    for (int y = 0; y < size; y++) f(x, y);
}

std::string GridCellName(int x, int y) {
  return "cell (" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::string FirstBadGridCell(int size, const std::function<std::string(int x, int y)>& check) {
  for (int x = 0; x < size; x++)
    for (int y = 0; y < size; y++) {
      const std::string bad = check(x, y);
      if (!bad.empty()) return GridCellName(x, y) + ": " + bad;
    }
  return "";
}

std::string CheckGridCellOnScreen(int boardX, int boardY, int cell, int x, int y) {
  // Wide enough that no position read from a file can overflow.
  const int64_t left = int64_t{boardX} + int64_t{cell} * x;
  const int64_t top = int64_t{boardY} + int64_t{cell} * y;
  // A cell may touch the right or bottom border: its far edge can equal the screen size but not
  // pass it.
  if (left < 0 || top < 0 || left + cell > gfx::SCREEN_W || top + cell > gfx::SCREEN_H)
    return "lies outside the screen";
  return "";
}

void ReadGridCells(io::Stream& in, int size, int& boardX, int& boardY,
                   const std::function<void(int x, int y)>& readCell) {
  boardX = in.ReadInt();
  boardY = in.ReadInt();
  // Reading stops after the last cell, which leaves the stream at the length of the colour list
  // for the caller.
  ForEachGridCell(size, readCell);
}

std::vector<uint8_t> GridLevelBytes(int boardX, int boardY, int size,
                                    const std::function<std::vector<int>(int x, int y)>& cell,
                                    const std::vector<int>& colours) {
  std::vector<uint8_t> out;
  WriteLevelInt(out, boardX);
  WriteLevelInt(out, boardY);
  ForEachGridCell(size, [&](int x, int y) {
    // No count is written for a cell's values, so the reader has to take as many for each cell as
    // `cell` returned.
    for (int v : cell(x, y)) WriteLevelInt(out, v);
  });
  // The length goes first: two colours take 12 bytes, four for the length and four for each
  // colour.
  WriteLevelInt(out, static_cast<int32_t>(colours.size()));
  for (int c : colours) WriteLevelInt(out, c);
  return out;
}

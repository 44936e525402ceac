// Puzzle level files: tile records read into the board, the spawn interval from "Timer.ini",
// and readable layouts compiled to both.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Stream.h"

constexpr int PUZZLE_RECORD = 24;  // six little-endian 32-bit integers per tile
constexpr int PUZZLE_MIN_INTERVAL = 10;

// One tile record as stored.
struct PuzzleTileRecord {
  int image = 0, x = 0, y = 0, frame = 0, board = 0, group = 0;
};

// Reads every record of a level file. Returns "" and fills tiles on success; otherwise why
// the file cannot be played: a partial record, no tiles, a value outside its range, a tile
// off the screen, groups with a gap (a group that never opens), or a covered tile that no
// finished tile of its group frees. The compiler refuses the same levels.
std::string PuzzleReadTiles(io::Stream& in, std::vector<PuzzleTileRecord>& tiles);

// Puts the tiles on the board and sets the level's spawn interval.
void PuzzleStartTiles(const std::vector<PuzzleTileRecord>& tiles, int interval);

// The key of a level in "Timer.ini" and the archive path of that file, from the level file.
std::string PuzzleTimerKey(const std::string& levelFile);
std::string PuzzleTimerFile(const std::string& levelFile);

// A compiled layout: the level file's bytes and its spawn interval.
struct PuzzleCompiled {
  std::vector<uint8_t> bytes;
  int interval = 0;
  std::vector<PuzzleTileRecord> tiles;
};

// Turns a readable layout into a level file. Throws std::runtime_error naming the line at
// fault.
//
//   # comment
//   timer: 300          base interval between pieces in frames (at least 10)
//   pictures: 6         how many different pictures the level uses (1..14)
//   seed: 4             optional: which pictures, and where they go
//   tiles:              8 rows of 11 cells, 50 x 54 pixels apart
//     .  no tile   p  plain   g  gold   t  thick gold (two pieces)
//     upper case (P G T): covered by a board
//   groups:             optional, 8 rows of 11 digits: the group of each tile (default 0)
PuzzleCompiled CompilePuzzleLevel(const std::string& text);
// "Timer.ini" for levels 1..n with these intervals.
std::string PuzzleTimerIni(const std::vector<int>& intervals);

// Match3 level files: reading them into the board, and compiling readable layouts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Stream.h"

// Bytes before the colour list: board x, y and four integers for each of the 121 cells.
constexpr int MATCH3_LEVEL_HEADER = 8 + 121 * 16;

// Reads a level file into the board arrays, `Match3BoardX/Y`, `Match3Colours` and
// `Match3Goal`. Returns "" on success; otherwise why the file was refused, and the
// board is left untouched.
std::string Match3ReadLevel(io::Stream& in);

// Turns a readable layout into the bytes of a level file. Throws std::runtime_error
// naming the line at fault.
//
//   # comment
//   colours: 1 2 3 4 5      colours the level spawns (at least two different ones)
//   board: 160 25           optional screen position; by default the used cells are centred
//   goal: 24                optional: the hits the layout must add up to
//   floor:                  11 rows of 11 cells
//     -  hole   .  plain floor   x  target, one hit   X  target, two hits   s S  stones
//   items:                  11 rows of 11 cells
//     .  nothing (also -)   *  spawn cell   i  ice   1 2 3  box of that strength
//     a..h  gem of colour 1..8   B  bomb   D  dynamite   L  lightning
std::vector<uint8_t> CompileMatch3Level(const std::string& text);

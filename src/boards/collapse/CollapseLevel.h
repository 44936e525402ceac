// Collapse level files: reading them into the board, and compiling readable layouts.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Stream.h"

// Bytes before the colour list: board x, y, three integers for each of the 144 cells and
// the colour count.
constexpr int COLL_LEVEL_HEADER = 8 + 144 * 12 + 4;  // 1740

// Reads a level file into the board arrays, `CollBoardX/Y`, `CollColours` and `CollGoal`.
// Returns "" on success; otherwise why the file was refused, and the board is left
// untouched.
std::string CollReadLevel(io::Stream& in);

// Turns a readable layout into the bytes of a level file. Throws std::runtime_error
// naming the line at fault.
//
//   # comment
//   colours: 1 2 3 4        colours the level spawns (1..7)
//   board: 226 0            optional screen position; by default the used cells are centred
//   goal: 24                optional: the hits the layout must add up to
//   floor:                  12 rows of 12 cells
//     -  hole   .  plain floor   x  target, one hit   X  target, two hits
//   items:                  12 rows of 12 cells
//     .  nothing (also -)   i  ice   b  board (two hits)   <  >  rocket flying left, right
//     B  bomb   L  lightning
std::vector<uint8_t> CompileCollapseLevel(const std::string& text);

// Match3 level files: read, and when accepted, set up and played for a few frames.
#include "FuzzSupport.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Level.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Level(
      data, size, [](io::Stream& in) { return Match3ReadLevel(in); },
      [] {
        Match3InitBoard();
        for (int frame = 0; frame < 20; ++frame) {
          Match3UpdateBoard();
          Match3Gravity();
          Match3Refill();
        }
        int x = 0, y = 0, dir = 0;
        Match3FindMove(x, y, dir);
      },
      Match3ClearLists);
  return 0;
}

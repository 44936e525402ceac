// Puzzle level files: read, and when accepted, put on the board and played by the bot for a
// few seconds of frames at the shortest spawn interval.
#include "FuzzSupport.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleBot.h"
#include "boards/puzzle/PuzzleLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<PuzzleTileRecord> tiles;
  fuzz::Level(
      data, size, [&](io::Stream& in) { return PuzzleReadTiles(in, tiles); },
      [&] {
        PuzzleStartTiles(tiles, PUZZLE_MIN_INTERVAL);
        PuzzleBotOptions quick;
        quick.relaxed = true;
        quick.clickFrames = 2;
        quick.maxFrames = 300;
        PuzzlePlayLevel(quick);
      },
      PuzzleClearLists);
  return 0;
}

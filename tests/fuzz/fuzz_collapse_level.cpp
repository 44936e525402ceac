// Collapse level files: read, and when accepted, played by the bot for a few seconds of
// frames, clicking as soon as the board stands still.
#include "FuzzSupport.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/collapse/CollapseLevel.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Level(
      data, size, [](io::Stream& in) { return CollReadLevel(in); },
      [] {
        CollBotOptions quick;
        quick.relaxed = true;
        quick.thinkFrames = 1;
        quick.noMovesTextFrames = 5;
        quick.maxFrames = 300;
        CollPlayLevel(quick);
      },
      CollClearLists);
  return 0;
}

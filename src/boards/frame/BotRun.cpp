/*
 * Plays a board without a screen by repeating its frame against a shrinking time bar, with a frame
 * countdown in place of the announcement text.
 */
#include "boards/frame/BotRun.h"

void TBotNoMoves::Announce(int& reshuffle, int frames, int& reshuffles) {
  reshuffle = 1;
  textLeft = frames;
  reshuffles++;
}

bool TBotNoMoves::TextGone(int& reshuffle) {
  // After Announce with 3 frames, the third call returns true.
  if (reshuffle != 1 || --textLeft > 0) return false;
  reshuffle = 0;
  return true;
}

TBotRun RunBotFrames(const TBotClock& clock, float perFrame, const std::function<void()>& frame,
                     const std::function<bool()>& complete) {
  TBotRun run;
  float bar = clock.timeBarWidth;
  for (run.frames = 0; run.frames < clock.maxFrames; run.frames++) {
    frame();
    if (!clock.relaxed) bar = bar > 0 ? bar - perFrame : 0;
    // The win is tested before the empty bar, so a level completed on the frame that drains the
    // bar still counts as won.
    if (complete()) {
      run.won = true;
      break;
    }
    if (bar <= 0) break;
  }
  return run;
}

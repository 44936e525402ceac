// What the boards' headless players share: frames at the screen's rhythm against the level's
// time bar.
#pragma once
#include <functional>

// The time bar a headless run plays against.
struct TBotClock {
  float timeBarWidth = 300;  // pixels of the full time bar
  bool relaxed = false;      // relaxed mode: the bar never drains
  int maxFrames = 200000;    // safety stop for relaxed runs
};

// How a headless run ended.
struct TBotRun {
  bool won = false;
  int frames = 0;  // frames played until the level ended (or the bar emptied)
};

// A headless run's stand-in for the "no more moves" text: while it stands, the board's
// reshuffle waits.
struct TBotNoMoves {
  int textLeft = 0;  // frames the text still stands

  // The board has no move left: the text stands for `frames` frames.
  void Announce(int& reshuffle, int frames, int& reshuffles);
  // True on the frame the text leaves: the reshuffle is due now.
  bool TextGone(int& reshuffle);
};

// Runs `frame` once a frame, the bar losing `perFrame` after each, until `complete` says the
// level is done (won), the bar is empty or maxFrames have passed.
TBotRun RunBotFrames(const TBotClock& clock, float perFrame, const std::function<void()>& frame,
                     const std::function<bool()>& complete);

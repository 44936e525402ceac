// A headless player for collapse levels: it plays the loaded level through the real
// rules, frame by frame at the screen's rhythm, and reports whether it won in time.
#pragma once
#include "boards/frame/BotRun.h"

// Timed mode drains the bar by 0.015 a frame.
struct CollBotOptions : TBotClock {
  int thinkFrames = 30;         // frames the bot looks at a still board before it clicks
  int noMovesTextFrames = 145;  // how long the "no more moves" text stays before it leaves
};

struct CollBotResult : TBotRun {
  int clicks = 0;      // groups removed
  int reshuffles = 0;  // times the board ran out of moves
  int score = 0;       // points scored on the board
  int goalLeft = 0;    // hits still needed when the run ended
};

// Plays the level already read into the board (CollReadLevel): sets the board up and runs
// until the level is complete (101 frames after the last target) or the time bar is
// empty. Uses and then restores CollHooks.
CollBotResult CollPlayLevel(const CollBotOptions& options = {});

// The group the bot would click on the board as it stands, tried on a copy of the board
// and judged by what it clears. False when no group of two exists.
bool CollBotChoice(int& x, int& y);

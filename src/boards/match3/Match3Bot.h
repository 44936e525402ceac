// A headless player for match3 levels: it plays the loaded level through the real
// rules, frame by frame at the screen's rhythm, and reports whether it won in time.
#pragma once
#include "boards/frame/BotRun.h"

// Timed mode drains the bar by 0.012 a frame.
struct Match3BotOptions : TBotClock {
  int thinkFrames = 45;         // frames the bot looks at a still board before it swaps
  int aimFrames = 20;           // frames between taking the hammer and striking
  int noMovesTextFrames = 145;  // how long the "no more moves" text stays before it leaves
};

struct Match3BotResult : TBotRun {
  int moves = 0;       // swaps made
  int strikes = 0;     // hammer strikes
  int reshuffles = 0;  // times the board ran out of moves
  int score = 0;       // points scored on the board
  int goalLeft = 0;    // hits still needed when the run ended
};

// Plays the level already read into the board (Match3ReadLevel): sets the board up
// and runs until the level is complete (101 frames after the last target) or the time
// bar is empty. Uses and then restores Match3Hooks.
Match3BotResult Match3PlayLevel(const Match3BotOptions& options = {});

// The swap the bot would make on the board as it stands: tried on a copy of the board and
// judged by what it clears. False when no swap makes a line.
bool Match3BotMove(int& ax, int& ay, int& bx, int& by);

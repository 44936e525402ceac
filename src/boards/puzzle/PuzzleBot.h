// A headless player for puzzle levels: it plays the tiles already on the board through the
// real rules, clicking with the mouse at a human pace, and reports whether it won.
#pragma once

struct PuzzleBotOptions {
  bool relaxed = false;  // relaxed mode: the conveyor never loses the level
  int clickFrames = 60;  // frames between two clicks of the bot: a second, as a player finds a tile
  int maxFrames = 60 * 60 * 30;
};

struct PuzzleBotResult {
  bool won = false;
  bool lost = false;    // ten pieces lay on the conveyor
  int frames = 0;       // frames played until the level ended
  int placed = 0;       // pieces put on tiles by hand
  int binned = 0;       // pieces thrown into the bin
  int bonuses = 0;      // bonus pieces used
  int presses = 0;      // new-piece button presses
  int mostWaiting = 0;  // most pieces on the conveyor at once
  int tilesLeft = 0;    // unfinished tiles when the run ended
};

// Plays until every tile is finished, the conveyor loses the level, or maxFrames pass. Each
// frame latches the bot's mouse and runs the board's steps in their frame order.
PuzzleBotResult PuzzlePlayLevel(const PuzzleBotOptions& options = {});

// Where the bot would click on the board as it stands, for a player that delivers the click
// itself; false when the bot would wait.
bool PuzzleBotClick(int& x, int& y);

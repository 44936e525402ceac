// The collapse screen: its state loop, one frame of logic and of drawing, and the level start.
#pragma once
#include <memory>

#include "boards/frame/BoardCursor.h"

class TText;

// The "no more moves" announcement while it runs, or null.
inline std::shared_ptr<TText> CollNoMovesText;
// The cell the keys point at.
inline TBoardCursor CollCursor;

void CollLoop();
void CollUpdate();
void CollDraw();
// Reads the level file of CurrentLevel and sets the board up. A missing file ends the
// program; a file the board cannot use goes back to the menu with a message.
void CollLoadLevel();
void CollReset();

// The steps of one logic frame that need the screen (the others are the board's rules).
void CollUpdateHover();
void CollCheckComplete();
void CollUpdatePanel();
void CollNoMoreMoves();

void CollDrawTiles();
void CollDrawGems();
void CollDrawPanel();
void CollDrawBonus();
void CollUpdateFX();
void CollDrawFX();

// Points the board rules' hooks at the real sounds, effects, score and screen shake.
void CollConnectHooks();

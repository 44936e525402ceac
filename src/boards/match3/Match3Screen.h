// The match3 screen: its state loop, one frame of logic and of drawing, and the level start.
#pragma once
#include <memory>

#include "boards/frame/BoardCursor.h"

class TText;

// The "no more moves" announcement while it runs, or null.
inline std::shared_ptr<TText> Match3NoMovesText;
// The cell the keys point at.
inline TBoardCursor Match3Cursor;

void Match3Loop();
void Match3Update();
void Match3Draw();
// Reads the level file of CurrentLevel and sets the board up. A missing file ends the
// program; a file the board cannot use goes back to the menu with a message.
void Match3LoadLevel();
void Match3Reset();

// The steps of one logic frame, in this order.
void Match3UpdateHover();
void Match3Input();
void Match3NoMoreMoves();
void Match3UpdatePanel();
void Match3CheckComplete();

void Match3DrawTiles();
void Match3DrawElements();
void Match3DrawPanel();
void Match3UpdateFX();
void Match3DrawFX();

// Points the board rules' hooks at the real sounds, effects, score and hammer bar.
void Match3ConnectHooks();

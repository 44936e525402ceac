// The puzzle screen: its state loop, one frame of logic and of drawing, and the level start.
#pragma once

void PuzzleLoop();
void PuzzleUpdate();
void PuzzleDraw();
// Reads the level file of CurrentLevel and its spawn interval and sets the board up. A
// missing file ends the program; a file the board cannot use goes back to the menu with a
// message naming the file and the reason.
void PuzzleLoadLevel();
void PuzzleReset();

void PuzzleDrawTiles();
void PuzzleDrawBonus();
void PuzzleDrawPanel();
void PuzzleDrawPieces();
void PuzzleUpdateFX();
void PuzzleDrawFX();

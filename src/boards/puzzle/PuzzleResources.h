// The puzzle screen's own resource set, loaded when the screen starts and freed when it
// ends, and its animated background.
#pragma once
#include <array>

#include "platform/Graphics.h"

inline std::array<gfx::ImageRef, 4> PuzzleTileImage;  // [kind]: "tiles0" .. "tiles3", 14 frames
inline gfx::ImageRef PuzzlePieceImage;                // "piece.png", 14 pictures
inline gfx::ImageRef PuzzleBoardImage;                // the board covering a tile
inline gfx::ImageRef PuzzleIceImage;
inline gfx::ImageRef PuzzleLightningImage;  // 3 frames, handle at the bolt's foot
inline gfx::ImageRef PuzzleMagicWantImage, PuzzleFlashImage, PuzzleRoketImage;  // 32 frames
inline gfx::ImageRef PuzzleButtonImage;  // the new-piece button, 3 frames

// Behind "LOADING": the background, the board pictures, the bin and the new-piece button.
void LoadPuzzleResources();
void FreePuzzleResources();

void LoadPuzzleFon();
void UpdatePuzzleFon();
void DrawPuzzleFon();
void FreePuzzleFon();

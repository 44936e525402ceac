// The loop of each game state; each screen's own file defines its loop.
#pragma once

void MenuLoop();
void MapLoop();
void Match3Loop();
void CollapseLoop();
void PuzzleLoop();
void MinigameLoop();
void StartComixLoop();
void FinalComixLoop();

// A screen that is not built yet: fades in and shows black until the state changes.
void EmptyScreenLoop(bool fadeIn);

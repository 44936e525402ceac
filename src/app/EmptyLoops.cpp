// Screens that are not built yet run the empty loop, so every state can be entered and left.
#include "app/ScreenLoops.h"

void MapLoop() {
  EmptyScreenLoop(true);
}
void PuzzleLoop() {
  EmptyScreenLoop(true);
}
void MinigameLoop() {
  EmptyScreenLoop(true);
}
void StartComixLoop() {
  EmptyScreenLoop(true);
}
void FinalComixLoop() {
  EmptyScreenLoop(true);
}

// Screens that are not built yet run the empty loop, so every state can be entered and left.
#include "app/ScreenLoops.h"

void CollapseLoop() {
  EmptyScreenLoop(true);
}
void PuzzleLoop() {
  EmptyScreenLoop(true);
}

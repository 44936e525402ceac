#include "app/GameState.h"

int main() {
  RunGame();
}

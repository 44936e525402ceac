#include "adventure/SceneHooks.h"

// The scenes themselves come with the characters; until then nothing is queued and the
// map, the shops and the buildings go on as after a finished scene.

SceneRef MakeShopCompleteScene(const std::string& title, const std::string& line) {
  return nullptr;
}

SceneRef MakeShopTutorial() {
  return nullptr;
}

SceneRef MakeStoryScene(int n) {
  return nullptr;
}

SceneRef MakeFinalScene() {
  return nullptr;
}

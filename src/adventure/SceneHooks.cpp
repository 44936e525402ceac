/*
 * Forwards each request to the factory or constructor of a concrete scene class, so callers depend
 * only on TScene; the scene comes back unqueued, and the map's AddScene decides whether it runs.
 */
#include "adventure/SceneHooks.h"

#include "adventure/Scenes.h"

SceneRef MakeShopCompleteScene(const std::string& title, const std::string& line) {
  return TShopComplete::Create(title, line);
}

SceneRef MakeShopTutorial() {
  return TShopTutorial::Create();
}

SceneRef MakeStoryScene(int n) {
  switch (n) {
    case 1:
      return TScene1::Create();
    case 2:
      return TScene2::Create();
    case 3:
      return TScene3::Create();
    case 4:
      return TScene4::Create();
    case 5:
      return TScene5::Create();
    default:
      return nullptr;
  }
}

SceneRef MakeFinalScene() {
  return std::make_shared<TFinalScene>();
}

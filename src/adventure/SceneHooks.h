// Where the map, the shops and the buildings create the story scenes they queue. Each
// function returns the new scene (null only for a story scene number that does not exist;
// the map's queue skips it). A scene clears its pending flag when it has run to its end.
#pragma once
#include <string>

#include "adventure/Scene.h"
#include "data/Profile.h"

// 1 while the scene is still due for this profile (saved as "Scene0" .. "Scene4").
inline int& Scene0Pending = ScenePending[0];  // the shop tutorial
inline int& Scene1Pending = ScenePending[1];  // scene 1: the shop introduction
inline int& Scene2Pending = ScenePending[2];
inline int& Scene3Pending = ScenePending[3];
inline int& Scene4Pending = ScenePending[4];
inline int& Scene5Pending = ScenePending[5];  // scene 5: after the last shop, before the end

// The congratulation banner of a completed shop: title and line.
SceneRef MakeShopCompleteScene(const std::string& title, const std::string& line);
// The coin counter and the first purchase explained.
SceneRef MakeShopTutorial();
// Story scene 1 .. 5.
SceneRef MakeStoryScene(int n);
// The banner that ends the adventure and leads to the final comic.
SceneRef MakeFinalScene();

// A story scene on the island map: the map queues scenes and runs the first one each
// frame until it reports that it has finished.
#pragma once
#include <memory>

class TScene {
 public:
  virtual ~TScene() = default;
  // Non-zero when the scene has finished.
  virtual int Update() = 0;
  virtual void Draw() = 0;

  // The story flag (index into ScenePending) that this scene clears once it has run to its
  // end, or -1: a scene cut short by the end of the game plays again.
  int Pending = -1;
};

using SceneRef = std::shared_ptr<TScene>;

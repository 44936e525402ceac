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
};

using SceneRef = std::shared_ptr<TScene>;

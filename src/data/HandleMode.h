// Sets the image loader's handle mode for a while and restores the one it found.
#pragma once
#include "platform/Graphics.h"

class HandleMode {
 public:
  explicit HandleMode(bool centre) : was(gfx::AutoMidHandleOn()) { gfx::AutoMidHandle(centre); }
  ~HandleMode() { gfx::AutoMidHandle(was); }
  HandleMode(const HandleMode&) = delete;
  HandleMode& operator=(const HandleMode&) = delete;

 private:
  bool was;
};

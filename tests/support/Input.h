// Scripted mouse and keyboard input, latched the way one frame of the game sees it.
#pragma once
#include "app/FrameLoop.h"
#include "platform/Input.h"

// Moves the mouse and, optionally, latches a left click for this frame.
inline void Mouse(int x, int y, bool click = false) {
  input::OnMouseMove(x, y);
  if (click) {
    input::OnMouseButton(1, true);
    input::OnMouseButton(1, false);
  }
  UpdateMouse();
}

// Latches a click of the given button where the mouse is.
inline void Click(int button) {
  input::OnMouseButton(button, true);
  input::OnMouseButton(button, false);
  UpdateMouse();
}

inline void HitKey(int key) {
  input::OnKey(key, true);
  input::OnKey(key, false);
}

inline void Type(char32_t c) {
  input::OnChar(static_cast<int>(c));
}

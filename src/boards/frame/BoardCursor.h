// The cell the keys point at on a board. It shows while the keyboard or a pad leads (from the
// first key press until the mouse moves); the arrows move it a cell at a time and it stops at
// the board's edge, so a held arrow never runs off the board.
#pragma once
#include <functional>

class TBoardCursor {
 public:
  int X = 0, Y = 0;

  static bool Shown();
  // Calls `step` once for each arrow pressed this frame, with its direction.
  static void ForEachStep(const std::function<void(int dx, int dy)>& step);
  // Moves by this frame's arrows inside a board of w x h cells.
  void Move(int w, int h);
  // One step inside the board; false (and no move) at its edge.
  bool Step(int dx, int dy, int w, int h);
  // A pulsing gold frame over the cell whose top-left corner is (left, top).
  void Draw(int left, int top, int size);

 private:
  int pulse = 0;
};

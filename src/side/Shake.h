// A short screen shake started by explosions on the boards: three jolts of the drawing
// origin, five frames apart.
#pragma once
#include <cstdint>

class TShake {
 public:
  int x = 0, y = 0;     // current offset of the drawing origin
  uint8_t counter = 0;  // frame counter of a running shake; 0 = none
  uint8_t amount = 0;   // jolts made

  virtual ~TShake() = default;
  // Starts (or restarts) a shake.
  virtual void Create();
  // Before drawing the shaken part of a frame: advances the shake and offsets the origin.
  virtual void Start();
  // After the shaken part: what is drawn next is not shaken.
  virtual void Stop();
};

inline TShake ScreenShake;

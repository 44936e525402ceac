// The time bar of a board level: it empties from the right while the level runs, glows as
// a warning below 30 % and sounds the alarm below 6 %.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

class TTimeBar {
 public:
  gfx::ImageRef fon_img;     // background, centred
  gfx::ImageRef bar_img;     // the full bar, centred
  gfx::ImageRef glow_img;    // warning glow, centred
  gfx::ImageRef border_img;  // end cap at the end of the fill, handle at its right middle
  int x = 0, y = 0;          // centre
  float Value = 0.0f;        // remaining time in pixels of bar width
  uint8_t Warning = 0;
  float WarningVal = 0.0f;
  float GlowAlpha = 0.0f;
  uint8_t GlowTrigger = 0;  // 0 rising, 1 falling, 2 end of a pulse

  virtual ~TTimeBar() = default;
  virtual void Init(int nx, int ny);
  virtual void Draw();
  // Runs the clock down by amount; 0 (relaxed mode) keeps the bar full and silent.
  virtual void Update(float amount);
  virtual void Reset();
  // Remaining time in whole percent.
  virtual int GetProcent();

 private:
  int BarWidth() const { return bar_img ? bar_img->Width() : 0; }
  int BarHeight() const { return bar_img ? bar_img->Height() : 0; }
  void Pulse();
};

// A bar with the four timer pictures of the archive, set up at (x, y).
std::shared_ptr<TTimeBar> CreateTimeBar(int x, int y);

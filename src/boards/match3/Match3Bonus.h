// The match3 board's companions: the hammer bar that charges with every removed line and
// lends the player a hammer, the hint arrow shown after a long idle time, and the drawing
// of the lightning beams.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

class TMoveToPoint;

// The hammer bar at the right of the board.
class TBonus_Match3 {
 public:
  int X = 0, Y = 0;          // top-left corner of the bar
  gfx::ImageRef BackImage;   // empty bar
  gfx::ImageRef TopImage;    // full bar, revealed from the bottom up
  gfx::ImageRef LineImage;   // the fill-level line
  float Procent = 0.0f;      // charge 0..100
  float Coeff = 0.0f;        // pixels per percent
  gfx::ImageRef LGlowImage;  // glow of the fill line
  gfx::ImageRef HGlowImage;  // glow of the full bar
  uint8_t GlowState = 0;     // 0 rising, 1 falling
  float GlowAlpha = 0.0f;
  int TileX = -1, TileY = -1;  // the cell being struck
  int CursorX = 0, CursorY = 0;
  gfx::ImageRef CursorImage;  // the hammer, 5 frames
  float CursorFrame = 0.0f;
  std::shared_ptr<TMoveToPoint> Put;  // the hammer flying back to the bar
  uint8_t Active = 0;                 // 1 while the hammer is in the player's hand
  uint8_t Kick = 0;                   // 1 while the strike runs

  virtual ~TBonus_Match3() = default;
  virtual void Init(int x, int y);
  virtual void Update();
  virtual void UpdateKick();
  virtual void UpdatePut();
  virtual void AddEnergy();
  virtual void ToPut();
  virtual void ToPutNoAnim();
  virtual void ToKick();
  virtual void Reset();
  virtual void Draw();

 private:
  void TakeHammer();
  void AimHammer(bool keys);
  void UpdateGlow();
  void DrawFill();
};

// The arrow that points out a possible move.
class TNMMHelp_Match3 {
 public:
  int x = 0, y = 0;
  gfx::ImageRef Image;  // centred handle
  float Alpha = 0.0f;
  int Angle = 0;  // 0 or 90 degrees
  int Timer = 0;
  uint8_t Triger = 0;  // 0 fading in, 1 holding, 2 fading out
  uint8_t Activ = 0;   // 1 while shown

  static std::shared_ptr<TNMMHelp_Match3> Create(gfx::ImageRef image);
  virtual ~TNMMHelp_Match3() = default;
  // Shows the arrow on the edge between cell (x, y) and its neighbour in direction dir.
  virtual void Show(int cx, int cy, int dir);
  virtual void Update();
  virtual void Draw();
  virtual void Reset();
};

inline std::shared_ptr<TBonus_Match3> Match3Bonus;
inline std::shared_ptr<TNMMHelp_Match3> Match3Hint;
inline gfx::ImageRef Match3FlashAnimImage;  // the beam, 32 x 512 x 3, centred

// Draws every running lightning beam (their logic lives with the board rules).
void Match3DrawFlashes();

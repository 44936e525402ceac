// Images moved along Bezier curves or straight lines, one step per update.
#pragma once
#include <cstdint>
#include <memory>

#include "platform/Graphics.h"

class Vec2d {
 public:
  float x = 0;
  float y = 0;
};

// What a curve carries along: the picture, its drawing factors and the progress.
class TCurveSprite {
 public:
  gfx::ImageRef image;
  uint16_t frame = 0;
  float alpha = 1, scale = 1, angle = 0;
  float AlphaDelta = 0, ScaleDelta = 0, AngleDelta = 0;
  Vec2d sp, ep;
  Vec2d pos;
  float timer = 0;  // curve parameter, 0 .. 1
  float steps = 0;  // increase of timer per update

  virtual ~TCurveSprite() = default;
  void SetSteps(int n);
  virtual void Update() = 0;
  // Fades with whatever opacity the owner has set.
  virtual void Draw();
};

class TBezier : public TCurveSprite {
 public:
  Vec2d cp;

  static std::shared_ptr<TBezier> Create(gfx::ImageRef image, float sx, float sy, float cx,
                                         float cy, float ex, float ey, int steps, uint16_t frame);
  void Update() override;
};

class TCubicBezier : public TCurveSprite {
 public:
  Vec2d cp1, cp2;

  void Update() override;
};

class TMoveToPoint {
 public:
  gfx::ImageRef Image;
  float x = 0, y = 0;
  float sx = 0, sy = 0, ex = 0, ey = 0;
  float Angle = 0;
  float Speed = 0;
  float SpeedX = 0, SpeedY = 0;
  float Dist = 0;
  float Steps = 0;
  uint8_t Complete = 0;

  static std::shared_ptr<TMoveToPoint> Create(gfx::ImageRef image, float sx, float sy, float ex,
                                              float ey, float speed);
  virtual ~TMoveToPoint() = default;
  void Calc();
  virtual void Update();
  virtual void Draw();
};

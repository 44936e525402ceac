/*
 * Carries a picture along a quadratic curve, a cubic curve or a straight line, one step per
 * Update. The curves advance a parameter from 0 to 1 and compute the position afresh from it,
 * while the line adds a fixed velocity and measures the distance covered. Both may step past the
 * end and are put exactly on it by a later Update.
 */
#include "effects/MotionPath.h"

#include <cmath>
#include <numbers>

#include "app/Display.h"

void TCurveSprite::SetSteps(int n) {
  steps = 1.0f / static_cast<float>(n);
}

// The sprite's alpha is multiplied by the caller's, which is put back afterwards; scale and
// rotation are reset to 1 and 0 instead.
void TCurveSprite::Draw() {
  if (!image) return;
  const float outer = gfx::GetAlpha();
  gfx::SetAlpha(alpha * outer);
  gfx::SetRotation(angle);
  gfx::SetScale(scale, scale);
  gfx::DrawImage(*image, pos.x, pos.y, frame);
  gfx::SetScale(1, 1);
  gfx::SetRotation(0);
  gfx::SetAlpha(outer);
}

std::shared_ptr<TBezier> TBezier::Create(gfx::ImageRef image, float sx, float sy, float cx,
                                         float cy, float ex, float ey, int steps, uint16_t frame) {
  auto b = std::make_shared<TBezier>();
  b->image = std::move(image);
  b->frame = frame;
  b->sp = {sx, sy};
  b->cp = {cx, cy};
  b->ep = {ex, ey};
  b->pos = b->sp;
  b->SetSteps(steps);
  return b;
}

void TBezier::Update() {
  if (timer == 1.0f) return;
  // A step can overshoot, say from 0.99 to 1.01. The next call then sets exactly 1, which places
  // the sprite on ep and makes the equality test above end the motion.
  if (timer >= 1.0f) {
    timer = 1.0f;
  } else {
    timer += steps;
  }
  const double t = timer, u = 1.0 - t;
  pos.x = static_cast<float>(u * u * sp.x + 2 * t * u * cp.x + t * t * ep.x);
  pos.y = static_cast<float>(u * u * sp.y + 2 * t * u * cp.y + t * t * ep.y);
}

void TCubicBezier::Update() {
  if (timer == 1.0f) return;
  if (timer >= 1.0f) {
    timer = 1.0f;
    pos = ep;
    return;
  }
  timer += steps;
  const double t = timer, u = 1.0 - t;
  const double a = u * u * u, b = 3 * t * u * u, c = 3 * t * t * u, d = t * t * t;
  pos.x = static_cast<float>(a * sp.x + b * cp1.x + c * cp2.x + d * ep.x);
  pos.y = static_cast<float>(a * sp.y + b * cp1.y + c * cp2.y + d * ep.y);
}

std::shared_ptr<TMoveToPoint> TMoveToPoint::Create(gfx::ImageRef image, float sx, float sy,
                                                   float ex, float ey, float speed) {
  auto m = std::make_shared<TMoveToPoint>();
  m->Image = std::move(image);
  m->sx = sx, m->sy = sy, m->ex = ex, m->ey = ey;
  m->Speed = speed;
  m->Calc();
  return m;
}

void TMoveToPoint::Calc() {
  constexpr float DEGREES = 180.0f / std::numbers::pi_v<float>;
  Angle = std::atan2(ey - sy, ex - sx) * DEGREES;
  Dist = static_cast<float>(Distance(static_cast<int>(sx), static_cast<int>(sy),
                                     static_cast<int>(ex), static_cast<int>(ey)));
  SpeedX = std::cos(Angle / DEGREES) * Speed;
  SpeedY = std::sin(Angle / DEGREES) * Speed;
  x = sx, y = sy;
  Steps = 0;
  Complete = 0;
}

// Steps counts distance, not calls. With Dist 100 and Speed 30, four updates bring it to 120 and
// the fifth snaps to the end point and sets Complete. Speed must be positive, or Steps never
// reaches Dist.
void TMoveToPoint::Update() {
  if (Steps >= Dist) {
    if (!Complete) {
      Complete = 1;
      x = ex, y = ey;
    }
    return;
  }
  x += SpeedX;
  y += SpeedY;
  Steps += Speed;
}

void TMoveToPoint::Draw() {
  if (Image) gfx::DrawImage(*Image, x, y, 0);
}

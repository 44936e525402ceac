/*
 * Advances curves and straight moves one Update at a time and checks the points they pass and
 * where they stop. Arrival takes an extra update: one step reaches or slightly passes the end, and
 * the next sets the exact end point, which removes the rounding error of the repeated additions.
 */
#include <gtest/gtest.h>

#include "effects/MotionPath.h"

namespace {

TEST(BezierTest, TenStepsOvershootOnceThenLandOnTheEndAndStay) {
  auto b = TBezier::Create(nullptr, 0, 0, 50, 100, 100, 0, 10, 3);
  EXPECT_EQ(b->pos.x, 0);
  EXPECT_EQ(b->frame, 3);
  EXPECT_EQ(b->alpha, 1);
  EXPECT_EQ(b->steps, 0.1f);
  for (int i = 0; i < 9; i++) b->Update();
  EXPECT_LT(b->timer, 1.0f);
  b->Update();  // ten single-precision additions of 0.1 pass 1 slightly
  EXPECT_GT(b->timer, 1.0f);
  EXPECT_GT(b->pos.x, 100.0f);
  b->Update();
  EXPECT_EQ(b->timer, 1.0f);
  EXPECT_EQ(b->pos.x, 100.0f);
  EXPECT_EQ(b->pos.y, 0.0f);
  b->pos.x = -1;  // a finished curve no longer moves
  b->Update();
  EXPECT_EQ(b->pos.x, -1);
}

TEST(BezierTest, HalfwayPointOfAQuadraticCurve) {
  auto b = TBezier::Create(nullptr, 0, 0, 50, 100, 100, 0, 2, 0);
  b->Update();
  EXPECT_FLOAT_EQ(b->pos.x, 50);
  EXPECT_FLOAT_EQ(b->pos.y, 50);  // a quarter of the way to the control point and back
}

TEST(BezierTest, CubicCurveSnapsToTheEndTheUpdateAfterPassingIt) {
  TCubicBezier c;
  c.sp = {0, 0}, c.cp1 = {0, 90}, c.cp2 = {90, 90}, c.ep = {90, 0};
  c.SetSteps(3);
  c.Update();
  // At t = 1/3 the first two points have x = 0, leaving 90 * (3 * t * t * (1 - t) + t * t * t) =
  // 90 * 7/27, about 23.33.
  EXPECT_NEAR(c.pos.x, 90 * (3 * 1 / 9.0 * 2 / 3 + 1 / 27.0), 1e-3);
  c.Update();
  c.Update();
  EXPECT_GE(c.timer, 1.0f);
  c.Update();
  EXPECT_EQ(c.timer, 1.0f);
  EXPECT_EQ(c.pos.x, 90);
  EXPECT_EQ(c.pos.y, 0);
}

TEST(MoveToPointTest, MovesAtConstantSpeedAndLandsExactly) {
  // The legs of 30 and 40 make a distance of 50, so five steps of 10 cover it and the sixth update
  // sets Complete.
  auto m = TMoveToPoint::Create(nullptr, 10, 10, 40, 50, 10);  // 50 pixels
  EXPECT_NEAR(m->Angle, 53.1301f, 1e-3f);
  EXPECT_EQ(m->Dist, 50);
  for (int i = 0; i < 5; i++) {
    EXPECT_EQ(m->Complete, 0) << i;
    m->Update();
  }
  EXPECT_NEAR(m->x, 40, 1e-3f);
  EXPECT_EQ(m->Complete, 0);
  m->Update();
  EXPECT_EQ(m->Complete, 1);
  EXPECT_EQ(m->x, 40);
  EXPECT_EQ(m->y, 50);
}

TEST(MoveToPointTest, SameStartAndEndIsCompleteAtTheFirstUpdate) {
  auto m = TMoveToPoint::Create(nullptr, 7.9f, 3, 7.2f, 3, 4);  // the same point once truncated
  m->Update();
  EXPECT_EQ(m->Complete, 1);
  // The end keeps its fraction, although the distance was taken between truncated points.
  EXPECT_EQ(m->x, 7.2f);
}

}  // namespace

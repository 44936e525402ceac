/*
 * Checks the screen shake through the graphics origin it moves. A shake is armed with Create, then
 * Start shifts the origin before a frame's drawing and Stop puts it back afterwards. The jolts are
 * random, so the test repeats over twenty seeds and checks ranges.
 */
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "platform/Random.h"
#include "side/Shake.h"

namespace {

struct Origin {
  float x, y;
};

Origin CurrentOrigin() {
  Origin o{};
  gfx::GetOrigin(o.x, o.y);
  return o;
}

TEST(ShakeTest, ThreeJoltsFiveFramesApartOverFifteenFrames) {
  for (uint32_t seed = 1; seed <= 20; seed++) {
    rnd::Seed(seed);
    TShake shake;
    shake.Create();
    std::vector<Origin> seen;
    for (int frame = 1; frame <= 16; frame++) {
      shake.Start();
      seen.push_back(CurrentOrigin());
      shake.Stop();
      EXPECT_EQ(CurrentOrigin().x, 0.0f);  // what follows Stop is not shaken
    }
    // Index f is frame f + 1: the jolts show at indices 4, 9 and 14, which are frames 5, 10 and
    // 15.
    for (int f = 0; f < 4; f++) EXPECT_EQ(seen[f].x, 0.0f);
    const Origin first = seen[4], second = seen[9];
    for (float v : {first.x, first.y}) EXPECT_TRUE(v == 1 || v == 2) << seed;
    for (int f = 5; f < 9; f++) EXPECT_EQ(seen[f].x, first.x);  // held for five frames
    // The second jolt moves back by 1 to 3 on each axis: from 2 it lands between -1 and 1.
    EXPECT_GE(second.x, first.x - 3);
    EXPECT_LE(second.x, first.x - 1);
    EXPECT_GE(second.y, first.y - 3);
    EXPECT_LE(second.y, first.y - 1);
    EXPECT_EQ(seen[14].x, 0.0f);  // the third jolt ends it
    EXPECT_EQ(seen[14].y, 0.0f);
    EXPECT_EQ(shake.counter, 0);
    EXPECT_EQ(shake.amount, 0);
  }
}

TEST(ShakeTest, WithoutAShakeTheOriginIsLeftAlone) {
  TShake shake;
  // A nonzero origin reveals a Stop that resets to zero without a running shake. It is global,
  // hence the reset at the end.
  gfx::SetOrigin(7, 9);
  shake.Start();
  shake.Stop();
  EXPECT_EQ(CurrentOrigin().x, 7.0f);
  EXPECT_EQ(CurrentOrigin().y, 9.0f);
  gfx::SetOrigin(0, 0);
}

}  // namespace

/*
 * Checks the particle emitter's settings file, its ways of spawning, the per-frame behaviours and
 * the state left after drawing. Particles come from AddParticle, CreateParticle or the timed
 * bursts inside Update, and Update also moves them on and removes those whose life is over. Tests
 * choose behaviours through the flags and often set a minimum equal to its maximum, which turns a
 * random range into one known value. Where a range itself is tested, many particles are drawn from
 * a seeded random source and the distinct results are collected.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>

#include "effects/Emitter.h"
#include "platform/Random.h"
#include "platform/Stream.h"
#include "platform/TestSeams.h"
#include "support/Emitters.h"
#include "support/Images.h"
#include "support/TempDir.h"

namespace {

class EmitterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rnd::Seed(1234);
    seams::ThrowOnEnd(true);
    // The message list is shared by the whole program; emptied here, it lets a test count exactly
    // the messages it caused.
    seams::Messages().clear();
  }
  std::string Path(const std::string& name) const { return folder.Path(name); }

  TempDir folder{"fx"};
};

// Reads four bytes with the lowest first, whatever the machine's own byte order: 2C 01 00 00 gives
// 300. The offset is not checked, so four bytes must remain after it.
int32_t IntAt(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | bytes[offset + i];
  return static_cast<int32_t>(v);
}
float FloatAt(const std::vector<uint8_t>& bytes, size_t offset) {
  // Reinterprets the same 32 bits as a float; a cast would convert the integer's value instead.
  return std::bit_cast<float>(IntAt(bytes, offset));
}

// A bare emitter: one behaviour set, fixed life, no spawn zone.
TEmitter Plain(int flags, int life) {
  TEmitter e;
  e.emmFlag = flags;
  // Equal bounds fix the life, so a test can tell in which update the particle disappears.
  e.parLifeMin = e.parLifeMax = life;
  return e;
}

// Neighbouring fields get different values, so two of them swapped in the file would be noticed.
// The position and the zone have fractions to show how they are cut off when saved.
TEmitter FullySet() {
  TEmitter e;
  e.emmFlag = TEmitter::SPEED | TEmitter::ALPHA | TEmitter::ADDPAR;
  e.emmTimer = 7, e.emmTimerMin = 3, e.emmTimerMax = 9, e.emmMaxParticle = 12;
  e.emmPos = {101.75f, -20.5f};
  e.emmBlend = 4;
  e.parLifeMin = 20, e.parLifeMax = 40, e.parFrameStart = 1, e.parFrameEnd = 3;
  e.parZone = {30.9f, 12.2f};
  e.parSpeedMin = 0.5f, e.parSpeedMax = 2.25f, e.parGravityX = -0.1f, e.parGravityY = 0.2f;
  e.parDirection = 270, e.parSpread = 45;
  e.parRotationMin = -3, e.parRotationMax = 3.5f;
  e.parScaleMin = 0.5f, e.parScaleMax = 1.5f, e.parScaleDelta = -0.01f;
  e.parAlphaStart = 0.1f, e.parAlphaEnd = 0.2f, e.parAlphaMiddle = 0.9f;
  e.parAlphaTriggerPos = 0.25f;
  e.parColorStart.SetiRGB(10, 20, 30);
  e.parColorEnd.SetiRGB(200, 210, 220);
  return e;
}

TEST_F(EmitterTest, SavedFileHasTheFixedLayoutAndReadsBack) {
  TEmitter saved = FullySet();
  ASSERT_EQ(saved.SaveToFile(Path("a.p")), 1);

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(io::LoadBytes(Path("a.p"), bytes));
  // The file is 35 values of four bytes, 35 * 4 = 140, with the six colour channels last: the
  // start colour from offset 116 and the end colour from 128.
  ASSERT_EQ(bytes.size(), 140u);
  EXPECT_EQ(IntAt(bytes, 0), saved.emmFlag);
  EXPECT_EQ(IntAt(bytes, 20), 101);  // positions and zone are stored truncated
  // Truncation goes towards zero: -20.5 becomes -20, where rounding down would give -21.
  EXPECT_EQ(IntAt(bytes, 24), -20);
  EXPECT_EQ(IntAt(bytes, 28), 4);
  EXPECT_EQ(IntAt(bytes, 48), 30);
  EXPECT_FLOAT_EQ(FloatAt(bytes, 56), 0.5f);
  EXPECT_EQ(IntAt(bytes, 72), 270);
  EXPECT_FLOAT_EQ(FloatAt(bytes, 112), 0.25f);
  EXPECT_EQ(IntAt(bytes, 116), 10);
  EXPECT_EQ(IntAt(bytes, 136), 220);

  TEmitter e;
  ASSERT_EQ(e.LoadFromFile(Path("a.p")), 1);
  TEmitter want = saved;
  // The fractions are lost in the file, so the loaded emitter is compared with a copy holding the
  // truncated values.
  want.emmPos = {101, -20};
  want.parZone = {30, 12};
  ExpectSameSettings(e, want);
  EXPECT_FLOAT_EQ(e.parColorStart.gf, 20 / 255.0f);
}

TEST_F(EmitterTest, ColoursAreClampedAndTheBlendKeepsItsLowByteWhenRead) {
  io::MemoryStream file({}, true);
  // Thirty-five zeros give a file of the full 140 bytes; put then overwrites single values in
  // place without changing its length.
  for (int i = 0; i < 35; i++) file.WriteInt(0);
  const auto put = [&](int offset, int32_t v) {
    file.Seek(offset);
    file.WriteInt(v);
  };
  // 0x103 is 259, whose low byte is 3.
  put(28, 0x103);
  // One channel lies above the range, one below and one inside it. Clamping gives 255, 0 and 128,
  // while keeping the low byte would give 44 and 251 for the first two.
  put(116, 300), put(120, -5), put(124, 128);
  ASSERT_TRUE(io::SaveBytes(Path("c.p"), file.Bytes()));

  TEmitter e;
  ASSERT_EQ(e.LoadFromFile(Path("c.p")), 1);
  EXPECT_EQ(e.emmBlend, 3);
  EXPECT_EQ(e.parColorStart.r, 255);
  EXPECT_EQ(e.parColorStart.g, 0);
  EXPECT_EQ(e.parColorStart.b, 128);
  EXPECT_FLOAT_EQ(e.parColorStart.rf, 1.0f);
}

TEST_F(EmitterTest, MissingOrShortFileLeavesTheDefaults) {
  TEmitter e;
  EXPECT_EQ(e.LoadFromFile(Path("none.p")), 0);
  ASSERT_EQ(seams::Messages().size(), 1u);
  EXPECT_EQ(seams::Messages()[0], Path("none.p") + " - Not Found");

  // A hundred bytes hold 25 of the 35 values. Had they been applied as they were read, the flags
  // would now be 0x11111111, so a failed load must leave the emitter's settings untouched.
  ASSERT_TRUE(io::SaveBytes(Path("short.p"), std::vector<uint8_t>(100, 0x11)));
  EXPECT_EQ(e.LoadFromFile(Path("short.p")), 0);
  EXPECT_EQ(e.emmFlag, TEmitter::ALL);
  EXPECT_EQ(e.emmBlend, 3);
  EXPECT_EQ(e.emmMaxParticle, 0);
}

TEST_F(EmitterTest, CreateCountsAndLifeOfOneFrame) {
  TEmitter e = Plain(0, 1);
  e.emmMaxParticle = 4;
  // Zero and negative counts fall back to emmMaxParticle, here 4; a positive count is taken as it
  // is.
  for (int n : {0, -3, 2}) {
    e.Clear();
    e.CreateParticle(n);
    EXPECT_EQ(e.ParticleCounter, n > 0 ? n : 4) << n;
    EXPECT_EQ(e.Particle_List.size(), static_cast<size_t>(e.ParticleCounter));
  }
  e.Update();  // life 1: gone in its first update
  EXPECT_EQ(e.ParticleCounter, 0);
  EXPECT_TRUE(e.Particle_List.empty());
}

TEST_F(EmitterTest, AlphaCurveRisesToTheMiddleThenFallsOverTheLife) {
  TEmitter e = Plain(TEmitter::ALPHA, 10);
  e.parAlphaStart = 0, e.parAlphaMiddle = 1, e.parAlphaTriggerPos = 0.5f, e.parAlphaEnd = 0;
  TParticle* p = e.AddParticle();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Alpha, 0);
  // The trigger at 0.5 splits the 10 frames into 5 rising by 0.2 and 5 falling by 0.2. Nine values
  // can be seen, because the tenth update ends the life.
  const float expected[] = {0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.8f, 0.6f, 0.4f, 0.2f};
  for (float alpha : expected) {
    e.Update();
    ASSERT_EQ(e.ParticleCounter, 1);
    EXPECT_NEAR(e.Particle_List.front().Alpha, alpha, 1e-5f);
  }
  EXPECT_EQ(e.Particle_List.front().AlphaTrigger, 1);
  e.Update();
  EXPECT_EQ(e.ParticleCounter, 0);
}

TEST_F(EmitterTest, AlphaCurveEdges) {
  // No trigger point: the curve starts at the middle value in its second phase.
  TEmitter e = Plain(TEmitter::ALPHA, 4);
  e.parAlphaStart = 0.3f, e.parAlphaMiddle = 1, e.parAlphaTriggerPos = 0, e.parAlphaEnd = 0;
  TParticle* p = e.AddParticle();
  EXPECT_EQ(p->Alpha, 1);
  EXPECT_EQ(p->AlphaTrigger, 1);
  // The fall from 1 to 0 now covers the whole life of 4 frames, a quarter per update.
  e.Update();
  EXPECT_NEAR(e.Particle_List.front().Alpha, 0.75f, 1e-6f);

  // Start equal to the middle: the opacity never leaves it.
  e.Clear();
  // The end value is still 0 from above, so entering the second phase would lower the opacity.
  // Three updates pass the halfway point of the life, yet AlphaTrigger stays 0.
  e.parAlphaStart = 0.5f, e.parAlphaMiddle = 0.5f, e.parAlphaTriggerPos = 0.5f;
  e.AddParticle();
  for (int i = 0; i < 3; i++) e.Update();
  EXPECT_EQ(e.Particle_List.front().Alpha, 0.5f);
  EXPECT_EQ(e.Particle_List.front().AlphaTrigger, 0);

  // The middle reached at the end of the life: the last phase has no frames and no slope.
  e.Clear();
  // The falling phase has 4 * (1 - 1) = 0 frames. Dividing the drop by that would give an infinite
  // slope, so AlphaDelta2 must be 0.
  e.parAlphaStart = 0, e.parAlphaMiddle = 1, e.parAlphaTriggerPos = 1, e.parAlphaEnd = 0;
  p = e.AddParticle();
  EXPECT_EQ(p->AlphaDelta2, 0);
}

TEST_F(EmitterTest, DirectionSpeedGravityAndFramesOfAParticle) {
  TEmitter e = Plain(TEmitter::SPEED | TEmitter::GRAVITY, 10);
  e.emmPos = {50, 60};
  // Angles are in degrees with y growing downwards, so 90 points down and leaves x unchanged.
  e.parDirection = 90, e.parSpread = 0, e.parSpeedMin = e.parSpeedMax = 3;
  e.AddParticle();
  e.Update();
  e.Update();
  const TParticle& p = e.Particle_List.front();
  EXPECT_NEAR(p.Pos.x, 50, 1e-4f);
  EXPECT_NEAR(p.Pos.y, 66, 1e-4f);  // straight down, 3 per frame

  // Clear drops the particles but keeps the settings, so the direction and speed still apply
  // below.
  e.Clear();
  e.parGravityY = 1;
  e.AddParticle();
  for (int i = 0; i < 3; i++) e.Update();
  EXPECT_NEAR(e.Particle_List.front().Pos.y, 60 + 3 + 4 + 5, 1e-4f);  // gravity from frame 2

  e.Clear();
  e.parFrameStart = 4, e.parFrameEnd = 2;  // either order
  std::set<int> frames;
  // With three possible frames, 200 draws make a missing one very unlikely, and the fixed seed
  // keeps the outcome the same from run to run. Both ends of the range are included.
  for (int i = 0; i < 200; i++) frames.insert(e.AddParticle()->Frame);
  EXPECT_EQ(frames, (std::set<int>{2, 3, 4}));
}

TEST_F(EmitterTest, SpinScaleAndColourFadeStepEveryFrame) {
  TEmitter e = Plain(TEmitter::ANGLE | TEmitter::SCALE | TEmitter::COLOR, 4);
  e.parRotationMin = e.parRotationMax = 5;
  e.parScaleMin = e.parScaleMax = 2;
  e.parScaleDelta = -0.25f;
  e.parColorStart.SetiRGB(255, 0, 100);
  e.parColorEnd.SetiRGB(0, 0, 200);
  e.AddParticle();
  e.Update();
  e.Update();
  const TParticle& p = e.Particle_List.front();
  EXPECT_NEAR(p.Angle, 10, 1e-5f);
  EXPECT_NEAR(p.Scale, 1.5f, 1e-5f);
  // Two of the 4 frames have passed, so red is halfway from 255 to 0: 127.5, stored as 127. Blue
  // is halfway from 100 to 200 and may be off by one from rounding.
  EXPECT_EQ(p.Color.r, 127);
  EXPECT_EQ(p.Color.g, 0);
  EXPECT_NEAR(p.Color.b, 150, 1);
}

TEST_F(EmitterTest, SpawnZoneOffsetsRunFromOneToTheZoneSize) {
  TEmitter e = Plain(TEmitter::POSITION, 5);
  e.emmPos = {100, 200};
  e.parZone = {5, 0};
  std::set<int> xs, ys;
  for (int i = 0; i < 300; i++) {
    TParticle* p = e.AddParticle();
    xs.insert(static_cast<int>(p->Pos.x) - 100);
    ys.insert(static_cast<int>(p->Pos.y) - 200);
  }
  // A zone of 5 gives offsets 1 to 5, not 0 to 4. A zone of 0 still gives two values, 0 and 1, so
  // it does not pin the coordinate to the emitter's position.
  EXPECT_EQ(xs, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(ys, (std::set<int>{0, 1}));
}

gfx::PixmapRef BlackMask(int w, int h) {
  auto mask = std::make_shared<gfx::Pixmap>();
  mask->width = w, mask->height = h, mask->hasAlpha = true;
  mask->rgba.assign(static_cast<size_t>(w) * h * 4, 0);
  // The fill left alpha at 0 too; setting each fourth byte makes the black opaque, which is what
  // blocks spawning.
  for (size_t i = 3; i < mask->rgba.size(); i += 4) mask->rgba[i] = 255;
  return mask;
}

TEST_F(EmitterTest, MaskSpawnsOnlyWhereItIsNotOpaqueBlack) {
  TEmitter e = Plain(TEmitter::POSITION, 5);
  e.emmPos = {10, 20};
  auto mask = BlackMask(4, 4);
  e.SetBitmap(mask);
  // A request that lands on a blocked pixel produces no particle, so with the whole mask blocked
  // the call ends with none.
  e.CreateParticle(10);
  EXPECT_EQ(e.ParticleCounter, 0);

  // A byte's index is (y * width + x) * 4 + channel, here 24. The emitter sees the change because
  // it shares the mask with the test.
  mask->rgba[(1 * 4 + 2) * 4 + 0] = 255;  // one red pixel at (2, 1)
  mask->rgba[(3 * 4 + 0) * 4 + 3] = 0;    // a transparent black pixel at (0, 3) spawns too
  e.CreateParticle(400);
  EXPECT_GT(e.ParticleCounter, 0);
  EXPECT_LT(e.ParticleCounter, 400);
  std::set<std::pair<int, int>> spots;
  for (const TParticle& p : e.Particle_List)
    spots.insert({static_cast<int>(p.Pos.x), static_cast<int>(p.Pos.y)});
  // Mask offsets count from 0, unlike those of the zone: the position (10, 20) plus pixel (2, 1)
  // gives (12, 21), and pixel (0, 3) gives (10, 23).
  EXPECT_EQ(spots, (std::set<std::pair<int, int>>{{12, 21}, {10, 23}}));
}

TEST_F(EmitterTest, AutomaticBurstsFollowTheTimer) {
  TEmitter e = Plain(TEmitter::ADDPAR, 100);
  // The timer of 3 bursts in update 3 and restarts at 5, so the next burst comes in update 8. A
  // life of 100 outlasts the nine updates, so the count does not fall in between.
  e.emmTimer = 3, e.emmTimerMin = e.emmTimerMax = 5, e.emmMaxParticle = 2;
  std::vector<int> counts;
  for (int i = 0; i < 9; i++) {
    e.Update();
    counts.push_back(e.ParticleCounter);
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 0, 2, 2, 2, 2, 2, 4, 4}));

  TEmitter now = Plain(TEmitter::ADDPAR, 100);
  now.emmMaxParticle = 1;  // a timer of 0 bursts at once
  now.Update();
  EXPECT_EQ(now.ParticleCounter, 1);
}

TEST_F(EmitterTest, ADamagedFileAskingForMillionsOfParticlesStaysWithinTheLimit) {
  // As found by fuzzing: two million particles a burst, every frame, living for a minute.
  TEmitter e = Plain(TEmitter::ADDPAR, 3600);
  e.emmMaxParticle = 2097153;
  // No particle reaches the end of its life of 3600 within 30 frames, so nothing but the limit can
  // hold the list down.
  for (int frame = 0; frame < 30; frame++) e.Update();
  EXPECT_EQ(e.Particle_List.size(), TEmitter::MAX_PARTICLES);
  EXPECT_EQ(e.ParticleCounter, static_cast<int>(TEmitter::MAX_PARTICLES));
  // At the limit AddParticle returns null, so a caller must check the pointer before using it.
  EXPECT_EQ(e.AddParticle(), nullptr);
}

TEST_F(EmitterTest, DrawRestoresTheDrawingState) {
  TEmitter e = Plain(TEmitter::ALL & ~TEmitter::ADDPAR, 10);
  e.emmBlend = gfx::SHADEBLEND;
  e.SetImage(Strip(4, 4, 2));
  e.parScaleMin = e.parScaleMax = 3;
  e.parRotationMin = e.parRotationMax = 30;
  e.parAlphaStart = e.parAlphaMiddle = 0.5f;
  e.CreateParticle(3);
  e.Update();

  // These values differ from the emitter's own blend, rotation and scale, so anything Draw failed
  // to put back would show.
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::SetRotation(12);
  gfx::SetScale(2, 2);
  gfx::SetAlpha(0.3f);
  gfx::SetColor(1, 2, 3);
  e.Draw();
  EXPECT_EQ(gfx::GetBlend(), gfx::LIGHTBLEND);
  EXPECT_EQ(gfx::GetRotation(), 12);
  float sx, sy;
  gfx::GetScale(sx, sy);
  EXPECT_EQ(sx, 2);
  // Opacity and colour do not return to the caller's 0.3 and (1, 2, 3): Draw leaves them at 1 and
  // white. Code that draws afterwards with other values has to set them again.
  EXPECT_EQ(gfx::GetAlpha(), 1);
  int r, g, b;
  gfx::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  // The drawing state is global, so it is reset for the tests that follow.
  gfx::ResetDrawState();
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "data/PakFile.h"
#include "frontend/Backgrounds.h"
#include "frontend/FonAnim.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/TestSeams.h"
#include "support/HeadlessDisplay.h"
#include "support/Images.h"
#include "support/ProgramEnd.h"
#include "support/TempDir.h"

namespace {

class BackgroundTest : public HeadlessDisplayTest {
 protected:
  void SetUp() override {
    HeadlessDisplayTest::SetUp();
    seams::Messages().clear();
    rnd::Seed(7);
    TLeaf::Clear();
  }
  void TearDown() override {
    TLeaf::Clear();
    TLeaf::Image = nullptr;
    HeadlessDisplayTest::TearDown();
  }
};

// A butterfly built by hand in the middle of the screen, heading as it flies.
std::shared_ptr<TButterfly> Butterfly(uint8_t dir, uint8_t run) {
  auto b = std::make_shared<TButterfly>();
  b->image_w = b->image_h = 40;
  b->anim_end = 8;
  b->dir = dir;
  b->run = run;
  b->speed = 1.0f;
  b->x = 400;
  b->y = 300;
  b->angle = b->target = dir == 0 ? 180 : 0;
  b->counter = 1000;  // no new target during the test
  return b;
}

}  // namespace

TEST_F(BackgroundTest, SwingFollowsTheSineOfItsPhaseAndCompletesIn360Frames) {
  auto a = TFonAnim::Create(Strip(20, 20, 1), 10, 20, 30.0f, 1.0f, 1.0f);
  EXPECT_EQ(a->angle, 30.0f);
  EXPECT_GE(a->angle_sin, 0.0f);
  EXPECT_LE(a->angle_sin, 360.0f);

  a->angle_sin = 0.0f;
  float lo = 1e9f, hi = -1e9f;
  for (int frame = 1; frame <= 360; ++frame) {
    a->Update();
    lo = std::min(lo, a->angle), hi = std::max(hi, a->angle);
    if (frame == 90) {
      EXPECT_NEAR(a->angle, 31.0f, 1e-4f);
    } else if (frame == 270) {
      EXPECT_NEAR(a->angle, 29.0f, 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(a->angle_sin, 0.0f);  // wrapped back to where it started
  EXPECT_NEAR(a->angle, 30.0f, 1e-4f);
  EXPECT_NEAR(lo, 29.0f, 1e-4f);
  EXPECT_NEAR(hi, 31.0f, 1e-4f);

  a->Draw();  // the rotation stays set for the owner to reset
  EXPECT_FLOAT_EQ(gfx::GetRotation(), a->angle);
  gfx::SetRotation(0.0f);
}

TEST_F(BackgroundTest, SwingWithoutAPictureEndsWithAnEmptyRunTimeError) {
  auto end = EndOf([] { TFonAnim::Create(gfx::ImageRef(), 0, 0, 0, 1, 1); });
  EXPECT_EQ(end.status, 255);
  EXPECT_EQ(end.message, "");
}

TEST_F(BackgroundTest, CloudBandWrapsWithoutAGap) {
  TCloud c;
  c.speed = 0.5f;
  for (int i = 0; i < 100; ++i) c.Update();
  EXPECT_FLOAT_EQ(c.x1, 50.0f);
  EXPECT_FLOAT_EQ(c.x2, -750.0f);
  c.x1 = 800.0f;
  c.x2 = 0.0f;
  c.Update();
  EXPECT_FLOAT_EQ(c.x1, -800.0f);
  EXPECT_FLOAT_EQ(c.x2, 0.5f);
}

TEST_F(BackgroundTest, WaterScrollsInsideItsRectangle) {
  TWater w;
  w.image = Strip(50, 10, 1);
  w.image_w = 50;
  w.image_h = 10;
  w.speed = 4.0f;
  w.Update(), w.Update();
  EXPECT_FLOAT_EQ(w.y1, 8.0f);
  w.Update();  // 12 > 10: back to the top
  EXPECT_FLOAT_EQ(w.y1, 0.0f);
}

TEST_F(BackgroundTest, BirdsCrossThenWaitOffScreen) {
  TBird b;
  b.anim_count = 2;
  b.x = 899.5f;
  b.Update();
  EXPECT_FLOAT_EQ(b.x, 900.0f);
  b.Update();
  EXPECT_GE(b.x, -900.0f);
  EXPECT_LE(b.x, -500.0f);
  b.anim = 2.0f;  // the last frame: the wing beat starts over
  b.Update();
  EXPECT_FLOAT_EQ(b.anim, 0.0f);
}

TEST_F(BackgroundTest, LeavesFallFromTheFirstFrameAndAreGoneAfterClear) {
  TLeaf::Update();
  ASSERT_EQ(TLeaf::LeafList.size(), 1u);  // the first leaf comes at once
  const TLeaf& first = *TLeaf::LeafList.front();
  EXPECT_EQ(first.y, -29);
  EXPECT_GE(first.x, 1);
  EXPECT_LE(first.x, 800);
  EXPECT_GE(TLeaf::LeafTimer, 100);
  EXPECT_LE(TLeaf::LeafTimer, 300);

  const int wait = TLeaf::LeafTimer;
  for (int i = 1; i < wait; ++i) TLeaf::Update();
  EXPECT_EQ(TLeaf::LeafList.size(), 1u);
  TLeaf::Update();
  EXPECT_EQ(TLeaf::LeafList.size(), 2u);  // the next one, 100 .. 300 frames later

  for (const auto& leaf : TLeaf::LeafList)  // it tilts by sin(phase) x amplitude degrees
    EXPECT_NEAR(leaf->angle, std::sin(leaf->angle_sin * M_PI / 180.0) * leaf->speed, 1.0);

  TLeaf::LeafList.front()->y = 600;
  TLeaf::LeafTimer = 50;
  TLeaf::Update();  // past the bottom edge: removed
  EXPECT_EQ(TLeaf::LeafList.size(), 1u);

  TLeaf::Clear();
  EXPECT_TRUE(TLeaf::LeafList.empty());
  TLeaf::Update();
  EXPECT_EQ(TLeaf::LeafList.size(), 1u);  // starting again from none
}

TEST_F(BackgroundTest, ButterflyTurnsTheShortWayRound) {
  struct {
    float a, b, f, turn;
  } cases[] = {{10, 350, 0.1f, 2.0f},  {350, 10, 0.1f, -2.0f}, {100, 40, 0.5f, 30.0f},
               {0, 180, 0.1f, -18.0f}, {10, 350, 0, 1.0f},     {350, 10, 0, -1.0f},
               {90, 90, 0, 0.0f}};
  for (auto c : cases)
    EXPECT_FLOAT_EQ(TButterfly::Point(c.a, c.b, c.f), c.turn) << c.a << " " << c.b << " " << c.f;
}

TEST_F(BackgroundTest, ButterflyFleesFromTheMouseOnlyWhenItRuns) {
  input::OnMouseMove(410, 310);  // 10 px right of and below the centre
  auto calm = Butterfly(0, 0);
  calm->Update();
  EXPECT_EQ(calm->boost, 0.0f);
  EXPECT_EQ(calm->target, 180);

  auto shy = Butterfly(0, 1);
  shy->Update();
  EXPECT_EQ(shy->boost, 2.0f);
  EXPECT_EQ(shy->target, 130);  // the mouse is below: away upward
  input::OnMouseMove(0, 0);
  shy->Update();
  EXPECT_NEAR(shy->boost, 1.97f, 1e-5f);
  EXPECT_NEAR(shy->speed + shy->boost, std::hypot(shy->speedx, shy->speedy), 1e-4f);

  auto above = Butterfly(1, 1);
  input::OnMouseMove(395, 290);
  above->Update();
  EXPECT_EQ(above->target, -50);

  auto far = Butterfly(0, 1);
  input::OnMouseMove(400 + 16 + 1, 300);  // beyond the 30 x 30 box
  far->Update();
  EXPECT_EQ(far->boost, 0.0f);
}

TEST_F(BackgroundTest, ButterflyLeavingOnItsFarSideComesBackFromAnEdge) {
  auto b = Butterfly(0, 0);
  b->x = 850.5f;
  b->Update();
  EXPECT_TRUE(b->x == -40.0f || b->x == 840.0f) << b->x;
  EXPECT_EQ(b->x == -40.0f, b->dir == 0);
  EXPECT_GE(b->y, 50.0f);
  EXPECT_LE(b->y, 550.0f);

  b = Butterfly(1, 0);
  b->y = 531.0f;
  b->Update();
  EXPECT_EQ(b->target, 50);  // too low: climbs back
}

TEST_F(BackgroundTest, ButterflyFileErrorsEndTheProgram) {
  const TempDir dir("butterfly");
  const std::string wrong = dir.Write("wrong.xml", "<moth><info run=\"1\"/></moth>");
  const std::string broken = dir.Write("broken.xml", "<butterfly><info");
  struct {
    std::string path, message;
  } cases[] = {{broken, broken + " - not found"},
               {dir.Path("none.xml"), dir.Path("none.xml") + " - not found"},
               {wrong, "incorrect xml " + wrong}};
  for (const auto& c : cases) {
    auto end = EndOf([&] { TButterfly::LoadFromXML(c.path); });
    EXPECT_EQ(end.message, c.message);
    EXPECT_NE(end.status, 0);
  }
}

TEST_F(BackgroundTest, MenuBackgroundBuildsFromTheArchiveAndDrawsBothLayers) {
  MyStream::Register();
  auto pak = OpenPak("Data.pak");
  LoadMenuFon();
  for (int i = 0; i < 3; ++i) UpdateMenuFon();
  gfx::Stats() = {};
  DrawMenuFon(0);
  EXPECT_EQ(gfx::Stats().rotated, 8);  // the eight palm fronds swing
  EXPECT_EQ(gfx::GetRotation(), 0.0f);
  EXPECT_EQ(gfx::GetBlend(), gfx::ALPHABLEND);
  gfx::Stats() = {};
  DrawMenuFon(1);
  EXPECT_EQ(gfx::Stats().rotated, 3);  // the grass tufts
  EXPECT_EQ(gfx::Stats().draws, 3 + 3 + 2);
  EXPECT_EQ(gfx::GetRotation(), 0.0f);
  FreeMenuFon();
  gfx::Stats() = {};
  UpdateMenuFon();
  DrawMenuFon(0);
  EXPECT_EQ(gfx::Stats().draws, 0);
  pak->Free();
}

namespace {

// A picture of colour stripes, soft where `alpha` says, for layers that must blend.
gfx::ImageRef Stripes(int w, int h, uint8_t alpha) {
  gfx::Pixmap pm;
  pm.width = w, pm.height = h, pm.hasAlpha = true;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      pm.rgba.insert(pm.rgba.end(), {uint8_t(x * 7), uint8_t(y * 5), uint8_t(x ^ y), alpha});
  return gfx::CreateImage(pm);
}

// The largest difference of any colour channel between two captures.
int MaxDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  int most = 0;
  for (size_t i = 0; i < a.size(); ++i)
    if (i % 4 != 3) most = std::max(most, std::abs(int(a[i]) - int(b[i])));
  return most;
}

}  // namespace

// The composed layers look as they would drawn one by one, also after the slow mover in a band
// has moved, and are composed again only when it has moved by a whole pixel.
TEST_F(BackgroundTest, ComposedLayersMatchTheLayersDrawnOneByOne) {
  auto sky = Stripes(800, 600, 255), trunk = Stripes(120, 500, 90);
  TWater water;
  water.image = Stripes(800, 100, 140);
  water.image_w = 800, water.image_h = 100;
  water.y = 200;
  water.speed = 0.3f;
  int composed = 0;
  const auto layers = [&] {
    ++composed;
    gfx::DrawImage(*sky, 0, 0);
    water.Draw();
    gfx::DrawImage(*trunk, 30, 60);
  };
  TComposedFon fon(layers);
  fon.AddBand(200, 100, [&] { return water.DrawnAt(); });
  const auto oneByOne = [&] {
    gfx::Cls();
    layers();
    return seams::CaptureScreen();
  };
  for (int frame = 0; frame < 8; ++frame) {
    SCOPED_TRACE(frame);
    gfx::Cls();
    fon.Draw();
    const auto shown = seams::CaptureScreen();
    const int before = composed;
    EXPECT_LE(MaxDifference(oneByOne(), shown), 1);
    composed = before;
    water.Update();
  }
  // Once whole, then each time the texture reaches a new whole pixel: at 1.2 and 2.1.
  EXPECT_EQ(composed, 1 + 2);
}

// A cloud band is drawn only where it holds cloud, and looks exactly as the whole band drawn
// twice would, wherever it has drifted (across the screen's left edge too).
TEST_F(BackgroundTest, CloudsAreDrawnOnlyWhereTheyAreAndLookAsTheWholeBand) {
  gfx::Pixmap pm;
  pm.width = 800, pm.height = 40, pm.hasAlpha = true;
  pm.rgba.assign(size_t(800) * 40 * 4, 0);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 800; ++x)
      if ((x >= 20 && x < 90 && y >= 4 && y < 30) || (x >= 500 && x < 540 && y >= 20))
        std::copy_n(std::array<uint8_t, 4>{255, uint8_t(x), uint8_t(y * 6), 160}.begin(), 4,
                    pm.rgba.begin() + (size_t(y) * 800 + x) * 4);
  const auto parts = TCloud::CloudParts(pm);
  int area = 0;
  for (const auto& p : parts) area += p.w * p.h;
  // Blocks 16..96 x 0..32 and 496..544 x 16..40, nothing of the empty sky between.
  EXPECT_EQ(area, 80 * 32 + 48 * 24);

  const auto cloud = TCloud::Create(pm, 100, 0.0f);
  const auto band = gfx::CreateImage(pm);
  for (float x : {0.0f, 12.6f, -30.4f, 799.5f}) {
    SCOPED_TRACE(x);
    cloud->x1 = x, cloud->x2 = x - 800.0f;
    gfx::Cls();
    cloud->Draw();
    const auto parted = seams::CaptureScreen();
    gfx::Cls();
    gfx::DrawImage(*band, cloud->x1, 100);
    gfx::DrawImage(*band, cloud->x2, 100);
    EXPECT_EQ(MaxDifference(seams::CaptureScreen(), parted), 0);
  }
}

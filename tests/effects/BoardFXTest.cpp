/*
 * Steps the board's shines, score pop-ups and cell glows frame by frame and compares opacity,
 * position and delay with hand-worked values. The effects live in static lists, so the fixture
 * seeds the random source and empties both lists before and after a test. A test makes its
 * effects, calls the matching UpdateAll once for a simulated frame, and reads the results through
 * the handle it kept, which stays readable after the list has dropped the effect. The glow tests
 * add a small board whose target arrays decide which cells light up.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "effects/BoardFX.h"
#include "platform/Random.h"

namespace {

class BoardFXTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rnd::Seed(5);
    TShineFX::Clear();
    TScoreFX::Clear();
  }
  void TearDown() override {
    TShineFX::Clear();
    TScoreFX::Clear();
  }
};

class CountingShine : public TShineFX {
 public:
  int starts = 0;
  // Forwards to the base after counting, so the shine still starts as an ordinary one would.
  void OnStart() override {
    starts++;
    TShineFX::OnStart();
  }
};

TEST_F(BoardFXTest, ShineRisesToItsMaximumThenFadesAndLeaves) {
  auto s = TShineFX::Create(10, 20, nullptr, 0.5f, 0.25f, 0);
  EXPECT_EQ(s->Alpha, 0);
  std::vector<float> alphas;
  // The update that brings the opacity to 0 also removes the shine, so the final 0 is read after
  // the list is empty. Steps of 0.25 are exact in binary, which allows the exact comparison.
  while (!TShineFX::ShineList.empty()) {
    TShineFX::UpdateAll();
    alphas.push_back(s->Alpha);
  }
  EXPECT_EQ(alphas, (std::vector<float>{0.25f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(s->State, 1);
}

TEST_F(BoardFXTest, DelayedShineStartsInTheFrameItsDelayRunsOut) {
  auto late = TShineFX::Spawn<CountingShine>(0, 0, nullptr, 1, 0.1f, 3);
  auto now = TShineFX::Spawn<CountingShine>(0, 0, nullptr, 1, 0.1f, 0);
  TShineFX::UpdateAll();
  TShineFX::UpdateAll();
  EXPECT_EQ(late->Alpha, 0);
  EXPECT_EQ(late->starts, 0);
  // The third update both ends the delay of 3 and takes the first step of 0.1; no frame is lost
  // between them.
  TShineFX::UpdateAll();
  EXPECT_EQ(late->starts, 1);
  EXPECT_FLOAT_EQ(late->Alpha, 0.1f);
  // At 0.1 a frame the rise and fall take about 20 frames, so 30 outlast both shines and would
  // show a second start call.
  for (int i = 0; i < 30; i++) TShineFX::UpdateAll();
  EXPECT_EQ(now->starts, 0);  // no delay, no start call
  EXPECT_EQ(late->starts, 1);
}

TEST_F(BoardFXTest, ScorePopUpRisesStaysThenFades) {
  auto fx = TScoreFX::Create(nullptr, 100, 200, "+35", 0.25f);
  EXPECT_EQ(fx->Timer, 20);
  for (int i = 0; i < 19; i++) TScoreFX::UpdateAll();
  EXPECT_EQ(fx->Alpha, 1);
  EXPECT_EQ(fx->y, 181);
  // Update 20 takes the first fading step, to 0.75; updates 21 and 22 leave 0.25, and update 23
  // reaches 0 and removes the pop-up.
  TScoreFX::UpdateAll();
  EXPECT_EQ(fx->Alpha, 0.75f);
  TScoreFX::UpdateAll();
  TScoreFX::UpdateAll();
  EXPECT_EQ(TScoreFX::ScoreList.size(), 1u);
  TScoreFX::UpdateAll();
  EXPECT_TRUE(TScoreFX::ScoreList.empty());

  auto slow = TScoreFX::Create(nullptr, 0, 0, "+5", 0.03f);
  int frames = 0;
  while (!TScoreFX::ScoreList.empty()) TScoreFX::UpdateAll(), frames++;
  EXPECT_EQ(frames, 53);  // 20 at full opacity, the last of them the first of 34 fading
  EXPECT_EQ(slow->y, -53);
}

// A 3 x 3 board numbering its kinds as the collapse board does (ice first).
class TestGlow : public TGridGlow<TestGlow> {
 public:
  static constexpr int CELLS = 3;
  static constexpr int GLOW_ICE = 0;
  static constexpr int GLOW_TILE = 1;
  static inline std::array<std::array<int, 3>, 3> tile{}, ice{};  // [x][y]
  static int Possible(int x, int y, int kind) { return kind == GLOW_TILE ? tile[x][y] : ice[x][y]; }
  // The two axes start from different bases, so swapped coordinates would show: cell (1, 2) lies
  // at (110, 220).
  static void CellCentre(int x, int y, int& cx, int& cy) { cx = 100 + 10 * x, cy = 200 + 10 * y; }
  static gfx::ImageRef GlowImage() { return nullptr; }
};

class GlowTest : public BoardFXTest {
 protected:
  void SetUp() override {
    BoardFXTest::SetUp();
    // The target arrays are static and would otherwise carry one test's cells into the next. The
    // sweep timers are not reset here.
    TestGlow::tile = {}, TestGlow::ice = {};
  }
  static std::vector<TestGlow::Fx*> Glows() {
    std::vector<TestGlow::Fx*> out;
    // The cast holds because the tests of this fixture put nothing but glows into the shine list.
    for (auto& s : TShineFX::ShineList) out.push_back(static_cast<TestGlow::Fx*>(s.get()));
    return out;
  }
};

TEST_F(GlowTest, TileSweepIsADiagonalWaveOverTheTargets) {
  // The delay is 8 frames per diagonal, 8 * (x + y): 0 for the corner and 24 for (1, 2). Columns
  // are scanned first, so (1, 2) comes before (2, 1).
  TestGlow::tile[0][0] = TestGlow::tile[1][2] = TestGlow::tile[2][1] = 1;
  TestGlow::Glow1();
  auto g = Glows();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0]->Timer, 0);
  EXPECT_EQ(g[1]->tx, 1);
  EXPECT_EQ(g[1]->ty, 2);
  EXPECT_EQ(g[1]->Timer, 24);
  EXPECT_EQ(g[1]->x, 110);
  EXPECT_EQ(g[1]->y, 220);
  EXPECT_EQ(g[2]->tx, 2);
  EXPECT_EQ(g[2]->id, TestGlow::GLOW_TILE);
  EXPECT_EQ(g[2]->Speed, 0.04f);
}

TEST_F(GlowTest, IceSweepGoesRowByRowFourFramesApart) {
  TestGlow::ice[2][0] = TestGlow::ice[0][1] = TestGlow::ice[1][1] = 1;
  TestGlow::tile[2][2] = 1;  // not ice: no glow in this sweep
  TestGlow::Glow2();
  auto g = Glows();
  ASSERT_EQ(g.size(), 3u);
  // The delay grows by 4 for a target found, not for a cell passed: (2, 0) waits 0 although two
  // empty cells precede it.
  const int expected[3][3] = {{2, 0, 0}, {0, 1, 4}, {1, 1, 8}};  // tx, ty, delay
  for (int i = 0; i < 3; i++) {
    EXPECT_EQ(g[i]->tx, expected[i][0]) << i;
    EXPECT_EQ(g[i]->ty, expected[i][1]) << i;
    EXPECT_EQ(g[i]->Timer, expected[i][2]) << i;
    EXPECT_EQ(g[i]->id, TestGlow::GLOW_ICE) << i;
    EXPECT_EQ(g[i]->Speed, 0.08f) << i;
  }
}

TEST_F(GlowTest, ClearedTargetsLoseWaitingGlowsButRunningOnesFinish) {
  TestGlow::tile[0][0] = TestGlow::tile[1][0] = TestGlow::tile[2][2] = 1;
  TestGlow::Glow1();  // delays 0, 8, 32
  TShineFX::UpdateAll();
  TestGlow::tile[0][0] = 0;  // its glow runs already (no delay, never rechecked)
  TestGlow::tile[1][0] = 0;  // its glow still waits
  // Nine updates in all: the first glow reaches 9 * 0.04 = 0.36, the second has used up its delay
  // of 8 and is gone, and the third still waits out its 32.
  for (int i = 0; i < 8; i++) TShineFX::UpdateAll();
  auto g = Glows();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0]->tx, 0);
  EXPECT_EQ(g[1]->tx, 2);
  EXPECT_GT(g[0]->Alpha, 0.3f);
}

TEST_F(GlowTest, TimersFireTheSweepsAndRestart) {
  TestGlow::Reset();
  EXPECT_GE(TestGlow::Glow1Timer, 1500);
  EXPECT_LE(TestGlow::Glow1Timer, 2500);
  EXPECT_GE(TestGlow::Glow2Timer, 800);
  EXPECT_LE(TestGlow::Glow2Timer, 1800);

  TestGlow::tile[1][1] = 1;
  // A sweep fires in the update that finds its timer at 0, so a timer of 1 takes one update to
  // count down and fires in the next.
  TestGlow::Glow1Timer = 1;
  TestGlow::Glow2Timer = 0;  // no ice: the sweep makes nothing, the timer restarts
  TestGlow::Update();
  EXPECT_TRUE(TShineFX::ShineList.empty());
  EXPECT_EQ(TestGlow::Glow1Timer, 0);
  EXPECT_GE(TestGlow::Glow2Timer, 1000);
  EXPECT_LE(TestGlow::Glow2Timer, 1700);
  TestGlow::Update();
  EXPECT_EQ(TShineFX::ShineList.size(), 1u);
  EXPECT_GE(TestGlow::Glow1Timer, 1500);
  EXPECT_LE(TestGlow::Glow1Timer, 2300);
}

}  // namespace

/*
 * Plays the shipped collapse layouts with the bot and expects each to be won before the time bar
 * runs out. A layout's text is compiled to bytes, read into the shared board and then played by
 * CollPlayLevel, so one case takes in the compiler, the reader and the rules. A last test gives
 * the bot too little time and expects a loss.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "../ShippedLayouts.h"
#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/collapse/CollapseLevel.h"
#include "platform/Random.h"

namespace {

// Width of the full time bar picture; a timed level lasts width / 0.015 frames.
constexpr float kTimeBarWidth = 250;
constexpr float kDrain = 0.015f;

class CollapseShippedLevel : public ::testing::TestWithParam<ShippedLayout> {};

TEST_P(CollapseShippedLevel, IsWonByTheBotBeforeTheTimeBarEmpties) {
  const ShippedLayout& layout = GetParam();
  std::string text = layout.Text();
  ASSERT_FALSE(text.empty()) << "no layout at " << layout.Path();
  io::MemoryStream file(CompileCollapseLevel(text));
  ASSERT_EQ(CollReadLevel(file), "");
  // Each level has its own seed, so its run does not depend on the levels played before it:
  // free-play level 7 gets 2007, adventure level 7 gets 5007.
  rnd::Seed(layout.Seed(2000));
  CollBotOptions options;
  options.timeBarWidth = kTimeBarWidth;
  const CollBotResult r = CollPlayLevel(options);
  EXPECT_TRUE(r.won) << "goal left " << r.goalLeft << " after " << r.clicks << " clicks";
  // What a level pays: a tenth of its points and of the time bonus (ten per cent left).
  const int bonus = static_cast<int>(100 * (1 - r.frames * kDrain / kTimeBarWidth)) * 10;
  // A win after 5100 frames leaves 69.4 % of the bar, cut to 69, so the bonus is 690; with 310
  // points the level pays 100 coins.
  std::printf("%s: %s in %d of %d frames, %d clicks, %d reshuffles, score %d, coins %d\n",
              layout.Name().c_str(), r.won ? "won" : "lost", r.frames,
              static_cast<int>(kTimeBarWidth / kDrain), r.clicks, r.reshuffles, r.score,
              (r.score + bonus) / 10);
}

INSTANTIATE_TEST_SUITE_P(Collapse, CollapseShippedLevel,
                         ::testing::ValuesIn(ShippedLayouts("collapse")), ShippedLayoutName);

TEST(CollapseBot, LosesWhenTheTimeIsTooShort) {
  io::MemoryStream file(CompileCollapseLevel(ShippedLayout{false, 50, "collapse"}.Text()));
  ASSERT_EQ(CollReadLevel(file), "");
  CollBotOptions options;
  options.timeBarWidth = 1.5f;  // 100 frames
  const CollBotResult r = CollPlayLevel(options);
  EXPECT_FALSE(r.won);
  EXPECT_LE(r.frames, 101);
}

}  // namespace

/*
 * Lets the bot play the shipped match3 levels to show that they can be won in time. A layout is
 * compiled to bytes, read into the global board and then played by Match3PlayLevel, so reading has
 * to come first. A last test shrinks the time bar to check that the bot can also lose.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "../ShippedLayouts.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bot.h"
#include "boards/match3/Match3Level.h"
#include "platform/Random.h"

namespace {

// Width of the full time bar picture; a timed level lasts width / 0.012 frames.
constexpr float kTimeBarWidth = 250;
constexpr float kDrain = 0.012f;

class ShippedLevel : public ::testing::TestWithParam<ShippedLayout> {};

TEST_P(ShippedLevel, IsWonByTheBotBeforeTheTimeBarEmpties) {
  const ShippedLayout& layout = GetParam();
  std::string text = layout.Text();
  ASSERT_FALSE(text.empty()) << "no layout at " << layout.Path();
  io::MemoryStream file(CompileMatch3Level(text));
  ASSERT_EQ(Match3ReadLevel(file), "");
  // A seed derived from the layout makes the run repeatable, so a failure can be replayed.
  rnd::Seed(layout.Seed(1000));
  Match3BotOptions options;
  options.timeBarWidth = kTimeBarWidth;
  Match3BotResult r = Match3PlayLevel(options);
  EXPECT_TRUE(r.won) << "goal left " << r.goalLeft << " after " << r.moves << " moves";
  RecordProperty("frames", r.frames);
  // What a level pays: a tenth of its points and of the time bonus (ten per cent left).
  const int bonus = static_cast<int>(100 * (1 - r.frames * kDrain / kTimeBarWidth)) * 10;
  // At 10100 frames the bar has lost 121.2 of 250, leaving 51.52 per cent; the cast drops the
  // fraction and the bonus is 510. Lost levels are printed too, since the win check above does not
  // stop the test.
  std::printf(
      "%s: %s in %d of %d frames, %d moves, %d strikes, %d reshuffles, score %d, "
      "coins %d\n",
      layout.Name().c_str(), r.won ? "won" : "lost", r.frames,
      static_cast<int>(kTimeBarWidth / kDrain), r.moves, r.strikes, r.reshuffles, r.score,
      (r.score + bonus) / 10);
}

INSTANTIATE_TEST_SUITE_P(Match3, ShippedLevel, ::testing::ValuesIn(ShippedLayouts("match3")),
                         ShippedLayoutName);

TEST(Match3Bot, LosesWhenTheTimeIsTooShort) {
  io::MemoryStream file(CompileMatch3Level(ShippedLayout{false, 50, "match3"}.Text()));
  ASSERT_EQ(Match3ReadLevel(file), "");
  Match3BotOptions options;
  // After 83 frames 0.996 has drained; the 84th passes 1.
  options.timeBarWidth = 1;  // 84 frames
  Match3BotResult r = Match3PlayLevel(options);
  EXPECT_FALSE(r.won);
  EXPECT_LE(r.frames, 84);
}

}  // namespace

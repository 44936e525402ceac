#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bot.h"
#include "boards/match3/Match3Level.h"
#include "platform/Random.h"

namespace {

// Width of the full time bar picture; a timed level lasts width / 0.012 frames.
constexpr float kTimeBarWidth = 250;

// The repository: PALMORA_SOURCE_DIR, or else four levels above this file.
std::string SourceDir() {
  const char* dir = std::getenv("PALMORA_SOURCE_DIR");
  if (dir) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string LevelText(int n) {
  return io::LoadText(SourceDir() + "/content/levels/match3/" + std::to_string(n) + ".txt");
}

class ShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(ShippedLevel, IsWonByTheBotBeforeTheTimeBarEmpties) {
  std::string text = LevelText(GetParam());
  ASSERT_FALSE(text.empty()) << "no layout below " << SourceDir();
  io::MemoryStream file(CompileMatch3Level(text));
  ASSERT_EQ(Match3ReadLevel(file), "");
  rnd::Seed(1000 + GetParam());
  Match3BotOptions options;
  options.timeBarWidth = kTimeBarWidth;
  Match3BotResult r = Match3PlayLevel(options);
  EXPECT_TRUE(r.won) << "goal left " << r.goalLeft << " after " << r.moves << " moves";
  RecordProperty("frames", r.frames);
  std::printf("level %d: %s in %d of %d frames, %d moves, %d strikes, %d reshuffles\n", GetParam(),
              r.won ? "won" : "lost", r.frames, static_cast<int>(kTimeBarWidth / 0.012f), r.moves,
              r.strikes, r.reshuffles);
}

INSTANTIATE_TEST_SUITE_P(Match3, ShippedLevel, ::testing::Range(1, 51));

TEST(Match3Bot, LosesWhenTheTimeIsTooShort) {
  io::MemoryStream file(CompileMatch3Level(LevelText(50)));
  ASSERT_EQ(Match3ReadLevel(file), "");
  Match3BotOptions options;
  options.timeBarWidth = 1;  // 84 frames
  Match3BotResult r = Match3PlayLevel(options);
  EXPECT_FALSE(r.won);
  EXPECT_LE(r.frames, 84);
}

}  // namespace

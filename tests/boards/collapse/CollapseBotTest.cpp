#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "boards/collapse/CollapseBoard.h"
#include "boards/collapse/CollapseBot.h"
#include "boards/collapse/CollapseLevel.h"
#include "platform/Random.h"

namespace {

// Width of the full time bar picture; a timed level lasts width / 0.015 frames.
constexpr float kTimeBarWidth = 250;

// The repository: PALMORA_SOURCE_DIR, or else four levels above this file.
std::string SourceDir() {
  const char* dir = std::getenv("PALMORA_SOURCE_DIR");
  if (dir) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

std::string LevelText(int n) {
  return io::LoadText(SourceDir() + "/content/levels/collapse/" + std::to_string(n) + ".txt");
}

class CollapseShippedLevel : public ::testing::TestWithParam<int> {};

TEST_P(CollapseShippedLevel, IsWonByTheBotBeforeTheTimeBarEmpties) {
  std::string text = LevelText(GetParam());
  ASSERT_FALSE(text.empty()) << "no layout below " << SourceDir();
  io::MemoryStream file(CompileCollapseLevel(text));
  ASSERT_EQ(CollReadLevel(file), "");
  rnd::Seed(2000 + GetParam());
  CollBotOptions options;
  options.timeBarWidth = kTimeBarWidth;
  const CollBotResult r = CollPlayLevel(options);
  EXPECT_TRUE(r.won) << "goal left " << r.goalLeft << " after " << r.clicks << " clicks";
  std::printf("level %d: %s in %d of %d frames, %d clicks, %d reshuffles\n", GetParam(),
              r.won ? "won" : "lost", r.frames, static_cast<int>(kTimeBarWidth / 0.015f), r.clicks,
              r.reshuffles);
}

INSTANTIATE_TEST_SUITE_P(Collapse, CollapseShippedLevel, ::testing::Range(1, 51));

TEST(CollapseBot, LosesWhenTheTimeIsTooShort) {
  io::MemoryStream file(CompileCollapseLevel(LevelText(50)));
  ASSERT_EQ(CollReadLevel(file), "");
  CollBotOptions options;
  options.timeBarWidth = 1.5f;  // 100 frames
  const CollBotResult r = CollPlayLevel(options);
  EXPECT_FALSE(r.won);
  EXPECT_LE(r.frames, 101);
}

}  // namespace

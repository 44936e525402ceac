// Every shipped puzzle level is won by the bot in timed mode, clicking at a human pace.
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "PuzzleFixture.h"
#include "boards/puzzle/PuzzleBot.h"

namespace {

// The repository: PALMORA_SOURCE_DIR, or else four levels above this file.
std::string SourceDir() {
  const char* dir = std::getenv("PALMORA_SOURCE_DIR");
  if (dir) return dir;
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
}

PuzzleCompiled ShippedLevel(int n) {
  return CompilePuzzleLevel(
      io::LoadText(SourceDir() + "/content/levels/puzzle/" + std::to_string(n) + ".txt"));
}

class PuzzleShippedLevel : public PuzzleTest, public ::testing::WithParamInterface<int> {};

TEST_P(PuzzleShippedLevel, IsWonByTheBotInTimedMode) {
  const PuzzleCompiled level = ShippedLevel(GetParam());
  io::MemoryStream file(level.bytes);
  std::vector<PuzzleTileRecord> tiles;
  ASSERT_EQ(PuzzleReadTiles(file, tiles), "");
  rnd::Seed(1000 + GetParam());
  PuzzleStartTiles(tiles, level.interval);
  const PuzzleBotResult r = PuzzlePlayLevel();
  EXPECT_TRUE(r.won) << r.tilesLeft << " tiles left after " << r.frames << " frames";
  std::printf(
      "level %d: %s in %d frames, %zu tiles, %d binned, %d bonuses, %d presses, "
      "at most %d waiting\n",
      GetParam(), r.won ? "won" : "lost", r.frames, tiles.size(), r.binned, r.bonuses, r.presses,
      r.mostWaiting);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, PuzzleShippedLevel, ::testing::Range(1, 51));

class PuzzleBot : public PuzzleTest {};

TEST_F(PuzzleBot, LosesWhenPiecesComeFasterThanItClicks) {
  const PuzzleCompiled level = ShippedLevel(50);
  PuzzleStartTiles(level.tiles, PUZZLE_MIN_INTERVAL);
  PuzzleBotOptions slow;
  slow.clickFrames = 120;
  const PuzzleBotResult r = PuzzlePlayLevel(slow);
  EXPECT_TRUE(r.lost);
  EXPECT_FALSE(r.won);
}

}  // namespace

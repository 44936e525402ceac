// Every shipped puzzle level is won by the bot in timed mode, clicking at a human pace.
#include <cstdio>

#include "../ShippedLayouts.h"
#include "PuzzleFixture.h"
#include "boards/puzzle/PuzzleBot.h"

namespace {

class PuzzleShippedLevel : public PuzzleTest,
                           public ::testing::WithParamInterface<ShippedLayout> {};

TEST_P(PuzzleShippedLevel, IsWonByTheBotInTimedMode) {
  const ShippedLayout& layout = GetParam();
  const PuzzleCompiled level = CompilePuzzleLevel(layout.Text());
  // The compiled bytes are read back as a level file would be, so the reader's checks run on each
  // shipped layout too.
  io::MemoryStream file(level.bytes);
  std::vector<PuzzleTileRecord> tiles;
  ASSERT_EQ(PuzzleReadTiles(file, tiles), "");
  rnd::Seed(layout.Seed(1000));
  PuzzleStartTiles(tiles, level.interval);
  // The score is global, so the level's own points are the difference: 1234 more points print as
  // 123 coins.
  const int scoreBefore = Score::value;
  const PuzzleBotResult r = PuzzlePlayLevel();
  EXPECT_TRUE(r.won) << r.tilesLeft << " tiles left after " << r.frames << " frames";
  // The puzzle has no time bonus: a level pays a tenth of its points.
  std::printf(
      "%s: %s in %d frames, %zu tiles, %d binned, %d bonuses, %d presses, "
      "at most %d waiting, score %d, coins %d\n",
      layout.Name().c_str(), r.won ? "won" : "lost", r.frames, tiles.size(), r.binned, r.bonuses,
      r.presses, r.mostWaiting, Score::value - scoreBefore, (Score::value - scoreBefore) / 10);
}

INSTANTIATE_TEST_SUITE_P(Puzzle, PuzzleShippedLevel, ::testing::ValuesIn(ShippedLayouts("puzzle")),
                         ShippedLayoutName);

class PuzzleBot : public PuzzleTest {};

TEST_F(PuzzleBot, LosesWhenPiecesComeFasterThanItClicks) {
  const PuzzleCompiled level = CompilePuzzleLevel(ShippedLayout{false, 50, "puzzle"}.Text());
  // The tiles go straight from the compiler to the board here, with the minimum interval in place
  // of the level's own.
  PuzzleStartTiles(level.tiles, PUZZLE_MIN_INTERVAL);
  PuzzleBotOptions slow;
  // A piece takes two clicks, one to lift it and one to place it, so slow clicking lets the
  // conveyor fill up.
  slow.clickFrames = 120;
  const PuzzleBotResult r = PuzzlePlayLevel(slow);
  EXPECT_TRUE(r.lost);
  EXPECT_FALSE(r.won);
}

}  // namespace

// The match3 screen loop on the built archive: its resource set loads, the first free-play
// level starts with its music, the board is drawn, and leaving frees the set.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/Level.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bonus.h"
#include "boards/match3/Match3Resources.h"
#include "boards/match3/Match3Screen.h"
#include "data/Resources.h"
#include "platform/Files.h"
#include "platform/TestSeams.h"
#include "support/BuiltGame.h"

TEST(Match3ScreenLoop, RunsTheFirstLevelOnTheBuiltArchiveAndFreesItsSet) {
  if (files::FileType("Data.pak") != files::FILETYPE_FILE) GTEST_SKIP() << "no Data.pak here";
  StartOnBuiltArchive();

  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 0;
  TFreePlay::ActiveLevel1 = 1;
  CurrentLevel = TFreePlay::GetLevel();
  GameState = NextState = STATE_MATCH3;

  int boardX = -1, frames = 0;
  std::vector<uint8_t> screen;
  seams::ResetFrameCount();
  seams::SetFlipHook([&](int64_t) {
    if (++frames == 60) {
      boardX = Match3BoardX;
      screen = seams::CaptureScreen();
      SetState(STATE_MENU);
    }
  });
  Match3Loop();
  seams::SetFlipHook(nullptr);

  EXPECT_EQ(frames, 60);
  EXPECT_EQ(Music::current, Game1Music);
  ASSERT_EQ(screen.size(), 800u * 600 * 4);
  // The middle of the first gem's cell shows the board, not the cleared screen.
  const auto pixel = PixelAt(screen, boardX + 25, 300);
  EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 60);
  EXPECT_EQ(Match3Bonus, nullptr);
  EXPECT_EQ(Match3TimeBar, nullptr);
  EXPECT_EQ(Match3GemImage[1], nullptr);
}

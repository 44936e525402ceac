// The puzzle screen loop on the built archive: its resource set loads, the first free-play
// level starts with its music, tiles and pieces are drawn, a piece can be carried, and leaving
// frees the set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "adventure/Level.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "boards/puzzle/PuzzleResources.h"
#include "boards/puzzle/PuzzleScreen.h"
#include "data/Resources.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "platform/TestSeams.h"
#include "support/BuiltGame.h"

namespace {

// With PUZZLE_SHOTS set to a folder, the captures are kept there as raw RGBA for a look.
void Keep(const std::vector<uint8_t>& rgba, const char* name) {
  if (const char* dir = std::getenv("PUZZLE_SHOTS"))
    io::SaveBytes(std::string(dir) + "/" + name + ".rgba", rgba);
}

}  // namespace

TEST(PuzzleScreenLoop, PlaysTheFirstLevelOnTheBuiltArchiveAndFreesItsSet) {
  if (files::FileType("Data.pak") != files::FILETYPE_FILE) GTEST_SKIP() << "no Data.pak here";
  StartOnBuiltArchive();

  PlayMode = PLAY_FREEPLAY;
  TFreePlay::ActiveGame = 2;
  TFreePlay::ActiveLevel3 = 1;
  CurrentLevel = TFreePlay::GetLevel();
  GameState = NextState = STATE_PUZZLE;

  int frames = 0, tiles = 0;
  std::vector<uint8_t> playing, carrying;
  seams::SetFlipHook([&](int64_t) {
    ++frames;
    if (frames == 400 && !TPiece::PieceList.empty()) {
      // Take the first piece: it is clicked in the next frame.
      const PieceRef p = TPiece::PieceList.front();
      input::OnMouseMove(static_cast<int>(p->x), static_cast<int>(p->y));
      input::OnMouseButton(1, true);
      input::OnMouseButton(1, false);
    }
    if (frames == 402) input::OnMouseMove(520, 380);  // carried over the beach
    if (frames == 404) {
      playing = seams::CaptureScreen();
      Keep(playing, "carrying");
    }
    if (frames == 405) {
      carrying = {PuzzleHeld >= 0 ? uint8_t(1) : uint8_t(0)};
      tiles = static_cast<int>(TTile::TileList.size());
      SetState(STATE_MENU);
    }
  });
  PuzzleLoop();
  seams::SetFlipHook(nullptr);

  EXPECT_EQ(Music::current, Game3Music);
  EXPECT_EQ(tiles, 6);
  ASSERT_EQ(carrying.size(), 1u);
  EXPECT_EQ(carrying[0], 1) << "the clicked piece is carried";
  ASSERT_EQ(playing.size(), 800u * 600 * 4);
  const auto pixel = PixelAt(playing, 400, 200);  // the painted beach, not a cleared screen
  EXPECT_GT(pixel[0] + pixel[1] + pixel[2], 200);
  EXPECT_EQ(PuzzleBin, nullptr);
  EXPECT_EQ(PuzzlePieceImage, nullptr);
  EXPECT_TRUE(TTile::TileList.empty());
}

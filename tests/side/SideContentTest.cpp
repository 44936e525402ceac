// The shipped content of the bonus game and the comics: every picture in its shape, and
// every bonus the adventure names exists with settings that can finish.
#include <gtest/gtest.h>

#include "adventure/Level.h"
#include "data/Xml.h"
#include "side/Minigame.h"
#include "support/Manifest.h"
#include "support/Pak.h"

namespace {

class SideContent : public DataPakTest {};

TEST_F(SideContent, PicturesArePresentInTheirShapes) {
  for (const ExpectedPicture& e : SidePictures()) {
    SCOPED_TRACE(e.path);
    ASSERT_TRUE(Has(e.path)) << Member(e.path);
    const gfx::PixmapRef pic = Picture(e.path);
    ASSERT_TRUE(pic);
    if (e.cellW) {
      EXPECT_EQ(pic->width, e.cellW * e.cells);
      EXPECT_EQ(pic->height, e.cellH);
    }
    EXPECT_LT(pic->width, 1000);  // narrow enough to leave the screen when a page is hidden
  }
}

TEST_F(SideContent, EveryBonusTheAdventureNamesExists) {
  ASSERT_EQ(TAdventure::LoadData("pak::Data/Levels/Adventure.xml"), 1);
  int named = 0;
  for (int stage = 1; stage <= TAdventure::GetMaxStage(); ++stage) {
    for (int level = 1; level <= TAdventure::GetMaxLevel(stage); ++level) {
      const LevelRef won = TAdventure::GetLevel(stage, level);
      if (won->MiniGame.empty()) continue;
      ++named;
      Minigame.Set(won, nullptr);
      EXPECT_TRUE(Minigame.LoadLevel()) << won->Name << " names " << won->MiniGame;
    }
  }
  EXPECT_GT(named, 0);
  Minigame.Set(nullptr, nullptr);
  TAdventure::Stages.clear();
}

}  // namespace

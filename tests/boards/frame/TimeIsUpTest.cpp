/*
 * Runs the end-of-time announcement up to the switch to the menu, and checks how the global score
 * and records decide which menu screen opens. A full run begins with StartTimeIsUp, then steps
 * TText and TimeIsUp frame by frame until Complete is set. A separate table of cases checks
 * UpperCase on accented Latin text.
 */
#include "FrameFixture.h"
#include "adventure/ScoreCoin.h"
#include "boards/frame/UpperCase.h"

namespace {

class TimeIsUpTest : public FrameTest {};

TEST_F(TimeIsUpTest, AnnouncesThenResetsTheScoreAndReturnsToTheMenu) {
  PlayerName = "Ann";
  Score::Set(4200);
  StartTimeIsUp("");
  ASSERT_NE(TimeIsUp, nullptr);
  const auto& text = TimeIsUp->Text;
  EXPECT_EQ(text->x, 510);
  EXPECT_EQ(text->y, 270);
  EXPECT_EQ(text->CharCount, 10);  // "TIME IS UP"
  EXPECT_EQ(text->CharList.front().Char, "T");
  EXPECT_EQ(Played(TimeIsUpSound), 1);

  int frames = 0;
  // The cap of 2000 frames turns an announcement that never completes into a failed check instead
  // of a hang.
  while (!TimeIsUp->Complete && frames < 2000) {
    TText::Update();
    TimeIsUp->Update();
    // Holds on each frame: the menu is requested in the very update that sets Complete, neither
    // earlier nor later.
    EXPECT_EQ(NextState == STATE_MENU, TimeIsUp->Complete == 1);
    frames++;
  }
  EXPECT_EQ(TimeIsUp->Complete, 1);
  EXPECT_EQ(text->CharCount, 0);
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(NextState, STATE_MENU);
  EXPECT_EQ(FadeState, 1);
  // the score entered the records, so the menu opens on them
  EXPECT_EQ(Records.Name[0], "Ann");
  EXPECT_EQ(Records.Score[0], 4200);
  EXPECT_NE(RecordsTable, nullptr);
  EXPECT_EQ(SelectLevel, nullptr);
  EXPECT_TRUE(std::filesystem::exists(ProfileFile));
}

TEST_F(TimeIsUpTest, AScoreBelowTheRecordsOpensTheLevelSelection) {
  Records.Score.fill(9000);
  Score::Set(100);
  StartTimeIsUp("");
  for (int i = 0; i < 2000 && !TimeIsUp->Complete; i++) {
    TText::Update();
    TimeIsUp->Update();
  }
  EXPECT_EQ(Records.Score[4], 9000);
  EXPECT_EQ(RecordsTable, nullptr);
  EXPECT_NE(SelectLevel, nullptr);
  EXPECT_EQ(Score::value, 0);
}

TEST_F(TimeIsUpTest, UsesTheGivenText) {
  StartTimeIsUp("TRY AGAIN");
  EXPECT_EQ(TimeIsUp->Text->CharCount, 9);
  EXPECT_EQ(TimeIsUp->Text->CharList.front().Char, "T");
}

TEST(UpperCaseTest, CoversLatinLetters) {
  // In Latin-1 both × and ÷ sit among the letters, 32 apart, so a plain case shift would turn ÷
  // into ×. ß grows into two letters, and the capital of ÿ lies outside Latin-1.
  const std::pair<const char*, const char*> cases[] = {{"Time is up", "TIME IS UP"},
                                                       {"ça déjà", "ÇA DÉJÀ"},
                                                       {"straße ÿ", "STRASSE Ÿ"},
                                                       {"łódź ŉ ĳ", "ŁÓDŹ ŉ Ĳ"},
                                                       {"ĺ ň ž ı", "Ĺ Ň Ž I"},
                                                       {"12 ÷ 3 ×", "12 ÷ 3 ×"},
                                                       {"ĸ", "ĸ"}};
  for (auto [in, out] : cases) EXPECT_EQ(UpperCase(in), out) << in;
}

}  // namespace

#include "FrameFixture.h"
#include "adventure/ScoreCoin.h"

namespace {

class PauseTableTest : public FrameTest {
 protected:
  void SetUp() override {
    FrameTest::SetUp();
    ImgBtnMenu = Picture(128, 50, 2);
    ImgBtnResume = ImgBtnOptions = ImgBtnMainMenu = Picture(256, 52, 2);
    CreatePauseButton();
  }
  void TearDown() override {
    ImgBtnMenu = ImgBtnResume = ImgBtnOptions = ImgBtnMainMenu = nullptr;
    FrameTest::TearDown();
  }
  // One frame of a board with the pause table open: update it, draw it, drop it when done.
  void TableFrame(int mx = 0, int my = 0, bool click = false) {
    Mouse(mx, my, click);
    PauseTable->Update();
    if (PauseTable->Complete) {
      PauseTable = nullptr;
      return;
    }
    PauseTable->Draw();  // places the buttons
  }
  // Frames until the table is in place.
  int SlideIn() {
    int frames = 0;
    while (PauseTable->state == 0 && frames < 200) TableFrame(), frames++;
    return frames;
  }
  // Frames until the table has gone.
  int SlideOut() {
    int frames = 0;
    while (PauseTable && frames < 200) TableFrame(), frames++;
    return frames;
  }
};

TEST_F(PauseTableTest, ButtonOpensTheTableWithAClick) {
  Mouse(41 - 10, 508 - 5, true);  // the top-left corner of its enlarged hit area
  UpdatePauseButton();
  ASSERT_NE(PauseTable, nullptr);
  EXPECT_EQ(PauseTable->x, 245.0f);
  EXPECT_EQ(PauseTable->y, -247.0f);
  EXPECT_EQ(PauseTable->blend, 1);
  EXPECT_EQ(PauseButton->State, 0);
  EXPECT_EQ(Played(ClickSound), 1);
}

TEST_F(PauseTableTest, EscapeOpensAndOnceInPlaceClosesIt) {
  input::OnKey(input::KEY_ESCAPE, true);  // held down
  Mouse(400, 300);
  UpdatePauseButton();
  ASSERT_NE(PauseTable, nullptr);
  EXPECT_FALSE(input::KeyDown(input::KEY_ESCAPE));  // the keyboard was flushed

  EXPECT_GT(SlideIn(), 0);
  EXPECT_EQ(PauseTable->state, 1);
  input::OnKey(input::KEY_ESCAPE, false);
  input::OnKey(input::KEY_ESCAPE, true);
  TableFrame();
  EXPECT_EQ(PauseTable->state, 2);
  EXPECT_GT(SlideOut(), 0);
  EXPECT_EQ(PauseTable, nullptr);
  EXPECT_EQ(GameState, STATE_MATCH3);
}

TEST_F(PauseTableTest, ResumeSlidesTheTableAwayAndTheLevelGoesOn) {
  OpenPauseTable();
  SlideIn();
  TableFrame(245 + 27 + 100, PauseTable->y + 34 + 20, true);  // inside btnResume
  EXPECT_EQ(PauseTable->state, 2);
  EXPECT_EQ(PauseTable->btnResume->State, 0);
  const auto table = PauseTable;
  SlideOut();
  EXPECT_EQ(table->Complete, 1);
  EXPECT_EQ(NextState, STATE_MATCH3);
}

TEST_F(PauseTableTest, MainMenuLosesTheLevelsPointsAndLeaves) {
  struct {
    uint8_t mode;
    uint8_t next;
  } cases[] = {{PLAY_ADVENTURE, STATE_MAP}, {PLAY_FREEPLAY, STATE_MENU}};
  for (auto c : cases) {
    ResetFrameLoop();
    PlayMode = c.mode;
    NextState = GameState;
    Score::Set(1000);
    Score::SetTemp();
    Score::Plus(250);
    OpenPauseTable();
    SlideIn();
    TableFrame(245 + 27 + 100, PauseTable->y + 176 + 20, true);  // inside btnMenu
    EXPECT_EQ(Score::value, 1000) << int(c.mode);
    EXPECT_EQ(NextState, c.next) << int(c.mode);
    EXPECT_EQ(FadeState, 1) << int(c.mode);  // leaves through a fade to black
    // Until the fade has taken the screen away, neither Resume nor Escape brings it back.
    TableFrame(245 + 27 + 100, PauseTable->y + 34 + 20, true);
    HitKey(input::KEY_ESCAPE);
    TableFrame();
    EXPECT_EQ(PauseTable->state, 1) << int(c.mode);
    input::FlushKeys();  // the unread Escape
  }
}

TEST_F(PauseTableTest, ClicksWhileSlidingInDoNothing) {
  OpenPauseTable();
  TableFrame();
  TableFrame(245 + 27 + 100, PauseTable->y + 34 + 20, true);
  EXPECT_EQ(PauseTable->state, 0);
}

}  // namespace

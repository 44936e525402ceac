/*
 * Plays the level selection with scripted clicks: choosing a game by photo, stepping the level
 * with the arrows, and starting or leaving. The current and the highest opened level live in
 * static members of TFreePlay, which the tests set directly; a frame must then run before the
 * buttons reflect them. A start shows up in NextState and CurrentLevel, so these are put back
 * between attempts. The relaxed mode dialog is driven the same way.
 */
#include <filesystem>
#include <string>
#include <vector>

#include "data/PakFile.h"
#include "frontend/MenuTablesFixture.h"
#include "frontend/SelectLevel.h"
#include "platform/Stream.h"
#include "support/Pak.h"

namespace {

constexpr int FOTO_Y = 510;
constexpr int FOTO_X[] = {240, 400, 560};
constexpr int LEFT_X = 313, RIGHT_X = 487, ARROW_Y = 376;
// The buttons are 104 high and Back rests at y 495, so 540 falls inside 495 to 599.
constexpr int PLAY_X = 720, BACK_X = 70, BOTTOM_Y = 540;

class SelectLevelTest : public MenuTablesTest {
 protected:
  // The selection, appeared and with all three photos in place.
  TSelectLevel& Open() {
    ShowSelectLevel();
    TSelectLevel& s = *SelectLevel;
    Mouse(0, 0);
    for (int i = 0; i < 100 && !Ready(s); ++i) Frame(s);
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
    // function that returns a reference.
    EXPECT_TRUE(Ready(s));
    return s;
  }
  static bool Ready(const TSelectLevel& s) {
    return s.SL_State == 1 && s.Foto1->state == 2 && s.Foto2->state == 2 && s.Foto3->state == 2;
  }
  static void ClickAt(TSelectLevel& s, int x, int y) {
    Mouse(x, y, true);
    Frame(s);
    // Lets go without running a frame, so the next ClickAt counts as a new press.
    Mouse(x, y);
  }
  // Forgets a level start so the next one can be seen.
  static void ForgetStart() {
    // A running fade blocks further starts, so the fade is put back along with the state and the
    // level.
    NextState = STATE_MENU;
    FadeState = -1;
    FadeAlpha = 0.0f;
    CurrentLevel.reset();
  }
};

}  // namespace

TEST_F(SelectLevelTest, ArrowsAndPlayFollowTheCurrentAndHighestOpenedLevel) {
  TSelectLevel& s = Open();
  EXPECT_EQ(PlayMode, PLAY_FREEPLAY);
  EXPECT_EQ(s.btnSLBack->y, 495);
  struct {
    int c, m;
    uint8_t left, right, play;
  } cases[] = {{1, 1, 0, 1, 1},   {2, 1, 1, 0, 0},   {5, 10, 1, 1, 1},
               {50, 50, 1, 0, 1}, {11, 10, 1, 0, 0}, {0, 3, 0, 1, 0}};
  // Left needs a level above 1, right one below 50 and not above the highest, Play one from 1 to
  // the highest: 11 with highest 10 leaves only left.
  for (auto c : cases) {
    TFreePlay::ActiveLevel1 = c.c;
    TFreePlay::MaxLevel1 = c.m;
    Frame(s);
    EXPECT_EQ(s.btnArrowL->GetActiv(), c.left) << c.c << "/" << c.m;
    EXPECT_EQ(s.btnArrowR->GetActiv(), c.right) << c.c << "/" << c.m;
    EXPECT_EQ(s.btnSLPlay->GetActiv(), c.play) << c.c << "/" << c.m;
  }

  // One level beyond the highest opened one can be looked at, no further; never past 1..50.
  struct {
    int c, m, x, after;
  } presses[] = {{1, 1, LEFT_X, 1}, {1, 1, RIGHT_X, 2},    {2, 1, RIGHT_X, 2},
                 {2, 1, LEFT_X, 1}, {50, 50, RIGHT_X, 50}, {49, 50, RIGHT_X, 50}};
  for (auto p : presses) {
    TFreePlay::ActiveLevel1 = p.c;
    TFreePlay::MaxLevel1 = p.m;
    // Runs once without a click so that the arrows match the new levels before the press.
    Frame(s);
    ClickAt(s, p.x, ARROW_Y);
    EXPECT_EQ(TFreePlay::ActiveLevel1, p.after) << p.c << "/" << p.m << " at " << p.x;
  }
  TFreePlay::ActiveLevel1 = 1;
  TFreePlay::MaxLevel1 = 1;
  Frame(s);
  ClickAt(s, RIGHT_X, ARROW_Y);
  ClickAt(s, RIGHT_X, ARROW_Y);  // pressed again at once: still only one beyond
  EXPECT_EQ(TFreePlay::ActiveLevel1, 2);
}

TEST_F(SelectLevelTest, DoubleClickOnAPhotoStartsAnOpenedLevel) {
  TSelectLevel& s = Open();
  TFreePlay::ActiveLevel1 = 3;
  TFreePlay::MaxLevel1 = 4;
  struct {
    int gap;  // frames from the first click to the second
    int level, highest;
    bool starts;
  } cases[] = {
      {5, 3, 4, true}, {19, 3, 4, true}, {20, 3, 4, false}, {30, 3, 4, false}, {5, 5, 4, false}};
  for (auto c : cases) {
    TFreePlay::ActiveLevel1 = c.level;
    TFreePlay::MaxLevel1 = c.highest;
    for (int i = 0; i < 40; ++i) Frame(s);  // any earlier click has expired
    ForgetStart();
    ClickAt(s, FOTO_X[0], FOTO_Y);
    // The second click's own frame is the last of the gap, so a gap of 5 takes 4 idle frames here;
    // 19 still counts as a double click and 20 does not.
    for (int i = 1; i < c.gap; ++i) Frame(s);
    ClickAt(s, FOTO_X[0], FOTO_Y);
    EXPECT_EQ(NextState, c.starts ? STATE_MATCH3 : STATE_MENU) << c.gap << " " << c.level;
    if (c.starts) EXPECT_EQ(CurrentLevel->File, "Data/Levels/Match3/3.lvl");
  }
}

TEST_F(SelectLevelTest, PhotosChooseTheGameAndPlayStartsItsBoardOnce) {
  TSelectLevel& s = Open();
  TFreePlay::ActiveLevel2 = 7;
  TFreePlay::MaxLevel2 = 7;
  ClickAt(s, FOTO_X[1], FOTO_Y);
  // Games count from 0, so the second photo is game 1 and takes its level from ActiveLevel2.
  EXPECT_EQ(TFreePlay::ActiveGame, 1);
  Frame(s);
  EXPECT_EQ(s.LevelImage->Game, 1);
  EXPECT_EQ(s.LevelImage->Level, 7);

  ClickAt(s, PLAY_X, BOTTOM_Y);
  EXPECT_EQ(NextState, STATE_COLLAPSE);
  ASSERT_TRUE(CurrentLevel);
  EXPECT_EQ(CurrentLevel->Game, "collapse");
  EXPECT_EQ(CurrentLevel->Name, "7");

  UpdateFade();  // the fade to the board is running: neither Play nor a double click counts
  // Set back so that a second start would show.
  NextState = STATE_MENU;
  ClickAt(s, PLAY_X, BOTTOM_Y);
  ClickAt(s, FOTO_X[1], FOTO_Y);
  ClickAt(s, FOTO_X[1], FOTO_Y);
  EXPECT_EQ(NextState, STATE_MENU);
}

TEST_F(SelectLevelTest, BackLetsThePhotosFallAndBringsTheMenuTable) {
  TSelectLevel& s = Open();
  ClickAt(s, BACK_X, BOTTOM_Y);
  EXPECT_EQ(s.SL_State, 2);
  int frames = 0;
  while (!s.Complete && frames < 200) Frame(s), ++frames;
  EXPECT_EQ(s.Complete, 1);
  EXPECT_EQ(s.Foto3->state, 5);
  EXPECT_EQ(s.btnSLPlay->y, 605);
  EXPECT_TRUE(MenuTable);
  // Frame works on the object alone; the finished selection is released by UpdateMenuTables.
  UpdateMenuTables();
  EXPECT_FALSE(SelectLevel);
}

TEST_F(SelectLevelTest, PreviewsComeFromTheArchiveAndAMissingOneIsABlackRectangle) {
  const auto oldDir = std::filesystem::current_path();
  std::filesystem::current_path(appData.Path());
  const unsigned char png[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
      0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
      0x0f, 0x05, 0x0c, 0x30, 0x06, 0x00, 0x8f, 0x82, 0x0f, 0xf1, 0x3c, 0xa5, 0x56, 0x51, 0x00,
      0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  std::filesystem::create_directories("Data/Lang/Menu/LevelsMatch3");
  // The length is passed because the array holds zero bytes, which would cut a C string short.
  ASSERT_TRUE(io::SaveText("Data/Lang/Menu/LevelsMatch3/2.jpg",
                           std::string(reinterpret_cast<const char*>(png), sizeof png)));
  auto pak = PackDataFolder("Previews.pak");
  LanguageFolder = "pak::Data/Lang/";

  TSelectLevel& s = Open();
  struct {
    uint8_t game;
    int level;
    bool picture;
  } cases[] = {{0, 1, false}, {0, 2, true}, {1, 2, false}, {0, 2, true}};
  // The picture of level 2 has to return after the case without one, and game 1 must not borrow it
  // from game 0.
  for (auto c : cases) {
    TFreePlay::ActiveGame = c.game;
    TFreePlay::ActiveLevel1 = TFreePlay::ActiveLevel2 = c.level;
    Frame(s);
    EXPECT_EQ(static_cast<bool>(s.LevelImage->Image), c.picture) << int(c.game) << "/" << c.level;
  }
  EXPECT_EQ(s.LevelImage->Image->HandleX(), 0.0f);

  pak->Free();
  // LanguageFolder and the working folder belong to the whole process and would carry over into
  // later tests.
  LanguageFolder.clear();
  std::filesystem::current_path(oldDir);
}

TEST_F(SelectLevelTest, RelaxModeDialogSetsTheModeWithoutASound) {
  struct {
    int x;
    int mode;
  } cases[] = {{320, 1}, {480, 0}};
  for (auto c : cases) {
    // Starts from the opposite mode, so the click has something to change.
    RelaxMode = 1 - c.mode;
    ShowRelaxModeDialog();
    TRelaxModeDialog& d = *RelaxModeDialog;
    SlideIn(d);
    EXPECT_NEAR(d.y, 168.0f, 0.01);
    Mouse(c.x, 315, true);
    Frame(d);
    EXPECT_EQ(RelaxMode, c.mode);
    EXPECT_EQ(GetMouseHit(1), 0);  // the click is used up
    for (int i = 0; i < 100 && !d.Complete; ++i) Frame(d);
    EXPECT_EQ(d.Complete, 1);
  }
}

/*
 * Drives the options, record and trophy code as a player would: set the globals, show the table,
 * let it slide to rest, then feed mouse events and run one frame at a time. Results are read back
 * from the globals the game uses, such as RelaxMode, FullScreen and the volumes, and from the
 * files written. The tables rest at fixed places, so the click points hold only once SlideIn has
 * finished.
 */
#include <string>

#include "frontend/MenuTablesFixture.h"
#include "frontend/OptionsTables.h"
#include "platform/Stream.h"

namespace {

// The resting options table (x 175, y 70): slider tracks run from 355 to 555.
constexpr int TOP = 70;
// Row positions come from TOptionsTable itself, so moving a row moves the clicks with it; 455 is
// the middle of the track: (455 - 355) / 200 = 0.5.
constexpr int SOUND_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_SOUND),
              MUSIC_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_MUSIC), SLIDER_X = 455;
constexpr int FULLSCREEN_X = 300,
              FULLSCREEN_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_FULL_SCREEN),
              SHARP_X = 300, SHARP_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_SHARP_PIXELS),
              RELAX_X = 300, RELAX_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_RELAXED);
// the OK button lies under the last row
constexpr int OK_X = 380, OK_Y = TOP + TOptionsTable::RowY(TOptionsTable::ROW_COUNT - 1) + 76;

using OptionsTest = MenuTablesTest;

TOptionsTable& OpenOptions() {
  ShowOptionsTable();
  SlideIn(*OptionsTable);
  return *OptionsTable;
}

// Moves the mouse without touching its buttons, so a button pressed before stays held and the move
// counts as a drag.
void Drag(TOptionsTable& t, int x, int y) {
  input::OnMouseMove(x, y);
  UpdateMouse();
  Frame(t);
}

}  // namespace

TEST_F(OptionsTest, SlidersSetTheVolumesAtOnceAndStopAtTheEnds) {
  Sound::SetVolume(0.3f);
  Music::SetVolume(0.6f);
  TOptionsTable& t = OpenOptions();
  EXPECT_FLOAT_EQ(t.SoundSlider->GetValue(), 0.3f);
  EXPECT_FLOAT_EQ(t.MusicSlider->GetValue(), 0.6f);

  input::OnMouseMove(SLIDER_X, SOUND_Y);
  input::OnMouseButton(1, true);
  UpdateMouse();
  Frame(t);
  EXPECT_FLOAT_EQ(Sound::GetVolume(), 0.5f);
  // 395 is 40 pixels into the 200 wide track, hence 0.2; 100 and 790 lie beyond its ends and clamp
  // to 0 and 1.
  for (auto [x, volume] : {std::pair{395, 0.2f}, {100, 0.0f}, {790, 1.0f}}) {
    Drag(t, x, 20);  // the knob follows off the track too
    EXPECT_FLOAT_EQ(Sound::GetVolume(), volume) << x;
  }
  input::OnMouseButton(1, false);
  // With the button up, crossing the track at 400 must not move the knob, so the 1.0 of the last
  // drag stays.
  Drag(t, 400, SOUND_Y);
  EXPECT_FLOAT_EQ(Sound::GetVolume(), 1.0f);
  EXPECT_FLOAT_EQ(Music::GetVolume(), 0.6f);

  input::OnMouseMove(SLIDER_X, MUSIC_Y);
  input::OnMouseButton(1, true);
  UpdateMouse();
  Frame(t);
  Drag(t, 0, MUSIC_Y);
  input::OnMouseButton(1, false);
  EXPECT_FLOAT_EQ(Music::GetVolume(), 0.0f);
}

TEST_F(OptionsTest, RelaxedModeChangesOnlyInTheMenuAndOkReturnsThere) {
  struct {
    uint8_t state;
    int relaxAfterClick;
    bool menuTableAfter;
  } cases[] = {{STATE_MENU, 1, true}, {STATE_MATCH3, 0, false}};
  for (auto c : cases) {
    GameState = c.state;
    RelaxMode = 0;
    // The first case leaves a menu table behind; without the reset the second would find it and
    // the last check would fail.
    MenuTable.reset();
    TOptionsTable& t = OpenOptions();
    Mouse(RELAX_X, RELAX_Y, true);
    Frame(t);
    EXPECT_EQ(RelaxMode, c.relaxAfterClick) << int(c.state);
    EXPECT_EQ(t.RelaxModeBox->IsChecked(), c.relaxAfterClick == 1);
    Mouse(OK_X, OK_Y, true);
    Frame(t);
    EXPECT_EQ(t.state, 2);
    for (int i = 0; i < 100 && !t.Complete; ++i) Frame(t);
    EXPECT_EQ(t.x, 800.0f);
    EXPECT_EQ(static_cast<bool>(MenuTable), c.menuTableAfter) << int(c.state);
  }
}

TEST_F(OptionsTest, FullScreenBoxShowsTheRealModeAndTogglesIt) {
  FullScreen = 0;
  TOptionsTable& t = OpenOptions();
  EXPECT_FALSE(t.FullScreenBox->IsChecked());
  Mouse(FULLSCREEN_X, FULLSCREEN_Y, true);
  Frame(t);
  EXPECT_EQ(FullScreen, 1);
  // The mouse now hovers without a press, so the extra frame lets the box pick up FullScreen
  // without toggling it again.
  Mouse(FULLSCREEN_X, FULLSCREEN_Y);
  Frame(t);
  EXPECT_TRUE(t.FullScreenBox->IsChecked());
}

TEST_F(OptionsTest, SharpPixelsIsKeptInTheSettings) {
  SharpPixels = 0, FullScreen = 0;
  TOptionsTable& t = OpenOptions();
  EXPECT_FALSE(t.SharpPixelsBox->IsChecked());
  Mouse(SHARP_X, SHARP_Y, true);
  Frame(t);
  EXPECT_EQ(SharpPixels, 1);
  EXPECT_EQ(FullScreen, 0);  // the box beside it is left alone
  Mouse(OK_X, OK_Y, true);
  for (int i = 0; i < 100 && !t.Complete; ++i) Frame(t);
  EXPECT_NE(io::LoadText(SettingFile).find("SharpPixels=1"), std::string::npos);
  // Cleared first, so that the 1 can come only from the file.
  SharpPixels = 0;
  LoadSettings();
  EXPECT_EQ(SharpPixels, 1);
}

using RecordsTest = MenuTablesTest;

TEST_F(RecordsTest, ScoresEnterOnlyAboveTheFifthAndAfterEqualOnes) {
  Records.Load();  // no file: the default list, written at once
  EXPECT_NE(io::LoadText(SettingsFolder + "Records.ini").find("Score=1000"), std::string::npos);
  struct {
    const char* name;
    int score;
    uint8_t entered;
    int place;  // where the name is afterwards, -1 when nowhere
  } cases[] = {{"Ann", 1000, 0, -1}, {"Ann", 1001, 1, 4}, {"Bob", 3000, 1, 3}, {"Cy", 9000, 1, 0}};
  // One list carries through the cases: Bob's 3000 goes in behind the older 3000 and pushes Ann's
  // 1001 out, then Cy's 9000 moves Bob from place 3 to 4.
  for (auto c : cases) {
    EXPECT_EQ(Records.Add(c.name, c.score), c.entered) << c.name << c.score;
    if (c.place >= 0) EXPECT_EQ(Records.Name[c.place], c.name);
  }
  const std::array<int, 5> expected{9000, 5000, 4000, 3000, 3000};
  EXPECT_EQ(Records.Score, expected);
  EXPECT_EQ(Records.Name[4], "Bob");  // after the older 3000

  TRecords reread;
  reread.Load();
  EXPECT_EQ(reread.Score, expected);
  EXPECT_EQ(reread.Name, Records.Name);
}

TEST_F(RecordsTest, DamagedFilesReadWhatTheyCanAndNeverEndTheGame) {
  struct {
    // A std::string with a given length, because one case holds a zero byte that would end a C
    // string early.
    std::string bytes;
    std::string name0;
    int score0;
  } cases[] = {
      {"[0]\r\nName=Ann\r\nScore=9000\r\n[1]\r\nNa", "Ann", 9000},  // cut short
      {std::string("\xff\xfe\x00\xd8garbage\x01\x02", 13), "", 0},
      {"[0]\r\nName=\xc3\x28\xa0\r\nScore=x12\r\n", "\u00c3(\u00a0", 0},  // not UTF-8
      {"[0]\r\nScore=10\r\n[1]\r\nName=Bo\r\nScore=500\r\n", "Bo", 500},  // out of order
  };
  for (auto& c : cases) {
    std::filesystem::create_directories(SettingsFolder);
    ASSERT_TRUE(io::SaveText(SettingsFolder + "Records.ini", c.bytes));
    TRecords r;
    r.Load();
    EXPECT_EQ(r.Name[0], c.name0);
    EXPECT_EQ(r.Score[0], c.score0);
    // Entries the file does not supply read as zero; in the last case 500 is also sorted ahead of
    // 10.
    EXPECT_EQ(r.Score[4], 0);
  }
}

using TrophyTest = MenuTablesTest;

TEST_F(TrophyTest, TrophiesAreEarnedByPassingStagesOrFinishingTheAdventure) {
  struct {
    int stage, finished, earned;
  } cases[] = {{1, 0, 0}, {3, 0, 0}, {4, 0, 1}, {12, 0, 3}, {28, 0, 6}, {29, 0, 7}, {1, 1, 7}};
  // Stage 28 gives six and 29 the seventh, while a finished adventure gives all seven even at
  // stage 1.
  for (auto c : cases) {
    TAdventure::Stage = c.stage;
    GameFinished = c.finished;
    ShowTrophyTable();
    int earned = 0;
    for (auto& t : TrophyTable->TrophyList) earned += t->Active();
    EXPECT_EQ(earned, c.earned) << c.stage << "/" << c.finished;
  }
}

TEST_F(TrophyTest, NameShowsWhileTheMouseIsOverAnEarnedTrophy) {
  TAdventure::Stage = 4;
  ShowTrophyTable();
  TTrophyTable& t = *TrophyTable;
  SlideIn(t);
  ASSERT_EQ(t.x, 126.0f);
  TTrophy& first = *t.TrophyList.front();
  TTrophy& second = *std::next(t.TrophyList.begin())->get();
  // The pictures are 60 by 80 around their centre, so 25 and 35 stay inside the half sizes 30 and
  // 40.
  Mouse(126 + 170 + 25, 70 + 110 + 35);  // inside trophy 1 near its corner
  for (int i = 0; i < 25; ++i) Frame(t);
  EXPECT_GE(first.alpha, 1.0f);
  Mouse(126 + 437, 70 + 223);  // over trophy 2, not earned yet
  for (int i = 0; i < 5; ++i) Frame(t);
  EXPECT_LT(first.alpha, 0.8f);
  EXPECT_EQ(second.alpha, 0.0f);

  Mouse(126 + 210 + 60, 70 + 370 + 20, true);  // OK
  Frame(t);
  for (int i = 0; i < 100 && !t.Complete; ++i) Frame(t);
  EXPECT_EQ(t.Complete, 1);
  EXPECT_TRUE(MenuTable);
}

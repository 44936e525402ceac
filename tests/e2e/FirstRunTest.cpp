// The first run of the game on a fresh settings folder, played through the real start-up and
// screen loops with scripted clicks: logos, loading, the intro, a new player, timed play, the
// menu, free play, a won match3 level and the next one, and leaving through the quit table.
// A second run then finds the player, the free-play progress and the settings again.
// Each run is a child process of its own, so the second one starts with fresh globals.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/frame/PauseTable.h"
#include "boards/frame/Statistic.h"
#include "boards/frame/TimeBar.h"
#include "boards/frame/TimeIsUp.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Bot.h"
#include "boards/match3/Match3Resources.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "e2e/GameRun.h"
#include "e2e/ScriptedPlayer.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "platform/Display.h"
#include "platform/Input.h"
#include "platform/TestSeams.h"
#include "support/TempDir.h"

namespace {

using namespace e2e;

// A blank inside and a letter beyond ASCII: the name is also the profile's section name.
const std::string kPlayer = "Ana Lía";

// The bound is strict and absolute: 0.80005 counts as 0.8, 0.8002 does not. It suits values near
// one, such as the volumes compared in the second run.
bool Near(float a, float b) {
  return std::fabs(a - b) < 1e-4f;
}

// ---- the two runs ----

// The first run: from nothing to level 2 of free play, then out through the quit table.
void FirstRun(ScriptedPlayer& p) {
  // These values sit behind shared pointers because the closures below capture copies: what one
  // step or watch writes, a later one reads through the same pointer.
  auto loadPercent = std::make_shared<int>(0);
  auto board = std::make_shared<BoardPlayer>();
  auto scoreAfterWin = std::make_shared<int>(-1);

  // The highest percentage is kept, not the latest, and only while the bar exists and Dispatching
  // is still false. The intro step can then judge the loading even if the bar is gone by that
  // time.
  p.Watch([loadPercent] {
    if (!Dispatching && LoadBar) *loadPercent = std::max(*loadPercent, LoadBar->procent);
  });
  p.Watch(DismissTips);
  // Each step returns false while its screen is not ready, and true once it has made its checks
  // and sent its input. A readiness test therefore has to come before any check or click, or these
  // would happen too early.
  p.Then("the logo shows", [&p] {
    if (!TLogo::Current || TLogo::LogoAlpha < 1.0f) return false;
    p.Check(p.Shot("1-logo"), "the logo is drawn");
    return true;
  });
  p.Then("the loading screen shows", [&p] {
    // Waiting for a percentage above zero puts some filled bar into the picture.
    if (TLogo::Current || !LoadBar || LoadBar->procent == 0) return false;
    p.Check(p.Shot("2-loading"), "the loading screen is drawn");
    return true;
  });
  p.Then("the intro waits for a click", [&p, loadPercent] {
    // A bar that still exists must have moved down to y 650 or beyond before the intro is looked
    // at; a bar already gone is fine too.
    if (!Dispatching || !IntroScreen || (LoadBar && LoadBar->y < 650)) return false;
    p.Check(*loadPercent == 100,
            "the loading bar filled up (" + std::to_string(*loadPercent) + "%)");
    p.Check(PlayerName.empty(), "no player before the first one is made");
    p.Check(p.Shot("3-intro"), "the intro is drawn");
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("the new-player table is in place", [] {
    // The name is only sent here. The next step waits for it to arrive in the field before
    // confirming it.
    if (!InPlace(ProfileTable)) return false;
    ScriptedPlayer::Type(kPlayer);
    return true;
  });
  p.Then(
      "the name is typed",
      [&p] {
        if (!ProfileTable || ProfileTable->Mode != TProfileTable::NEW_PROFILE) return false;
        // The whole text has to match before Enter is pressed, otherwise a half-typed name would
        // become the player's name and every later lookup under kPlayer would miss.
        if (ProfileTable->TextField->GetText() != kPlayer) return false;
        p.Check(p.Shot("4-new-player"), "the new-player table is drawn");
        ScriptedPlayer::HitKey(input::KEY_ENTER);
        return true;
      },
      600,
      [] {
        // The table may be absent when this text is asked for, so the pointer is tested before the
        // field is read.
        return ProfileTable ? "the field holds '" + ProfileTable->TextField->GetText() + "'"
                            : "no profile table";
      });
  p.Then("the relaxed-or-timed question is in place", [&p] {
    // The profile table must be gone as well: that shows Enter was accepted, and only then is the
    // current player's name checked.
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    p.Check(PlayerName == kPlayer, "the new player is the current one: '" + PlayerName + "'");
    ScriptedPlayer::Press(*RelaxModeDialog->btnTimed);
    return true;
  });
  p.Then("the menu table is in place", [&p] {
    if (RelaxModeDialog || !InPlace(MenuTable)) return false;
    p.Check(RelaxMode == 0, "timed play was chosen");
    // The game's own flag and the display's real state are both checked, here and after the
    // switch, so that one changing without the other is noticed.
    p.Check(FullScreen == 1 && display::IsFullScreen(), "a first run starts in full screen");
    p.Check(p.Shot("5-menu"), "the menu is drawn");
    ScriptedPlayer::Chord(input::KEY_LALT, input::KEY_ENTER);
    return true;
  });
  p.Then("Alt+Enter leaves full screen", [] {
    // The menu is not touched until the switch has taken effect. The window mode reached here is
    // also what the settings file and the second run are expected to show.
    if (FullScreen != 0 || display::IsFullScreen()) return false;
    ScriptedPlayer::Press(*MenuTable->btnFreePlay);
    return true;
  });
  p.Then("the level selection is ready", [&p] {
    if (!SelectLevel || SelectLevel->SL_State != 1 || SelectLevel->Foto3->state != 2) return false;
    p.Check(TFreePlay::ActiveGame == 0 && TFreePlay::ActiveLevel1 == 1,
            "free play offers match3 level 1");
    p.Check(p.Shot("6-select-level"), "the level selection is drawn");
    ScriptedPlayer::Press(*SelectLevel->btnSLPlay);
    return true;
  });
  p.Then("match3 level 1 runs", [&p] {
    // The state alone is not enough: the fade has to be over too, or the picture would show a
    // board still partly covered.
    if (GameState != STATE_MATCH3 || GetFadeAlpha() != 0.0f || !CurrentLevel) return false;
    p.Check(CurrentLevel->Name == "1" && PlayMode == PLAY_FREEPLAY, "free-play level 1 started");
    p.Check(p.Shot("7-level-1"), "the board is drawn");
    return true;
  });
  // The step's function and its state text share one BoardPlayer, so the text describes the very
  // player that is making the moves.
  p.Then(
      "level 1 is won",
      [&p, board] {
        if (!board->Play()) return false;
        p.Note(board->State());
        return true;
      },
      5000, [board] { return board->State(); });
  p.Then("the statistics list the level", [&p] {
    if (!LevelStatistic || LevelStatistic->item.size() != 4) return false;
    const auto& lines = LevelStatistic->item;
    // A line counts as shown once its alpha reaches 1. Until then the step keeps returning false,
    // with a click at most every 20 frames to hurry the lines along; the checks below need all
    // four.
    if (!std::all_of(lines.begin(), lines.end(), [](const auto& l) { return l->alpha >= 1; })) {
      // The first click shows every line at once.
      if (LevelStatistic->text->State == TLevelCompleteText::COMPLETE && lines.back()->timer >= 1 &&
          seams::FrameCount() % 20 == 0)
        ScriptedPlayer::ClickAt(400, 300);
      return false;
    }
    // Strictly between the ends: 100 would mean the bar never moved, 0 that the time had run out.
    const int percent = Match3TimeBar->GetProcent();
    p.Check(percent > 0 && percent < 100, "the time bar ran: " + std::to_string(percent) + "%");
    p.Check(lines[0]->value == "1", "the statistics name level 1");
    // With 63% left on the bar, for example, the line must read 630.
    p.Check(lines[1]->value == std::to_string(percent * 10),
            "the time bonus is the bar's percentage x 10");
    p.Check(lines[3]->text == GameText.Find("TOTAL_SCORE") &&
                lines[3]->value == std::to_string(Score::value),
            "free play shows the total score");
    p.Check(p.Shot("8-statistics"), "the statistics are drawn");
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("level 2 starts on the same board", [&p, scoreAfterWin] {
    // The game state is the same as during level 1, so only the closed statistics and the level's
    // name tell that the next level has begun.
    if (LevelStatistic || GameState != STATE_MATCH3 || !CurrentLevel || CurrentLevel->Name != "2")
      return false;
    if (GetFadeAlpha() != 0.0f) return false;
    p.Check(TFreePlay::ActiveLevel1 == 2 && TFreePlay::MaxLevel1 == 2, "level 2 is opened");
    p.Check(CurrentLevel->File == "Data/Levels/Match3/2.lvl" && Match3Goal > 0,
            "level 2's board is set up");
    p.Check(Score::value > 0, "the won level scored");
    *scoreAfterWin = Score::value;
    p.Check(p.Shot("9-level-2"), "level 2 is drawn");
    ScriptedPlayer::Press(*PauseButton);
    return true;
  });
  p.Then("the pause table is in place", [] {
    if (!InPlace(PauseTable)) return false;
    ScriptedPlayer::Press(*PauseTable->btnMenu);
    return true;
  });
  p.Then("the menu opens on the level selection", [&p] {
    if (GameState != STATE_MENU || !SelectLevel || SelectLevel->SL_State != 1) return false;
    if (SelectLevel->Foto3->state != 2) return false;
    p.Check(TFreePlay::ActiveLevel1 == 2 && SelectLevel->btnSLPlay->GetActiv(),
            "the level selection offers level 2");
    ScriptedPlayer::Press(*SelectLevel->btnSLBack);
    return true;
  });
  p.Then("the menu table is back", [] {
    // The level selection has to be gone first, so that Exit is pressed on the menu table itself.
    if (SelectLevel || !InPlace(MenuTable)) return false;
    ScriptedPlayer::Press(*MenuTable->btnExit);
    return true;
  });
  p.Then("the quit table asks", [&p, scoreAfterWin] {
    if (!InPlace(QuitTable)) return false;
    // Level 2 was left through the pause table, so the score must still equal the one noted when
    // that level began.
    p.Check(Score::value == *scoreAfterWin, "the unfinished level 2 added nothing to the score");
    p.Check(p.Shot("10-quit"), "the quit table is drawn");
    // QuitTable is held as a more general type, so the cast is needed to reach the Yes button. It
    // is unchecked and relies on the pointer really holding a TQuitTable.
    ScriptedPlayer::Press(*std::static_pointer_cast<TQuitTable>(QuitTable)->btnYes);
    return true;
  });
}

// The second run: the intro leads straight to the menu of the player the first run made.
void SecondRun(ScriptedPlayer& p, int savedScore) {
  p.Then("the intro waits for a click", [&p, savedScore] {
    if (!Dispatching || !IntroScreen) return false;
    // These checks come before the click, so the profile must already be loaded while the intro is
    // showing, not only once the menu opens.
    p.Check(PlayerName == kPlayer, "the player is back: '" + PlayerName + "'");
    p.Check(TFreePlay::MaxLevel1 == 2 && TFreePlay::ActiveLevel1 == 2,
            "free play is still at level 2");
    p.Check(RelaxMode == 0, "timed play is still chosen");
    p.Check(Score::value == savedScore, "the score is back");
    p.Check(FullScreen == 0 && !display::IsFullScreen(), "the game opens in a window");
    p.Check(Near(Sound::GetVolume(), 0.8f) && Near(Music::GetVolume(), 0.8f),
            "the volumes are kept");
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("the menu table is in place", [&p] {
    if (IntroScreen || !InPlace(MenuTable)) return false;
    p.Check(!ProfileTable, "a known player is not asked for a name");
    p.Check(p.Shot("11-menu-again"), "the menu is drawn");
    ScriptedPlayer::Press(*MenuTable->btnExit);
    return true;
  });
  p.Then("the quit table asks", [] {
    if (!InPlace(QuitTable)) return false;
    ScriptedPlayer::Press(*std::static_pointer_cast<TQuitTable>(QuitTable)->btnYes);
    return true;
  });
}

// The settings and profile files, read the way the game reads them.
struct Stored {
  std::shared_ptr<TIniFile> settings, profile;

  // The file names are appended directly, so the folder must end with a separator. Callers test
  // both pointers before reading through them.
  explicit Stored(const std::string& folder)
      : settings(TIniFile::Open(folder + "Setting.ini", 0)),
        profile(TIniFile::Open(folder + "Profile.ini", 1)) {}

  // A missing key gives -1, which differs from every value expected below, even from the 0 of
  // RelaxMode, so an unsaved entry cannot pass for a saved one.
  int Progress(const std::string& key) const { return profile->ReadInt(kPlayer, key, -1); }
};

using FirstRunTest = GameRunTest;

TEST_F(FirstRunTest, NewPlayerWinsAFreePlayLevelAndFindsEverythingAfterARestart) {
  // A failed first run ends the test here, since everything after it depends on the files that run
  // leaves behind.
  ASSERT_EQ(Run("first run", FirstRun), ENDED_WELL) << report;
  int savedScore = 0;
  {
    // The block drops this reader before the second run starts; the files are opened again
    // afterwards to see what that run left.
    Stored stored(settingsFolder);
    ASSERT_TRUE(stored.settings && stored.profile);
    EXPECT_EQ(stored.settings->ReadString("Setting", "Player", ""), kPlayer);
    EXPECT_EQ(stored.settings->ReadInt("Setting", "FullScreen", -1), 0);
    EXPECT_FLOAT_EQ(stored.settings->ReadFloat("Setting", "Sound", 0), 0.8f);
    // Exactly one section is expected, with the blank and the accented letter of the name intact.
    EXPECT_EQ(stored.profile->GetSectionList(), std::vector<std::string>{kPlayer});
    EXPECT_EQ(stored.Progress("MaxLevel1"), 2);
    EXPECT_EQ(stored.Progress("ActiveLevel1"), 2);
    EXPECT_EQ(stored.Progress("RelaxMode"), 0);
    savedScore = stored.Progress("Score");
    EXPECT_GT(savedScore, 0);
    EXPECT_TRUE(std::filesystem::exists(settingsFolder + "Records.ini"));
  }

  ASSERT_EQ(Run("second run", [&](ScriptedPlayer& p) { SecondRun(p, savedScore); }), ENDED_WELL)
      << report;
  Stored stored(settingsFolder);
  ASSERT_TRUE(stored.settings && stored.profile);
  EXPECT_EQ(stored.settings->ReadString("Setting", "Player", ""), kPlayer);
  // Starting and quitting again must neither add a second player nor alter the progress already
  // saved.
  EXPECT_EQ(stored.profile->GetSectionList(), std::vector<std::string>{kPlayer});
  EXPECT_EQ(stored.Progress("MaxLevel1"), 2);
  EXPECT_EQ(stored.Progress("Score"), savedScore);
}

}  // namespace

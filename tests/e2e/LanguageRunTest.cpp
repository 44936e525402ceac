// The game in each language, played through the real start-up and screen loops: the desktop's
// locale chooses the language, a name in Cyrillic and Czech letters is typed, and the menu and a
// board draw with no character their fonts lack. Then a language chosen in the options is kept
// across the restart it causes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "adventure/Level.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/IniFile.h"
#include "data/Language.h"
#include "data/Profile.h"
#include "e2e/GameRun.h"
#include "e2e/ScriptedPlayer.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Title.h"
#include "platform/System.h"

// Test names and failures name the language, not its bytes.
inline void PrintTo(const TLanguage& language, std::ostream* out) {
  *out << language.folder;
}

namespace {

using namespace e2e;

// Nine characters counting the space but sixteen bytes in UTF-8, since all but the space and the
// "e" take two, so a limit counted in bytes would cut it short.
const std::string kName = "Олеся Řež";  // nine letters, as many as a name holds

// From the intro to the menu with a new player, timed play.
void NewPlayerToMenu(ScriptedPlayer& p) {
  p.Watch(DismissTips);
  p.Then("the intro waits for a click", [] {
    // While a load bar is still above y 650 the click is held back.
    if (!Dispatching || !IntroScreen || (LoadBar && LoadBar->y < 650)) return false;
    ScriptedPlayer::ClickAt(400, 300);
    return true;
  });
  p.Then("the new-player table is in place", [] {
    if (!InPlace(ProfileTable)) return false;
    ScriptedPlayer::Type(kName);
    return true;
  });
  p.Then("the name is typed", [] {
    // Enter goes out only once the field holds the whole name, so a dropped or mangled letter
    // stops the run at this step.
    if (!ProfileTable || ProfileTable->TextField->GetText() != kName) return false;
    ScriptedPlayer::HitKey(input::KEY_ENTER);
    return true;
  });
  p.Then("the relaxed-or-timed question is in place", [] {
    if (ProfileTable || !InPlace(RelaxModeDialog)) return false;
    ScriptedPlayer::Press(*RelaxModeDialog->btnTimed);
    return true;
  });
}

// Ends the run well once every step is done.
void EndWhenDone(ScriptedPlayer& p) {
  // The screen loop has no exit of its own. Ending with status 0 before the last step is done
  // would count as ENDED_EARLY, hence the test for Finished().
  p.Watch([&p] {
    if (p.Finished()) sys::End(0);
  });
}

class LanguageRun : public GameRunTest, public ::testing::WithParamInterface<TLanguage> {
 protected:
  void SetUp() override {
    GameRunTest::SetUp();
    // These three outrank LANG when a locale is looked up, so one left over from the desktop would
    // override the language under test.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(name);
  }
  void TearDown() override {
    unsetenv("LANG");
    GameRunTest::TearDown();
  }
};

TEST_P(LanguageRun, TheMenuAndABoardDrawEveryCharacter) {
  const TLanguage language = GetParam();
  // Set before Run() because the child inherits the environment at the fork. A code "ru" would
  // give "ru_XX.UTF-8", where XX is no real country, so the language part alone has to match.
  setenv("LANG", (std::string(language.code) + "_XX.UTF-8").c_str(), 1);
  const std::string folder = language.folder;
  // The steps run after this function has returned, so they hold their own copy of the folder
  // name.
  const auto script = [folder](ScriptedPlayer& p) {
    NewPlayerToMenu(p);
    p.Then("the menu table is in place", [&p, folder] {
      if (RelaxModeDialog || !InPlace(MenuTable)) return false;
      p.Check(LanguageInUse == folder, "the desktop's language is spoken: " + LanguageInUse);
      p.Check(PlayerName == kName, "the name kept every letter: '" + PlayerName + "'");
      p.Check(p.Shot("menu-" + folder), "the menu is drawn");
      // Nothing here resets this count, so the later check on the board also covers the menu's
      // characters.
      p.Check(TBitmapFont::MissingGlyphs == 0,
              std::to_string(TBitmapFont::MissingGlyphs) + " characters without a glyph");
      ScriptedPlayer::Press(*MenuTable->btnFreePlay);
      return true;
    });
    p.Then("the level selection is ready", [] {
      if (!SelectLevel || SelectLevel->SL_State != 1 || SelectLevel->Foto3->state != 2)
        return false;
      ScriptedPlayer::Press(*SelectLevel->btnSLPlay);
      return true;
    });
    p.Then("a board runs", [&p, folder] {
      // Waiting for the fade to reach 0 keeps the picture from being taken through it.
      if (GameState != STATE_MATCH3 || GetFadeAlpha() != 0.0f || !CurrentLevel) return false;
      p.Check(p.Shot("board-" + folder), "the board is drawn");
      p.Check(TBitmapFont::MissingGlyphs == 0,
              std::to_string(TBitmapFont::MissingGlyphs) + " characters without a glyph");
      return true;
    });
    EndWhenDone(p);
  };
  ASSERT_EQ(Run(folder, script, 240, 2), ENDED_WELL) << report;
}

// The folder becomes part of the test's name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Each, LanguageRun, ::testing::ValuesIn(GameLanguages()),
                         [](const auto& info) { return std::string(info.param.folder); });

using LanguageChoiceRun = GameRunTest;

TEST_F(LanguageChoiceRun, TheOptionsChoiceRestartsTheGameInItAndIsKept) {
  // "C" names no language, and both runs inherit it, so Russian in the second can come only from
  // the kept setting.
  setenv("LANG", "C", 1);
  const auto first = [](ScriptedPlayer& p) {
    // The restart becomes a plain end with status 0. Nothing else in this script ends the program,
    // so the run ends well only if pressing OK, its last step, leads to a restart.
    sys::RestartHook = [] { sys::End(0); };
    NewPlayerToMenu(p);
    p.Then("the menu table is in place", [] {
      if (RelaxModeDialog || !InPlace(MenuTable)) return false;
      ScriptedPlayer::Press(*MenuTable->btnOptions);
      return true;
    });
    p.Then("Russian is picked in the options", [&p] {
      if (!InPlace(OptionsTable)) return false;
      // Language is an index into GameLanguages(). The button is pressed until Russian comes up,
      // so its place in the list is not assumed.
      if (GameLanguages()[OptionsTable->Language].folder != std::string("Russian")) {
        if (seams::FrameCount() % 6 == 0) ScriptedPlayer::Press(*OptionsTable->btnLanguageL);
        return false;
      }
      p.Check(LanguageInUse == "English", "the game still speaks English");
      p.Check(p.Shot("options-russian-picked"), "the options show the choice and its note");
      ScriptedPlayer::Press(*OptionsTable->btnOk);
      return true;
    });
  };
  ASSERT_EQ(Run("first", first), ENDED_WELL) << report;
  // The child's globals died with it; the file in the shared folder is what this process and the
  // second run can see.
  auto settings = TIniFile::Open(settingsFolder + "Setting.ini", 0);
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->ReadString("Setting", "Language", ""), "Russian");

  const auto second = [](ScriptedPlayer& p) {
    p.Then("the game starts in Russian", [&p] {
      if (!Dispatching || !IntroScreen) return false;
      p.Check(LanguageInUse == "Russian", "the kept choice is spoken: " + LanguageInUse);
      // Looks up an actual text, since the language's name alone would not show that its texts
      // were loaded.
      p.Check(GameText.Find("PLAYER") != "Player", "the texts are Russian");
      return true;
    });
    EndWhenDone(p);
  };
  ASSERT_EQ(Run("second", second), ENDED_WELL) << report;
}

}  // namespace

/*
 * Checks how the game's language is chosen, loaded and remembered. Environment variables are
 * turned into a language name, which counts when the player has made no choice. UseLanguage then
 * loads that language from the mounted archive and fills the gaps from English, or falls back to
 * English altogether. The choice, the language in use and the texts are globals, so the fixtures
 * clear the choice after each test.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/DataFixture.h"
#include "data/GameText.h"
#include "data/Language.h"
#include "data/Profile.h"
#include "support/Pak.h"
#include "support/TempAppData.h"

namespace {

TEST(LanguageOfEnvironment, TheDesktopsLocaleChoosesTheLanguage) {
  using Env = std::map<std::string, std::string>;
  // Only the part before the territory and encoding counts, so de_AT.UTF-8 is read as de. "C" in
  // LC_ALL settles on English even though LANG names German, while an empty variable is passed
  // over as if unset.
  const struct Case {
    Env env;
    const char* language;
  } cases[] = {
      {{}, "English"},
      {{{"LANG", "de_AT.UTF-8"}}, "German"},
      {{{"LANG", "pt_PT"}}, "Portuguese"},
      {{{"LANG", "pt_BR.UTF-8"}}, "Portuguese"},
      {{{"LANG", "C"}}, "English"},
      {{{"LANG", "POSIX"}}, "English"},
      {{{"LANG", "ja_JP.UTF-8"}}, "English"},
      {{{"LANG", "uk_UA.UTF-8@euro"}}, "Ukrainian"},
      {{{"LANG", "cs"}}, "Czech"},
      // the more specific variable wins, LANGUAGE above all
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, "French"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "nl_NL"}}, "Dutch"},
      {{{"LC_ALL", "C"}, {"LANG", "de_DE.UTF-8"}}, "English"},
      {{{"LANGUAGE", "ru"}, {"LANG", "de_DE.UTF-8"}}, "Russian"},
      // a list: the first language the game speaks
      {{{"LANGUAGE", "eo:pl:de"}, {"LANG", "en_GB"}}, "Polish"},
      // no language of the list spoken: the locale decides
      {{{"LANGUAGE", "eo:ja"}, {"LANG", "it_IT"}}, "Italian"},
      {{{"LANGUAGE", ""}, {"LANG", "es_MX.UTF-8"}}, "Spanish"},
      {{{"LC_ALL", ""}, {"LANG", "es_ES"}}, "Spanish"},
  };
  for (const Case& c : cases) {
    // Behaves like getenv: nullptr for an unset variable, but a pointer to an empty string for one
    // set to nothing.
    const auto get = [&](const char* name) -> const char* {
      const auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    std::string described;
    for (const auto& [k, v] : c.env) described += k + "=" + v + " ";
    EXPECT_EQ(LanguageOfEnvironment(get), c.language) << described;
  }
}

TEST(GameLanguages, EachNamesItselfInItsOwnLanguage) {
  std::map<std::string, std::string> names;
  // Keyed by folder, so two entries with the same folder would bring the count below eleven.
  for (const TLanguage& l : GameLanguages()) names[l.folder] = l.name;
  EXPECT_EQ(names.size(), 11u);
  EXPECT_EQ(GameLanguages().front().folder, std::string("English"));
  // Indexing adds an empty name for a missing folder, which fails the comparison; the size is
  // therefore checked first.
  EXPECT_EQ(names["German"], "Deutsch");
  EXPECT_EQ(names["Russian"], "Русский");
  EXPECT_EQ(names["Ukrainian"], "Українська");
}

class UseLanguageTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    WriteFile("Data/Languages/English/Text.xml",
              "<root><text id=\"HELLO\" value=\"Hello\"/><text id=\"PLAYER\" value=\"Player\"/>"
              "</root>");
    WriteFile("Data/Languages/English/Menu/pause.png", "en");
    WriteFile("Data/Languages/English/Fonts/font_25.fnt", "en");
    // German lacks a text and a wordless file: both come from English
    WriteFile("Data/Languages/German/Text.xml",
              "<root><text id=\"HELLO\" value=\"Hallo\"/></root>");
    WriteFile("Data/Languages/German/Menu/pause.png", "de");
    WriteFile("Data/Languages/French/Text.xml", "<root><text id=\"HELLO\" value=\"Bon");
    // Packs what is on disk now, so every language file has to be written before this line.
    // Keeping the pointer in the fixture keeps the archive mounted for the test.
    pak = PackDataFolder("Data.pak");
    DefaultLanguageFolder = "pak::Data/Languages/English/";
    // These outrank LANG, and values from the machine running the tests would decide the language.
    unsetenv("LANGUAGE"), unsetenv("LC_ALL"), unsetenv("LC_MESSAGES");
    setenv("LANG", "C", 1);
  }
  void TearDown() override {
    // Left set, it would override the environment in the next test.
    LanguageChoice.clear();
    DataTest::TearDown();
  }
  std::shared_ptr<TPakFile> pak;
};

TEST_F(UseLanguageTest, TheChosenLanguageSpeaksAndBorrowsWhatItLacksFromTheDefault) {
  LanguageChoice = "German";
  UseLanguage();
  EXPECT_EQ(LanguageInUse, "German");
  EXPECT_EQ(LanguageFolder, "pak::Data/Languages/German/");
  EXPECT_EQ(GameText.Find("HELLO"), "Hallo");
  // The German file has no PLAYER, so the English text shows through, one text at a time.
  EXPECT_EQ(GameText.Find("PLAYER"), "Player");
  EXPECT_EQ(LocalisedUrl("Menu/pause.png"), "pak::Data/Languages/German/Menu/pause.png");
  // Files are borrowed one by one too: the picture above is German, while the font exists only in
  // English.
  EXPECT_EQ(LocalisedUrl("Fonts/font_25.fnt"), "pak::Data/Languages/English/Fonts/font_25.fnt");
}

TEST_F(UseLanguageTest, WithoutAChoiceTheDesktopDecides) {
  setenv("LANG", "de_CH.UTF-8", 1);
  UseLanguage();
  EXPECT_EQ(LanguageInUse, "German");
  EXPECT_EQ(GameText.Find("HELLO"), "Hallo");
}

TEST_F(UseLanguageTest, AMissingOrDamagedLanguageFallsBackToTheDefault) {
  // French is damaged, Italian not shipped in this archive, Klingon not a language at all
  for (const char* choice : {"French", "Italian", "Klingon"}) {
    LanguageChoice = choice;
    UseLanguage();
    EXPECT_EQ(LanguageInUse, "English") << choice;
    EXPECT_EQ(LanguageFolder, DefaultLanguageFolder) << choice;
    // The French file breaks off after "Bon", and nothing of that fragment may remain.
    EXPECT_EQ(GameText.Find("HELLO"), "Hello") << choice;
    EXPECT_EQ(LocalisedUrl("Menu/pause.png"), "pak::Data/Languages/English/Menu/pause.png");
  }
}

class LanguageSettingTest : public DataTest {
 protected:
  void TearDown() override {
    LanguageChoice.clear();
    DataTest::TearDown();
  }
  TempAppData appData;
};

TEST_F(LanguageSettingTest, TheChoiceIsSavedAndReadBackAtTheNextStart) {
  LoadSettings();  // first run: no choice, the desktop decides
  EXPECT_EQ(LanguageChoice, "");
  // The first load writes the file itself, with an empty entry for the language.
  EXPECT_NE(ReadFile(SettingFile).find("Language=\r\n"), std::string::npos);
  LanguageChoice = "Ukrainian";
  ASSERT_TRUE(SaveSettings());
  // Emptied so that the name can only come back from the file.
  LanguageChoice.clear();
  LoadSettings();
  EXPECT_EQ(LanguageChoice, "Ukrainian");
}

}  // namespace

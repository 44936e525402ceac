// Every language of the archive: its text table complete, its pictures with words present, and
// every character of its texts drawable in the fonts.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Language.h"
#include "support/Manifest.h"
#include "support/Pak.h"

namespace {

const std::string kLanguages = "Data/Languages/";

// With the search pinned to position 0, a head that occurs deeper in the path does not count.
bool StartsWith(const std::string& s, const std::string& head) {
  return s.rfind(head, 0) == 0;
}

// Files of the default language that carry no words: the other languages take them from it.
bool Wordless(const std::string& path) {
  // A path that matches no head counts as having words, so a new picture is demanded of every
  // language until its head is added here. Comix is split: Comix/1.png returns true and is not
  // asked for, while Comix/d1.png returns false and is.
  for (const char* head : {"Fonts/", "Menu/Levels", "Menu/Title.xml", "Menu/LoadBar2.png",
                           "Menu/SLTable.png", "Menu/OptionsTable.png", "Menu/RecordsTable.png",
                           "Menu/TrophyTable.png", "Menu/ProfileTable.png", "Menu/ExitTable.png",
                           "Menu/GameModeTable.png", "Map/Page_", "Comix/"})
    if (StartsWith(path, head))
      return std::string(head) != "Comix/" || path.find("Comix/d") == std::string::npos;
  return false;
}

class Languages : public DataPakTest {
 protected:
  // The files of a language folder, relative to it.
  static std::set<std::string> FilesOf(const std::string& language) {
    std::set<std::string> files;
    // The closing slash keeps out a folder whose name merely begins with this language's name.
    // Cutting the folder off leaves relative paths that can be compared between languages.
    const std::string folder = kLanguages + language + "/";
    for (const TFileInfo& f : DataPak->FileList)
      if (StartsWith(f.Url, folder)) files.insert(f.Url.substr(folder.size()));
    return files;
  }

  static TGameText TableOf(const std::string& language) {
    TGameText table;
    EXPECT_EQ(table.Load("pak::" + kLanguages + language + "/Text.xml"), 1) << language;
    return table;
  }
};

TEST_F(Languages, EveryLanguageHasEveryKeyAndEveryPictureWithWords) {
  const TGameText english = TableOf("English");
  const std::vector<std::string> required = TextKeys();
  std::set<std::string> keys(required.begin(), required.end());
  // English may hold keys beyond the required ones; adding them makes the other languages answer
  // for those too.
  for (const auto& [key, value] : english.Map) keys.insert(key);
  const std::set<std::string> englishFiles = FilesOf("English");
  for (const TLanguage& language : GameLanguages()) {
    SCOPED_TRACE(language.folder);
    const TGameText table = TableOf(language.folder);
    for (const std::string& key : keys) {
      const auto it = table.Map.find(key);
      EXPECT_TRUE(it != table.Map.end()) << "no " << key;
      if (it != table.Map.end()) EXPECT_FALSE(it->second.empty()) << key << " is empty";
    }
    const std::set<std::string> files = FilesOf(language.folder);
    // The comparison runs one way: a file that English lacks is not reported.
    for (const std::string& file : englishFiles)
      if (!Wordless(file)) EXPECT_TRUE(files.count(file)) << "no " << file;
  }
}

TEST_F(Languages, EveryCharacterOfEveryTextHasAGlyphInEveryFont) {
  std::u32string used;
  // The loop binds to a member of the temporary table, which keeps the table alive until the loop
  // ends. All languages go into one pool because each font is checked against the characters of
  // all of them.
  for (const TLanguage& language : GameLanguages())
    for (const auto& [key, value] : TableOf(language.folder).Map) used += text::Decode(value);
  for (const TLanguage& language : GameLanguages()) used += text::Decode(language.name);
  const std::set<char32_t> chars(used.begin(), used.end());
  for (const std::string& name : {"font_25", "font_27", "font_32", "ProfileFont", "WelcomeFont",
                                  "StartFont", "ScoreFont", "TutorialFont"}) {
    // The fonts come from the one folder in LanguageFolder, whichever language a character came
    // from.
    const auto font = TBitmapFont::Create(LanguageFolder + "Fonts/" + name + ".fnt");
    std::u32string missing;
    for (char32_t c : chars)
      if (c != '\n' && !font->Draws(c)) missing += c;
    EXPECT_TRUE(missing.empty()) << name << " cannot draw " << text::Encode(missing);
  }
}

}  // namespace

/*
 * Picks the language of the game's text and turns file names into paths for it. UseLanguage takes
 * the player's choice, or else the locale from the environment, checks it against the table in
 * GameLanguages, loads the text and sets LanguageFolder. LocalisedUrl builds its paths from that
 * folder, so UseLanguage has to run first, with DefaultLanguageFolder already filled.
 */
#include "data/Language.h"

#include <cstdlib>

#include "data/GameText.h"
#include "data/PakFile.h"
#include "data/Xml.h"
#include "platform/Stream.h"
#include "platform/System.h"

// The first row is what front() gives as the fallback, so it must stay first. The codes must be
// lower case because LanguageOfLocale lowers its input before comparing.
const std::vector<TLanguage>& GameLanguages() {
  static const std::vector<TLanguage> languages = {
      {"English", "en", "English"},      {"German", "de", "Deutsch"},
      {"French", "fr", "Français"},      {"Spanish", "es", "Español"},
      {"Italian", "it", "Italiano"},     {"Portuguese", "pt", "Português (Brasil)"},
      {"Dutch", "nl", "Nederlands"},     {"Polish", "pl", "Polski"},
      {"Czech", "cs", "Čeština"},        {"Russian", "ru", "Русский"},
      {"Ukrainian", "uk", "Українська"},
  };
  return languages;
}

std::string LanguageOfLocale(std::string_view locale) {
  // "ll_CC.charset@modifier": the language is what comes before the territory.
  const std::string code = text::Lower(std::string(locale.substr(0, locale.find_first_of("_.@"))));
  for (const TLanguage& l : GameLanguages())
    if (code == l.code) return l.folder;
  return {};
}

std::string LanguageOfEnvironment(const std::function<const char*(const char*)>& getenv) {
  const std::string fallback = GameLanguages().front().folder;
  if (const char* list = getenv("LANGUAGE")) {
    std::string_view rest = list;
    while (!rest.empty()) {
      const size_t colon = rest.find(':');
      const std::string folder = LanguageOfLocale(rest.substr(0, colon));
      if (!folder.empty()) return folder;
      // The last entry has no colon; without this case npos + 1 would wrap to 0, nothing would be
      // removed and the loop would not end.
      rest.remove_prefix(colon == std::string_view::npos ? rest.size() : colon + 1);
    }
  }
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = getenv(name);
    if (!value || !*value) continue;
    const std::string folder = LanguageOfLocale(value);
    // The first variable with a value decides even when its language is unknown: LC_ALL=C with
    // LANG=de_DE gives English, not German.
    return folder.empty() ? fallback : folder;
  }
  return fallback;
}

namespace {

// Searching from size - 2 steps over the closing slash: "Languages/English/" is cut to
// "Languages/", and German then gives "Languages/German/".
std::string FolderOf(const std::string& language) {
  // Local.txt names ".../Languages/English/": the other languages sit beside it.
  const std::string parent = DefaultLanguageFolder.substr(
      0, DefaultLanguageFolder.find_last_of("/\\", DefaultLanguageFolder.size() - 2) + 1);
  return parent + language + "/";
}

// A text table whose root is "root", or null.
bool TextTableReads(const std::string& url) {
  const xml::Doc doc = LoadOptionalXml(url);
  return doc && text::Lower(xml::Name(xml::Root(doc))) == "root";
}

bool Speaks(const std::string& language) {
  for (const TLanguage& l : GameLanguages())
    if (language == l.folder) return true;
  return false;
}

}  // namespace

void UseLanguage() {
  const std::string fallback = GameLanguages().front().folder;
  std::string language =
      LanguageChoice.empty() ? LanguageOfEnvironment(std::getenv) : LanguageChoice;
  if (!Speaks(language)) {
    sys::Log("no language \"" + language + "\": the game speaks " + fallback);
    language = fallback;
  }
  GameText.Map.clear();
  GameText.Load(DefaultLanguageFolder + "Text.xml");
  // Set before the translation is tried, so both early returns below leave the folder and the name
  // agreeing with the text loaded.
  LanguageFolder = DefaultLanguageFolder;
  LanguageInUse = fallback;
  if (language == fallback) return;
  const std::string folder = FolderOf(language);
  if (!TextTableReads(folder + "Text.xml")) {
    sys::Log(folder + "Text.xml is missing or damaged: the game speaks " + fallback);
    return;
  }
  GameText.Load(folder + "Text.xml");
  LanguageFolder = folder;
  LanguageInUse = language;
}

std::string LocalisedUrl(const std::string& path) {
  const std::string url = LanguageFolder + path;
  return io::Exists(url) || LanguageFolder == DefaultLanguageFolder ? url
                                                                    : DefaultLanguageFolder + path;
}

// The languages the game speaks: their folders in the archive and their names in themselves, and
// how the one in use is chosen: the player's choice from Setting.ini, else the desktop's locale,
// else the default language that Local.txt names.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TLanguage {
  const char* folder;  // below Data/Languages/
  const char* code;    // ISO 639-1, as locales spell it
  const char* name;    // in the language itself
};
const std::vector<TLanguage>& GameLanguages();  // the default language first

// The folder of a locale name such as "de_AT.UTF-8" or "pt"; empty when the game does not speak it
// ("C", "POSIX" and the unknown).
std::string LanguageOfLocale(std::string_view locale);
// The folder the desktop asks for: LANGUAGE (a list, the first language spoken wins), then the
// first of LC_ALL, LC_MESSAGES and LANG that is set; the default language when none is spoken.
std::string LanguageOfEnvironment(const std::function<const char*(const char*)>& getenv);

// The player's choice, saved in Setting.ini as "Language"; empty follows the desktop.
inline std::string LanguageChoice;
// The folder of the language in use (set by UseLanguage).
inline std::string LanguageInUse;
// The prefix of the default language's files, the whole text of Local.txt.
inline std::string DefaultLanguageFolder;

// Points LanguageFolder at the chosen language (or the desktop's) and loads its text table over
// the default language's, so a text a translation lacks still reads. A language folder missing
// or damaged falls back to the default with a log line.
void UseLanguage();
// A localised file: LanguageFolder + path when the language has it, else the default language's
// (files with no words in them, such as the fonts and level pictures, are shipped once).
std::string LocalisedUrl(const std::string& path);

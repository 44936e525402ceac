// The text table of the current language, and small text helpers shared by the data layer.
#pragma once
#include <map>
#include <string>
#include <string_view>

// Path prefix of the localised files, read from the archive at start-up.
inline std::string LanguageFolder;

class TGameText {
 public:
  std::map<std::string, std::string> Map;

  virtual ~TGameText() = default;
  // Reads the table from an XML file; 1 when loaded, 0 when its root is not "root".
  virtual int Load(const std::string& url);
  // The text of a key; a missing key ends the program.
  virtual std::string Find(const std::string& key);
  virtual int Contains(const std::string& key);
};

inline TGameText GameText;

// The language folder that the file at url names (the archive's Local.txt). A trailing line
// break is dropped; a text that cannot be a folder prefix ends the program, naming the file.
std::string ReadLanguageFolder(const std::string& url);

namespace text {

// Decodes the code point at pos and moves pos past it; a malformed byte gives U+FFFD.
char32_t NextChar(std::string_view utf8, size_t& pos);
std::u32string Decode(std::string_view utf8);
void AppendUtf8(std::string& out, char32_t cp);
std::string Encode(std::u32string_view cps);
std::string Lower(std::string s);  // ASCII letters only
// Leading decimal number of a text (sign allowed, spaces skipped); 0 when there is none.
int ToInt(std::string_view s);
float ToFloat(std::string_view s);

}  // namespace text

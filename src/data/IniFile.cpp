/*
 * Reads and edits an INI text held whole in Contents, with no parsed table beside it. Parse turns
 * bytes into UTF-16 units and unscrambles them when Code asks for it; reads then search the text,
 * and WriteStrings rebuilds it and sets Modified. Close scrambles again if needed and saves only a
 * modified text. Lines are expected to end with CR LF, because splitting and value lookup both go
 * by the carriage return.
 */
#include "data/IniFile.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string_view>
#include <unordered_map>

#include "data/GameText.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace {

constexpr char16_t SCRAMBLED_PREFIX[] = u"prf";
// Has to equal the number of characters in SCRAMBLED_PREFIX, since DecodeContents cuts off that
// many.
constexpr size_t PREFIX_LENGTH = 3;

std::u16string U16(const std::string& utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) {
    char32_t cp = text::NextChar(utf8, pos);
    if (cp < 0x10000) {
      out += static_cast<char16_t>(cp);
    } else {
      // Codes above 0xFFFF become a surrogate pair: U+1F600 leaves 0xF600, whose upper ten bits
      // give D83D and lower ten DE00.
      cp -= 0x10000;
      out += static_cast<char16_t>(0xD800 + (cp >> 10));
      out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
    }
  }
  return out;
}

std::u16string Join(std::initializer_list<std::u16string_view> parts) {
  std::u16string out;
  for (std::u16string_view part : parts) out += part;
  return out;
}

bool IsHigh(char16_t u) {
  return u >= 0xD800 && u < 0xDC00;
}
bool IsLow(char16_t u) {
  return u >= 0xDC00 && u < 0xE000;
}

// The reverse of U16. A high unit is joined with the next only if that one is a low unit.
std::string U8(const std::u16string& units) {
  std::string out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    }
    text::AppendUtf8(out, cp);  // a lone surrogate becomes U+FFFD
  }
  return out;
}

// Upper case of ASCII and Latin-1 letters; one unit stays one unit, so positions agree.
std::u16string Upper(std::u16string s) {
  // 0xF7 is the division sign, not a letter, and 0xFF is left alone because its upper case lies
  // outside Latin-1.
  for (char16_t& c : s)
    if ((c >= u'a' && c <= u'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)) c -= 0x20;
  return s;
}

// Everything below 33 counts as blank, control characters included. This also removes the line
// feed that Lines leaves at the start of each line after splitting CR LF.
std::u16string Trim(const std::u16string& s) {
  size_t begin = 0, end = s.size();
  while (begin < end && s[begin] < 33) ++begin;
  while (end > begin && s[end - 1] < 33) --end;
  return s.substr(begin, end - begin);
}

// Expects a trimmed line. The length test keeps a single bracket from counting as a header.
bool IsHeader(const std::u16string& line) {
  return line.size() >= 2 && line.front() == u'[' && line.back() == u']';
}

// The trimmed lines of a text, split at carriage returns.
std::vector<std::u16string> Lines(const std::u16string& text) {
  std::vector<std::u16string> lines;
  for (size_t pos = 0; pos <= text.size();) {
    size_t end = text.find(u'\r', pos);
    if (end == std::u16string::npos) end = text.size();
    lines.push_back(Trim(text.substr(pos, end - pos)));
    pos = end + 1;
  }
  return lines;
}

}  // namespace

// Null means only that the bytes could not be read; an empty or odd file still gives an object.
std::shared_ptr<TIniFile> TIniFile::Open(const std::string& path, int code) {
  std::vector<uint8_t> bytes;
  // An unreadable file is not worth ending the game for: callers fall back to defaults.
  if (!io::LoadBytes(path, bytes)) {
    sys::DebugLog("File not found " + path);
    return nullptr;
  }
  return Parse(path, bytes, code);
}

std::shared_ptr<TIniFile> TIniFile::Parse(const std::string& path,
                                          const std::vector<uint8_t>& bytes, int code) {
  auto ini = std::make_shared<TIniFile>();
  ini->Contents = FromBytes(bytes);
  ini->FileName = path;
  ini->Code = code;
  ini->Modified = 0;
  // Runs last because it needs both Contents and Code.
  ini->DecodeContents();
  return ini;
}

// Sections after the first get a blank line in front, which DeleteSection counts on when it
// removes the last one.
void TIniFile::AppendSection(const std::u16string& line) {
  if (!Contents.empty()) Contents += u"\r\n";
  Contents += line + u"\r\n";
}

void TIniFile::AppendKey(const std::u16string& key, const std::u16string& value) {
  Contents += Join({key, u"=", value, u"\r\n"});
}

void TIniFile::AddSection(const std::string& line) {
  AppendSection(U16(line));
}

uint8_t TIniFile::AddKey(const std::string& key, const std::string& value) {
  AppendKey(U16(key), U16(value));
  return 1;
}

// Shifts each unit by the password unit at the same position, the password repeating as needed.
// The cast wraps at 16 bits, so direction -1 exactly undoes +1: 0xFFF0 shifted by 0x41 becomes
// 0x0031, and shifting back gives 0xFFF0. An empty password leaves the text as it is.
std::u16string TIniFile::Scramble(const std::u16string& text, int direction) const {
  std::u16string out = text;
  if (Password.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = static_cast<char16_t>(out[i] + direction * Password[i % Password.size()]);
  return out;
}

void TIniFile::CodeContents() {
  // The prefix goes on after scrambling and is cut off before unscrambling, so both directions
  // start the password at the same character.
  Contents = SCRAMBLED_PREFIX + Scramble(Contents, 1);
}

// A text without the prefix is taken as plain even when Code is set, so such a file can still be
// read and is stored scrambled at its next save.
void TIniFile::DecodeContents() {
  if (Code != 0 && Contents.starts_with(SCRAMBLED_PREFIX))
    Contents = Scramble(Contents.substr(PREFIX_LENGTH), -1);
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& def) {
  std::string value = ReadStrings(section, {key}).front();
  // A key that is missing and a key with an empty value both give the default.
  return value.empty() ? def : value;
}

// Finds positions in an upper-case copy and cuts the values from Contents, so matching ignores
// case and values keep theirs. In "[A]\r\nk=v\r\n" the header is at 0, the line feed before k at
// 4, the equals sign at 6 and the carriage return at 8, which leaves "v". Keys not found stay
// empty.
std::vector<std::string> TIniFile::ReadStrings(const std::string& section,
                                               const std::vector<std::string>& keys) {
  std::vector<std::string> values(keys.size());
  const std::u16string sectionArg = U16(section);
  const std::u16string header = Join({u"[", Upper(Trim(sectionArg)), u"]"});
  const std::u16string upper = Upper(Contents);
  constexpr size_t NONE = std::u16string::npos;

  const size_t a = upper.find(header);
  if (a == NONE) return values;
  // For a name without outer blanks this is the closing bracket, so the search for the next header
  // cannot hit this one.
  const size_t start = a + sectionArg.size() + 1;
  // A key found past the next header belongs to another section, so the search for each key
  // ends there instead of running on through the rest of the file.
  const size_t c = std::min(upper.find(u'[', start), upper.size());
  for (size_t k = 0; k < keys.size(); ++k) {
    const std::u16string keyStart = Join({u"\n", Upper(Trim(U16(keys[k])))});
    // The window reaches one key length past c, so a match starting before c fits whole, while an
    // absent key does not cost a scan of the remaining file.
    const std::u16string_view window(upper.data(), std::min(upper.size(), c + keyStart.size()));
    const size_t b = window.find(keyStart, start);
    if (b == NONE || b >= c) continue;
    const size_t d = upper.find(u'=', b + 1);
    if (d == NONE) continue;
    const size_t e = upper.find(u'\r', d + 1);
    // A value counts only if a carriage return ends it, so each writer has to finish its lines.
    if (e == NONE) continue;
    values[k] = U8(Trim(Contents.substr(d + 1, e - d - 1)));
  }
  return values;
}

uint8_t TIniFile::ReadByte(const std::string& section, const std::string& key, uint8_t def) {
  // The value is cut to its low eight bits, not clamped: 300 reads as 44.
  return static_cast<uint8_t>(ReadInt(section, key, def));
}

uint16_t TIniFile::ReadShort(const std::string& section, const std::string& key, uint16_t def) {
  // Cut to the low sixteen bits: 70000 reads as 4464.
  return static_cast<uint16_t>(ReadInt(section, key, def));
}

int TIniFile::ReadInt(const std::string& section, const std::string& key, int def) {
  const std::string value = ReadString(section, key, "");
  // The default covers a missing or empty value only; text that is not a number, such as "abc",
  // gives 0.
  return value.empty() ? def : text::ToInt(value);
}

float TIniFile::ReadFloat(const std::string& section, const std::string& key, float def) {
  const std::string value = ReadString(section, key, "");
  return value.empty() ? def : text::ToFloat(value);
}

uint8_t TIniFile::WriteString(const std::string& section, const std::string& key,
                              const std::string& value) {
  WriteStrings(section, {{key, value}});
  return 1;
}

// Replaces or adds keys while keeping the order of sections and other keys. Writing z to section A
// of a text with A and B puts z after A's last key, before the header of B.
void TIniFile::WriteStrings(const std::string& section, const KeyValues& values) {
  const std::u16string header = Join({u"[", Trim(U16(section)), u"]"});
  const std::u16string upperHeader = Upper(header);
  struct Entry {
    std::u16string name, value;
    bool written = false;
  };
  std::vector<Entry> entries;
  std::unordered_map<std::u16string, size_t> byName;  // upper-case key -> entry
  for (const auto& [key, value] : values) {
    const std::u16string name = Trim(U16(key));
    // Keys differing only in case share one entry, which keeps the spelling and position of the
    // first.
    auto [it, added] = byName.try_emplace(Upper(name), entries.size());
    if (added)
      entries.push_back({name, Trim(U16(value))});
    else
      entries[it->second].value = Trim(U16(value));  // the later write of a key wins
  }
  auto appendUnwritten = [&] {
    for (Entry& entry : entries)
      if (!entry.written) {
        AppendKey(entry.name, entry.value);
        entry.written = true;
      }
  };

  // Rebuilds the text line by line: a key is replaced in place, or appended at the end of
  // its section; blank lines and lines that are neither header nor key disappear.
  const std::vector<std::u16string> lines = Lines(Contents);
  Contents.clear();
  std::u16string current;
  bool seen = false;
  for (const std::u16string& line : lines) {
    if (line.empty()) continue;
    if (IsHeader(line)) {
      // A new header means the previous section ends here, the last chance to add its missing keys
      // inside it. The written flags stop a section that occurs twice from getting them twice.
      if (current == upperHeader) appendUnwritten();
      AppendSection(line);
      current = Upper(line);
      seen = seen || current == upperHeader;
      continue;
    }
    const size_t eq = line.find(u'=');
    if (eq == std::u16string::npos) continue;
    // Outside the target section nothing matches, so equal key names elsewhere are copied
    // unchanged.
    const auto match =
        current == upperHeader ? byName.find(Upper(Trim(line.substr(0, eq)))) : byName.end();
    if (match != byName.end()) {
      Entry& entry = entries[match->second];
      AppendKey(entry.name, entry.value);
      entry.written = true;
    } else {
      Contents += line + u"\r\n";
    }
  }
  const bool pending =
      std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return !e.written; });
  // The header is added only if there are keys to put under it and the section never occurred.
  // Otherwise unwritten keys remain only when the target is the last section, so appending at the
  // end places them correctly.
  if (pending && !seen) AppendSection(header);
  appendUnwritten();
  Modified = 1;
}

uint8_t TIniFile::WriteInt(const std::string& section, const std::string& key, int value) {
  return WriteString(section, key, std::to_string(value));
}

uint8_t TIniFile::WriteFloat(const std::string& section, const std::string& key, float value) {
  char buf[64];
  // Nine significant digits are enough to bring a float back exactly, and # keeps the decimal
  // point and zeros: 0.5 is stored as 0.500000000.
  std::snprintf(buf, sizeof buf, "%#.9g", static_cast<double>(value));
  return WriteString(section, key, buf);
}

uint8_t TIniFile::CreateSection(const std::string& name) {
  if (SectionExists(name)) return 1;
  if (!Contents.empty()) Contents += u"\r\n";
  Contents += Join({u"[", U16(name), u"]\r\n"});
  Modified = 1;
  return 1;
}

// The new key has an empty value, so ReadString still returns the caller's default for it.
uint8_t TIniFile::CreateKey(const std::string& section, const std::string& key) {
  if (KeyExists(section, key)) return 1;
  return WriteString(section, key, "");
}

// Compares in upper case, but the name is not trimmed, so it must be passed without outer blanks.
uint8_t TIniFile::SectionExists(const std::string& name) {
  return Upper(Contents).find(Upper(Join({u"[", U16(name), u"]"}))) != std::u16string::npos;
}

uint8_t TIniFile::KeyExists(const std::string& section, const std::string& key) {
  return SectionExists(section) &&
         Upper(Contents).find(Upper(Join({u"\r\n", U16(key), u"="}))) != std::u16string::npos;
}

uint8_t TIniFile::ValueExists(const std::string& section, const std::string& key) {
  // Tells a key that has content from one that CreateKey left empty.
  return KeyExists(section, key) && !ReadString(section, key, "").empty();
}

// An unmodified text counts as success without touching the disk. With Code set, Contents stays
// scrambled afterwards, so this is the last call on the object; reading on takes a new Open.
int TIniFile::Close() {
  if (Modified != 1) return 1;
  if (Code != 0) CodeContents();
  Modified = 0;
  SaveError.clear();
  if (!io::SaveBytes(FileName, ToBytes(Contents), &SaveError)) {
    sys::DebugLog("Ini file not saved: " + FileName + ": " + SaveError);
    return 0;
  }
  return 1;
}

// The name has to match in case here. The section runs from its header to the next opening
// bracket, or to the end of the text.
void TIniFile::DeleteSection(const std::string& name) {
  const std::u16string header = Join({u"[", Trim(U16(name)), u"]"});
  const size_t a = Contents.find(header);
  if (a == std::u16string::npos) return;
  const size_t b = Contents.find(u'[', a + header.size());
  if (b != std::u16string::npos) {
    // The blank line before the deleted section stays and now separates its neighbours.
    Contents = Contents.substr(0, a) + Contents.substr(b);
  } else {
    // The last section: the blank line before it goes too, leaving the previous line's
    // carriage return as the end of its value.
    Contents.resize(a >= 3 ? a - 3 : 0);
  }
  Modified = 1;
}

std::vector<std::string> TIniFile::GetSectionList() {
  std::vector<std::string> names;
  // Names come in file order with their own spelling, and a section that occurs twice is listed
  // twice.
  for (const std::u16string& line : Lines(Contents))
    if (IsHeader(line)) names.push_back(U8(Trim(line.substr(1, line.size() - 2))));
  return names;
}

bool TIniFile::WellFormed() const {
  if (Contents.empty()) return true;
  // Lines end with CR LF; deleting the last section leaves a lone CR at the very end.
  if (Contents.back() != u'\n' && Contents.back() != u'\r') return false;
  bool inSection = false;
  for (size_t pos = 0; pos < Contents.size();) {
    size_t end = Contents.find(u'\r', pos);
    if (end == std::u16string::npos) end = Contents.size();
    std::u16string_view line(Contents.data() + pos, end - pos);
    pos = end + 1;
    // Only the line feed right after a carriage return is skipped. Others stay in the line, where
    // the trimming below spares them, so a text with bare line feeds fails instead of passing as
    // one long line.
    if (pos < Contents.size() && Contents[pos] == u'\n') ++pos;
    while (!line.empty() && line.front() < 33 && line.front() != u'\n') line.remove_prefix(1);
    while (!line.empty() && line.back() < 33 && line.back() != u'\n') line.remove_suffix(1);
    if (line.empty()) continue;
    if (line.front() == u'[' && line.back() == u']') {
      inSection = true;
    } else if (!inSection || line.find(u'=') == std::u16string_view::npos ||
               line.find(u'\n') != std::u16string_view::npos) {
      return false;
    }
  }
  return true;
}

std::string TIniFile::Text() const {
  return U8(Contents);
}

// Without a byte-order mark each byte becomes the character of the same code, so 0xE9 is U+00E9.
// In UTF-16 the mark decides the byte order, and an odd last byte is dropped.
std::u16string TIniFile::FromBytes(const std::vector<uint8_t>& bytes) {
  const size_t n = bytes.size();
  std::u16string out;
  if (n >= 2 &&
      ((bytes[0] == 0xFF && bytes[1] == 0xFE) || (bytes[0] == 0xFE && bytes[1] == 0xFF))) {
    const bool little = bytes[0] == 0xFF;
    for (size_t i = 2; i + 1 < n; i += 2) {
      const uint8_t lo = little ? bytes[i] : bytes[i + 1];
      const uint8_t hi = little ? bytes[i + 1] : bytes[i];
      out += static_cast<char16_t>(lo | (hi << 8));
    }
    return out;
  }
  if (n >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return U16(std::string(bytes.begin() + 3, bytes.end()));
  out.reserve(n);
  for (uint8_t b : bytes) out += static_cast<char16_t>(b);
  return out;
}

// One unit above 255 switches the whole text to the wide form, which scrambling can cause even for
// plain letters. The low byte goes first, matching the FF FE mark: 0x20AC is stored as AC 20.
std::vector<uint8_t> TIniFile::ToBytes(const std::u16string& text) {
  bool wide = false;
  for (char16_t c : text) wide = wide || c > 255;
  std::vector<uint8_t> out;
  if (!wide) {
    out.assign(text.begin(), text.end());
    return out;
  }
  out.reserve(2 + 2 * text.size());
  out.push_back(0xFF);
  out.push_back(0xFE);
  for (char16_t c : text) {
    out.push_back(static_cast<uint8_t>(c & 0xFF));
    out.push_back(static_cast<uint8_t>(c >> 8));
  }
  return out;
}

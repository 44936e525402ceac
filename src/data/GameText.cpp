/*
 * Holds the key-to-text table of the current language and the UTF-8 and number parsing that the
 * data code shares. Load fills the table from XML and Find reads it, with missing essentials
 * ending the program instead of being passed on. The decoder turns malformed input into
 * replacement characters and still moves forward, so loops built on it terminate. The number
 * parsers accept trailing text and keep out-of-range integers at the nearest limit.
 */
#include "data/GameText.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>

#include "data/PakFile.h"
#include "platform/Stream.h"
#include "platform/System.h"

int TGameText::Load(const std::string& url) {
  xml::Doc doc = LoadXml(url);  // a damaged member in the archive ends there, named
  // The game cannot speak without its texts.
  if (!doc) sys::FatalDamaged(url, "not found or not well-formed XML");
  xmlNode* root = xml::Root(doc);
  if (text::Lower(xml::Name(root)) != "root") {
    sys::DebugLog(url + " - bad root element");
    return 0;
  }
  // The map is not cleared first, so a second Load adds to the table. A repeated id takes the
  // value read last.
  for (xmlNode* node : xml::Elements(root))
    if (text::Lower(xml::Name(node)) == "text")
      Map.insert_or_assign(xml::Attr(node, "id"), xml::Attr(node, "value"));
  return 1;
}

std::string TGameText::Find(const std::string& key) {
  auto it = Map.find(key);
  // Fatal must not return: the line after it would dereference the end iterator.
  if (it == Map.end()) sys::Fatal(key + " - not found");
  return it->second;
}

// Lets a caller test for an optional key first, since Find does not come back from a missing one.
int TGameText::Contains(const std::string& key) {
  return Map.count(key) ? 1 : 0;
}

// The result is put directly in front of file names, hence the demand for a closing separator. The
// emptiness test comes first because back() needs at least one character. Line breaks inside the
// text are not stripped and count as control characters.
std::string ReadLanguageFolder(const std::string& url) {
  std::string folder = io::LoadText(url);
  while (!folder.empty() && (folder.back() == '\n' || folder.back() == '\r')) folder.pop_back();
  const char* wrong = nullptr;
  if (folder.empty())
    wrong = "names no language folder";
  else if (std::any_of(folder.begin(), folder.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
    wrong = "holds control characters, not a folder name";
  else if (folder.back() != '/' && folder.back() != '\\')
    wrong = "names no folder: the text does not end with a folder separator";
  if (wrong) sys::FatalDamaged(url, wrong);
  return folder;
}

namespace text {

namespace {
constexpr char32_t REPLACEMENT = 0xFFFD;

bool Continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}
}  // namespace

// pos must be below s.size(). A malformed sequence moves pos by one byte only, so decoding picks
// up again at the next possible lead byte.
char32_t NextChar(std::string_view s, size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  // Bytes 0x80 to 0xC1 and those from 0xF5 up cannot start a valid sequence and get length 0.
  size_t len = lead < 0x80                   ? 1
               : lead >= 0xC2 && lead < 0xE0 ? 2
               : lead >= 0xE0 && lead < 0xF0 ? 3
               : lead >= 0xF0 && lead < 0xF5 ? 4
                                             : 0;
  if (len == 0 || pos + len > s.size()) {
    ++pos;
    return len == 1 ? lead : REPLACEMENT;
  }
  // The mask strips the length bits from the lead byte. For E2 82 AC the length is 3 and the mask
  // 0x0F, leaving 2; the next bytes add 0x02 and 0x2C, giving 0x20AC.
  char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[pos + k]);
    if (!Continuation(b)) {
      ++pos;
      return REPLACEMENT;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects codes written with more bytes than they need, such as E0 80 80 for 0, along with
  // surrogates and values past the Unicode range.
  static constexpr char32_t MIN_FOR_LEN[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < MIN_FOR_LEN[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
    ++pos;
    return REPLACEMENT;
  }
  pos += len;
  return cp;
}

std::u32string Decode(std::string_view utf8) {
  std::u32string out;
  // Each code point uses at least one byte, so this reserve is an upper bound.
  out.reserve(utf8.size());
  for (size_t pos = 0; pos < utf8.size();) out.push_back(NextChar(utf8, pos));
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  // Codes that UTF-8 cannot carry become U+FFFD, so what is appended is well formed. U+00E9 takes
  // the two-byte branch and gives C3 A9.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) cp = REPLACEMENT;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string Encode(std::u32string_view cps) {
  std::string out;
  out.reserve(cps.size());
  for (char32_t cp : cps) AppendUtf8(out, cp);
  return out;
}

std::string Lower(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

namespace {
// Skips leading blanks and a plus sign, which from_chars does not accept.
std::string_view NumberStart(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  s.remove_prefix(i);
  if (!s.empty() && s[0] == '+') s.remove_prefix(1);
  return s;
}
}  // namespace

// Parsing stops at the first non-digit, so "12px" gives 12.
int ToInt(std::string_view s) {
  s = NumberStart(s);
  bool negative = !s.empty() && s[0] == '-';
  if (negative) s.remove_prefix(1);
  long long value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') break;
    value = value * 10 + (c - '0');
    // The limit is INT_MAX + 1 so that "-2147483648" still comes out exactly. Stopping just past
    // it also keeps a long run of digits from overflowing the long long.
    if (value > static_cast<long long>(INT_MAX) + 1) break;  // saturates below
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

float ToFloat(std::string_view s) {
  s = NumberStart(s);
  double value = 0.0;
  // from_chars ignores the locale, so the decimal separator is a point on each system. A number
  // too large even for a double reports an error and gives 0, while 1e39 parses and is clamped
  // below.
  auto result = std::from_chars(s.data(), s.data() + s.size(), value);
  if (result.ec != std::errc()) return 0.0f;
  // Beyond a float's range (infinity too) the value stays at the largest float.
  return static_cast<float>(std::clamp(value, -double{FLT_MAX}, double{FLT_MAX}));
}

}  // namespace text

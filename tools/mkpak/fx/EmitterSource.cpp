/*
 * Turns "key = value" text into an array of 32-bit words, and that array into bytes. The kFields
 * table drives the work: Parse looks up each key there, converts the values by the field's kind
 * and stores them at its word index, then walks the table again to find missing keys. Check runs
 * last because it compares fields that may come in any order in the text. The helpers throw bare
 * messages; Parse puts the source name in front, and the line number where one line is at fault.
 */
#include "EmitterSource.h"

#include <bit>
#include <charconv>
#include <map>
#include <sstream>
#include <stdexcept>

namespace fxc {

namespace {

// Selects the conversion of a value. Flags is handled apart in Parse, as it takes any number of
// tokens, while the others turn one token into one word.
enum class Kind { Int, Float, Flags, Blend, Colour };

// A key's place in the file: `count` consecutive words from index `word`.
struct Field {
  const char* key;
  size_t word;
  size_t count;
  Kind kind;
};

// The rows cover words 0 to 34 without gap or overlap, so parColorEnd at 32 with 3 words ends the
// file. Check uses these indices as plain numbers, so a moved field must be changed there too.
constexpr Field kFields[] = {
    {"emmFlag", 0, 1, Kind::Flags},
    {"emmTimer", 1, 1, Kind::Int},
    {"emmTimerMin", 2, 1, Kind::Int},
    {"emmTimerMax", 3, 1, Kind::Int},
    {"emmMaxParticle", 4, 1, Kind::Int},
    {"emmPos", 5, 2, Kind::Int},
    {"emmBlend", 7, 1, Kind::Blend},
    {"parLifeMin", 8, 1, Kind::Int},
    {"parLifeMax", 9, 1, Kind::Int},
    {"parFrameStart", 10, 1, Kind::Int},
    {"parFrameEnd", 11, 1, Kind::Int},
    {"parZone", 12, 2, Kind::Int},
    {"parSpeedMin", 14, 1, Kind::Float},
    {"parSpeedMax", 15, 1, Kind::Float},
    {"parGravityX", 16, 1, Kind::Float},
    {"parGravityY", 17, 1, Kind::Float},
    {"parDirection", 18, 1, Kind::Int},
    {"parSpread", 19, 1, Kind::Int},
    {"parRotationMin", 20, 1, Kind::Float},
    {"parRotationMax", 21, 1, Kind::Float},
    {"parScaleMin", 22, 1, Kind::Float},
    {"parScaleMax", 23, 1, Kind::Float},
    {"parScaleDelta", 24, 1, Kind::Float},
    {"parAlphaStart", 25, 1, Kind::Float},
    {"parAlphaEnd", 26, 1, Kind::Float},
    {"parAlphaMiddle", 27, 1, Kind::Float},
    {"parAlphaTriggerPos", 28, 1, Kind::Float},
    {"parColorStart", 29, 3, Kind::Colour},
    {"parColorEnd", 32, 3, Kind::Colour},
};

// ALL is the sum of the eight named bits, 2 + 4 + ... + 256 = 510; a new flag must be added to it
// as well.
const std::map<std::string, int> kFlagBits = {{"POSITION", 2}, {"SPEED", 4},   {"GRAVITY", 8},
                                              {"ANGLE", 16},   {"SCALE", 32},  {"COLOR", 64},
                                              {"ADDPAR", 128}, {"ALPHA", 256}, {"ALL", 510}};
const std::map<std::string, int> kBlends = {
    {"mask", 1}, {"solid", 2}, {"alpha", 3}, {"light", 4}, {"shade", 5}};

const Field& FieldOf(const std::string& key) {
  for (const Field& f : kFields)
    if (key == f.key) return f;
  throw std::runtime_error("unknown field \"" + key + "\"");
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t\r");
  // Without this return, a blank string would reach the length calculation below with npos as its
  // start.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(" \t\r") - a + 1);
}

std::vector<std::string> Tokens(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// The whole token must be used up: as an int, "12" passes, but "1.5" stops at the dot and "12px"
// at the p, and both throw.
template <class T>
T Number(const std::string& t) {
  T v{};
  const auto [end, err] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (err != std::errc() || end != t.data() + t.size())
    throw std::runtime_error("\"" + t + "\" is not a number");
  return v;
}

// Names combine by OR, so repeats are harmless and "SPEED ALPHA" gives 4 | 256 = 260. An empty
// list gives 0.
uint32_t Flags(const std::vector<std::string>& tokens) {
  int bits = 0;
  for (const std::string& t : tokens) {
    auto it = kFlagBits.find(t);
    if (it == kFlagBits.end()) throw std::runtime_error("unknown flag \"" + t + "\"");
    bits |= it->second;
  }
  return static_cast<uint32_t>(bits);
}

uint32_t Word(Kind kind, const std::string& t) {
  switch (kind) {
    case Kind::Float:
      // Stores the bit pattern, not a rounded integer: "1" becomes 0x3F800000.
      return std::bit_cast<uint32_t>(Number<float>(t));
    case Kind::Blend: {
      auto it = kBlends.find(t);
      // A name wins over a number, so "light" and "4" both give 4; an unknown name fails inside
      // Number.
      const int b = it != kBlends.end() ? it->second : Number<int>(t);
      if (b < 1 || b > 5) throw std::runtime_error("blend must be 1..5 or a blend name");
      return static_cast<uint32_t>(b);
    }
    case Kind::Colour: {
      const int c = Number<int>(t);
      if (c < 0 || c > 255) throw std::runtime_error("colour components are 0..255");
      return static_cast<uint32_t>(c);
    }
    default:
      // A negative value keeps its two's complement bits, which Int() turns back into the same
      // number.
      return static_cast<uint32_t>(Number<int>(t));
  }
}

void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error(what);
}

// Values the emitter would turn into nonsense (a life of 0 divides by zero in the alpha
// curve, a reversed range, an opacity outside 0..1).
void Check(const EmitterFile& e) {
  for (size_t i : {1, 2, 3, 4, 12, 13, 19}) Require(e.Int(i) >= 0, "counts and sizes must be >= 0");
  Require(e.Int(2) <= e.Int(3), "emmTimerMin must not exceed emmTimerMax");
  Require(e.Int(8) >= 1, "parLifeMin must be at least 1 frame");
  Require(e.Int(8) <= e.Int(9), "parLifeMin must not exceed parLifeMax");
  Require(e.Int(10) >= 0 && e.Int(10) <= e.Int(11), "frames must be 0 <= start <= end");
  Require(e.Float(14) <= e.Float(15), "parSpeedMin must not exceed parSpeedMax");
  Require(e.Float(20) <= e.Float(21), "parRotationMin must not exceed parRotationMax");
  Require(e.Float(22) <= e.Float(23), "parScaleMin must not exceed parScaleMax");
  for (size_t i : {25, 26, 27}) Require(e.Float(i) >= 0 && e.Float(i) <= 1, "alpha is 0..1");
  Require(e.Float(28) >= 0 && e.Float(28) < 1, "parAlphaTriggerPos is 0 <= pos < 1");
}

}  // namespace

float EmitterFile::Float(size_t i) const {
  return std::bit_cast<float>(words[i]);
}

size_t WordOf(const std::string& key) {
  return FieldOf(key).word;
}

EmitterFile Parse(const std::string& text, const std::string& source) {
  EmitterFile e;
  std::map<std::string, int> seen;
  std::istringstream in(text);
  int lineNo = 0;
  for (std::string line; std::getline(in, line);) {
    ++lineNo;
    // Without a '#', find gives npos and the whole line is kept. Trim also drops the '\r' of
    // Windows line ends.
    line = Trim(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    try {
      const size_t eq = line.find('=');
      if (eq == std::string::npos) throw std::runtime_error("expected key = value");
      const std::string key = Trim(line.substr(0, eq));
      const Field& f = FieldOf(key);
      if (seen.count(key)) throw std::runtime_error(key + " given twice");
      seen[key] = lineNo;
      const std::vector<std::string> values = Tokens(line.substr(eq + 1));
      if (f.kind == Kind::Flags) {
        // An empty value is valid here and clears the word; the count test below is for the other
        // kinds.
        e.words[f.word] = Flags(values);
        continue;
      }
      if (values.size() != f.count)
        throw std::runtime_error(key + " takes " + std::to_string(f.count) + " value(s)");
      // A field with several values fills neighbouring words: "emmPos = 10 20" puts 10 in word 5
      // and 20 in word 6.
      for (size_t i = 0; i < f.count; ++i) e.words[f.word + i] = Word(f.kind, values[i]);
    } catch (const std::runtime_error& err) {
      throw std::runtime_error(source + ":" + std::to_string(lineNo) + ": " + err.what());
    }
  }
  // Needed because an absent field would otherwise pass silently as the zero that `words` starts
  // with.
  for (const Field& f : kFields)
    if (!seen.count(f.key)) throw std::runtime_error(source + ": missing " + f.key);
  try {
    Check(e);
  } catch (const std::runtime_error& err) {
    throw std::runtime_error(source + ": " + err.what());
  }
  return e;
}

// Shifting sends the low byte first whatever the machine's own byte order: 300 (0x12C) becomes 2C
// 01 00 00.
std::vector<uint8_t> Serialise(const EmitterFile& e) {
  std::vector<uint8_t> out;
  out.reserve(kFileSize);
  for (uint32_t w : e.words)
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(w >> shift));
  return out;
}

}  // namespace fxc

// Compiles the readable emitter descriptions of content/fx/ into the game's 140-byte ".p"
// effect files: 35 little-endian 32-bit words, in the order of the emitter's fields.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace fxc {

constexpr size_t kWords = 35;
constexpr size_t kFileSize = kWords * 4;

// One emitter as stored: each word holds an int or the bits of an IEEE float.
struct EmitterFile {
  std::array<uint32_t, kWords> words{};
  int32_t Int(size_t i) const { return static_cast<int32_t>(words[i]); }
  float Float(size_t i) const;
};

// Parses "key = value" lines ('#' starts a comment). Every field must appear exactly once;
// unknown keys, missing or repeated fields and out-of-range values throw std::runtime_error
// naming `source` and the line.
EmitterFile Parse(const std::string& text, const std::string& source);
std::vector<uint8_t> Serialise(const EmitterFile& e);

// Word index of a field by its key ("parLifeMin", "emmPos" ...); throws for an unknown key.
size_t WordOf(const std::string& key);

}  // namespace fxc

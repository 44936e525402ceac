// What every fuzz target shares: program ends turned into exceptions (a damaged file may end
// the game, which is a proper answer, never a crash), and archives held in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PakFile.h"
#include "platform/Stream.h"
#include "platform/TestSeams.h"

namespace fuzz {

inline void Init() {
  static const bool ready = [] {
    seams::ThrowOnEnd(true);
    MyStream::Register();
    return true;
  }();
  (void)ready;
  seams::Messages().clear();
}

// Runs a reader; the end of the program it decides on counts as handled.
template <typename F>
void Run(F&& read) {
  Init();
  try {
    read();
  } catch (const seams::ProgramEnded&) {
  }
}

inline std::vector<uint8_t> Bytes(const uint8_t* data, size_t size) {
  return std::vector<uint8_t>(data, data + size);
}

// A board's level file: read by the board's reader (which answers "" when it accepts the
// file) and, when accepted, played for a while, then the board's lists cleared for the next.
template <typename Read, typename Play, typename Clear>
void Level(const uint8_t* data, size_t size, Read&& read, Play&& play, Clear&& clear) {
  Run([&] {
    io::MemoryStream in(Bytes(data, size));
    if (read(in).empty()) play();
  });
  clear();
}

// An archive in memory with the given members, mounted while it lives.
inline std::shared_ptr<TPakFile> Mount(const std::map<std::string, std::vector<uint8_t>>& members) {
  auto pak = std::make_shared<TPakFile>();
  std::vector<uint8_t> data;
  for (const auto& [name, bytes] : members) {
    pak->FileList.push_back({static_cast<int>(bytes.size()), static_cast<int>(data.size()), name});
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  pak->Stream = std::make_unique<io::MemoryStream>(std::move(data));
  return pak;
}

}  // namespace fuzz

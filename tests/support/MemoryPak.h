// An archive held in memory, mounted as the game's archives are, so tests can serve level
// and settings files without building a Data.pak.
#pragma once
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/PakFile.h"
#include "platform/Stream.h"

// Mounts an archive of these members (names written with "/"); Free it when done.
inline std::shared_ptr<TPakFile> MountMemoryPak(
    const std::map<std::string, std::vector<uint8_t>>& members) {
  auto pak = std::make_shared<TPakFile>();
  std::vector<uint8_t> data;
  for (const auto& [name, bytes] : members) {
    std::string stored = name;  // the archive keeps its names with backslashes
    std::replace(stored.begin(), stored.end(), '/', '\\');
    pak->FileList.push_back(
        {static_cast<int>(bytes.size()), static_cast<int>(data.size()), stored});
    data.insert(data.end(), bytes.begin(), bytes.end());
  }
  pak->Stream = std::make_unique<io::MemoryStream>(std::move(data));
  io::ClearStreamFactories();
  io::RegisterStreamFactory(&MyStream::CreateStream);
  return pak;
}

inline std::vector<uint8_t> TextBytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// Archives in tests: packing a folder tree the way the content builder does, and reading the
// built Data.pak (the tests run in the game folder) by the paths the game uses.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameText.h"
#include "data/PakFile.h"
#include "platform/Graphics.h"
#include "platform/TestSeams.h"

// Packs the "Data/" tree of the working folder into `archive` and mounts it.
inline std::shared_ptr<TPakFile> PackDataFolder(const std::string& archive) {
  TPakFile builder;
  builder.AddDirectory("Data/");
  builder.Build(archive);
  builder.Free();
  return OpenPak(archive);
}

// An archive in memory holding these members (names with "/"), served as "pak::".
inline std::shared_ptr<TPakFile> MountMembers(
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

// The shipped Data.pak, mounted once per program as the game's DataPak, with the language
// folder its Local.txt names.
class DataPakTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    ASSERT_TRUE(std::ifstream("Data.pak").good()) << "Data.pak is missing from the game folder";
    MyStream::Register();
    if (!DataPak) DataPak = OpenPak("Data.pak");
    if (LanguageFolder.empty()) {
      auto local = DataPak->GetFile("Data/Languages/Local.txt");
      ASSERT_TRUE(local.has_value());
      LanguageFolder.assign(local->begin(), local->end());
    }
  }

  // Member name of a path as the game writes it: "pak::" + member, or a path inside the
  // language folder.
  static std::string Member(const std::string& path) {
    const std::string pak = "pak::";
    if (path.rfind(pak, 0) == 0) return path.substr(pak.size());
    std::string folder = LanguageFolder;
    if (folder.rfind(pak, 0) == 0) folder = folder.substr(pak.size());
    return folder + path;
  }

  static bool Has(const std::string& path) { return DataPak->Contains(Member(path)) == 1; }

  // The member's bytes; none when it is missing.
  static std::vector<uint8_t> Bytes(const std::string& path) {
    auto bytes = DataPak->GetFile(Member(path));
    return bytes ? *bytes : std::vector<uint8_t>{};
  }

  static gfx::PixmapRef Picture(const std::string& path) { return gfx::DecodePixmap(Bytes(path)); }
};

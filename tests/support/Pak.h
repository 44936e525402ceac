// Archives in tests: packing a folder tree the way the content builder does, and reading the
// built Data.pak (the tests run in the game folder) by the paths the game uses.
#pragma once
#include <gtest/gtest.h>

#include <fstream>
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

// A fresh temporary working folder per test, with program ends turned into exceptions.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TestSeams.h"
#include "support/ProgramEnd.h"
#include "support/TempDir.h"

// Base for tests that use relative paths: each starts in its own empty folder.
class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    seams::Messages().clear();
    // Saved before the move, so that TearDown can return there while dir still exists.
    oldDir = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir);
    seams::ThrowOnEnd(false);
  }

  void WriteFile(const std::string& path, const std::string& bytes) const {
    dir.Write(path, bytes);
  }
  // Binary mode keeps line breaks as stored; a file that can't be opened reads as empty.
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
  }

  TempDir dir{"data"};
  std::filesystem::path oldDir;
};

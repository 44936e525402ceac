// A fresh temporary working folder per test, with program ends turned into exceptions.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/TestSeams.h"

class DataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seams::ThrowOnEnd(true);
    seams::Messages().clear();
    oldDir = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "palmora-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    std::filesystem::current_path(dir);
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir);
    std::filesystem::remove_all(dir);
    seams::ThrowOnEnd(false);
  }

  static void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static std::string Bytes(const std::vector<uint8_t>& v) {
    return std::string(v.begin(), v.end());
  }

  std::filesystem::path oldDir, dir;
};

// Runs a call that must end the program and returns how it ended.
template <typename F>
seams::ProgramEnded EndOf(F&& call) {
  try {
    call();
  } catch (const seams::ProgramEnded& e) {
    return e;
  }
  ADD_FAILURE() << "the program did not end";
  return seams::ProgramEnded(-1, "");
}

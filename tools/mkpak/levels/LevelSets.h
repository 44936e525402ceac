// Level sets: numbered layouts "N.txt" in a content folder, compiled one by one into numbered
// archive members "N.lvl". The free-play sets have a fixed size; the adventure's sets hold as
// many layouts as their folder does.
#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Mkpak.h"

namespace mkpak {

// The free-play level folders hold this many layouts each.
inline constexpr int FREE_PLAY_LEVELS = 50;

// How many layouts 1.txt, 2.txt, ... the content folder holds before the first gap; a folder
// without any is an error, as an adventure game with no levels cannot be meant.
inline int CountLayouts(const Stage& stage, const std::string& folder) {
  int n = 0;
  while (std::filesystem::exists(std::filesystem::path(stage.ContentDir()) / folder /
                                 (std::to_string(n + 1) + ".txt")))
    ++n;
  if (n == 0) throw std::runtime_error("no layouts in " + folder);
  return n;
}

// Compiles layouts 1..count of `folder` with compile(text) into `member` + "N.lvl"; a failure
// names its source file.
template <class Compile>
void CompileLevelSet(Stage& stage, const std::string& folder, const std::string& member, int count,
                     Compile compile) {
  for (int n = 1; n <= count; n++) {
    const std::string source = folder + "/" + std::to_string(n) + ".txt";
    try {
      stage.Put(member + std::to_string(n) + ".lvl", compile(stage.ReadSource(source)));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(source + ": " + e.what());
    }
  }
}

}  // namespace mkpak

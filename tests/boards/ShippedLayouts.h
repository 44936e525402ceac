// The layouts the game ships, read from the repository's content folder: the fifty free-play
// levels of a game and every level of the adventure's set of that game.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Stream.h"

struct ShippedLayout {
  bool adventure = false;
  int number = 0;
  std::string game;  // content folder name: "match3", "collapse", "puzzle"

  std::string Path() const {
    return std::string(PALMORA_SOURCE_DIR) + "/content/levels/" + (adventure ? "adventure/" : "") +
           game + "/" + std::to_string(number) + ".txt";
  }
  std::string Text() const { return io::LoadText(Path()); }
  // A seed of its own for each level, the free-play ones keeping the seeds they always had.
  int Seed(int freePlayBase) const { return (adventure ? 5000 : freePlayBase) + number; }
  std::string Name() const {
    return (adventure ? "Adventure" : "FreePlay") + std::to_string(number);
  }
};

inline std::ostream& operator<<(std::ostream& out, const ShippedLayout& l) {
  return out << (l.adventure ? "adventure " : "free-play ") << l.game << " " << l.number;
}

// Free-play levels 1..50, then adventure levels 1.. up to the first missing file.
inline std::vector<ShippedLayout> ShippedLayouts(const std::string& game) {
  std::vector<ShippedLayout> all;
  for (int n = 1; n <= 50; ++n) all.push_back({false, n, game});
  for (int n = 1;; ++n) {
    ShippedLayout l{true, n, game};
    if (!std::filesystem::exists(l.Path())) break;
    all.push_back(l);
  }
  return all;
}

inline std::string ShippedLayoutName(const ::testing::TestParamInfo<ShippedLayout>& info) {
  return info.param.Name();
}

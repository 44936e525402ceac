// The fifty free-play collapse levels: readable layouts compiled to the binary level files.
#include <stdexcept>
#include <string>

#include "Mkpak.h"
#include "boards/collapse/CollapseLevel.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;

void BuildCollapseLevels(Stage& stage) {
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/collapse/" + std::to_string(n) + ".txt";
    try {
      stage.Put("Data/Levels/Collapse/" + std::to_string(n) + ".lvl",
                CompileCollapseLevel(stage.ReadSource(source)));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(source + ": " + e.what());
    }
  }
}

MKPAK_BUILDER("levels-collapse", BuildCollapseLevels);

}  // namespace

}  // namespace mkpak

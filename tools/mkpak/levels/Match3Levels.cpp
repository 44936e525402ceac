// The fifty free-play match3 levels: readable layouts compiled to the binary level files.
#include <stdexcept>
#include <string>

#include "Mkpak.h"
#include "boards/match3/Match3Level.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;

void BuildMatch3Levels(Stage& stage) {
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/match3/" + std::to_string(n) + ".txt";
    try {
      stage.Put("Data/Levels/Match3/" + std::to_string(n) + ".lvl",
                CompileMatch3Level(stage.ReadSource(source)));
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(source + ": " + e.what());
    }
  }
}

MKPAK_BUILDER("levels-match3", BuildMatch3Levels);

}  // namespace

}  // namespace mkpak

// The fifty free-play puzzle levels: readable layouts compiled to the tile records, and the
// spawn intervals gathered into "Timer.ini" beside them.
#include <stdexcept>
#include <string>
#include <vector>

#include "Mkpak.h"
#include "boards/puzzle/PuzzleLevel.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;

void BuildPuzzleLevels(Stage& stage) {
  std::vector<int> intervals;
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/puzzle/" + std::to_string(n) + ".txt";
    try {
      const PuzzleCompiled level = CompilePuzzleLevel(stage.ReadSource(source));
      stage.Put("Data/Levels/Puzzle/" + std::to_string(n) + ".lvl", level.bytes);
      intervals.push_back(level.interval);
    } catch (const std::runtime_error& e) {
      throw std::runtime_error(source + ": " + e.what());
    }
  }
  stage.PutText("Data/Levels/Puzzle/Timer.ini", PuzzleTimerIni(intervals));
}

MKPAK_BUILDER("levels-puzzle", BuildPuzzleLevels);

}  // namespace

}  // namespace mkpak

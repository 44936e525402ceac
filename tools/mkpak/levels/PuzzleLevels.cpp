// The puzzle levels, free play and adventure: readable layouts compiled to the tile records,
// and each set's spawn intervals gathered into the "Timer.ini" beside its levels.
#include <vector>

#include "boards/puzzle/PuzzleLevel.h"
#include "levels/LevelSets.h"

namespace mkpak {

namespace {

void BuildPuzzleSet(Stage& stage, const std::string& folder, const std::string& member, int count) {
  std::vector<int> intervals;
  CompileLevelSet(stage, folder, member, count, [&](const std::string& text) {
    const PuzzleCompiled level = CompilePuzzleLevel(text);
    intervals.push_back(level.interval);
    return level.bytes;
  });
  stage.PutText(member + "Timer.ini", PuzzleTimerIni(intervals));
}

void BuildPuzzleLevels(Stage& stage) {
  BuildPuzzleSet(stage, "levels/puzzle", "Data/Levels/Puzzle/", FREE_PLAY_LEVELS);
  const std::string adventure = "levels/adventure/puzzle";
  BuildPuzzleSet(stage, adventure, "Data/Levels/Adventure/Puzzle/", CountLayouts(stage, adventure));
}

MKPAK_BUILDER("levels-puzzle", BuildPuzzleLevels);

}  // namespace

}  // namespace mkpak

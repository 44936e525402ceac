// The match3 levels, free play and adventure: readable layouts compiled to the binary level
// files.
#include "boards/match3/Match3Level.h"
#include "levels/LevelSets.h"

namespace mkpak {

namespace {

void BuildMatch3Levels(Stage& stage) {
  CompileLevelSet(stage, "levels/match3", "Data/Levels/Match3/", FREE_PLAY_LEVELS,
                  CompileMatch3Level);
  const std::string adventure = "levels/adventure/match3";
  CompileLevelSet(stage, adventure, "Data/Levels/Adventure/Match3/", CountLayouts(stage, adventure),
                  CompileMatch3Level);
}

MKPAK_BUILDER("levels-match3", BuildMatch3Levels);

}  // namespace

}  // namespace mkpak

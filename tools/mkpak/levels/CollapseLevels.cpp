// The collapse levels, free play and adventure: readable layouts compiled to the binary level
// files.
#include "boards/collapse/CollapseLevel.h"
#include "levels/LevelSets.h"

namespace mkpak {

namespace {

void BuildCollapseLevels(Stage& stage) {
  CompileLevelSet(stage, "levels/collapse", "Data/Levels/Collapse/", FREE_PLAY_LEVELS,
                  CompileCollapseLevel);
  const std::string adventure = "levels/adventure/collapse";
  CompileLevelSet(stage, adventure, "Data/Levels/Adventure/Collapse/",
                  CountLayouts(stage, adventure), CompileCollapseLevel);
}

MKPAK_BUILDER("levels-collapse", BuildCollapseLevels);

}  // namespace

}  // namespace mkpak

// The menu and interface pictures: buttons, tables, captions, the loading screen, the menu
// background, the level selection and the tutorial.
#include "art/ui/UiKit.h"

namespace mkpak::ui {
namespace {

void BuildUiArt(Stage& stage) {
  BuildButtons(stage);
  BuildTables(stage);
  BuildCaptions(stage);
  BuildLoadingScreen(stage);
  BuildMenuFon(stage);
  BuildLevelSelection(stage);
  BuildTutorial(stage);
}

MKPAK_BUILDER("art-ui", BuildUiArt);

}  // namespace
}  // namespace mkpak::ui

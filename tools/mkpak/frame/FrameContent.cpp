// The level frame's pictures (the time bar and its parts) and the adventure's level list.
#include <string>

#include "Mkpak.h"

namespace mkpak {

namespace {

struct Sprite {
  const char* name;  // below content/frame/ and Data/Timer/, without the extension
  int w, h;
};

void BuildFrame(Stage& stage) {
  const Sprite timer[] = {{"TimeBarBack", 276, 40},
                          {"TimeBar", 250, 20},
                          {"TimeBarGlow", 270, 40},
                          {"TimeBarBorder", 10, 24}};
  for (const Sprite& s : timer) {
    const std::string svg = stage.ReadSource(std::string("frame/") + s.name + ".svg");
    stage.PutPng(std::string("Data/Timer/") + s.name + ".png", RenderSvg(svg, s.w, s.h));
  }
  stage.PutText("Data/Levels/Adventure.xml", stage.ReadSource("frame/Adventure.xml"));
}

MKPAK_BUILDER("frame", BuildFrame);

}  // namespace

}  // namespace mkpak

// The loading screen's title "Palmora" with its perched butterfly, and the butterflies of the
// menu background.
#include <cmath>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

// Maps a frame to how far the wings are open along a cosine: frame 0 of 12 gives 1, frame 3 gives
// 0.56 and frame 6 gives 0.12. Frame 12 would equal frame 0, so a strip of frames 0 to 11 loops
// with no doubled picture. The floor of 0.12 keeps the wings from shrinking to nothing.
double WingBeat(int frame, int frames) {
  return 0.12 + 0.88 * (0.5 + 0.5 * std::cos(2 * M_PI * frame / frames));
}

void Butterfly(Svg& svg, double cx, double cy, double s, double heading, double open,
               const std::string& wing, const std::string& spot) {
  // Drawn heading up (towards -y) in a unit of s, then turned to the heading.
  const std::string fore =
      svg.Linear({{0, Lighter(wing, 0.35)}, {0.6, wing}, {1, Darker(wing, 0.45)}}, 0, 1, 1, 0);
  const std::string hind =
      svg.Linear({{0, Lighter(wing, 0.2)}, {1, Darker(wing, 0.35)}}, 0, 0, 1, 1);
  // Heading 0 points right and angles grow clockwise, so the upward drawing needs 90 more: -75
  // becomes a turn of 15 degrees.
  std::string g = "<g transform='translate(" + F(cx) + "," + F(cy) + ") rotate(" + F(heading + 90) +
                  ") scale(" + F(s / 40) + ")'>";
  // Only x is squeezed, about the body's line. The body and feelers are added after this group
  // closes, so they keep their width while the wings fold.
  g += "<g transform='scale(" + F(open) + ",1)'>";
  for (int side : {-1, 1}) {
    // The left wing is the right one mirrored, so the paths below are written for positive x only.
    const std::string m = side < 0 ? "scale(-1,1)" : "";
    g += "<g transform='" + m + "'>";
    g += "<path d='M1,-2 C6,-16 18,-19 19,-12 C20,-6 14,0 1,2Z' fill='" + fore +
         "' stroke='#2a1a10' stroke-width='1.2'/>";
    g += "<path d='M1,1 C10,2 15,8 12,13 C9,17 4,14 1,6Z' fill='" + hind +
         "' stroke='#2a1a10' stroke-width='1.2'/>";
    g += "<circle cx='13' cy='-11' r='2.4' fill='" + spot +
         "'/><circle cx='8' cy='9' r='1.8' fill='" + spot + "'/>";
    g += "<path d='M3,-4 C8,-10 13,-13 17,-12' fill='none' stroke='#2a1a10' stroke-width='0.7' "
         "opacity='0.6'/>";
    g += "</g>";
  }
  g += "</g>";
  g += "<ellipse cx='0' cy='1' rx='1.8' ry='9' fill='#2a1a10'/><circle cx='0' cy='-8' r='2.2' "
       "fill='#2a1a10'/>";
  g += "<path d='M-1,-9 Q-4,-15 -6,-16 M1,-9 Q4,-15 6,-16' fill='none' stroke='#2a1a10' "
       "stroke-width='0.8'/>";
  g += "</g>";
  svg.Add(g);
}

namespace {

// 12 frames of one wing beat of the blue butterfly resting on the title.
void BuildTitleButterfly(Stage& stage) {
  std::vector<Picture> cells;
  for (int i = 0; i < 12; ++i) {
    Svg svg(40, 40);
    // The shadow narrows with the same beat as the wings, so both must use the same frame and
    // frame count.
    svg.Add("<ellipse cx='21' cy='23' rx='" + F(13 * WingBeat(i, 12)) +
            "' ry='10' fill='#000000' opacity='0.18' filter='" + svg.Blur(2) + "'/>");
    Butterfly(svg, 20, 21, 38, -75, WingBeat(i, 12), "#2ec4d6", "#fff6d0");
    cells.push_back(svg.Render());
  }
  stage.PutPng("Data/Menu/Butterfly.png", AssembleStrip(cells, 40, 40));
}

// The title: the name in gold over a fan of palm leaves and a low sun.
void BuildTitle(Stage& stage) {
  const int w = 400, h = 140;
  Svg svg(w, h);
  svg.Add("<ellipse cx='200' cy='74' rx='190' ry='62' fill='" +
          svg.Radial({{0, "#fff3b0@0.85"}, {0.55, "#ffd54a@0.35"}, {1, "#ffb52e@0"}}) + "'/>");
  // Degrees clockwise from the right, so 270 is straight up and the leaves fan out over the upper
  // half.
  const double angles[] = {200, 222, 246, 270, 294, 318, 340};
  for (int i = 0; i < 7; ++i)
    Leaf(svg, 200, 112, 96 + (i % 2) * 14, 17, angles[i], i % 2 ? "#3f8f3a" : "#5fae3e");
  Hibiscus(svg, 58, 104, 16, 10, "#e8466a");
  Hibiscus(svg, 344, 100, 13, 40, "#f27aa0");
  // The backdrop is rendered once and copied for each language; only the words differ.
  const Picture back = svg.Render();
  for (const std::string& language : Languages(stage)) {
    Picture p = back;
    // The fitting loop below lowers only the pixel size, so a shortened title keeps this outline
    // and shadow. It stops at 40 even if the words are still wider than 380.
    TextStyle style = LetterStyle(Letter::Title, 86);
    style.outlineWidth = 5, style.shadowDx = 3, style.shadowDy = 5, style.shadow = 0xa0200c00;
    const std::string& title = Caption(stage, language, "title");
    while (style.pixelSize > 40 && TextWidth(title, style) > w - 20) --style.pixelSize;
    DrawText(p, title, 200, 76, style);
    stage.PutPng(Localised(language, "Menu/PM.png"), p);
  }
}

}  // namespace

void BuildLoadingScreen(Stage& stage) {
  BuildTitle(stage);
  BuildTitleButterfly(stage);
}

}  // namespace mkpak::ui

// The tutorial: the tip boxes, the Shaman who gives the tips, the bobbing arrow, the glows that
// mark a tip's subject and the guide line of the puzzle's first tip.
#include <cmath>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

const std::string kFolder = "Data/Tutorial/";

// A tip box: a wooden board with a carved frame and a leaf in the corner.
void BuildBox(Stage& stage, const std::string& name, int w, int h, uint32_t seed) {
  Svg svg(w, h);
  BoardStyle style;
  style.radius = 18, style.rim = 4, style.carve = 9, style.shadow = 6, style.seed = seed,
  style.pegs = true;
  style.planks = std::max(1, h / 80);
  Board(svg, 2, 2, w - 10, h - 10, style);
  Leaf(svg, w - 22, 8, 30, 8, 150, "#3f8f3a");
  Leaf(svg, w - 22, 8, 26, 7, 110, "#7cc242");
  stage.PutPng(kFolder + name, svg.Render());
}

// The Shaman leaning in from the lower left corner: feathered headdress, painted face, white
// beard, a cape of leaves and a carved staff.
void BuildShaman(Stage& stage) {
  Svg svg(220, 284);
  const std::string skin = svg.Radial({{0, "#c98a5a"}, {1, "#8a5530"}}, 0.4, 0.35, 0.7);
  // staff
  svg.Add("<rect x='176' y='40' width='11' height='250' rx='5' fill='" +
          svg.Linear({{0, "#8a5a2a"}, {0.4, "#c98d4f"}, {1, "#5a3412"}}, 0, 0, 1, 0) +
          "' stroke='#3d2209' stroke-width='1.5'/>");
  svg.Add(
      "<path d='M181,8 C198,12 200,34 188,46 C180,54 168,44 172,32 C175,22 184,24 184,30' "
      "fill='none' stroke='#6b3f1d' stroke-width='8' stroke-linecap='round'/>");
  Hibiscus(svg, 181, 52, 10, 15, "#f06a8a");
  // body and cape of leaves
  svg.Add("<path d='M10,284 C14,210 50,176 98,172 C150,176 178,214 182,284Z' fill='" +
          svg.Linear({{0, "#b0573a"}, {1, "#6a2a1a"}}) + "' stroke='#3d1a0a' stroke-width='2'/>");
  for (int i = 0; i < 9; ++i)
    Leaf(svg, 30 + i * 17, 196 + std::abs(i - 4) * 5, 50, 11, 90 + (i - 4) * 9,
         i % 2 ? "#3f8f3a" : "#22602c");
  // necklace of shells and teeth
  for (int i = 0; i < 7; ++i) {
    const double a = M_PI * (0.15 + 0.7 * i / 6), x = 98 - 46 * std::cos(a),
                 y = 176 + 26 * std::sin(a);
    svg.Add("<path d='M" + F(x - 4) + "," + F(y) + " L" + F(x) + "," + F(y + 11) + " L" + F(x + 4) +
            "," + F(y) + "Z' fill='#fff6e0' stroke='#6b4a2a' stroke-width='1'/>");
  }
  // arm holding the staff
  svg.Add(
      "<path d='M150,200 C168,180 176,150 182,128' fill='none' stroke='#8a5530' stroke-width='18' "
      "stroke-linecap='round'/>");
  svg.Add("<ellipse cx='181' cy='126' rx='12' ry='10' fill='" + skin +
          "' stroke='#4a2a10' stroke-width='1.5'/>");
  // head, beard, face paint
  svg.Add("<ellipse cx='98' cy='116' rx='40' ry='46' fill='" + skin +
          "' stroke='#4a2a10' stroke-width='2'/>");
  svg.Add(
      "<path d='M62,128 C66,178 86,192 98,194 C110,192 130,178 134,128 C122,142 110,146 98,146 "
      "C86,146 74,142 62,128Z' fill='" +
      svg.Linear({{0, "#ffffff"}, {1, "#d8d4cc"}}) + "' stroke='#8a8478' stroke-width='1.5'/>");
  svg.Add(
      "<path d='M80,132 Q98,124 116,132 Q98,138 80,132Z' fill='#f4f0e8' stroke='#8a8478' "
      "stroke-width='1'/>");
  for (double x : {82.0, 114.0}) {
    svg.Add("<ellipse cx='" + F(x) +
            "' cy='108' rx='8' ry='6' fill='#ffffff' stroke='#4a2a10' stroke-width='1.2'/>");
    svg.Add("<circle cx='" + F(x + 1.5) + "' cy='109' r='3.5' fill='#2a1606'/><circle cx='" +
            F(x + 2.5) + "' cy='107.5' r='1.2' fill='#ffffff'/>");
    svg.Add("<path d='M" + F(x - 10) + ",97 Q" + F(x) + ",91 " + F(x + 10) +
            ",97' fill='none' stroke='#e8e4dc' stroke-width='4' stroke-linecap='round'/>");
  }
  for (double x : {70.0, 126.0})
    for (int k = 0; k < 2; ++k)
      svg.Add("<path d='M" + F(x - 6) + "," + F(118 + k * 7) +
              " h12' stroke='#ffffff' stroke-width='3' stroke-linecap='round' opacity='0.9'/>");
  svg.Add("<path d='M98,100 v10' stroke='#e8466a' stroke-width='4' stroke-linecap='round'/>");
  svg.Add(
      "<path d='M92,120 Q98,126 104,120' fill='none' stroke='#5a3018' stroke-width='2.5' "
      "stroke-linecap='round'/>");
  // headband and feathers
  const char* feathers[] = {"#e8323c", "#ffd21a", "#2ec4d6", "#3fbf4a",
                            "#ff8c1a", "#2e8ff0", "#e8323c"};
  for (int i = 0; i < 7; ++i) {
    const double a = -150 + i * 20;
    const double x = 98 + 30 * std::cos(a * M_PI / 180), y = 84 + 26 * std::sin(a * M_PI / 180);
    Leaf(svg, x, y, 60 - std::abs(i - 3) * 6, 10, a, feathers[i]);
  }
  svg.Add("<path d='M58,92 Q98,70 138,92 L136,102 Q98,82 60,102Z' fill='" +
          svg.Linear({{0, "#c98d4f"}, {1, "#6b3f1d"}}) + "' stroke='#3d2209' stroke-width='1.5'/>");
  for (int i = 0; i < 5; ++i)
    svg.Add("<circle cx='" + F(70 + i * 14) + "' cy='" +
            F(94 - (i == 2 ? 8 : std::abs(i - 2) * 3)) +
            "' r='3' fill='#2ec4d6' stroke='#0f5e78' stroke-width='1'/>");
  stage.PutPng(kFolder + "ShamanHelp.png", svg.Render());
}

// The bobbing arrow; its tip is at the handle (40, 13).
void BuildArrow(Stage& stage) {
  Svg svg(44, 26);
  const std::string d = "M41,13 L24,1 L24,8 L3,8 Q1,13 3,18 L24,18 L24,25Z";
  svg.Add("<path d='" + d + "' fill='" +
          svg.Linear({{0, "#fff3a0"}, {0.5, "#ffd54a"}, {1, "#e7a400"}}) +
          "' stroke='#6b3f00' stroke-width='1.8' stroke-linejoin='round'/>");
  svg.Add("<path d='M5,10 H24' stroke='#ffffff' stroke-width='1.5' opacity='0.7'/>");
  stage.PutPng(kFolder + "Arrow.png", svg.Render());
}

// A warm glow ring around a rounded rectangle of w x h (the subject), with a soft inner light.
void BuildGlow(Stage& stage, const std::string& name, int w, int h, double radius, double inner) {
  Svg svg(w, h);
  const double m = std::min(w, h) * 0.14;
  svg.Add("<rect x='" + F(m) + "' y='" + F(m) + "' width='" + F(w - 2 * m) + "' height='" +
          F(h - 2 * m) + "' rx='" + F(radius) + "' fill='#fff1b0' fill-opacity='" + F(inner) +
          "' stroke='#ffcf3a' stroke-width='" + F(m * 0.8) + "' filter='" + svg.Blur(m * 0.45) +
          "'/>");
  svg.Add("<rect x='" + F(m) + "' y='" + F(m) + "' width='" + F(w - 2 * m) + "' height='" +
          F(h - 2 * m) + "' rx='" + F(radius) +
          "' fill='none' stroke='#fffbe0' stroke-width='2'/>");
  stage.PutPng(kFolder + name, svg.Render());
}

// The head of the puzzle's guide arrow (handle (32, 16)) and its line (handle (0, 16)), which
// the game stretches from the piece to its tile.
void BuildGuide(Stage& stage) {
  Svg head(40, 32);
  head.Add(
      "<path d='M38,16 L12,2 L17,16 L12,30Z' fill='#fff1a0' stroke='#c98a00' stroke-width='2' "
      "stroke-linejoin='round' filter='" +
      head.Blur(0.4) + "'/>");
  stage.PutPng(kFolder + "TipArrow.png", head.Render());
  Svg line(64, 32);
  line.Add("<rect x='0' y='11' width='64' height='10' fill='#ffcf3a' opacity='0.5' filter='" +
           line.Blur(2.5) + "'/>");
  line.Add(
      "<rect x='0' y='13.5' width='64' height='5' rx='2.5' fill='#fff1a0' stroke='#c98a00' "
      "stroke-width='1'/>");
  stage.PutPng(kFolder + "TipLine.png", line.Render());
}

}  // namespace

void BuildTutorial(Stage& stage) {
  BuildBox(stage, "table1.png", 370, 190, 201);
  BuildBox(stage, "table2.png", 400, 240, 202);
  BuildShaman(stage);
  BuildArrow(stage);
  BuildGlow(stage, "glow_tile_Match3.png", 70, 70, 10, 0.35);
  BuildGlow(stage, "glow_tile_Collapse.png", 66, 66, 10, 0.35);
  BuildGlow(stage, "glow_tile_Puzzle.png", 68, 72, 10, 0.35);
  BuildGlow(stage, "glow_group_Collapse.png", 56, 56, 8, 0.6);
  BuildGlow(stage, "glow_timer.png", 330, 56, 20, 0.15);
  BuildGlow(stage, "glow_hammer.png", 130, 130, 30, 0.2);
  BuildGlow(stage, "glow_bin.png", 130, 140, 24, 0.2);
  BuildGlow(stage, "glow_button.png", 110, 60, 16, 0.25);
  BuildGuide(stage);
}

}  // namespace mkpak::ui

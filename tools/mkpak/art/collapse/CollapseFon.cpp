// The collapse background: a waterfall falling from a rocky cliff at the left into a lagoon, the
// jungle kept soft and hazy where the board lies; the wooden interface; and the layers the game
// moves (the falling water and the lagoon's ripples, palm fronds, a grass tuft, a flock of birds
// passing behind a stone).
#include <cmath>

#include "art/collapse/CollapseArt.h"

namespace mkpak::collapseart {

namespace {

const std::string kFon = kCollapse + "Fon/";
// The waterfall's channel in the painting, the pool's surface and its width (screen
// coordinates). The water pictures cover only the pool's corner, so they cost little to draw.
constexpr double kFallLeft = 40, kFallRight = 160, kFallTop = 160, kLagoon = 482, kPoolWidth = 260;

std::string Rect(double x, double y, double w, double h, const std::string& fill) {
  return "<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(w) + "' height='" + F(h) +
         "' fill='" + fill + "'/>";
}

// Rounded rocks: a lit face and a shaded one, the light from the top left.
void Rock(Svg& svg, double cx, double cy, double rx, double ry, const std::string& colour) {
  svg.Add("<ellipse cx='" + F(cx) + "' cy='" + F(cy) + "' rx='" + F(rx) + "' ry='" + F(ry) +
          "' fill='" +
          svg.Linear({{0, ui::Lighter(colour, 0.25)}, {0.6, colour}, {1, ui::Darker(colour, 0.35)}},
                     0, 0, 1, 1) +
          "' stroke='" + ui::Darker(colour, 0.5) + "' stroke-width='1.5'/>");
}

Picture Painting() {
  Svg svg(800, 600);
  svg.Add(Rect(0, 0, 800, 260,
               svg.Linear({{0, "#5cc4ef"}, {0.7, "#a9e2f7"}, {1, "#e8f7ff"}}, 0, 0, 0, 1)));
  // Far hills, then the jungle behind the board: soft and low in contrast.
  svg.Add(
      "<path d='M200,210 C300,150 380,170 470,190 S640,140 800,180 V600 H250 V482 H200Z' "
      "fill='#9cc9b0'/>");
  svg.Add(
      "<path d='M200,250 C320,215 430,240 540,228 S700,215 800,235 V600 H250 V482 H200Z' fill='" +
      svg.Linear({{0, "#6fae7c"}, {1, "#3f7f56"}}, 0, 0, 0, 1) + "'/>");
  ui::Rng rng(21);
  for (int i = 0; i < 26; ++i)  // rounded canopy crowns
    svg.Add("<circle cx='" + F(rng.Range(220, 800)) + "' cy='" + F(rng.Range(250, 470)) + "' r='" +
            F(rng.Range(26, 48)) + "' fill='" +
            (i % 3 ? std::string("#4c8f5e") : std::string("#5a9f68")) + "' opacity='0.55'/>");
  // The cliff at the left, with the waterfall's channel cut out of it.
  const std::string cliff =
      "M0,120 C40,100 120,96 200,118 C226,126 236,170 232,260 C228,360 240,430 250,482 H0Z";
  const std::string channel = "M" + F(kFallLeft) + "," + F(kFallTop) + " H" + F(kFallRight) + " V" +
                              F(kLagoon) + " H" + F(kFallLeft) + "Z";
  svg.Add("<path d='" + cliff + " " + channel + "' fill-rule='evenodd' fill='" +
          svg.Linear({{0, "#a39482"}, {0.5, "#7d6c5c"}, {1, "#54473c"}}, 0, 0, 1, 1) +
          "' stroke='#3e342b' stroke-width='2'/>");
  for (int i = 0; i < 9; ++i) {  // ledges and cracks in the rock
    const double y = 150 + i * 36, x = i % 2 ? 170 : 8;
    svg.Add("<path d='M" + F(x) + "," + F(y) + " q" + F(18 + i) + ",-6 " + F(34 + i * 2) +
            ",2' stroke='#3e342b' stroke-width='1.6' fill='none' opacity='0.6'/>");
  }
  // The lip the water pours over, moss along the cliff's top.
  svg.Add("<path d='M" + F(kFallLeft - 6) + "," + F(kFallTop + 4) + " Q100," + F(kFallTop - 14) +
          " " + F(kFallRight + 6) + "," + F(kFallTop + 4) +
          "' stroke='#e8f9ff' stroke-width='7' "
          "fill='none' stroke-linecap='round' opacity='0.9'/>");
  svg.Add(
      "<path d='M0,122 C40,102 120,98 200,120' stroke='#5fae3e' stroke-width='9' fill='none' "
      "stroke-linecap='round'/>");
  // The beach right of the pool, which stays open for the water below.
  svg.Add("<path d='M" + F(kPoolWidth - 14) + ",600 C" + F(kPoolWidth - 20) + ",540 " +
          F(kPoolWidth - 6) + ",500 " + F(kPoolWidth + 20) + ",476 C420,466 700,470 800,474 " +
          "V600Z' fill='" + svg.Linear({{0, "#f4d9a4"}, {1, "#e0b56e"}}, 0, 0, 0, 1) + "'/>");
  for (int i = 0; i < 40; ++i)  // grains in the sand
    svg.Add("<circle cx='" + F(rng.Range(kPoolWidth + 10, 790)) + "' cy='" +
            F(rng.Range(485, 595)) + "' r='1.2' fill='#b8894a' opacity='0.5'/>");
  Rock(svg, 20, 560, 44, 30, "#7d6c5c");
  Rock(svg, 760, 575, 60, 34, "#7d6c5c");
  Rock(svg, 188, 488, 34, 18, "#8a7a68");
  return svg.Render();
}

// Seen through the painting's holes: the pale falling water and the lagoon (drawn masked).
Picture Water() {
  Svg svg(kPoolWidth, 441);
  svg.Add(Rect(0, 0, kPoolWidth, 441,
               svg.Linear({{0, "#7fd6e6"}, {0.75, "#2ec4d6"}, {1, "#1b8fa6"}}, 0, 0, 0, 1)));
  svg.Add(Rect(kFallLeft, 0, kFallRight - kFallLeft, kLagoon - 159,
               svg.Linear({{0, "#e8fbff"}, {0.5, "#b8ecf6"}, {1, "#ffffff"}}, 0, 0, 1, 0)));
  svg.Add("<ellipse cx='100' cy='" + F(kLagoon - 159) +
          "' rx='80' ry='14' fill='#ffffff' "
          "opacity='0.85' filter='" +
          svg.Blur(4) + "'/>");
  return svg.Render();
}

// Vertical streaks that wrap from the bottom to the top, so the texture flows without a seam.
Picture FallTexture() {
  Svg svg(kFallRight, 322);
  ui::Rng rng(31);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(kFallLeft, kFallRight), y = rng.Range(0, 322), h = rng.Range(30, 90);
    for (double shift : {-322.0, 0.0})
      svg.Add("<rect x='" + F(x) + "' y='" + F(y + shift) + "' width='" + F(rng.Range(2, 5)) +
              "' height='" + F(h) + "' rx='2' fill='#ffffff'/>");
  }
  return svg.Render();
}

// Ripples across the pool, wrapping vertically.
Picture LagoonTexture() {
  Svg svg(kPoolWidth, 118);
  ui::Rng rng(41);
  for (int i = 0; i < 12; ++i) {
    const double x = rng.Range(0, kPoolWidth - 60), y = rng.Range(0, 118), w = rng.Range(30, 90);
    for (double shift : {-118.0, 0.0})
      svg.Add("<path d='M" + F(x) + "," + F(y + shift) + " q" + F(w / 4) + ",-4 " + F(w / 2) +
              ",0 t" + F(w / 2) +
              ",0' stroke='#ffffff' stroke-width='2.5' fill='none' "
              "stroke-linecap='round'/>");
  }
  return svg.Render();
}

// The wooden panels: level and score at the top left, the pause button's plinth, the time bar's
// ledge along the bottom.
Picture Interface() {
  Svg svg(800, 600);
  ui::Rope(svg, "M40,0 L40,46", 5);
  ui::Rope(svg, "M170,0 L170,46", 5);
  ui::BoardStyle panel;
  panel.radius = 18, panel.rim = 4, panel.carve = 9, panel.shadow = 6, panel.pegs = true;
  panel.planks = 3, panel.seed = 51;
  ui::Board(svg, 14, 40, 184, 190, panel);
  ui::Inset(svg, 32, 70, 148, 60, 10, "#6a3f1c");
  ui::Inset(svg, 32, 148, 148, 66, 10, "#6a3f1c");
  ui::Hibiscus(svg, 192, 48, 13, 20, "#f06292");
  ui::BoardStyle plinth;
  plinth.radius = 14, plinth.rim = 3, plinth.shadow = 5, plinth.seed = 52, plinth.carve = 6;
  ui::Board(svg, 26, 496, 158, 76, plinth);
  ui::Inset(svg, 36, 505, 138, 58, 10, "#4a2a12");
  ui::BoardStyle ledge;
  ledge.radius = 12, ledge.rim = 3, ledge.shadow = 4, ledge.seed = 53;
  ui::Board(svg, 336, 553, 298, 44, ledge);
  return svg.Render();
}

// An outcrop of the cliff beside the fall, in the cliff's own rock: the game shows only the
// band the birds fly through, so they seem to pass behind the cliff.
Picture Stone() {
  Svg svg(110, 130);
  svg.Add("<path d='M0,0 H70 C84,30 98,52 96,70 C94,92 84,112 74,130 H0Z' fill='" +
          svg.Linear({{0, "#8d7d6c"}, {0.6, "#75655a"}, {1, "#5a4c40"}}, 0, 0, 1, 0) +
          "' stroke='#3e342b' stroke-width='2'/>");
  svg.Add(
      "<path d='M30,52 q20,-6 40,4 M20,84 q26,-5 52,3' stroke='#3e342b' stroke-width='1.6' "
      "fill='none' opacity='0.6'/>");
  return svg.Render();
}

// A flock of three birds; ten frames of one wing beat, up and down again.
Picture Birds() {
  return match3art::Strip(64, 36, 10, 10, [](Svg& svg, int frame) {
    const double lift = std::cos(2 * kPi * frame / 10) * 6;
    const Pt birds[] = {{16, 18}, {36, 11}, {50, 24}};
    for (const Pt& b : birds)
      svg.Add("<path d='M" + F(b.x - 8) + "," + F(b.y - lift) + " Q" + F(b.x - 4) + "," +
              F(b.y - lift * 0.3 - 2) + " " + F(b.x) + "," + F(b.y) + " Q" + F(b.x + 4) + "," +
              F(b.y - lift * 0.3 - 2) + " " + F(b.x + 8) + "," + F(b.y - lift) +
              "' stroke='#2d3a40' stroke-width='2.2' fill='none' stroke-linecap='round' "
              "stroke-linejoin='round'/>");
  });
}

struct Hanging {
  const char* name;
  int w, h;
  double px, py, dir, length, curl;
  const char* colour;
};

void BuildLayers(Stage& stage) {
  // Pivots as the background places them: the fronds hang from their top edge.
  const Hanging fronds[] = {{"leaf1", 170, 150, 50, 0, 75, 150, 30, "#3f8f3a"},
                            {"leaf2", 150, 140, 40, 0, 95, 130, -30, "#4f9f3c"},
                            {"leaf3", 120, 150, 20, 0, 100, 140, 30, "#2f7a34"},
                            {"leaf4", 190, 160, 40, 0, 120, 160, 35, "#3f8f3a"},
                            {"leaf5", 170, 130, 40, 0, 140, 150, -25, "#4f9f3c"}};
  uint32_t seed = 201;
  for (const Hanging& f : fronds) {
    Svg svg(f.w, f.h);
    match3art::Frond(svg, f.px, f.py, f.dir, f.length, f.curl, f.colour, seed++, true);
    stage.PutPng(kFon + f.name + ".png", svg.Render());
  }
  Svg grass(140, 250);
  match3art::Tuft(grass, 65, 248, 235, 16, 24, 211);
  stage.PutPng(kFon + "grass.png", grass.Render());
  stage.PutPng(kFon + "birds.png", Birds());
  stage.PutPng(kFon + "stone.png", Stone());
  stage.PutPng(kFon + "waterfall_tex.png", FallTexture());
  stage.PutPng(kFon + "water_tex.png", LagoonTexture());
}

void BuildCollapseArt(Stage& stage) {
  BuildPieces(stage);
  BuildFon(stage);
}

MKPAK_BUILDER("art-collapse", BuildCollapseArt);

}  // namespace

void BuildFon(Stage& stage) {
  stage.PutPng(kFon + "fon.png", Painting());
  stage.PutPng(kFon + "water.png", Water());
  stage.PutPng(kFon + "interface.png", Interface());
  BuildLayers(stage);
}

}  // namespace mkpak::collapseart

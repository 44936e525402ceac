// The puzzle background: a beach clearing under palms with a lagoon that shimmers behind the
// lower tiles, kept soft where the tiles lie; the interface panels, the conveyor belt along the
// bottom and the bin's stand; and the moving layers (hanging fronds, grass, clouds, water,
// butterflies).
#include <cmath>

#include "art/puzzle/PuzzleArt.h"
#include "art/ui/Foliage.h"

namespace mkpak::puzzleart {

namespace {

const std::string kFon = kPuzzle + "Fon/";
constexpr double kHorizon = 190;
constexpr int kWaterX = 85, kWaterY = 405, kWaterW = 620, kWaterH = 110;

std::string LagoonPath(double dx, double dy) {
  return "M" + F(dx + 10) + "," + F(dy + 40) + " Q" + F(dx + 120) + "," + F(dy + 2) + " " +
         F(dx + 310) + "," + F(dy + 8) + " T" + F(dx + 610) + "," + F(dy + 44) + " Q" +
         F(dx + 560) + "," + F(dy + 104) + " " + F(dx + 320) + "," + F(dy + 102) + " T" +
         F(dx + 12) + "," + F(dy + 74) + "Z";
}

Picture Painting() {
  Svg svg(800, 600);
  svg.Add("<rect width='800' height='" + F(kHorizon + 1) + "' fill='" +
          svg.Linear({{0, "#62c6f0"}, {0.6, "#8fd8f5"}, {1, "#e8f7ff"}}, 0, 0, 0, 1) + "'/>");
  svg.Add("<rect y='" + F(kHorizon) + "' width='800' height='70' fill='" +
          svg.Linear({{0, "#1b8fa6"}, {1, "#6fd6e0"}}, 0, 0, 0, 1) + "'/>");
  // Sand from the shore to the bottom, with the lagoon cut out so its water shows through.
  std::string sand = "M0,600 L0,262";
  for (int x = 0; x <= 800; x += 25) sand += " L" + F(x) + "," + F(255 - 8 * std::sin(x / 130.0));
  sand += " L800,600Z " + LagoonPath(kWaterX, kWaterY);
  svg.Add("<path fill-rule='evenodd' d='" + sand + "' fill='" +
          svg.Linear({{0, "#f1d7a2"}, {0.5, "#f4dcaa"}, {1, "#e0b56e"}}, 0, 0, 0, 1) + "'/>");
  svg.Add("<path d='" + LagoonPath(kWaterX, kWaterY) +
          "' fill='none' stroke='#fff8e6' stroke-width='5' opacity='0.9'/>");
  ui::Rng rng(33);
  for (int i = 0; i < 140; ++i)
    svg.Add("<circle cx='" + F(rng.Range(0, 800)) + "' cy='" + F(rng.Range(270, 600)) + "' r='" +
            F(rng.Range(0.7, 1.7)) + "' fill='#b8894a' opacity='" + F(rng.Range(0.12, 0.3)) +
            "'/>");
  // Jungle at both sides and palms behind the panels.
  for (const auto& [x, y, r] : std::vector<std::array<double, 3>>{
           {30, 240, 110}, {150, 230, 70}, {780, 250, 100}, {690, 230, 60}})
    svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='" + F(r) + "' fill='" +
            svg.Radial({{0, "#5aa845"}, {0.8, "#2f7a34"}, {1, "#22602c"}}, 0.4, 0.35, 0.7) + "'/>");
  for (int i = 0; i < 30; ++i) {
    const double x = i % 2 ? rng.Range(0, 200) : rng.Range(640, 800), y = rng.Range(150, 340);
    ui::Leaf(svg, x, y, rng.Range(24, 40), rng.Range(6, 9), rng.Range(0, 360),
             i % 3 ? "#5fae3e" : "#3f8f3a");
    if (i % 6 == 0) ui::Hibiscus(svg, x, y, 9, rng.Range(0, 72), "#e8457c");
  }
  for (const auto& [x, lean] : {std::pair{735.0, -30.0}, {795.0, -50.0}}) {
    svg.Add("<path d='M" + F(x - 10) + ",330 Q" + F(x + lean * 0.3) + ",200 " + F(x + lean) +
            ",60 L" + F(x + lean + 10) + ",60 Q" + F(x + lean * 0.3 + 12) + ",200 " + F(x + 10) +
            ",330Z' fill='#a47a46' "
            "stroke='#5e4020' stroke-width='1.5'/>");
    for (double a : {200.0, 240.0, 290.0, 330.0, 20.0, 160.0})
      ui::Frond(svg, x + lean + 5, 60, a, 90, a > 270 || a < 90 ? 40 : -40, "#3f8f3a",
                uint32_t(a + x), false);
  }
  // A soft haze where the tiles lie keeps them readable.
  svg.Add(
      "<rect x='222' y='26' width='560' height='450' rx='40' fill='#fff8e8' opacity='0.3' "
      "filter='" +
      svg.Blur(22) + "'/>");
  return svg.Render();
}

Picture Water() {
  Svg svg(kWaterW, kWaterH);
  svg.Add("<path d='" + LagoonPath(0, 0) + "' fill='" +
          svg.Linear({{0, "#57d3df"}, {0.5, "#2ec4d6"}, {1, "#1b8fa6"}}, 0, 0, 0, 1) + "'/>");
  return svg.Render();
}

Picture WaterTexture() {
  Svg svg(kWaterW, kWaterH);
  ui::Rng rng(5);
  for (int i = 0; i < 40; ++i) {
    const double x = rng.Range(0, kWaterW - 40), y = rng.Range(0, kWaterH - 4);
    svg.Add("<path d='M" + F(x) + "," + F(y) +
            " q10,-4 20,0 t20,0' stroke='#ffffff' stroke-width='2' fill='none'/>");
  }
  return svg.Render();
}

// The panels: level name and score at the left, the pause plinth, the conveyor belt and the
// stand of the bin and the new-piece button.
Picture Interface() {
  Svg svg(800, 600);
  for (int i = 0; i < 8; ++i)
    ui::Leaf(svg, -8, 260 + i * 40, 70 + (i % 3) * 14, 16, -40 + i * 9,
             i % 2 ? "#3f8f3a" : "#2f7a34");
  ui::Rope(svg, "M40,0 L40,46", 5);
  ui::Rope(svg, "M170,0 L170,46", 5);
  ui::BoardStyle panel;
  panel.radius = 18, panel.rim = 4, panel.carve = 9, panel.shadow = 6, panel.pegs = true,
  panel.planks = 3;
  panel.seed = 51;
  ui::Board(svg, 14, 40, 184, 190, panel);
  ui::Inset(svg, 32, 70, 148, 60, 10, "#6a3f1c");
  ui::Inset(svg, 32, 148, 148, 66, 10, "#6a3f1c");
  ui::Hibiscus(svg, 192, 48, 13, 20, "#e8457c");
  ui::BoardStyle plinth;
  plinth.radius = 14, plinth.rim = 3, plinth.shadow = 5, plinth.seed = 52, plinth.carve = 6;
  ui::Board(svg, 26, 496, 158, 76, plinth);
  ui::Inset(svg, 36, 505, 138, 58, 10, "#4a2a12");
  // The conveyor: a bamboo frame holding a dark belt under the slots.
  ui::BoardStyle belt;
  belt.radius = 10, belt.rim = 3, belt.shadow = 4, belt.seed = 53;
  ui::Board(svg, 236, 538, 490, 60, belt);
  svg.Add("<rect x='244' y='546' width='474' height='44' rx='8' fill='" +
          svg.Linear({{0, "#3b2614"}, {1, "#5a3a1e"}}, 0, 0, 0, 1) + "'/>");
  for (int i = 0; i < 10; ++i)
    svg.Add("<rect x='" + F(697 - 47 * i - 21) +
            "' y='549' width='42' height='38' rx='6' fill='#6b4626' "
            "stroke='#2a170a' stroke-width='1.2' opacity='0.85'/>");
  ui::BambooH(svg, 232, 730, 540, 8, 54);
  ui::BoardStyle stand = plinth;
  stand.seed = 55;
  ui::Board(svg, 716, 470, 84, 130, stand);
  ui::Inset(svg, 724, 560, 70, 36, 8, "#4a2a12");
  return svg.Render();
}

struct Hanging {
  const char* name;
  int w, h;
  double px, py, dir, length, curl;
  const char* colour;
};

void BuildLayers(Stage& stage) {
  // Pivots follow the background's table: leaves hang from their top edge, and the grass
  // pivots lie a little below the pictures so the tufts stand on the bottom of the screen.
  const Hanging leaves[] = {{"leaf1", 120, 125, 42, 0, 70, 120, 30, "#3f8f3a"},
                            {"leaf2", 130, 115, 55, 0, 55, 120, -25, "#4f9f3c"},
                            {"leaf3", 125, 125, 55, 0, 95, 115, 30, "#2f7a34"},
                            {"leaf4", 115, 130, 45, 0, 100, 120, -30, "#3f8f3a"},
                            {"leaf5", 125, 125, 50, 0, 80, 120, 35, "#5fae3e"}};
  uint32_t seed = 201;
  for (const Hanging& f : leaves) {
    Svg svg(f.w, f.h);
    ui::Frond(svg, f.px, f.py, f.dir, f.length, f.curl, f.colour, seed++, true);
    stage.PutPng(kFon + f.name + ".png", svg.Render());
  }
  const struct {
    const char* name;
    int w, h, bx, by, height, blades;
  } tufts[] = {{"grass1", 120, 220, 60, 219, 205, 15},
               {"grass2", 100, 175, 50, 174, 160, 12},
               {"grass3", 80, 212, 40, 211, 195, 11}};
  for (const auto& t : tufts) {
    Svg svg(t.w, t.h);
    ui::Tuft(svg, t.bx, t.by, t.height, t.blades, 22, seed++);
    stage.PutPng(kFon + t.name + ".png", svg.Render());
  }
  stage.PutPng(kFon + "cloud.png",
               ui::CloudBand(17, {{120, 60, 100}, {420, 44, 90}, {650, 70, 120}}));
  for (int k = 1; k <= 2; ++k)
    stage.PutText(kFon + "b" + std::to_string(k) + ".xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<butterfly>\n  <info run=\"1\"/>\n"
                  "  <image image1=\"Data/Menu/Fon/butterfly" +
                      std::to_string(k) + ".png\" image2=\"Data/Menu/Fon/butterfly" +
                      std::to_string(k) +
                      "l.png\" image_w=\"40\" image_h=\"40\" anim_start=\"0\" anim_end=\"8\"/>\n"
                      "</butterfly>\n");
}

}  // namespace

void BuildFon(Stage& stage) {
  stage.PutPng(kFon + "fon.png", Painting());
  stage.PutPng(kFon + "water.png", Water());
  stage.PutPng(kFon + "water_tex.png", WaterTexture());
  stage.PutPng(kFon + "interface.png", Interface());
  BuildLayers(stage);
}

namespace {

void BuildPuzzleArt(Stage& stage) {
  BuildTiles(stage);
  BuildBonus(stage);
  BuildFon(stage);
}

MKPAK_BUILDER("art-puzzle", BuildPuzzleArt);

}  // namespace

}  // namespace mkpak::puzzleart

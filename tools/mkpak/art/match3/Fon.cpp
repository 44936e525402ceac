// The match3 background: a lagoon under a bright sky, kept hazy and soft where the board lies;
// the wooden panels of the interface at the left and along the bottom; and the layers the game
// moves (a drifting cloud band, three hanging palm fronds, two grass tufts and falling leaves).
#include <array>
#include <cmath>

#include "art/match3/Match3Art.h"
#include "art/ui/Foliage.h"

namespace mkpak::match3art {

namespace {

const std::string kFon = kMatch3 + "Fon/";
constexpr double kHorizon = 205;

void PalmTrunk(Svg& svg, double x, double bottom, double lean, double height) {
  const double tx = x + lean, ty = bottom - height;
  svg.Add("<path d='M" + F(x - 13) + "," + F(bottom) + " Q" + F(x + lean * 0.2) + "," +
          F(bottom - height * 0.5) + " " + F(tx - 6) + "," + F(ty) + " L" + F(tx + 6) + "," +
          F(ty) + " Q" + F(x + lean * 0.2 + 14) + "," + F(bottom - height * 0.5) + " " + F(x + 13) +
          "," + F(bottom) + "Z' fill='" +
          svg.Linear({{0, "#8a6436"}, {0.4, "#c49a5e"}, {1, "#5e4020"}}, 0, 0, 1, 0) +
          "' stroke='#4a3014' stroke-width='1.6'/>");
  for (int i = 1; i < 14; ++i) {
    const double t = i / 14.0, cx = x + lean * t * t * 0.9, cy = bottom - height * t;
    svg.Add("<path d='M" + F(cx - 12 + t * 5) + "," + F(cy) + " q" + F(12 - t * 5) + ",5 " +
            F(24 - t * 10) +
            ",0' fill='none' stroke='#5e4020' stroke-width='1.5' "
            "opacity='0.5'/>");
  }
  for (double a : {190.0, 220.0, 255.0, 290.0, 325.0, 355.0, 20.0})
    ui::Frond(svg, tx, ty, a, 95, a > 270 || a < 90 ? 40 : -40, "#3f8f3a", uint32_t(a), false);
}

void Island(Svg& svg, double x, double w, double h, const std::string& colour) {
  svg.Add("<path d='M" + F(x) + "," + F(kHorizon + 2) + " C" + F(x + w * 0.25) + "," +
          F(kHorizon - h * 0.7) + " " + F(x + w * 0.4) + "," + F(kHorizon - h) + " " +
          F(x + w * 0.55) + "," + F(kHorizon - h) + " S" + F(x + w * 0.85) + "," +
          F(kHorizon - h * 0.35) + " " + F(x + w) + "," + F(kHorizon + 2) + "Z' fill='" + colour +
          "'/>");
}

// The painting behind everything.
Picture Painting() {
  Svg svg(800, 600);
  svg.Add("<rect width='800' height='" + F(kHorizon + 1) + "' fill='" +
          svg.Linear({{0, "#5cc4ef"}, {0.6, "#8fd8f5"}, {1, "#e8f7ff"}}, 0, 0, 0, 1) + "'/>");
  svg.Add("<circle cx='700' cy='70' r='120' fill='" +
          svg.Radial({{0, "#fffbe0@0.9"}, {0.3, "#fff3b0@0.5"}, {1, "#fff3b0@0"}}) + "'/>");
  Island(svg, 250, 180, 34, "#8cbfb0");
  Island(svg, 520, 260, 52, "#7ab3a0");
  svg.Add("<rect y='" + F(kHorizon) + "' width='800' height='140' fill='" +
          svg.Linear({{0, "#1b8fa6"}, {0.35, "#2ec4d6"}, {1, "#8fe6e8"}}, 0, 0, 0, 1) + "'/>");
  ui::Rng rng(21);
  for (int i = 0; i < 36; ++i) {  // glints on the lagoon
    const double y = rng.Range(kHorizon + 6, kHorizon + 120);
    svg.Add("<rect x='" + F(rng.Range(0, 780)) + "' y='" + F(y) + "' width='" +
            F(rng.Range(14, 50)) + "' height='1.6' rx='0.8' fill='#ffffff' opacity='" +
            F(rng.Range(0.2, 0.45)) + "'/>");
  }
  // The beach: wet sand and foam at the water line, then dry sand down to the bottom.
  std::string shore = "M0,600 L0,352";
  for (int x = 0; x <= 800; x += 25)
    shore += " L" + F(x) + "," + F(345 - 10 * std::sin(x / 800.0 * kPi * 1.6 + 0.6));
  shore += " L800,600Z";
  svg.Add("<path d='" + shore + "' fill='" +
          svg.Linear({{0, "#ead09a"}, {0.25, "#f4d9a4"}, {1, "#e0b56e"}}, 0, 0, 0, 1) + "'/>");
  svg.Add("<path d='" + shore +
          "' fill='none' stroke='#ffffff' stroke-width='4' "
          "opacity='0.8'/>");
  for (int i = 0; i < 160; ++i)
    svg.Add("<circle cx='" + F(rng.Range(0, 800)) + "' cy='" + F(rng.Range(360, 600)) + "' r='" +
            F(rng.Range(0.7, 1.8)) + "' fill='#b8894a' opacity='" + F(rng.Range(0.15, 0.4)) +
            "'/>");
  // Jungle on both sides, palms leaning in.
  for (const auto& [cx, cy, r] : std::vector<std::array<double, 3>>{
           {20, 300, 120}, {120, 380, 90}, {-10, 470, 130}, {800, 310, 90}, {790, 420, 80}})
    svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r) + "' fill='" +
            svg.Radial({{0, "#4f9f3c"}, {0.8, "#2f7a34"}, {1, "#22602c"}}, 0.4, 0.35, 0.7) + "'/>");
  for (int i = 0; i < 40; ++i) {  // leaves and flowers on the bushes
    const bool left = i < 26;
    const double x = left ? rng.Range(-10, 190) : rng.Range(722, 800),
                 y = rng.Range(left ? 200 : 240, left ? 590 : 500);
    ui::Leaf(svg, x, y, rng.Range(22, 40), rng.Range(6, 9), rng.Range(0, 360),
             i % 3 ? "#5fae3e" : "#3f8f3a");
    if (i % 7 == 0) ui::Hibiscus(svg, x, y, rng.Range(8, 11), rng.Range(0, 72), "#e8457c");
  }
  PalmTrunk(svg, 60, 560, 60, 380);
  PalmTrunk(svg, 770, 520, -40, 330);
  // A soft haze where the board lies keeps the pieces in front readable.
  svg.Add(
      "<rect x='205' y='10' width='520' height='540' rx='40' fill='#fff8e8' opacity='0.35' "
      "filter='" +
      svg.Blur(24) + "'/>");
  return svg.Render();
}

// The interface: a carved panel for the level name and score, a plinth for the menu button, a
// ledge under the time bar and a nest for the hammer bar; foliage framing the left edge.
Picture Interface() {
  Svg svg(800, 600);
  for (int i = 0; i < 9; ++i)  // big leaves along the left edge behind the panel
    ui::Leaf(svg, -8, 250 + i * 40, 70 + (i % 3) * 14, 16, -40 + i * 9,
             i % 2 ? "#3f8f3a" : "#2f7a34");
  ui::Rope(svg, "M40,0 L40,46", 5);
  ui::Rope(svg, "M170,0 L170,46", 5);
  ui::BoardStyle panel;
  panel.radius = 18, panel.rim = 4, panel.carve = 9, panel.shadow = 6, panel.pegs = true;
  panel.planks = 3, panel.seed = 41;
  ui::Board(svg, 14, 40, 184, 190, panel);
  ui::Inset(svg, 32, 70, 148, 60, 10, "#6a3f1c");
  ui::Inset(svg, 32, 148, 148, 66, 10, "#6a3f1c");
  ui::Hibiscus(svg, 192, 48, 13, 20, "#e8457c");
  ui::BoardStyle plinth;
  plinth.radius = 14, plinth.rim = 3, plinth.shadow = 5, plinth.seed = 42, plinth.carve = 6;
  ui::Board(svg, 26, 496, 158, 76, plinth);
  ui::Inset(svg, 36, 505, 138, 58, 10, "#4a2a12");
  ui::BoardStyle ledge;
  ledge.radius = 12, ledge.rim = 3, ledge.shadow = 4, ledge.seed = 43;
  ui::Board(svg, 336, 549, 298, 48, ledge);
  for (int i = 0; i < 4; ++i)
    ui::Leaf(svg, 800, 560 - i * 24, 64, 13, 195 + i * 14, i % 2 ? "#5fae3e" : "#3f8f3a");
  ui::BoardStyle nest = plinth;
  nest.seed = 44;
  ui::Board(svg, 713, 518, 86, 82, nest);
  ui::Inset(svg, 718, 523, 76, 76, 12, "#4a2a12");
  return svg.Render();
}

// Two cells of 32 x 32: a green leaf and a yellowed one, centred.
Picture FallingLeaves() {
  return Strip(32, 32, 2, 2, [](Svg& svg, int frame) {
    ui::Leaf(svg, 4, 26, 30, 8, -42, frame == 0 ? "#5fae3e" : "#e0b03a");
  });
}

struct Hanging {
  const char* name;
  int w, h;
  double px, py, dir, length, curl;
  const char* colour;
};

void BuildLayers(Stage& stage) {
  const Hanging fronds[] = {{"vetka1", 170, 150, 50, 0, 70, 150, 30, "#3f8f3a"},
                            {"vetka2", 190, 170, 80, 10, 95, 150, -35, "#4f9f3c"},
                            {"vetka3", 210, 160, 0, 0, 40, 170, 25, "#2f7a34"}};
  uint32_t seed = 101;
  for (const Hanging& f : fronds) {
    Svg svg(f.w, f.h);
    ui::Frond(svg, f.px, f.py, f.dir, f.length, f.curl, f.colour, seed++, true);
    stage.PutPng(kFon + f.name + ".png", svg.Render());
  }
  Svg grass1(140, 280), grass2(100, 180);
  ui::Tuft(grass1, 60, 278, 260, 18, 22, 111);
  ui::Tuft(grass2, 45, 178, 165, 12, 24, 112);
  stage.PutPng(kFon + "grass1.png", grass1.Render());
  stage.PutPng(kFon + "grass2.png", grass2.Render());
  stage.PutPng(kFon + "cloud.png",
               ui::CloudBand(9, {{90, 66, 110}, {330, 50, 80}, {560, 74, 130}, {760, 46, 70}}));
  stage.PutPng(kFon + "leaf.png", FallingLeaves());
}

}  // namespace

// A pinnate frond from (x, y) heading `dir` degrees (0 = right, 90 = down), its tip curling by
// `curl` degrees over its length. A frond that is a picture of its own keeps inside it, so no
// edge shows a cut; one painted into a scene may run off the screen.
void Frond(Svg& svg, double x, double y, double dir, double length, double curl,
           const std::string& colour, uint32_t seed, bool keepInside) {
  ui::Rng rng(seed);
  const int n = 20;
  std::vector<Pt> stem;
  std::vector<double> heading;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n, a = dir + curl * t * t;
    stem.push_back({x, y}), heading.push_back(a);
    x += std::cos(a * kPi / 180) * length / n, y += std::sin(a * kPi / 180) * length / n;
  }
  for (int i = 2; i < n; ++i) {
    const double t = double(i) / n, reach = length * 0.32 * std::pow(std::sin(kPi * t), 0.7);
    for (int side : {-1, 1}) {
      const double a = heading[i] + side * rng.Range(40, 60) + (curl > 0 ? 10 : -10);
      const double dx = std::cos(a * kPi / 180), dy = std::sin(a * kPi / 180), margin = 5;
      double fit = reach;
      if (keepInside) {
        if (dx < 0) fit = std::min(fit, (stem[i].x - margin) / -dx);
        if (dx > 0) fit = std::min(fit, (svg.w - margin - stem[i].x) / dx);
        if (dy < 0) fit = std::min(fit, (stem[i].y - margin) / -dy);
        if (dy > 0) fit = std::min(fit, (svg.h - margin - stem[i].y) / dy);
      }
      if (fit > 4)
        ui::Leaf(svg, stem[i].x, stem[i].y, fit, std::max(2.0, fit * 0.14), a,
                 side > 0 ? colour : ui::Lighter(colour, 0.14));
    }
  }
  std::string d;
  for (size_t i = 0; i < stem.size(); ++i)
    d += (i ? " L" : "M") + F(stem[i].x) + "," + F(stem[i].y);
  svg.Add("<path d='" + d +
          "' fill='none' stroke='#56621c' stroke-width='3.6' "
          "stroke-linecap='round'/><path d='" +
          d +
          "' fill='none' stroke='#b9c65c' "
          "stroke-width='1.4' stroke-linecap='round'/>");
}

// Grass blades rising from (bx, by), fanned up to `spread` degrees either side of upright.
void Tuft(Svg& svg, double bx, double by, double height, int blades, double spread, uint32_t seed) {
  ui::Rng rng(seed);
  const std::string greens[] = {"#2f7a34", "#3f8f3a", "#5fae3e", "#7cc242"};
  for (int i = 0; i < blades; ++i) {
    const double a = rng.Range(-spread, spread) * kPi / 180, h = height * rng.Range(0.6, 1);
    const double tx = bx + std::sin(a) * h, ty = by - std::cos(a) * h, w = rng.Range(3.5, 7);
    const std::string& c = greens[i % 4];
    svg.Add("<path d='M" + F(bx - w) + "," + F(by) + " Q" + F(bx + std::sin(a) * h * 0.3) + "," +
            F(by - h * 0.55) + " " + F(tx) + "," + F(ty) + " Q" +
            F(bx + std::sin(a) * h * 0.45 + w * 0.4) + "," + F(by - h * 0.5) + " " + F(bx + w) +
            "," + F(by) + "Z' fill='" +
            svg.Linear({{0, ui::Lighter(c, 0.25)}, {1, ui::Darker(c, 0.3)}}, 0, 0, 0, 1) +
            "' stroke='" + ui::Darker(c, 0.45) + "' stroke-width='0.8'/>");
  }
}

void BuildFon(Stage& stage) {
  stage.PutPng(kFon + "fon.png", Painting());
  stage.PutPng(kFon + "interface.png", Interface());
  BuildLayers(stage);
}

}  // namespace mkpak::match3art

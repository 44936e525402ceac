// The main menu's painted beach: sea, sky and sand, drifting clouds, a palm whose fronds swing
// around their stems, swaying grass, flowers and three butterflies.
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

const std::string kFolder = "Data/Menu/Fon/";
constexpr double kHorizon = 380;

double Shore(double x) {
  return 470 - 14 * std::sin(x / 800 * M_PI * 1.4 + 0.3) - x * 0.02;
}

std::string ShorePath(double yBottom) {
  std::string d = "M0," + F(yBottom);
  for (int x = 0; x <= 800; x += 20) d += " L" + F(x) + "," + F(Shore(x));
  return d + " L800," + F(yBottom) + "Z";
}

// The open sea behind the beach (drawn first; the painting leaves a window for it).
void BuildWater(Stage& stage) {
  Svg svg(800, 221);
  svg.Add("<rect width='800' height='221' fill='" +
          svg.Linear({{0, "#1b8fa6"}, {0.1, "#1f9db3"}, {0.5, "#2ec4d6"}, {1, "#8fe6e8"}}) + "'/>");
  Rng rng(3);
  for (int i = 0; i < 40; ++i) {
    const double y = rng.Range(4, 120), x = rng.Range(0, 800),
                 len = rng.Range(20, 70) * (0.5 + y / 120);
    svg.Add("<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(len) + "' height='" +
            F(1 + y / 80) + "' rx='1' fill='#e8fbff' opacity='" + F(rng.Range(0.2, 0.45)) + "'/>");
  }
  stage.PutPng(kFolder + "water.png", svg.Render());
}

// Ripples that flow down the sea; the picture repeats vertically.
void BuildWaterTexture(Stage& stage) {
  Svg svg(800, 140);
  Rng rng(4);
  for (int i = 0; i < 70; ++i) {
    const double x = rng.Range(10, 760), y = rng.Range(8, 130), len = rng.Range(16, 44);
    svg.Add("<path d='M" + F(x) + "," + F(y) + " q" + F(len / 2) + "," + F(-len * 0.18) + " " +
            F(len) + ",0' fill='none' stroke='#ffffff' stroke-width='" + F(rng.Range(1.5, 3)) +
            "' stroke-linecap='round'/>");
  }
  stage.PutPng(kFolder + "water_tex.png", svg.Render());
}

void Island(Svg& svg, double x, double w, double h, const std::string& colour, uint32_t seed) {
  Rng rng(seed);
  std::string d = "M" + F(x) + "," + F(kHorizon + 3) + " C" + F(x + w * 0.2) + "," +
                  F(kHorizon - h * 0.5) + " " + F(x + w * 0.35) + "," + F(kHorizon - h) + " " +
                  F(x + w * 0.5) + "," + F(kHorizon - h) + " S" + F(x + w * 0.85) + "," +
                  F(kHorizon - h * 0.3) + " " + F(x + w) + "," + F(kHorizon + 3) + "Z";
  svg.Add("<path d='" + d + "' fill='" +
          svg.Linear({{0, Lighter(colour, 0.15)}, {1, Darker(colour, 0.1)}}) + "'/>");
  for (int i = 0; i < 3; ++i) {  // little palms on the ridge
    const double px = x + w * rng.Range(0.3, 0.7), py = kHorizon - h * 0.85 + rng.Range(0, h * 0.3);
    svg.Add("<path d='M" + F(px) + "," + F(py + 14) + " q2,-8 1,-16' stroke='" +
            Darker(colour, 0.2) + "' stroke-width='2' fill='none'/>");
    for (double a : {200.0, 240.0, 300.0, 340.0})
      Leaf(svg, px + 1, py - 2, 9, 2.5, a, Darker(colour, 0.15));
  }
}

// The painting: sky, sun, distant islands, and the beach; the sea between them is left clear.
void BuildPainting(Stage& stage) {
  Svg svg(800, 600);
  svg.Add("<rect width='800' height='" + F(kHorizon + 1) + "' fill='" +
          svg.Linear({{0, "#5cc4ef"}, {0.55, "#8fd8f5"}, {1, "#e8f7ff"}}) + "'/>");
  svg.Add("<circle cx='640' cy='110' r='150' fill='" +
          svg.Radial({{0, "#fffbe0@0.95"}, {0.25, "#fff3b0@0.6"}, {1, "#fff3b0@0"}}) + "'/>");
  svg.Add("<circle cx='640' cy='110' r='34' fill='#fffbe8'/>");
  Island(svg, 470, 200, 44, "#7fb6a8", 5);
  Island(svg, 600, 230, 70, "#5f9f86", 6);
  Island(svg, -40, 230, 56, "#6fa894", 7);
  // The beach with wet sand and foam at the water's edge.
  svg.Add("<path d='" + ShorePath(600) + "' fill='" +
          svg.Linear({{0, "#f4d9a4"}, {0.6, "#ecc98a"}, {1, "#e0b56e"}}) + "'/>");
  svg.Add("<path d='" + ShorePath(600) +
          "' fill='none' stroke='#c9a066' stroke-width='10' opacity='0.45' filter='" + svg.Blur(3) +
          "'/>");
  std::string foam = "M0," + F(Shore(0) - 2);
  for (int x = 10; x <= 800; x += 10)
    foam += " L" + F(x) + "," + F(Shore(x) - 2 + 2 * std::sin(x * 0.19));
  svg.Add(
      "<path d='" + foam +
      "' fill='none' stroke='#ffffff' stroke-width='4' stroke-linecap='round' opacity='0.85'/>");
  svg.Add("<path d='" + foam +
          "' fill='none' stroke='#ffffff' stroke-width='2' stroke-dasharray='14 9' "
          "transform='translate(0,6)' opacity='0.5'/>");
  Rng rng(8);
  for (int i = 0; i < 90; ++i)  // grains and pebbles
    svg.Add("<circle cx='" + F(rng.Range(0, 800)) + "' cy='" + F(rng.Range(495, 600)) + "' r='" +
            F(rng.Range(0.8, 2.2)) + "' fill='#b8894a' opacity='" + F(rng.Range(0.2, 0.5)) + "'/>");
  // A starfish and a shell on the sand.
  std::string star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 6 : 15;
    star += (i ? " L" : "M") + F(700 + r * std::cos(a)) + "," + F(505 + r * std::sin(a));
  }
  svg.Add("<path d='" + star +
          "Z' fill='#f27a4a' stroke='#a8431e' stroke-width='1.5' stroke-linejoin='round'/>");
  svg.Add("<path d='M228,516 q12,-22 24,0 z' fill='#fbe3cf' stroke='#b07a5a' stroke-width='1.3'/>");
  for (int i = 0; i < 4; ++i)
    svg.Add("<path d='M240,514 L" + F(231 + i * 6) + ",503' stroke='#b07a5a' stroke-width='0.9'/>");
  // Rocks at the water's edge, lit from the top left.
  for (const auto& [x, r] : std::vector<std::pair<double, double>>{{36, 26}, {70, 16}, {770, 22}}) {
    const double y = Shore(x) + 6;
    svg.Add("<ellipse cx='" + F(x + 4) + "' cy='" + F(y + 4) + "' rx='" + F(r * 1.2) + "' ry='" +
            F(r * 0.35) + "' fill='#6b4a22' opacity='0.35'/>");
    svg.Add("<path d='M" + F(x - r) + "," + F(y) + " Q" + F(x - r * 0.8) + "," + F(y - r * 1.1) +
            " " + F(x) + "," + F(y - r) + " Q" + F(x + r * 0.9) + "," + F(y - r * 0.9) + " " +
            F(x + r) + "," + F(y) + "Z' fill='" +
            svg.Linear({{0, "#b9b2a6"}, {1, "#6f685e"}}, 0, 0, 1, 1) +
            "' stroke='#4a443c' stroke-width='1.4'/>");
  }
  stage.PutPng(kFolder + "fon.png", svg.Render());
}

void Cloud(Svg& svg, double x, double y, double s, uint32_t seed) {
  Rng rng(seed);
  std::string puffs;
  for (int i = 0; i < 6; ++i) {
    const double px = x + (i - 2.5) * s * 0.32,
                 r = s * rng.Range(0.18, 0.3) * (i == 2 || i == 3 ? 1.35 : 1);
    puffs += "<circle cx='" + F(px) + "' cy='" + F(y - r * 0.45) + "' r='" + F(r) + "'/>";
  }
  const std::string shade = svg.Linear({{0, "#ffffff"}, {0.6, "#f4fbff"}, {1, "#c7e3f2"}});
  svg.Add("<g fill='" + shade + "' filter='" + svg.Blur(1.2) + "'>" + puffs + "<rect x='" +
          F(x - s * 0.95) + "' y='" + F(y - s * 0.15) + "' width='" + F(s * 1.9) + "' height='" +
          F(s * 0.22) + "' rx='" + F(s * 0.11) + "'/></g>");
}

void BuildClouds(Stage& stage) {
  Svg svg(800, 170);
  Cloud(svg, 120, 70, 120, 11);
  Cloud(svg, 390, 40, 80, 12);
  Cloud(svg, 560, 110, 100, 13);
  Cloud(svg, 720, 50, 70, 14);
  stage.PutPng(kFolder + "cloud.png", svg.Render());
}

// The palm trunk rising from the lower left to the crown just above the screen.
void BuildPalm(Stage& stage) {
  Svg svg(240, 520);
  const std::string bark =
      svg.Linear({{0, "#8a6436"}, {0.35, "#c49a5e"}, {0.7, "#9a7040"}, {1, "#5e4020"}}, 0, 0, 1, 0);
  svg.Add("<path d='M30,520 C60,360 120,160 140,0 L168,0 C150,170 92,370 78,520Z' fill='" + bark +
          "' stroke='#4a3014' stroke-width='2'/>");
  for (int i = 0; i < 26; ++i) {  // rings of the trunk
    const double t = i / 26.0, y = 515 - t * 510;
    const double x = 54 + (154 - 54) * std::pow(t, 1.25);
    svg.Add("<path d='M" + F(x - 23 + t * 8) + "," + F(y) + " q" + F(23 - t * 8) + "," +
            F(8 - t * 2) + " " + F(46 - t * 16) +
            ",-2' fill='none' stroke='#5e4020' stroke-width='2' opacity='0.55'/>");
  }
  for (const auto& [x, y] : std::vector<std::pair<double, double>>{{146, 18}, {166, 24}, {156, 34}})
    svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='11' fill='" +
            svg.Radial({{0, "#a07a3a"}, {1, "#4a3010"}}, 0.35, 0.3, 0.7) +
            "' stroke='#2e1d08' stroke-width='1.2'/>");
  stage.PutPng(kFolder + "palm.png", svg.Render());
}

// Swinging pictures are turned pixel by pixel, so their clear margins cost time in every frame.
// The game places them by a pivot counted from the top-left corner: only the clear columns on the
// right and rows at the bottom go, down to a rim of clear pixels (smoothing samples it) and never
// past the pivot.
Picture CropFarSides(const Picture& p, int pivotX, int pivotY, const std::string& name) {
  // Decided on the logical picture and kept for its fine twin, whose faint edges may reach a
  // pixel further: the twin is then exactly twice the logical picture.
  static std::map<std::string, std::pair<int, int>> logical;
  constexpr int kRim = 2;
  const int scale = ArtScale();
  int w = pivotX + 1, h = pivotY + 1;
  if (scale == 1) {
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < p.w; ++x)
        if (p.rgba[(size_t(y) * p.w + x) * 4 + 3])
          w = std::max(w, x + 1 + kRim), h = std::max(h, y + 1 + kRim);
    w = std::min(w, p.w), h = std::min(h, p.h);
    logical[name] = {w, h};
  } else {
    std::tie(w, h) = logical.at(name);
    w *= scale, h *= scale;
  }
  Picture out(w, h);
  for (int y = 0; y < h; ++y)
    std::copy_n(&p.rgba[size_t(y) * p.w * 4], size_t(w) * 4, &out.rgba[size_t(y) * w * 4]);
  return out;
}

// A pinnate palm frond whose stem starts at the pivot (px, py) of its picture. `screenDir` is the
// direction in which it should point on screen once the game turns it by its rest angle.
struct Frond {
  std::string name;
  double px, py, rest, screenDir, length;
  std::string colour;
};

void BuildFrond(Stage& stage, const Frond& f, uint32_t seed) {
  const double dir = f.screenDir - f.rest;
  const double screen = std::fmod(f.screenDir + 720, 360);
  const double droop = (screen < 90 || screen > 270) ? 1 : -1;  // tips sag towards the ground
  std::vector<std::pair<double, double>> stem;
  std::vector<double> heading;
  double x = f.px, y = f.py;
  const int n = 24;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n, a = (dir + droop * 38 * std::pow(t, 1.4)) * M_PI / 180;
    stem.emplace_back(x, y), heading.push_back(a * 180 / M_PI);
    x += std::cos(a) * f.length / n, y += std::sin(a) * f.length / n;
  }
  double maxX = 0, maxY = 0;
  for (const auto& [sx, sy] : stem) maxX = std::max(maxX, sx), maxY = std::max(maxY, sy);
  const int w = int(maxX + f.length * 0.3 + 10), h = int(maxY + f.length * 0.3 + 10);
  Svg svg(w, h);
  Rng rng(seed);
  for (int i = 2; i < n; ++i) {
    const double t = double(i) / n,
                 reach = f.length * 0.3 * std::pow(std::sin(M_PI * t * 0.95), 0.7);
    for (int side : {-1, 1}) {
      const double a = heading[i] + side * rng.Range(42, 58) + droop * 8;
      const std::string c = side * droop > 0 ? f.colour : Lighter(f.colour, 0.12);
      Leaf(svg, stem[i].first, stem[i].second, reach, std::max(2.5, reach * 0.13), a, c);
    }
  }
  std::string d = "M" + F(stem[0].first) + "," + F(stem[0].second);
  for (const auto& [sx, sy] : stem) d += " L" + F(sx) + "," + F(sy);
  svg.Add("<path d='" + d +
          "' fill='none' stroke='#5e6a1e' stroke-width='4' stroke-linecap='round'/>");
  svg.Add("<path d='" + d +
          "' fill='none' stroke='#b7c45a' stroke-width='1.6' stroke-linecap='round'/>");
  stage.PutPng(kFolder + f.name + ".png",
               CropFarSides(svg.Render(w, h), int(f.px), int(f.py), f.name));
}

void BuildFronds(Stage& stage) {
  const std::vector<Frond> fronds = {{"leaf1-1", 55, 0, 17, 100, 230, "#3f8f3a"},
                                     {"leaf1-2", 40, 0, 343, 62, 250, "#4f9f3c"},
                                     {"leaf1-3", 45, 0, 320, 28, 240, "#5fae3e"},
                                     {"leaf1-4", 40, 20, 301, 2, 220, "#2f7a34"},
                                     {"leaf2-1", 225, 20, 350, 172, 220, "#3f8f3a"},
                                     {"leaf2-2", 240, 30, 330, 146, 240, "#4f9f3c"},
                                     {"leaf2-3", 50, 0, 45, 118, 210, "#5fae3e"},
                                     {"leaf2-4", 100, 0, 1, 100, 190, "#2f7a34"}};
  uint32_t seed = 60;
  for (const Frond& f : fronds) BuildFrond(stage, f, seed++);
}

// A tuft of grass blades growing up from the pivot at the bottom of its picture.
void Tuft(Svg& svg, double bx, double by, double height, int blades, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < blades; ++i) {
    const double lean = rng.Range(-0.55, 0.55), hgt = height * rng.Range(0.55, 1);
    const double tipX = bx + lean * hgt * 0.6, tipY = by - hgt, w = rng.Range(4, 8);
    const std::string c = i % 3 == 0 ? "#3f8f3a" : i % 3 == 1 ? "#5fae3e" : "#7cc242";
    svg.Add("<path d='M" + F(bx - w) + "," + F(by) + " Q" + F(bx + lean * hgt * 0.1) + "," +
            F(by - hgt * 0.6) + " " + F(tipX) + "," + F(tipY) + " Q" +
            F(bx + lean * hgt * 0.2 + w * 0.3) + "," + F(by - hgt * 0.5) + " " + F(bx + w) + "," +
            F(by) + "Z' fill='" + svg.Linear({{0, Lighter(c, 0.2)}, {1, Darker(c, 0.3)}}) +
            "' stroke='" + Darker(c, 0.4) + "' stroke-width='0.8'/>");
  }
}

void BuildGrass(Stage& stage) {
  const struct {
    const char* name;
    int w, h, px, py;
  } tufts[] = {{"grass_anim_1", 120, 210, 53, 200},
               {"grass_anim_2", 110, 200, 50, 190},
               {"grass_anim_3", 140, 180, 70, 170}};
  uint32_t seed = 80;
  for (const auto& t : tufts) {
    Svg svg(t.w, t.h);
    Tuft(svg, t.px, t.py + 6, t.py - 8, 16, seed++);
    stage.PutPng(kFolder + t.name + ".png", CropFarSides(svg.Render(), t.px, t.py, t.name));
  }
  // The strip of grass along the bottom edge, thick enough to hide the sand's lower edge.
  Svg strip(800, 69);
  strip.Add("<rect x='0' y='44' width='800' height='25' fill='#3f8f3a'/>");
  for (int x = -10; x < 810; x += 22) Tuft(strip, x, 72, 50, 4, uint32_t(seed + x + 20));
  stage.PutPng(kFolder + "grass.png", strip.Render());
  // Flowering bushes in the two bottom corners.
  Svg flowers(800, 90);
  Rng rng(90);
  for (double cx : {70.0, 735.0}) {
    for (int i = 0; i < 9; ++i)
      Leaf(flowers, cx + rng.Range(-40, 40), 90, rng.Range(40, 70), 12, rng.Range(200, 340),
           i % 2 ? "#3f8f3a" : "#22602c");
    for (int i = 0; i < 4; ++i)
      Hibiscus(flowers, cx + rng.Range(-55, 55), rng.Range(30, 70), rng.Range(11, 16),
               rng.Range(0, 72), i % 2 ? "#e8466a" : "#ff8a3d");
  }
  stage.PutPng(kFolder + "flower.png", flowers.Render());
}

// Three butterflies: strips flying right and flying left (mirrored), and their description files.
void BuildButterflies(Stage& stage) {
  const struct {
    const char* wing;
    const char* spot;
    int run;
  } kinds[] = {{"#ff8c1a", "#fff06a", 1}, {"#f06a8a", "#ffffff", 1}, {"#ffd54a", "#e8466a", 0}};
  for (int k = 0; k < 3; ++k) {
    std::vector<Picture> right, left;
    for (int i = 0; i < 8; ++i) {
      Svg svg(40, 40);
      Butterfly(svg, 20, 20, 30, 0, WingBeat(i, 8), kinds[k].wing, kinds[k].spot);
      right.push_back(svg.Render());
      left.push_back(Flipped(right.back()));
    }
    const std::string base = kFolder + "butterfly" + std::to_string(k + 1);
    stage.PutPng(base + ".png", AssembleStrip(right, 40, 40));
    stage.PutPng(base + "l.png", AssembleStrip(left, 40, 40));
    stage.PutText(kFolder + "b" + std::to_string(k + 1) + ".xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<butterfly>\n  <info run=\"" +
                      std::to_string(kinds[k].run) + "\"/>\n  <image image1=\"" + base +
                      ".png\" image2=\"" + base +
                      "l.png\" image_w=\"40\" image_h=\"40\" anim_start=\"0\" "
                      "anim_end=\"8\"/>\n</butterfly>\n");
  }
}

}  // namespace

void BuildMenuFon(Stage& stage) {
  BuildWater(stage);
  BuildWaterTexture(stage);
  BuildPainting(stage);
  BuildClouds(stage);
  BuildPalm(stage);
  BuildFronds(stage);
  BuildGrass(stage);
  BuildButterflies(stage);
}

}  // namespace mkpak::ui

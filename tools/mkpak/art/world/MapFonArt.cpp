// The island map's background: an island seen from the south across its beach, with a lagoon
// in the middle (the painting leaves it open; the lagoon water and its flowing ripples lie
// behind), the volcano, the falls on the eastern cliff, jungle, and the bare places where the
// fifteen buildings will stand. Also the drifting cloud band, a flock of gulls, the coin plaque
// at the top left and the grass tuft that sways in front of the book.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "WorldArt.h"
#include "art/ui/UiKit.h"

namespace worldart {
namespace {

using mkpak::ui::F;
using mkpak::ui::Rng;
using mkpak::ui::Svg;
using Pt = std::pair<double, double>;
using Poly = std::vector<Pt>;

const std::string kFolder = "Data/Map/Fon/";
constexpr double kHorizon = 66;
// The lagoon pictures lie behind the painting at these places (see the map's background).
constexpr int kWaterX = 224, kWaterY = 148;
constexpr int kWaterW = 524, kWaterH = 264;

// The island's outline, clockwise from the north-west.
const Poly kLand = {{0, 128},   {46, 116},  {104, 112}, {158, 118}, {214, 114}, {262, 122},
                    {290, 116}, {318, 120}, {342, 128}, {384, 118}, {444, 108}, {520, 106},
                    {586, 116}, {642, 120}, {702, 128}, {754, 144}, {800, 158}, {800, 478},
                    {770, 494}, {736, 522}, {706, 562}, {690, 600}, {96, 600},  {66, 566},
                    {28, 548},  {0, 548}};
// Where the jungle and the meadows end and the beach begins.
const Poly kGreen = {{0, 146},   {60, 132},  {120, 130}, {170, 134}, {230, 132}, {270, 140},
                     {330, 142}, {384, 132}, {450, 122}, {540, 120}, {600, 130}, {660, 136},
                     {720, 146}, {768, 164}, {800, 176}, {800, 444}, {760, 454}, {700, 452},
                     {640, 446}, {560, 450}, {480, 446}, {420, 450}, {360, 446}, {300, 452},
                     {240, 456}, {170, 464}, {100, 474}, {40, 482},  {0, 486}};
// The lagoon: open in the painting.
const Poly kLagoon = {{326, 318}, {344, 268}, {396, 238}, {462, 222}, {540, 216}, {612, 224},
                      {676, 238}, {722, 264}, {738, 300}, {726, 336}, {694, 358}, {646, 372},
                      {596, 384}, {536, 392}, {480, 390}, {430, 386}, {380, 382}, {346, 362}};
// The meadow along the lagoon's southern shore, where the hut, the grass and the palms go.
const Poly kMeadow = {{300, 392}, {380, 398}, {480, 404}, {560, 402}, {640, 392}, {720, 376},
                      {800, 370}, {800, 444}, {700, 456}, {600, 466}, {500, 462}, {420, 468},
                      {330, 470}, {250, 466}, {214, 440}, {240, 404}};
const Poly kVolcano = {{346, 226}, {380, 184}, {410, 128}, {430, 94},  {444, 86},
                       {466, 86},  {480, 96},  {504, 132}, {536, 176}, {578, 222}};
// The eastern cliff the falls come down.
const Poly kCliff = {{660, 214}, {676, 200}, {704, 194}, {736, 198}, {756, 210}, {758, 252},
                     {750, 296}, {732, 322}, {716, 312}, {690, 314}, {672, 300}, {664, 262}};

// Bare places: the crash site, the settlement, the temple court and the lighthouse rocks.
struct Clearing {
  double cx, cy, rx, ry;
  std::string colour;
};
const std::vector<Clearing> kClearings = {{218, 160, 86, 30, "#a9cf6a"},
                                          {642, 198, 78, 30, "#c9c98a"},
                                          {74, 250, 78, 24, "#cfc2a0"},
                                          {408, 416, 74, 22, "#e8cf95"}};

// A closed, smooth outline through the points (Catmull-Rom as cubic Beziers).
std::string Smooth(const Poly& p, double dx = 0, double dy = 0) {
  const size_t n = p.size();
  auto at = [&](size_t i) { return p[(i + n) % n]; };
  std::string d = "M" + F(p[0].first + dx) + "," + F(p[0].second + dy);
  for (size_t i = 0; i < n; ++i) {
    const Pt a = at(i - 1), b = at(i), c = at(i + 1), e = at(i + 2);
    d += " C" + F(b.first + (c.first - a.first) / 6 + dx) + "," +
         F(b.second + (c.second - a.second) / 6 + dy) + " " +
         F(c.first - (e.first - b.first) / 6 + dx) + "," +
         F(c.second - (e.second - b.second) / 6 + dy) + " " + F(c.first + dx) + "," +
         F(c.second + dy);
  }
  return d + "Z";
}

bool Inside(const Poly& p, double x, double y) {
  bool in = false;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
    const auto [xi, yi] = p[i];
    const auto [xj, yj] = p[j];
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}

bool InClearing(double x, double y, double grow) {
  return std::any_of(kClearings.begin(), kClearings.end(), [&](const Clearing& c) {
    const double u = (x - c.cx) / (c.rx + grow), v = (y - c.cy) / (c.ry + grow);
    return u * u + v * v < 1;
  });
}

// A rounded clump of jungle leaves.
void Clump(Svg& s, double x, double y, double r, const std::string& green, Rng& rng) {
  s.Add("<ellipse cx='" + F(x + r * 0.25) + "' cy='" + F(y + r * 0.55) + "' rx='" + F(r * 1.1) +
        "' ry='" + F(r * 0.45) + "' fill='#14391a' opacity='0.35'/>");
  std::string lobes;
  for (int k = 0; k < 5; ++k) {
    const double a = M_PI + M_PI * k / 4, rr = r * rng.Range(0.5, 0.62);
    lobes += "<circle cx='" + F(x + std::cos(a) * (r - rr)) + "' cy='" +
             F(y + std::sin(a) * (r - rr) * 0.8) + "' r='" + F(rr) + "'/>";
  }
  lobes += "<circle cx='" + F(x) + "' cy='" + F(y + r * 0.15) + "' r='" + F(r * 0.72) + "'/>";
  const std::string fill = s.Linear(
      {{0, mkpak::ui::Lighter(green, 0.28)}, {0.6, green}, {1, mkpak::ui::Darker(green, 0.3)}});
  s.Add("<g fill='" + fill + "' stroke='" + mkpak::ui::Darker(green, 0.55) +
        "' stroke-width='1.1' paint-order='stroke'>" + lobes + "</g>");
  s.Add("<path d='M" + F(x - r * 0.55) + "," + F(y - r * 0.1) + " Q" + F(x - r * 0.35) + "," +
        F(y - r * 0.75) + " " + F(x + r * 0.2) + "," + F(y - r * 0.6) + "' fill='none' stroke='" +
        mkpak::ui::Lighter(green, 0.55) + "' stroke-width='" + F(std::max(1.0, r * 0.16)) +
        "' stroke-linecap='round' opacity='0.7'/>");
}

// A small palm standing in the jungle.
void JunglePalm(Svg& s, double x, double y, double h, Rng& rng) {
  const double tx = x + rng.Range(-6, 6), ty = y - h;
  s.Add("<path d='M" + F(x) + "," + F(y) + " Q" + F(x + 2) + "," + F(y - h * 0.5) + " " + F(tx) +
        "," + F(ty) + "' stroke='#6b4a2a' stroke-width='" + F(h * 0.09) +
        "' fill='none' stroke-linecap='round'/>");
  for (double a : {195.0, 230.0, 270.0, 310.0, 345.0, 20.0, 160.0})
    mkpak::ui::Leaf(s, tx, ty, h * rng.Range(0.5, 0.65), h * 0.12, a + rng.Range(-8, 8),
                    rng.Next() < 0.5 ? "#3f8f3a" : "#4f9e3f");
}

void Boulder(Svg& s, double x, double y, double rx, double ry, Rng& rng) {
  std::string d;
  for (int i = 0; i < 9; ++i) {
    const double a = 2 * M_PI * i / 9, k = rng.Range(0.85, 1.05);
    d += (i ? " L" : "M") + F(x + std::cos(a) * rx * k) + "," + F(y + std::sin(a) * ry * k);
  }
  s.Add("<path d='" + d + "Z' fill='" + s.Linear({{0, "#c4bcaa"}, {1, "#7d7465"}}, 0, 0, 1, 1) +
        "' stroke='#4e473d' stroke-width='1.2' stroke-linejoin='round'/>");
}

void Sea(Svg& s) {
  s.Add("<rect width='800' height='" + F(kHorizon + 1) + "' fill='" +
        s.Linear({{0, "#6fcaf0"}, {0.7, "#a8e0f7"}, {1, "#e8f7ff"}}) + "'/>");
  s.Add("<rect y='" + F(kHorizon) + "' width='800' height='" + F(600 - kHorizon) + "' fill='" +
        s.Linear({{0, "#2a9fb8"}, {0.25, "#1b8fa6"}, {0.7, "#2ec4d6"}, {1, "#5ad6e0"}}) + "'/>");
  // distant islets on the horizon
  for (const auto& [x, w, h] : {std::tuple{40.0, 90.0, 14.0}, {660.0, 120.0, 20.0}}) {
    s.Add("<path d='M" + F(x) + "," + F(kHorizon + 1) + " Q" + F(x + w * 0.35) + "," +
          F(kHorizon - h) + " " + F(x + w * 0.55) + "," + F(kHorizon - h * 0.8) + " T" + F(x + w) +
          "," + F(kHorizon + 1) + "Z' fill='#6fa894' opacity='0.85'/>");
  }
  Rng rng(17);
  for (int i = 0; i < 90; ++i) {
    const double y = rng.Range(kHorizon + 4, 600), x = rng.Range(-20, 800);
    const double len = rng.Range(10, 34) * (0.5 + (y - kHorizon) / 400);
    s.Add("<path d='M" + F(x) + "," + F(y) + " q" + F(len / 2) + "," + F(-len * 0.12) + " " +
          F(len) + ",0' fill='none' stroke='#e8fbff' stroke-width='" + F(1 + y / 400) +
          "' stroke-linecap='round' opacity='" + F(rng.Range(0.25, 0.5)) + "'/>");
  }
}

// Surf and shallows around the coast.
void Coast(Svg& s) {
  const std::string land = Smooth(kLand);
  s.Add("<path d='" + land +
        "' fill='none' stroke='#8fe6e8' stroke-width='34' opacity='0.55' filter='" + s.Blur(6) +
        "'/>");
  s.Add("<path d='" + land +
        "' fill='none' stroke='#ffffff' stroke-width='7' opacity='0.8' filter='" + s.Blur(1.5) +
        "'/>");
}

void Land(Svg& s) {
  s.Add("<path d='" + Smooth(kLand) + "' fill='" +
        s.Linear({{0, "#f4d9a4"}, {0.7, "#ecc98a"}, {1, "#e0b56e"}}) +
        "' stroke='#c9a066' stroke-width='2'/>");
  s.Add("<path d='" + Smooth(kGreen) + "' fill='" +
        s.Linear({{0, "#3f8f3a"}, {0.5, "#4a9a3c"}, {1, "#5aa844"}}) +
        "' stroke='#2c6a2a' stroke-width='2'/>");
  s.Add("<path d='" + Smooth(kMeadow) + "' fill='" + s.Linear({{0, "#8cc850"}, {1, "#7cc242"}}) +
        "' opacity='0.95' filter='" + s.Blur(2) + "'/>");
  for (const Clearing& c : kClearings)
    s.Add("<ellipse cx='" + F(c.cx) + "' cy='" + F(c.cy) + "' rx='" + F(c.rx) + "' ry='" + F(c.ry) +
          "' fill='" + c.colour + "' filter='" + s.Blur(4) + "'/>");
  // the crash left a furrow in the grass
  s.Add(
      "<path d='M268,178 Q236,170 196,168' stroke='#7c6a3e' stroke-width='6' opacity='0.35' "
      "fill='none' stroke-linecap='round' filter='" +
      s.Blur(2) + "'/>");
  // the temple court is paved
  for (int i = 0; i < 7; ++i)
    s.Add("<rect x='" + F(20 + i * 16) + "' y='" + F(252 + (i % 2) * 3) +
          "' width='14' height='8' rx='2' fill='#bdb194' stroke='#8a7e62' stroke-width='0.8'/>");
}

void Volcano(Svg& s) {
  const std::string d = Smooth(kVolcano);
  s.Add("<path d='" + d + "' fill='" +
        s.Linear({{0, "#a08a74"}, {0.5, "#8a7462"}, {1, "#5d6e3e"}}, 0, 0, 0.4, 1) +
        "' stroke='#4e3e30' stroke-width='1.8'/>");
  // ridges, lit on their left
  for (const auto& [x1, x2] : {std::pair{444.0, 400.0}, {456.0, 452.0}, {470.0, 520.0}}) {
    s.Add("<path d='M" + F(x1) + ",94 Q" + F((x1 + x2) / 2 - 6) + ",150 " + F(x2) +
          ",214' stroke='#5c4a3a' stroke-width='2' fill='none' opacity='0.6'/>");
    s.Add("<path d='M" + F(x1 - 3) + ",96 Q" + F((x1 + x2) / 2 - 9) + ",150 " + F(x2 - 4) +
          ",212' stroke='#d0bca4' stroke-width='1.5' fill='none' opacity='0.45'/>");
  }
  // green foothills
  s.Add("<path d='M346,226 Q380,196 420,204 Q470,186 520,200 Q556,196 578,222Z' fill='" +
        s.Linear({{0, "#5aa844"}, {1, "#3f8f3a"}}) + "' stroke='#2c6a2a' stroke-width='1.4'/>");
  // the crater, glowing
  s.Add(
      "<ellipse cx='455' cy='89' rx='22' ry='5' fill='#4a2a1a' stroke='#3a2416' "
      "stroke-width='1.2'/>");
  s.Add("<ellipse cx='455' cy='89' rx='14' ry='3' fill='#ff8a3a' opacity='0.8' filter='" +
        s.Blur(1.5) + "'/>");
}

void Jungle(Svg& s) {
  struct Plant {
    double x, y, r;
    bool palm;
  };
  std::vector<Plant> plants;
  Rng rng(29);
  for (int i = 0; i < 2600 && plants.size() < 300; ++i) {
    const double x = rng.Range(0, 800), y = rng.Range(124, 470), r = rng.Range(8, 17);
    if (!Inside(kGreen, x, y + r * 0.5) || !Inside(kGreen, x, y - r)) continue;
    if (Inside(kMeadow, x, y + r) || Inside(kVolcano, x, y + r)) continue;
    if (Inside(kCliff, x, y) || InClearing(x, y, r + 6)) continue;
    // the lagoon keeps a shore of sand and grass around it
    bool nearWater = false;
    for (double a = 0; a < 2 * M_PI && !nearWater; a += M_PI / 4)
      nearWater = Inside(kLagoon, x + std::cos(a) * (r + 14), y + std::sin(a) * (r + 14));
    if (nearWater) continue;
    // the places of the buildings stay open
    if (x > 150 && x < 290 && y > 100 && y < 190) continue;  // airplane
    if (x > 270 && x < 326 && y < 150) continue;             // lighthouse
    if (x > 0 && x < 150 && y > 128 && y < 268) continue;    // temple
    if (x > 570 && x < 716 && y > 134 && y < 230) continue;  // settlement
    if (x > 640 && x < 704 && y > 364 && y < 412) continue;  // second bush
    plants.push_back({x, y, r, rng.Next() < 0.12});
  }
  std::sort(plants.begin(), plants.end(), [](const Plant& a, const Plant& b) { return a.y < b.y; });
  const std::string greens[] = {"#3f8f3a", "#22602c", "#4f9e3f", "#2f7a32", "#5aa844"};
  for (const Plant& p : plants) {
    if (p.palm)
      JunglePalm(s, p.x, p.y + p.r * 0.5, p.r * 2.4, rng);
    else
      Clump(s, p.x, p.y, p.r, greens[int(rng.Range(0, 4.99))], rng);
  }
}

// The rock face and the falls (the building's cover hides them until it is bought).
void Falls(Svg& s) {
  // the stream on the plateau
  s.Add(
      "<path d='M800,178 Q770,196 748,200 Q722,204 703,214' stroke='#2ec4d6' "
      "stroke-width='12' fill='none' stroke-linecap='round'/>");
  s.Add(
      "<path d='M800,176 Q770,194 748,198 Q722,202 705,212' stroke='#bff3f7' "
      "stroke-width='2' fill='none' opacity='0.8'/>");
  s.Add("<path d='" + Smooth(kCliff) + "' fill='" +
        s.Linear({{0, "#b7ab95"}, {0.6, "#8d8270"}, {1, "#665d50"}}, 0, 0, 1, 1) +
        "' stroke='#4e473d' stroke-width='1.6'/>");
  for (double y : {228.0, 252.0, 278.0})
    s.Add("<path d='M" + F(668 + (y - 228) * 0.1) + "," + F(y) + " Q700," + F(y - 6) + " " +
          F(752 - (y - 228) * 0.2) + "," + F(y + 2) +
          "' stroke='#5d5447' stroke-width='1.3' fill='none' opacity='0.7'/>");
  for (const auto& [x, y, r] :
       {std::tuple{672.0, 208.0, 9.0}, {742.0, 204.0, 10.0}, {756.0, 236.0, 8.0}})
    s.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='" + F(r) +
          "' fill='#3f8f3a' stroke='#22602c' stroke-width='1'/>");
  // the falls: a sheet of water with bright streaks
  s.Add("<path d='M690,212 H716 Q720,262 714,306 H692 Q686,262 690,212Z' fill='" +
        s.Linear({{0, "#8fe6ee"}, {1, "#2ec4d6"}}) + "' stroke='#1b8fa6' stroke-width='1'/>");
  for (double x : {694.0, 699.0, 704.0, 709.0, 713.0})
    s.Add("<path d='M" + F(x) + ",214 Q" + F(x - 1) + ",262 " + F(x) +
          ",304' stroke='#ffffff' stroke-width='1.3' opacity='0.7' fill='none'/>");
  s.Add("<ellipse cx='703' cy='308' rx='26' ry='7' fill='#ffffff' opacity='0.75' filter='" +
        s.Blur(2) + "'/>");
}

// Sand rim, reeds and stones along the lagoon.
void LagoonShore(Svg& s) {
  const std::string d = Smooth(kLagoon);
  s.Add("<path d='" + d + "' fill='none' stroke='#f4d9a4' stroke-width='16'/>");
  s.Add("<path d='" + d + "' fill='none' stroke='#e0b56e' stroke-width='4' opacity='0.7'/>");
  s.Add("<path d='" + d +
        "' fill='none' stroke='#ffffff' stroke-width='3' opacity='0.55' filter='" + s.Blur(1.2) +
        "'/>");
  Rng rng(41);
  for (const auto& [x, y] : {Pt{352, 300}, Pt{340, 330}, Pt{604, 386}, Pt{524, 395}})
    for (int k = 0; k < 6; ++k) {
      const double bx = x + rng.Range(-8, 8);
      s.Add("<path d='M" + F(bx) + "," + F(y + 8) + " Q" + F(bx + rng.Range(-3, 3)) + "," +
            F(y - 4) + " " + F(bx + rng.Range(-5, 5)) + "," + F(y - rng.Range(8, 16)) +
            "' stroke='#4f7f2a' stroke-width='1.6' fill='none' stroke-linecap='round'/>");
    }
  Boulder(s, 742, 330, 10, 7, rng);
  Boulder(s, 330, 290, 8, 6, rng);
}

// The rocky point of the lighthouse and the beach's small finds.
void Details(Svg& s) {
  Rng rng(53);
  Boulder(s, 282, 124, 14, 8, rng);
  Boulder(s, 318, 126, 12, 7, rng);
  Boulder(s, 300, 118, 10, 6, rng);
  for (int i = 0; i < 120; ++i) {
    const double x = rng.Range(0, 800), y = rng.Range(460, 600);
    if (!Inside(kLand, x, y) || Inside(kGreen, x, y)) continue;
    s.Add("<circle cx='" + F(x) + "' cy='" + F(y) + "' r='" + F(rng.Range(0.8, 2)) +
          "' fill='#b8894a' opacity='" + F(rng.Range(0.25, 0.5)) + "'/>");
  }
  // a starfish and a shell in the sand
  std::string star;
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 5 : 12;
    star += (i ? " L" : "M") + F(560 + r * std::cos(a)) + "," + F(520 + r * std::sin(a));
  }
  s.Add("<path d='" + star +
        "Z' fill='#f27a4a' stroke='#a8431e' stroke-width='1.3' stroke-linejoin='round'/>");
  s.Add("<path d='M166,520 q10,-18 20,0 z' fill='#fbe3cf' stroke='#b07a5a' stroke-width='1.2'/>");
}

mkpak::Picture Painting() {
  Svg s(800, 600);
  Sea(s);
  Coast(s);
  // Everything of the island except the lagoon, which stays open.
  const std::string hole = s.NewId("lagoon");
  s.Def("<mask id='" + hole + "'><rect width='800' height='600' fill='white'/><path d='" +
        Smooth(kLagoon) + "' fill='black'/></mask>");
  s.Add("<g mask='url(#" + hole + ")'>");
  Land(s);
  Volcano(s);
  Jungle(s);
  s.Add("</g>");
  LagoonShore(s);
  Falls(s);
  Details(s);
  return s.Render();
}

// The lagoon's water: deep in the middle, shallow and bright along the shore.
mkpak::Picture LagoonWater() {
  Svg s(kWaterW, kWaterH);
  s.Add("<rect width='" + F(kWaterW) + "' height='" + F(kWaterH) + "' fill='" +
        s.Linear({{0, "#1b8fa6"}, {0.6, "#1f9db3"}, {1, "#2ec4d6"}}) + "'/>");
  s.Add("<path d='" + Smooth(kLagoon, -kWaterX, -kWaterY) +
        "' fill='none' stroke='#8fe6e8' stroke-width='40' opacity='0.8' filter='" + s.Blur(8) +
        "'/>");
  return s.Render();
}

// Ripples drifting over the lagoon; the picture repeats from top to bottom.
mkpak::Picture Ripples() {
  Svg s(kWaterW, kWaterH);
  Rng rng(61);
  for (int i = 0; i < 60; ++i) {
    const double x = rng.Range(80, kWaterW - 20), y = rng.Range(0, kWaterH),
                 len = rng.Range(12, 30), w = rng.Range(1.2, 2.2), o = rng.Range(0.25, 0.5);
    for (double dy : {-double(kWaterH), 0.0, double(kWaterH)})
      s.Add("<path d='M" + F(x) + "," + F(y + dy) + " q" + F(len / 2) + "," + F(-len * 0.16) + " " +
            F(len) + ",0' fill='none' stroke='#ffffff' stroke-width='" + F(w) +
            "' stroke-linecap='round' opacity='" + F(o) + "'/>");
  }
  return s.Render();
}

// Soft clouds in the sky; the band wraps around so it scrolls without a seam.
mkpak::Picture Clouds() {
  Svg s(800, 90);
  Rng rng(71);
  for (const auto& [cx, cy, w] : {std::tuple{90.0, 30.0, 120.0},
                                  {330.0, 20.0, 90.0},
                                  {520.0, 36.0, 140.0},
                                  {760.0, 24.0, 100.0}}) {
    for (double dx : {-800.0, 0.0}) {
      std::string puffs;
      for (int k = 0; k < 6; ++k) {
        const double px = cx + dx + (k - 2.5) * w / 6, r = w * rng.Range(0.12, 0.2);
        puffs += "<circle cx='" + F(px) + "' cy='" + F(cy - r * 0.4) + "' r='" + F(r) + "'/>";
      }
      puffs += "<ellipse cx='" + F(cx + dx) + "' cy='" + F(cy + 4) + "' rx='" + F(w * 0.55) +
               "' ry='" + F(w * 0.11) + "'/>";
      s.Add("<g fill='#ffffff' opacity='0.85' filter='" + s.Blur(2.5) + "'>" + puffs + "</g>");
    }
  }
  return s.Render();
}

// The plaque behind the coin counter, its coin where flying coins land.
mkpak::Picture CoinPlaque() {
  Svg s(220, 64);
  mkpak::ui::BoardStyle style;
  style.radius = 12;
  style.rim = 3;
  style.carve = 5;
  style.shadow = 3;
  style.seed = 5;
  mkpak::ui::Board(s, 8, 6, 190, 48, style);
  s.Add("<circle cx='45' cy='30' r='17' fill='" +
        s.Radial({{0, "#fff3b0"}, {0.6, "#ffd54a"}, {1, "#e7a400"}}) +
        "' stroke='#8a5a10' stroke-width='2'/>");
  s.Add("<circle cx='45' cy='30' r='11' fill='none' stroke='#b57a10' stroke-width='1.5'/>");
  s.Add(
      "<path d='M39,24 Q45,19 51,24' stroke='#ffffff' stroke-width='2' fill='none' "
      "opacity='0.7'/>");
  mkpak::Picture p = s.Render();
  mkpak::Picture title = mkpak::Blank(800, 64);
  Over(title, p, 0, 0);
  return title;
}

// The grass tuft in the lower-left corner; its pivot is at (45, 165). Blades fan out from the
// pivot to the upper left, so that the tuft leans over the corner once the game tilts it.
mkpak::Picture GrassTuft() {
  Svg s(120, 180);
  Rng rng(83);
  for (int i = 0; i < 26; ++i) {
    const double a = (-62 + i * 3.2 + rng.Range(-3, 3)) * M_PI / 180, len = rng.Range(70, 165),
                 bx = 45 + rng.Range(-10, 6);
    const double tx = bx + std::sin(a) * len, ty = 172 - std::cos(a) * len;
    const double w = rng.Range(3.5, 6);
    const std::string green = i % 4 == 0 ? "#3f8f3a" : i % 4 == 1 ? "#7cc242" : "#5aa844";
    s.Add("<path d='M" + F(bx - w) + ",180 Q" + F((bx + tx) / 2 - w * 0.6) + "," +
          F((172 + ty) / 2) + " " + F(tx) + "," + F(ty) + " Q" + F((bx + tx) / 2 + w * 0.8) + "," +
          F((172 + ty) / 2) + " " + F(bx + w) + ",180Z' fill='" +
          s.Linear({{0, mkpak::ui::Lighter(green, 0.3)}, {1, mkpak::ui::Darker(green, 0.25)}}) +
          "' stroke='#22602c' stroke-width='0.9'/>");
  }
  return s.Render();
}

// A flock of gulls crossing the sky: ten evenly timed cells of one wing beat.
mkpak::Picture Birds() {
  std::vector<mkpak::Picture> cells;
  const double birds[][3] = {{14, 14, 1.0}, {34, 8, 0.85}, {50, 20, 0.75}};
  for (int f = 0; f < 10; ++f) {
    Svg s(64, 36);
    for (const auto& b : birds) {
      const double beat = std::sin(2 * M_PI * (f / 10.0 + b[0] / 64)), k = b[2];
      const double tip = -6 * beat * k, mid = -4 * k;
      s.Add("<path d='M" + F(b[0] - 9 * k) + "," + F(b[1] + tip) + " Q" + F(b[0] - 4 * k) + "," +
            F(b[1] + mid) + " " + F(b[0]) + "," + F(b[1]) + " Q" + F(b[0] + 4 * k) + "," +
            F(b[1] + mid) + " " + F(b[0] + 9 * k) + "," + F(b[1] + tip) +
            "' fill='none' stroke='#3a4a56' stroke-width='" + F(1.8 * k) +
            "' stroke-linecap='round' stroke-linejoin='round'/>");
    }
    cells.push_back(s.Render());
  }
  return mkpak::AssembleStrip(cells, 64, 36);
}

void BuildMapFon(mkpak::Stage& st) {
  st.PutPng(kFolder + "fon.png", Painting());
  st.PutPng(kFolder + "water.png", LagoonWater());
  st.PutPng(kFolder + "water_tex.png", Ripples());
  st.PutPng(kFolder + "clouds.png", Clouds());
  st.PutPng(kFolder + "map_title.png", CoinPlaque());
  st.PutPng(kFolder + "grass.png", GrassTuft());
  st.PutPng(kFolder + "birds.png", Birds());
}

}  // namespace

MKPAK_BUILDER("art-world-mapfon", BuildMapFon);

}  // namespace worldart

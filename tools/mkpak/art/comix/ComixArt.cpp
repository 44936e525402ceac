// The comic pages: Jess flies into a storm, her plane comes down on Palmora's reef and the
// Shaman asks her to bring back the seven relics the storm scattered; at the end the island
// thrives, her plane is whole again and she flies home. Panels are little paintings with a
// cream border; speech balloons carry their lines from the text table.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "../world/Island.h"
#include "../world/Metal.h"
#include "../world/WorldArt.h"
#include "data/GameText.h"

namespace worldart {
namespace {

const std::string kShared = "Data/Comix/";
const std::string kLocal = std::string(mkpak::kLanguageMember) + "Comix/";

void Line(SvgDoc& d, const std::string& path, const std::string& colour, double width,
          double opacity = 1) {
  d.Raw("<path d='" + path + "' fill='none' stroke='" + colour + "' stroke-width='" + Num(width) +
        "' stroke-opacity='" + Num(opacity) + "' stroke-linecap='round' stroke-linejoin='round'/>");
}

void Box(SvgDoc& d, double x, double y, double w, double h, const std::string& fill) {
  d.Raw("<rect x='" + Num(x) + "' y='" + Num(y) + "' width='" + Num(w) + "' height='" + Num(h) +
        "' fill='" + fill + "'/>");
}

// ---- scenery ----

void Sky(SvgDoc& d, double w, double h, const std::string& top, const std::string& low) {
  Box(d, 0, 0, w, h, d.LinStops({{0, top}, {1, low}}, 0, 0, 0, 1));
}

void Sea(SvgDoc& d, double w, double y, double h, const std::string& near = pal::kTeal) {
  Box(d, 0, y, w, h, d.LinStops({{0, pal::kSea}, {1, near}}, 0, 0, 0, 1));
  for (int k = 0; k < 5; ++k) {
    double yy = y + 8 + k * (h - 8) / 5.0;
    for (double x = 10 + (k % 2) * 30; x < w; x += 70)
      Line(d, "M" + Num(x) + " " + Num(yy) + "q8 -4 16 0", "#ffffff", 1.4, 0.5);
  }
}

void Sun(SvgDoc& d, double x, double y, double r) {
  d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='" + Num(r * 2.2) + "' fill='" +
        d.Rad({{0, "#fff6c0", 0.8}, {1, "#fff6c0", 0}}) + "'/>");
  d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='" + Num(r) + "' fill='" +
        d.Rad({{0, "#fffbe0"}, {0.7, pal::kGold}, {1, pal::kGoldDeep}}) + "'/>");
}

void Cloud(SvgDoc& d, double x, double y, double s, const std::string& colour = "#ffffff") {
  d.Shape("M" + Num(x - 40 * s) + " " + Num(y + 10 * s) + "Q" + Num(x - 44 * s) + " " +
              Num(y - 8 * s) + " " + Num(x - 22 * s) + " " + Num(y - 8 * s) + "Q" +
              Num(x - 14 * s) + " " + Num(y - 26 * s) + " " + Num(x + 6 * s) + " " +
              Num(y - 20 * s) + "Q" + Num(x + 26 * s) + " " + Num(y - 28 * s) + " " +
              Num(x + 32 * s) + " " + Num(y - 8 * s) + "Q" + Num(x + 48 * s) + " " +
              Num(y - 4 * s) + " " + Num(x + 42 * s) + " " + Num(y + 10 * s) + "Z",
          colour, 1.2, 0.3, 0.15);
}

void Palm(SvgDoc& d, double x, double base, double h, double lean) {
  const double tx = x + lean, ty = base - h;
  d.Shape("M" + Num(x - 4) + " " + Num(base) + "Q" + Num(x + lean * 0.3) + " " +
              Num(base - h * 0.5) + " " + Num(tx - 2) + " " + Num(ty) + "L" + Num(tx + 2) + " " +
              Num(ty) + "Q" + Num(x + lean * 0.3 + 6) + " " + Num(base - h * 0.5) + " " +
              Num(x + 4) + " " + Num(base) + "Z",
          "#a77b4a", 1.1);
  const double fronds[] = {-160, -120, -60, -20, 20, 160};
  for (double a : fronds) {
    const double r = a * kPi / 180, len = h * 0.45;
    const double ex = tx + std::cos(r) * len, ey = ty + std::sin(r) * len * 0.5 + len * 0.35;
    d.Shape("M" + Num(tx) + " " + Num(ty) + "Q" + Num((tx + ex) / 2) + " " + Num(ty - len * 0.3) +
                " " + Num(ex) + " " + Num(ey) + "Q" + Num((tx + ex) / 2) + " " +
                Num(ty - len * 0.05) + " " + Num(tx) + " " + Num(ty) + "Z",
            pal::kJungle, 1);
  }
}

// An island on the water: a sandy rim, a green hill, palms.
void Island(SvgDoc& d, double cx, double base, double w, double h, bool lush = true) {
  d.Shape("M" + Num(cx - w / 2) + " " + Num(base) + "Q" + Num(cx) + " " + Num(base - h * 0.5) +
              " " + Num(cx + w / 2) + " " + Num(base) + "Z",
          pal::kSand, 1.2);
  d.Shape("M" + Num(cx - w * 0.38) + " " + Num(base - h * 0.12) + "Q" + Num(cx - w * 0.2) + " " +
              Num(base - h * 1.1) + " " + Num(cx + w * 0.05) + " " + Num(base - h) + "Q" +
              Num(cx + w * 0.3) + " " + Num(base - h * 0.9) + " " + Num(cx + w * 0.38) + " " +
              Num(base - h * 0.12) + "Z",
          lush ? pal::kJungle : "#7a8a5a", 1.2);
  if (lush) {
    Palm(d, cx - w * 0.25, base - h * 0.15, h * 0.8, -6);
    Palm(d, cx + w * 0.28, base - h * 0.12, h * 0.7, 8);
  }
}

void Smoke(SvgDoc& d, double x, double y, double r, int puffs, double dx, double dy) {
  for (int i = 0; i < puffs; ++i) {
    const double t = double(i) / puffs;
    d.Raw("<circle cx='" + Num(x + dx * i) + "' cy='" + Num(y + dy * i) + "' r='" +
          Num(r * (0.6 + t)) + "' fill='" + Blend("#6b6b6b", "#d9d9d9", t) + "' fill-opacity='" +
          Num(0.85 - t * 0.5) + "'/>");
  }
}

void Sparkle(SvgDoc& d, double x, double y, double r, const std::string& colour = "#fff6c0") {
  d.Raw("<path d='M" + Num(x) + " " + Num(y - r) + "Q" + Num(x + r * 0.15) + " " +
        Num(y - r * 0.15) + " " + Num(x + r) + " " + Num(y) + "Q" + Num(x + r * 0.15) + " " +
        Num(y + r * 0.15) + " " + Num(x) + " " + Num(y + r) + "Q" + Num(x - r * 0.15) + " " +
        Num(y + r * 0.15) + " " + Num(x - r) + " " + Num(y) + "Q" + Num(x - r * 0.15) + " " +
        Num(y - r * 0.15) + " " + Num(x) + " " + Num(y - r) + "Z' fill='" + colour + "' stroke='" +
        pal::kGoldDeep + "' stroke-width='0.6'/>");
}

void Bolt(SvgDoc& d, double x, double y, double s) {
  d.Shape("M" + Num(x) + " " + Num(y) + "l" + Num(-14 * s) + " " + Num(34 * s) + "h" + Num(12 * s) +
              "l" + Num(-10 * s) + " " + Num(32 * s) + "l" + Num(28 * s) + " " + Num(-42 * s) +
              "h" + Num(-13 * s) + "l" + Num(11 * s) + " " + Num(-24 * s) + "Z",
          "#fff27a", 1.2, 0.5, 0.1);
}

void Rain(SvgDoc& d, double w, double h) {
  Jitter j(9);
  for (int i = 0; i < 40; ++i) {
    const double x = j.Range(0, w + 40), y = j.Range(-10, h);
    Line(d, "M" + Num(x) + " " + Num(y) + "l-8 18", "#cfe6f2", 1.2, 0.55);
  }
}

// A relic glowing gold: a disc with a gem, on a soft halo.
void Relic(SvgDoc& d, double x, double y, double r, const std::string& gem) {
  d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='" + Num(r * 2.2) + "' fill='" +
        d.Rad({{0, "#fff3b0", 0.9}, {1, "#fff3b0", 0}}) + "'/>");
  MetalDisc(d, x, y, r, metal::kRelic);
  Gem(d, x, y, r * 0.45, gem);
}

const std::string kRelicGems[7] = {pal::kCoral, pal::kTeal, "#7cc242", pal::kHibiscus,
                                   "#3f6fd6",   pal::kGold, "#9a5bd6"};

// A stepped stone temple with seven niches; filled niches hold glowing relics.
void TempleFront(SvgDoc& d, double x, double base, double w, bool relics) {
  const double h = w * 0.55;
  d.Shape("M" + Num(x) + " " + Num(base) + "H" + Num(x + w) + "L" + Num(x + w * 0.9) + " " +
              Num(base - h * 0.5) + "H" + Num(x + w * 0.1) + "Z",
          pal::kStone, 1.4);
  d.Shape("M" + Num(x + w * 0.14) + " " + Num(base - h * 0.5) + "H" + Num(x + w * 0.86) + "L" +
              Num(x + w * 0.76) + " " + Num(base - h) + "H" + Num(x + w * 0.24) + "Z",
          Lighter(pal::kStone, 0.1), 1.4);
  for (int i = 0; i < 7; ++i) {
    const double nx = x + w * (0.2 + 0.6 * i / 6.0), ny = base - h * (i % 2 ? 0.72 : 0.28);
    d.Ellipse(nx, ny, w * 0.035, w * 0.045, Darker(pal::kStone, 0.45), 1);
    if (relics) Relic(d, nx, ny, w * 0.03, kRelicGems[i]);
  }
}

// ---- the cast ----

// Places a character (view 230 x 400) with its head's centre at (hx, hy).
void Figure(SvgDoc& d, bool jess, double hx, double hy, double s, bool mirror) {
  const double vx = jess ? 108 : 100, vy = jess ? 130 : 140;
  const double sx = mirror ? -s : s;
  d.Raw("<g transform='translate(" + Num(hx - sx * vx) + " " + Num(hy - s * vy) + ") scale(" +
        Num(sx) + " " + Num(s) + ")'>");
  if (jess)
    Jess(d);
  else
    Shaman(d);
  d.Raw("</g>");
}

// Jess's plane, whole, with its centre at (x, y); its nose points left unless mirrored.
void Plane(SvgDoc& d, double x, double y, double s, double angle, bool mirror = false) {
  d.Raw("<g transform='translate(" + Num(x) + " " + Num(y) + ") rotate(" + Num(angle) + ") scale(" +
        Num(mirror ? -s : s) + " " + Num(s) + ") translate(-212 -150)'>");
  FinishedBuilding(15).draw(d);
  d.Raw("</g>");
}

// ---- panels ----

using Painting = std::function<void(SvgDoc&, double w, double h)>;

// A painting inside a cream border with rounded corners.
mkpak::Picture Panel(int w, int h, const Painting& paint) {
  SvgDoc d;
  static int clip = 0;
  const std::string id = "comixclip" + std::to_string(++clip);
  d.Def("<clipPath id='" + id + "'><rect x='4' y='4' width='" + Num(w - 8) + "' height='" +
        Num(h - 8) + "' rx='14'/></clipPath>");
  d.Raw("<g clip-path='url(#" + id + ")'>");
  paint(d, w, h);
  d.Raw("</g>");
  d.Raw("<rect x='4' y='4' width='" + Num(w - 8) + "' height='" + Num(h - 8) +
        "' rx='14' fill='none' stroke='#fbf1d6' stroke-width='7'/>");
  d.Raw("<rect x='1' y='1' width='" + Num(w - 2) + "' height='" + Num(h - 2) +
        "' rx='16' fill='none' stroke='#5a3a1e' stroke-width='2'/>");
  d.Raw("<rect x='7.5' y='7.5' width='" + Num(w - 15) + "' height='" + Num(h - 15) +
        "' rx='11' fill='none' stroke='#5a3a1e' stroke-width='1.2' stroke-opacity='0.6'/>");
  return Render(d, 0, 0, w, h);
}

// 1: a sunny morning, Jess's little plane over the open sea.
void FlyingOut(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#8fd8f5", "#e8f7ff");
  Sun(d, 60, 56, 24);
  Cloud(d, 250, 60, 0.9);
  Cloud(d, 110, 150, 0.6);
  Sea(d, w, 200, h - 200);
  Island(d, 290, 204, 90, 26);
  Plane(d, 190, 120, 1.15, -6);
  Line(d, "M270 112q30 -4 60 2M268 126q34 2 70 10", "#ffffff", 2.2, 0.8);
}

// 2: in the cockpit as the storm breaks.
void Storm(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#2c3b52", "#5d6f86");
  Cloud(d, 60, 40, 1.4, "#46556b");
  Cloud(d, 330, 50, 1.6, "#3a4860");
  Bolt(d, 300, 40, 1.3);
  Bolt(d, 40, 70, 0.8);
  Rain(d, w, h);
  Figure(d, true, 205, 190, 1.0, false);
  // the cockpit: fuselage side and windscreen frame in front of her
  d.Shape("M-10 232Q160 216 330 226L410 270H-10Z", "#e9efe6", 2);
  Line(d, "M-10 250Q170 234 350 246", pal::kTeal, 6);
  Line(d, "M90 228L112 126Q200 112 284 126L306 226", "#5d6f79", 5);
  d.Raw("<path d='M112 126Q200 112 284 126L306 226H90Z' fill='#8fd8f5' fill-opacity='0.18'/>");
  // sweat drop and alarm lines
  d.Shape("M254 142Q264 156 256 164Q246 158 254 142Z", "#bfe9ff", 1);
  Line(d, "M60 70l-12 -10M70 58l-4 -14M84 56l4 -14", "#fff27a", 3);
}

// 3: hit by lightning, the plane spirals down towards the island.
void Falling(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#3a4860", "#8fb4c9");
  Rain(d, w, h);
  Sea(d, w, 200, h - 200, pal::kDeepTeal);
  Island(d, 150, 206, 190, 50);
  Smoke(d, 92, 96, 10, 7, -12, -12);
  Plane(d, 160, 110, 0.95, 35, true);
  Line(d, "M220 70q20 10 24 30M236 56q28 16 30 44", "#ffffff", 2.5, 0.8);
  Bolt(d, 230, 0, 0.9);
}

// 4: the plane lies broken on the reef; Jess wades ashore.
void Wreck(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#9fd6ec", "#e8f7ff");
  Sea(d, w, 120, h - 120);
  Plane(d, 60, 168, 0.75, -24);
  Smoke(d, 70, 150, 7, 7, 5, -11);
  Box(d, 0, 176, w, 30, d.LinStops({{0, pal::kSea, 0.9}, {1, pal::kTeal, 0.9}}, 0, 0, 0, 1));
  d.Shape("M0 214Q100 196 200 208V282H0Z", pal::kSand, 1.2);
  Figure(d, true, 140, 178, 0.5, false);
  d.Raw("<ellipse cx='110' cy='262' rx='50' ry='6' fill='#ffffff' fill-opacity='0.4'/>");
}

// 5: the Shaman steps out of the jungle.
void ShamanArrives(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#9fd6ec", "#e8f7ff");
  for (int i = 0; i < 5; ++i) Palm(d, 20 + i * 60, 240, 170 + (i % 2) * 30, i % 2 ? 10 : -12);
  d.Shape("M0 150Q130 120 261 160V282H0Z", pal::kJungle, 1.4);
  d.Shape("M0 230Q130 210 261 236V282H0Z", pal::kSand, 1.2);
  Figure(d, false, 150, 86, 0.8, true);
  for (double x : {30.0, 240.0}) Sparkle(d, x, 200, 6);
}

// 6: in the old temple, the seven niches stand empty and the island is fading.
void EmptyTemple(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#7d6a8e", "#e0b9a0");
  d.Shape("M0 200Q120 180 255 204V268H0Z", "#8a7f5a", 1.2);
  TempleFront(d, 20, 206, 215, false);
  Figure(d, false, 190, 150, 0.55, true);
  d.Raw("<path d='M0 0H255V268H0Z' fill='#1b1030' fill-opacity='0.12'/>");
}

// 7: on the beach, the Shaman tells Jess what the storm did.
void Talk(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#8fd8f5", "#e8f7ff");
  Sea(d, w, 150, 50);
  Island(d, 250, 152, 120, 30);
  d.Shape("M0 190Q250 170 497 196V268H0Z", pal::kSand, 1.2);
  Figure(d, false, 130, 170, 0.75, false);
  Figure(d, true, 380, 150, 0.75, false);
}

// 8: Jess opens the old book of relics, ready to start.
void BookOpen(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#ffe6b0", "#fff6dc");
  d.Raw("<circle cx='180' cy='150' r='150' fill='" +
        d.Rad({{0, "#fff6c0", 0.9}, {1, "#fff6c0", 0}}) + "'/>");
  Figure(d, true, 230, 120, 0.8, false);
  // the book held open in front of her
  d.Shape("M60 214L180 196L180 285H60Z", "#f6ecd2", 1.6);
  d.Shape("M180 196L300 214V285H180Z", "#efe2c2", 1.6);
  d.Shape("M52 210L60 214V285H52Z", pal::kWoodDark, 1);
  d.Shape("M300 214L308 210V285H300Z", pal::kWoodDark, 1);
  Line(d, "M180 196V285", "#8a6a32", 1.4);
  for (int i = 0; i < 4; ++i) Line(d, "M76 " + Num(226 + i * 12) + "h80", "#b8935a", 1.2, 0.7);
  Relic(d, 240, 240, 16, pal::kCoral);
  for (double x : {40.0, 320.0, 130.0}) Sparkle(d, x, x == 130 ? 60 : 120, 8);
}

// 9: the island with the seven relics scattered across it.
void RelicMap(SvgDoc& d, double w, double h) {
  d.Raw("<rect x='0' y='0' width='" + Num(w) + "' height='" + Num(h) + "' fill='" +
        d.LinStops({{0, pal::kSea}, {1, pal::kTeal}}, 0, 0, 0, 1) + "' fill-opacity='0.85'/>");
  d.Shape("M60 200Q30 120 110 80Q190 30 270 70Q360 90 340 170Q330 240 230 240Q120 250 60 200Z",
          pal::kSand, 2);
  d.Shape("M90 190Q70 130 130 100Q190 66 260 92Q320 110 310 170Q300 220 220 222Q130 226 90 190Z",
          pal::kJungle, 1.4);
  d.Shape("M190 120L214 78L238 120Z", "#8a7f5a", 1.2);  // the volcano
  const double spots[7][2] = {{120, 150}, {170, 190}, {250, 190}, {290, 140},
                              {220, 140}, {150, 110}, {300, 206}};
  for (int i = 0; i < 7; ++i) Relic(d, spots[i][0], spots[i][1], 9, kRelicGems[i]);
  Line(d, "M120 150Q150 180 170 190Q210 200 250 190Q280 170 290 140", "#fbf1d6", 2, 0.9);
}

// One of the island's buildings as the map shows it, its frame's top-left at (x, y).
void Building(SvgDoc& d, int item, double x, double y, double s) {
  const BuildingView view = FinishedBuilding(item);
  d.Raw("<g transform='translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(s) + ") translate(" +
        Num(-view.frame.x) + " " + Num(-view.frame.y) + ")'>");
  view.draw(d);
  d.Raw("</g>");
}

// 10: Palmora thrives; the relics shine in the temple and the Shaman rejoices.
void Thriving(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#8fd8f5", "#e8f7ff");
  Sun(d, 380, 50, 22);
  Sea(d, w, 190, h - 190);
  Island(d, 300, 204, 300, 96);
  Building(d, 12, 372, 70, 1.0);  // the lighthouse
  Building(d, 9, 170, 140, 0.7);  // the village
  TempleFront(d, 250, 200, 150, true);
  d.Shape("M0 230Q150 210 430 236V295H0Z", pal::kSand, 1.2);
  Figure(d, false, 130, 165, 0.7, false);
  for (double x : {230.0, 300.0, 360.0}) Sparkle(d, x, 90 + (int(x) % 3) * 10, 7);
}

// 11: the plane, repaired and gleaming on the beach.
void PlaneFixed(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#8fd8f5", "#e8f7ff");
  Sea(d, w, 150, 60);
  d.Shape("M0 190Q160 170 319 192V295H0Z", pal::kSand, 1.2);
  Palm(d, 270, 200, 130, -8);
  Plane(d, 150, 190, 1.6, 0);
  for (double x : {60.0, 130.0, 240.0}) Sparkle(d, x, 110 + (int(x) % 4) * 6, 8);
}

// 12: goodbye on the beach.
void Goodbye(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#ffcf8f", "#ffefd0");
  Sea(d, w, 130, 60);
  d.Shape("M0 170Q160 150 325 174V257H0Z", pal::kSand, 1.2);
  Figure(d, false, 70, 140, 0.6, false);
  Figure(d, true, 215, 140, 0.6, false);
}

// 13: into the sunset, over an island alive again.
void Sunset(SvgDoc& d, double w, double h) {
  Sky(d, w, h, "#f08a5d", "#ffd98a");
  Sun(d, 300, 170, 40);
  Sea(d, w, 180, h - 180, "#8a5a7a");
  Island(d, 120, 186, 220, 70);
  for (double x : {60.0, 100.0, 150.0}) Sparkle(d, x, 130, 5);
  Plane(d, 300, 80, 0.9, -12, true);
  Line(d, "M220 96q-40 10 -80 30", "#ffffff", 2, 0.7);
}

// ---- speech balloons ----

struct Balloon {
  const char* file;
  const char* key;
  int w, h;               // picture size
  double tipX, tipY;      // the tail's tip, where the picture's handle lies
  double bx, by, bw, bh;  // the body
};

const Balloon kBalloons[] = {
    {"d1", "COMIX_D1", 300, 152, 228, 140, 4, 4, 292, 104},
    {"d2", "COMIX_D2", 240, 152, 155, 142, 4, 4, 232, 106},
    {"d3", "COMIX_D3", 272, 86, 136, 78, 4, 4, 264, 58},
    {"d4", "COMIX_D4", 240, 118, 2, 2, 18, 22, 218, 92},
    {"d5", "COMIX_D5", 250, 136, 228, 128, 4, 4, 242, 92},
    {"d6", "COMIX_D6", 250, 156, 2, 150, 18, 4, 228, 112},
    {"d7", "COMIX_D7", 262, 132, 35, 125, 4, 4, 254, 92},
};

mkpak::Picture RenderBalloon(const Balloon& b, const std::string& text) {
  SvgDoc d;
  // the tail leaves the body at the point of the body nearest to the tip
  const double cx = b.bx + b.bw / 2, cy = b.by + b.bh / 2;
  const double ax = std::clamp(b.tipX, b.bx + 24, b.bx + b.bw - 24);
  const double ay = b.tipY > cy ? b.by + b.bh - 6 : b.by + 6;
  const double side = b.tipX < cx ? 1 : -1;
  const std::string tail = "M" + Num(ax - 12 * side) + " " + Num(ay) + "Q" +
                           Num((ax + b.tipX) / 2) + " " + Num((ay + b.tipY) / 2) + " " +
                           Num(b.tipX) + " " + Num(b.tipY) + "Q" + Num(ax + 4 * side) + " " +
                           Num((ay + b.tipY) / 2) + " " + Num(ax + 14 * side) + " " + Num(ay) + "Z";
  const std::string body = "<rect x='" + Num(b.bx) + "' y='" + Num(b.by) + "' width='" + Num(b.bw) +
                           "' height='" + Num(b.bh) + "' rx='" + Num(std::min(b.bw, b.bh) / 2.2) +
                           "'";
  d.Raw("<path d='" + tail + "' fill='#ffffff' stroke='#2b1a10' stroke-width='2.4'/>");
  d.Raw(body + " fill='#ffffff' stroke='#2b1a10' stroke-width='2.4'/>");
  d.Raw("<path d='" + tail + "' fill='#ffffff'/>");  // joins the tail to the body
  mkpak::Picture p = Render(d, 0, 0, b.w, b.h);
  // the line in the game's rounded face, as large as fits the body
  mkpak::TextStyle style;
  style.fontFile = mkpak::GameFontFile("TutorialFont");
  style.fill = 0xff2b1a10;
  style.outline = 0;
  style.shadow = 0;
  int lines = 1;
  for (char c : text) lines += c == '\n';
  for (style.pixelSize = 22; style.pixelSize > 11; --style.pixelSize) {
    const double lineH = style.pixelSize * 1.15;
    if (mkpak::TextWidth(text, style) <= b.bw - 24 && lines * lineH <= b.bh - 12) break;
  }
  mkpak::DrawText(p, text, int(cx), int(cy), style);
  return p;
}

void BuildComix(mkpak::Stage& st) {
  struct Page {
    std::string member;
    int w, h;
    Painting paint;
  };
  const Page panels[] = {
      {kShared + "1.png", 348, 270, FlyingOut},     {kLocal + "2.png", 401, 270, Storm},
      {kLocal + "3.png", 282, 282, Falling},        {kShared + "4.png", 200, 282, Wreck},
      {kShared + "5.png", 261, 282, ShamanArrives}, {kLocal + "6.png", 255, 268, EmptyTemple},
      {kShared + "7.png", 497, 268, Talk},          {kLocal + "8.png", 360, 285, BookOpen},
      {kShared + "9.png", 392, 274, RelicMap},      {kShared + "10.png", 430, 295, Thriving},
      {kLocal + "11.png", 319, 295, PlaneFixed},    {kShared + "12.png", 325, 257, Goodbye},
      {kShared + "13.png", 425, 257, Sunset},
  };
  for (const Page& p : panels) st.PutPng(p.member, Panel(p.w, p.h, p.paint));
  // The panels carry no words and stay in the default language's folder; each language letters
  // its own balloons.
  for (const std::string& language : mkpak::Languages(st)) {
    TGameText text;
    const std::string table =
        (std::filesystem::path(st.ContentDir()) / "lang" / language / "Text.xml").string();
    if (!text.Load(table)) throw std::runtime_error("cannot read " + table);
    for (const Balloon& b : kBalloons)
      st.PutPng(mkpak::LanguageMember(language) + "Comix/" + b.file + ".png",
                RenderBalloon(b, text.Find(b.key)));
  }
}

}  // namespace

MKPAK_BUILDER("art-comix", BuildComix);

}  // namespace worldart

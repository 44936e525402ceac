/*
 * Draws the island's buildings and plants as SVG shapes at their map positions, then cuts
 * rectangles out of those drawings and stores them as PNGs, with light overlays and masks made
 * from the same shapes. Small helpers for paths, beams, leaves and rocks serve the larger
 * drawings, which paint back to front, so call order decides what covers what. Cut runs a Drawing
 * in a fresh document and renders one MapRect of it; BuildIsland stores the results, while
 * FinishedBuilding returns drawing and frame uncut. Moving a shape therefore means checking each
 * rectangle that frames it.
 */
#include <array>
#include <cmath>

#include "Island.h"

namespace worldart {
namespace {

// File names are appended directly, so the trailing slash has to stay: "Palm1" becomes
// "Data/Map/Palm1.png".
const std::string kMap = "Data/Map/";

// Builds a closed clockwise path starting at the top edge. A non-zero rx adds a quadratic curve at
// each corner; with rx 0 the curves drop out and plain H and V segments remain. The radius is not
// clamped, so keep it within half of w and half of h or the edges run backwards.
std::string Rect(double x, double y, double w, double h, double rx = 0) {
  return "M" + Num(x + rx) + " " + Num(y) + "H" + Num(x + w - rx) +
         (rx ? "Q" + Num(x + w) + " " + Num(y) + " " + Num(x + w) + " " + Num(y + rx) : "") + "V" +
         Num(y + h - rx) +
         (rx ? "Q" + Num(x + w) + " " + Num(y + h) + " " + Num(x + w - rx) + " " + Num(y + h)
             : "") +
         "H" + Num(x + rx) +
         (rx ? "Q" + Num(x) + " " + Num(y + h) + " " + Num(x) + " " + Num(y + h - rx) : "") + "V" +
         Num(y + rx) + (rx ? "Q" + Num(x) + " " + Num(y) + " " + Num(x + rx) + " " + Num(y) : "") +
         "Z";
}

// The path may hold several M subpaths, which share one stroke. Path and colour are pasted into
// single-quoted attributes without escaping, so neither may contain a single quote.
void Line(SvgDoc& d, const std::string& path, const std::string& colour, double width,
          double opacity = 1) {
  d.Raw("<path d='" + path + "' fill='none' stroke='" + colour + "' stroke-width='" + Num(width) +
        "' stroke-opacity='" + Num(opacity) + "' stroke-linecap='round' stroke-linejoin='round'/>");
}

// A wooden beam from (x1, y1) to (x2, y2): a dark edge under a lighter core.
void Beam(SvgDoc& d, double x1, double y1, double x2, double y2, double w,
          const std::string& wood = pal::kWood) {
  std::string p = "M" + Num(x1) + " " + Num(y1) + "L" + Num(x2) + " " + Num(y2);
  // The edge stroke is 1.6 wider than the core, which leaves a 0.8 rim on both sides once the core
  // covers its middle. Drawing them the other way round would hide the wood colour.
  Line(d, p, Darker(wood, 0.55), w + 1.6);
  Line(d, p, wood, w);
  // The highlight is shifted up and left by 0.3 w and is 0.3 w wide. On a vertical beam of width 4
  // it lies 1.2 left of the axis and reaches 1.8 out, still inside the core's half width of 2.
  Line(d,
       "M" + Num(x1 - 0.3 * w) + " " + Num(y1 - 0.3 * w) + "L" + Num(x2 - 0.3 * w) + " " +
           Num(y2 - 0.3 * w),
       Lighter(wood, 0.4), w * 0.3, 0.8);
}

void Flower(SvgDoc& d, double x, double y, double r, const std::string& colour) {
  // Each petal is the same ellipse above the centre, turned about the centre in steps of 72
  // degrees. Petals reach 1.15 r (0.55 r offset plus 0.6 r radius), so a flower of r 4 needs 4.6
  // units of room inside its frame.
  for (int i = 0; i < 5; ++i)
    d.Raw("<ellipse cx='" + Num(x) + "' cy='" + Num(y - r * 0.55) + "' rx='" + Num(r * 0.45) +
          "' ry='" + Num(r * 0.6) + "' fill='" + Lighter(colour, 0.1) + "' stroke='" +
          Darker(colour, 0.45) + "' stroke-width='0.6' transform='rotate(" + Num(i * 72) + " " +
          Num(x) + " " + Num(y) + ")'/>");
  d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='" + Num(r * 0.25) +
        "' fill='#ffe27a'/>");
}

// A rounded clump of leaves: overlapping lobes under one outline, lit from the top left.
void Foliage(SvgDoc& d, double cx, double cy, double rx, double ry, const std::string& green,
             unsigned seed) {
  // The generator is local and seeded on each call, so a clump doesn't depend on what was drawn
  // before it. Picture and mask come from separate runs of the drawing and need identical lobes.
  Jitter j(seed);
  std::vector<std::array<double, 3>> lobes;
  for (int i = 0; i < 9; ++i) {
    // Angles run from pi to 2 pi; since y grows downwards, that is the upper half: lobe 0 at the
    // left, 4 at the top, 8 at the right. Below, each centre is pulled inwards by the lobe's own
    // radius so that the lobe stays within rx and ry.
    double a = kPi + kPi * i / 8;
    double r = std::min(rx, ry) * j.Range(0.42, 0.55);
    lobes.push_back({cx + std::cos(a) * (rx - r), cy + std::sin(a) * (ry - r) * 0.9, r});
  }
  // These three lobes fill the middle and the lower part, which the arc leaves open. They must be
  // pushed after the nine arc lobes, because the highlight loop picks lobes by index.
  lobes.push_back({cx, cy + ry * 0.2, std::min(rx, ry) * 0.7});
  lobes.push_back({cx - rx * 0.45, cy + ry * 0.3, std::min(rx, ry) * 0.5});
  lobes.push_back({cx + rx * 0.45, cy + ry * 0.3, std::min(rx, ry) * 0.5});
  auto circle = [](const std::array<double, 3>& l, double grow, const std::string& fill) {
    return "<circle cx='" + Num(l[0]) + "' cy='" + Num(l[1]) + "' r='" + Num(l[2] + grow) +
           "' fill='" + fill + "'/>";
  };
  // Dark discs for the whole clump go down before a single fill does. The fills then cover the
  // inner parts and leave a 1.1 rim round the joint silhouette; outlining lobe by lobe would show
  // seams between them.
  for (const auto& l : lobes) d.Raw(circle(l, 1.1, Darker(green, 0.55)));
  std::string fill = d.LinStops({{0, Lighter(green, 0.3)}, {0.55, green}, {1, Darker(green, 0.3)}},
                                0.3, 0, 0.6, 1);
  d.Raw("<g fill='" + fill + "'>");
  for (const auto& l : lobes) d.Raw(circle(l, 0, fill));
  d.Raw("</g>");
  // leaf-edge shading and highlights on the upper lobes
  for (size_t i = 0; i < 9; i += 2) {
    const auto& l = lobes[i];
    d.Raw("<path d='M" + Num(l[0] - l[2] * 0.6) + " " + Num(l[1] + l[2] * 0.1) + "Q" +
          Num(l[0] - l[2] * 0.5) + " " + Num(l[1] - l[2] * 0.7) + " " + Num(l[0] + l[2] * 0.2) +
          " " + Num(l[1] - l[2] * 0.6) + "' fill='none' stroke='" + Lighter(green, 0.55) +
          "' stroke-width='" + Num(std::max(1.0, l[2] * 0.18)) +
          "' stroke-linecap='round' stroke-opacity='0.8'/>");
  }
}

// ---- the house in four steps: frame, walls, roof, windows ----

const std::string kBamboo = "#dcb66c", kThatch = "#d9a441";

// Steps build on each other: 1 draws the bare frame and returns, 2 has walls with dark openings, 3
// adds the roof, and 4 adds the fittings. Deck and stilts are common to the four, and the shapes
// are laid out around the centre line x = 421.
void House(SvgDoc& d, int step) {
  // stilts and deck
  for (double x : {392.0, 410.0, 432.0, 450.0}) Beam(d, x, 399, x, 425, 4, pal::kWoodMid);
  d.Shape(Rect(379, 392, 84, 8, 2), pal::kWood, 1.3);
  for (double x = 389; x < 460; x += 10) Line(d, "M" + Num(x) + " 393V399", pal::kWoodMid, 0.8);
  if (step == 1) {
    Beam(d, 388, 392, 388, 352, 4);
    Beam(d, 454, 392, 454, 352, 4);
    Beam(d, 421, 392, 421, 330, 3.5);
    Beam(d, 386, 353, 456, 353, 3.5);
    Beam(d, 380, 360, 421, 329, 3.5);
    Beam(d, 462, 360, 421, 329, 3.5);
    Beam(d, 388, 372, 454, 372, 2.5, pal::kWoodMid);
    // a rope lashing at the joints
    for (const auto& p : {std::pair{388.0, 353.0}, {454.0, 353.0}, {421.0, 330.0}})
      d.Raw("<circle cx='" + Num(p.first) + "' cy='" + Num(p.second) +
            "' r='3' fill='#e8d29a' stroke='#8a6a32' stroke-width='0.8'/>");
    return;
  }
  // bamboo walls with a gable
  d.Raw("<clipPath id='hw" + std::to_string(step) +
        "'><path d='M386 393V355L421 334L456 355V393Z'/>"
        "</clipPath>");
  d.Shape("M386 393V355L421 334L456 355V393Z", kBamboo, 1.4, 0.3, 0.25);
  // The canes below run from y 330 to 394, past the wall at both ends, and the clip trims them to
  // the gable slopes. The id here must match the one defined above, step number included.
  d.Raw("<g clip-path='url(#hw" + std::to_string(step) + ")'>");
  for (double x = 389; x < 456; x += 5.5) {
    Line(d, "M" + Num(x) + " 330V394", Darker(kBamboo, 0.3), 0.9);
    Line(d, "M" + Num(x + 1.5) + " 330V394", Lighter(kBamboo, 0.4), 0.7, 0.7);
  }
  for (double y = 360; y < 394; y += 14)
    Line(d, "M386 " + Num(y) + "H456", Darker(kBamboo, 0.35), 1);
  d.Raw("</g>");
  // Door and windows come after the clipped group so that they cover the canes and cross bars
  // running behind them.
  d.Shape(Rect(413, 367, 16, 26, 3), "#4a2a16", 1.2, 0.1, 0.3);  // doorway
  for (double x : {392.0, 436.0}) d.Shape(Rect(x, 362, 14, 13, 2), "#4a2a16", 1.1, 0.1, 0.3);
  if (step >= 3) {
    // thatched roof with a fringe
    std::string roof =
        "M370 364Q380 352 421 322Q462 352 472 364Q468 370 462 366Q456 371 450 "
        "366Q444 371 438 366Q432 371 426 366Q420 371 414 366Q408 371 402 366Q396 "
        "371 390 366Q384 371 378 366Q374 370 370 364Z";
    d.Shape(roof, kThatch, 1.5, 0.35, 0.3);
    // Nine straw lines fan out from the ridge at (421, 326) to the eaves, at x 380 for i = 0 up to
    // 464 for i = 8.
    for (int i = 0; i < 9; ++i) {
      double x = 380 + i * 10.5;
      Line(d, "M421 326L" + Num(x) + " 364", Darker(kThatch, 0.3), 0.8, 0.8);
    }
    Line(d, "M392 351Q421 340 450 351", Darker(kThatch, 0.4), 1.6);
    d.Sheen("M384 358Q400 342 421 328Q404 344 392 360Z", 0.35);
  }
  if (step >= 4) {
    // shutters, curtain, flower box, ladder and lantern
    for (double x : {392.0, 436.0}) {
      // The pane is inset by 1 in the dark opening from step 2, 12 x 11 inside 14 x 13, so the
      // remaining dark border serves as the window frame.
      d.Shape(Rect(x + 1, 363, 12, 11, 1), "#ffe7a8", 0.8, 0.5, 0.1);  // warm lit window
      Line(d, "M" + Num(x + 7) + " 363V374M" + Num(x + 1) + " 368.5H" + Num(x + 13), pal::kWoodDark,
           1);
      d.Shape(Rect(x - 6, 361, 6, 15, 1), pal::kTeal, 1);
      d.Shape(Rect(x + 14, 361, 6, 15, 1), pal::kTeal, 1);
      d.Shape(Rect(x - 2, 376, 18, 5, 1), pal::kWoodMid, 1);
      for (int k = 0; k < 3; ++k)
        Flower(d, x + 2 + k * 5, 376, 3, k == 1 ? pal::kGold : pal::kHibiscus);
    }
    d.Shape("M413 370Q421 385 429 370V393H413Z", pal::kCoral, 1);
    // Four rungs, at y 404, 410, 416 and 422. The side rails follow so that they cover the rung
    // ends.
    for (double y = 404; y < 426; y += 6) Beam(d, 414, y, 428, y, 2, pal::kWoodMid);
    Beam(d, 413, 399, 411, 426, 2.5, pal::kWoodMid);
    Beam(d, 429, 399, 431, 426, 2.5, pal::kWoodMid);
    d.Raw("<circle cx='462' cy='378' r='4.5' fill='" +
          d.Rad({{0, "#fffbe0"}, {0.6, "#ffd54a"}, {1, "#e7a400"}}) +
          "' stroke='#8a5a10' stroke-width='0.8'/>");
    Line(d, "M462 373V367H456", pal::kWoodDark, 1);
  }
}

void HouseBoard(SvgDoc& d) {
  // a stack of planks and a stake with a flag where the house will stand
  d.GroundShadow(421, 428, 20, 3.5, 0.3);
  for (int k = 0; k < 3; ++k)
    d.Shape(Rect(404 + k * 2, 420 - k * 5, 34 - k * 4, 5, 1.5), k % 2 ? pal::kWoodMid : pal::kWood,
            1);
  Beam(d, 434, 427, 434, 405, 2, pal::kWoodDark);
  d.Shape("M435 405L443 408L435 411Z", pal::kCoral, 0.8);
}

void HouseShadow(SvgDoc& d, double grow) {
  // The shadow widens and darkens together with grow: 0 gives 40 by 8 at opacity 0.35, and 2 gives
  // 42 by 8.5 at about 0.38.
  d.GroundShadow(423, 426, 40 + grow, 8 + grow / 4, 0.35 + grow / 60);
}

// ---- palms ----

struct CrownSpec {
  double px, py;  // pivot on the map
  // hx and hy are the pivot's offset from the top left corner of the crown's own picture, and w
  // and h are that picture's size. The first crown has its pivot at (286, 405) and offset (4, 12),
  // so its picture starts at (282, 393).
  int hx, hy, w, h;
  // Angle 0 points right and positive angles turn downwards, as y grows that way. Fronds are drawn
  // in list order, so later ones lie on top. Lengths must not be zero, since Frond divides by the
  // length of its chord.
  std::vector<std::pair<double, double>> fronds;  // (angle in degrees, length)
};

// Four crowns serve three palms: entries 0 and 1 belong to the double palm 1, entry 2 to palm 2
// and entry 3 to palm 3. Their order also sets the numbers of the PalmLeaf pictures.
const CrownSpec kCrowns[4] = {
    {286, 405, 4, 12, 52, 44, {{-25, 38}, {0, 42}, {30, 36}, {60, 30}, {95, 26}, {-5, 26}}},
    {344,
     411,
     31,
     13,
     70,
     44,
     {{-170, 30}, {-205, 30}, {-150, 22}, {-20, 32}, {10, 36}, {40, 30}, {140, 26}, {85, 22}}},
    {617,
     443,
     28,
     13,
     64,
     42,
     {{-170, 28}, {160, 28}, {130, 24}, {-15, 32}, {15, 34}, {50, 26}, {90, 20}}},
    {771, 359, 19, 10, 44, 40, {{-170, 18}, {150, 18}, {-20, 24}, {15, 26}, {50, 26}, {100, 22}}},
};

void Frond(SvgDoc& d, double px, double py, double angle, double len, const std::string& green) {
  double a = angle * kPi / 180, c = std::cos(a), s = std::sin(a);
  // the frond rises a little and droops towards its tip
  double ex = px + c * len, ey = py + s * len * 0.6 + len * 0.35;
  double mx = px + c * len * 0.5, my = py + s * len * 0.3 - len * 0.18;
  // Unit normal of the chord from pivot to tip. The leaf's two edges use the same control point
  // pushed out along it to either side.
  double nx = -(ey - py), ny = ex - px, nl = std::hypot(nx, ny);
  nx /= nl;
  ny /= nl;
  // A quadratic curve moves only half as far as its control point, so this offset makes the leaf
  // 0.3 len wide in the middle: 12.6 for a length of 42. The vein uses the unshifted control point
  // and so runs down the centre.
  double wdt = len * 0.3;
  std::string p = "M" + Num(px) + " " + Num(py) + "Q" + Num(mx + nx * wdt) + " " +
                  Num(my + ny * wdt) + " " + Num(ex) + " " + Num(ey) + "Q" + Num(mx - nx * wdt) +
                  " " + Num(my - ny * wdt) + " " + Num(px) + " " + Num(py) + "Z";
  d.Shape(p, green, 1.1, 0.35, 0.3);
  Line(
      d,
      "M" + Num(px) + " " + Num(py) + "Q" + Num(mx) + " " + Num(my) + " " + Num(ex) + " " + Num(ey),
      Darker(green, 0.45), 0.9);
}

void Crown(SvgDoc& d, const CrownSpec& c) {
  int i = 0;
  for (const auto& f : c.fronds)
    Frond(d, c.px, c.py, f.first, f.second,
          i++ % 2 ? pal::kJungle : Blend(pal::kJungle, pal::kLeaf, 0.5));
  // Drawn last because the fronds all start at the pivot, and the coconuts cover the point where
  // they meet.
  d.Ellipse(c.px, c.py, 3.5, 3, "#7a5a2a", 0.8);  // coconuts at the heart
  d.Ellipse(c.px + 3, c.py + 2, 3, 2.6, "#6b4a22", 0.8);
}

void Trunk(SvgDoc& d, double bx, double by, double tx, double ty, double bend) {
  // The bend moves the control point sideways, and the trunk's middle follows by half of it: -10
  // bows the trunk 5 units to the left. Half the width tapers from 5 at the foot to 2.5 at the
  // top.
  double mx = (bx + tx) / 2 + bend, my = (by + ty) / 2;
  std::string p = "M" + Num(bx - 5) + " " + Num(by) + "Q" + Num(mx - 4) + " " + Num(my) + " " +
                  Num(tx - 2.5) + " " + Num(ty) + "L" + Num(tx + 2.5) + " " + Num(ty) + "Q" +
                  Num(mx + 4) + " " + Num(my) + " " + Num(bx + 5) + " " + Num(by) + "Z";
  d.Shape(p, "#a77b4a", 1.3, 0.3, 0.3);
  for (int k = 1; k < 9; ++k) {
    // Bark rings sit on the trunk's centre curve at t = 1/9 to 8/9, using the same control point
    // as the outline. The 9.0 matters, as integer division would put every ring at the foot.
    double t = k / 9.0, u = 1 - t;
    double x = u * u * bx + 2 * u * t * mx + t * t * tx,
           y = u * u * by + 2 * u * t * my + t * t * ty;
    // Follows the taper of the outline but stays slightly inside it: at t = 1/3 the ring reaches
    // 4.17 from the centre while the edge is at about 4.28.
    double hw = 5 - 2.5 * t;
    Line(d,
         "M" + Num(x - hw) + " " + Num(y) + "Q" + Num(x) + " " + Num(y + 2) + " " + Num(x + hw) +
             " " + Num(y),
         "#6e4a26", 0.9, 0.8);
  }
}

void PalmTrunks(SvgDoc& d, int palm) {
  if (palm == 1) {
    d.GroundShadow(312, 478, 24, 4, 0.3);
    Trunk(d, 304, 480, 287, 412, -10);
    Trunk(d, 318, 480, 344, 414, 6);
  } else if (palm == 2) {
    d.GroundShadow(606, 518, 18, 4, 0.3);
    Trunk(d, 604, 520, 617, 455, -8);
  } else {
    d.GroundShadow(792, 432, 12, 3, 0.3);
    Trunk(d, 792, 434, 772, 364, 8);
  }
}

void Palms(SvgDoc& d, int palm) {
  // Trunks first, so that the crowns cover their upper ends.
  PalmTrunks(d, palm);
  if (palm == 1) {
    Crown(d, kCrowns[0]);
    Crown(d, kCrowns[1]);
  } else {
    // Palms 2 and 3 happen to match their crown's index, because palm 1 takes up entries 0 and 1.
    // A number above 3 would read past the table.
    Crown(d, kCrowns[palm]);
  }
}

// ---- bushes, grass, waterfall cover ----

void Bush(SvgDoc& d, int which) {
  if (which == 1) {
    d.GroundShadow(244, 505, 30, 4, 0.3);
    Foliage(d, 242, 487, 30, 20, pal::kJungle, 11);
    // Only the first element names its type; the rest can be bare braces because the list's
    // element type is deduced from it.
    for (const auto& f : {std::array<double, 2>{228, 478}, {250, 474}, {262, 490}, {236, 494}})
      Flower(d, f[0], f[1], 4.5, pal::kHibiscus);
  } else {
    d.GroundShadow(673, 405, 24, 3.5, 0.3);
    Foliage(d, 672, 391, 24, 16, Blend(pal::kJungle, pal::kLeaf, 0.3), 23);
    for (const auto& f : {std::array<double, 2>{662, 384}, {680, 382}, {686, 394}})
      Flower(d, f[0], f[1], 3.8, pal::kGold);
  }
}

void Grass(SvgDoc& d) {
  Jitter j(77);
  d.GroundShadow(313, 494, 52, 5, 0.2);
  for (int i = 0; i < 26; ++i) {
    // Each blade takes four random values in a fixed order: position, height, lean and colour.
    // Adding, removing or swapping a draw changes the blades after it as well. Roots stay on y 496
    // and tips end between y 448 and 472.
    double x = 264 + i * 3.9 + j.Range(-2, 2), h = j.Range(24, 48), lean = j.Range(-10, 10);
    std::string green = Blend(pal::kJungle, pal::kLeaf, j.Range(0.2, 0.9));
    d.Shape("M" + Num(x - 3) + " 496Q" + Num(x + lean * 0.3) + " " + Num(496 - h * 0.6) + " " +
                Num(x + lean) + " " + Num(496 - h) + "Q" + Num(x + lean * 0.2 + 1) + " " +
                Num(496 - h * 0.5) + " " + Num(x + 3) + " 496Z",
            green, 0.8);
  }
  for (const auto& f : {std::array<double, 2>{276, 462}, {300, 452}, {326, 458}, {348, 466}})
    Flower(d, f[0], f[1], 4, f[0] > 310 ? pal::kCoral : pal::kGold);
}

void Boulder(SvgDoc& d, double cx, double cy, double rx, double ry, unsigned seed) {
  Jitter j(seed);
  std::string p;
  for (int i = 0; i < 9; ++i) {
    // Nine corners at even angles, each pushed to 0.85 to 1.05 of the ellipse. Leave that extra 5
    // percent of room when placing a boulder near the edge of a frame.
    double a = 2 * kPi * i / 9, r = j.Range(0.85, 1.05);
    p += (i ? "L" : "M") + Num(cx + std::cos(a) * rx * r) + " " + Num(cy + std::sin(a) * ry * r);
  }
  d.Shape(p + "Z", pal::kStone, 1.3, 0.4, 0.35);
  d.Sheen("M" + Num(cx - rx * 0.6) + " " + Num(cy - ry * 0.2) + "Q" + Num(cx - rx * 0.4) + " " +
              Num(cy - ry * 0.8) + " " + Num(cx + rx * 0.1) + " " + Num(cy - ry * 0.75) + "Q" +
              Num(cx - rx * 0.35) + " " + Num(cy - ry * 0.5) + " " + Num(cx - rx * 0.6) + " " +
              Num(cy - ry * 0.2) + "Z",
          0.3);
}

void WaterfallCover(SvgDoc& d) {
  // rocks and fallen logs choke the falls; moss and vines grow over them
  Boulder(d, 702, 234, 30, 22, 3);
  Boulder(d, 682, 268, 22, 18, 4);
  Boulder(d, 722, 272, 22, 20, 5);
  Boulder(d, 700, 302, 34, 15, 6);
  Beam(d, 668, 252, 738, 246, 6, pal::kWoodMid);
  Beam(d, 672, 288, 734, 292, 5, pal::kWoodDark);
  // The clump's x position doubles as its seed, so the three clumps differ in shape, and moving
  // one sideways also reshapes it.
  for (const auto& m : {std::array<double, 3>{696, 216, 14}, {676, 258, 9}, {728, 262, 10}})
    Foliage(d, m[0], m[1], m[2], m[2] * 0.5, pal::kJungle, unsigned(m[0]));
  Line(d, "M700 214Q692 240 704 262Q712 280 698 300", pal::kDeepJungle, 1.6);
}

// ---- settlement, boats, temple, lighthouse ----

void Hut(SvgDoc& d, double cx, double base, double s, const std::string& wall) {
  // Sizes and offsets scale with s around the foot point (cx, base), while stroke widths do not.
  // At s = 1 the walls are 28 wide and 16 high, the roof is 40 wide and its peak is 34 above the
  // base.
  d.GroundShadow(cx + 3 * s, base, 20 * s, 3.5 * s, 0.3);
  d.Shape("M" + Num(cx - 14 * s) + " " + Num(base) + "V" + Num(base - 16 * s) + "H" +
              Num(cx + 14 * s) + "V" + Num(base) + "Z",
          wall, 1.1);
  d.Shape(Rect(cx - 4 * s, base - 11 * s, 8 * s, 11 * s, 2 * s), "#4a2a16", 0.9);
  d.Shape("M" + Num(cx - 20 * s) + " " + Num(base - 14 * s) + "L" + Num(cx) + " " +
              Num(base - 34 * s) + "L" + Num(cx + 20 * s) + " " + Num(base - 14 * s) + "Q" +
              Num(cx) + " " + Num(base - 11 * s) + " " + Num(cx - 20 * s) + " " +
              Num(base - 14 * s) + "Z",
          kThatch, 1.2);
  Line(d,
       "M" + Num(cx) + " " + Num(base - 33 * s) + "L" + Num(cx - 12 * s) + " " +
           Num(base - 14 * s) + "M" + Num(cx) + " " + Num(base - 33 * s) + "L" + Num(cx + 12 * s) +
           " " + Num(base - 14 * s),
       Darker(kThatch, 0.35), 0.8);
}

void Settlement(SvgDoc& d) {
  Hut(d, 602, 196, 1.0, kBamboo);
  Hut(d, 684, 190, 0.9, Lighter(kBamboo, 0.1));
  // The largest hut stands lowest on the map and so nearest to the viewer. It is drawn last
  // because its roof, starting at x 619, overlaps the first hut's, which ends at 622.
  Hut(d, 642, 214, 1.15, Darker(kBamboo, 0.05));
  // fire pit with stones, and a totem
  for (int k = 0; k < 5; ++k) d.Ellipse(668 + k * 5, 218 - (k % 2), 3, 2.2, pal::kStone, 0.7);
  d.Raw(
      "<path d='M672 214Q675 204 678 214Q681 206 682 214Z' fill='#ff9a2e' stroke='#d8531a' "
      "stroke-width='0.8'/>");
  d.Shape(Rect(584, 198, 6, 22, 2), pal::kWoodMid, 1);
  d.Shape("M581 200H593V206H581Z", pal::kCoral, 0.9);
  Foliage(d, 706, 214, 10, 6, pal::kJungle, 44);
}

void Boat(SvgDoc& d, bool whole) {
  // Wreck and finished boat share no shapes, so this branch draws a complete picture and returns.
  // They are also cut with different rectangles, kBoat1 and kBoat2.
  if (!whole) {
    // the wreck: a broken, half-sunk hull, its mast snapped
    d.Raw("<ellipse cx='566' cy='274' rx='36' ry='5' fill='#ffffff' fill-opacity='0.35'/>");
    d.Shape("M536 262Q548 280 578 278L596 266L588 270L580 262L570 268L560 261L550 267Z",
            pal::kWoodMid, 1.3);
    Line(d, "M548 268Q566 274 584 270", pal::kWoodDark, 1);
    Beam(d, 566, 268, 580, 250, 3, pal::kWood);
    d.Shape("M580 250L592 256L584 262Z", "#d9d2bf", 0.9);
    return;
  }
  d.Raw("<ellipse cx='566' cy='282' rx='42' ry='5' fill='#ffffff' fill-opacity='0.4'/>");
  // Outrigger pole and float come before the hull, which covers the pole where they cross. The
  // sails likewise follow the mast.
  Beam(d, 540, 278, 600, 278, 2.5, pal::kWoodMid);  // outrigger pole
  d.Shape(Rect(534, 276, 22, 5, 2.5), pal::kWood, 1);
  d.Shape("M528 262Q566 286 606 262L600 270Q566 284 534 270Z", pal::kWoodMid, 1.3);
  d.Shape("M530 262H604Q596 268 566 268Q538 268 530 262Z", pal::kWood, 1);
  Line(d, "M536 266Q566 274 598 266", pal::kCoral, 2);
  Beam(d, 568, 264, 568, 234, 2.2, pal::kWoodDark);
  d.Shape("M570 235Q596 246 592 262L570 262Z", "#fff6e0", 1.2, 0.2, 0.15);
  d.Shape("M566 238Q548 250 550 262H566Z", "#ffe3c2", 1.1, 0.2, 0.2);
  Line(d, "M573 246Q584 252 584 258", pal::kCoral, 1.6);
  d.Shape("M568 234L578 237L568 240Z", pal::kCoral, 0.7);
}

void Temple(SvgDoc& d) {
  std::string stone = "#b9ae94";
  d.GroundShadow(72, 258, 68, 6, 0.3);
  for (int k = 0; k < 4; ++k) {
    // Four tiers, 132, 106, 80 and 54 wide, with feet at y 256, 234, 212 and 190. The top one ends
    // at y 168, exactly where the shrine's fixed path starts, so changing the tier height or count
    // means moving the shrine, stairs and torches too.
    double w = 132 - k * 26, y = 256 - k * 22;
    d.Shape(Rect(72 - w / 2, y - 22, w, 22, 2), Blend(stone, "#d6ccb2", k * 0.15), 1.4);
    for (double x = 72 - w / 2 + 14; x < 72 + w / 2; x += 18)
      Line(d, "M" + Num(x) + " " + Num(y - 22) + "V" + Num(y), Darker(stone, 0.3), 0.8, 0.7);
  }
  // stairs and the shrine door
  d.Shape("M62 256V190H82V256Z", "#cfc4a8", 1.1);
  for (double y = 196; y < 256; y += 6) Line(d, "M62 " + Num(y) + "H82", Darker(stone, 0.35), 0.8);
  d.Shape("M50 168Q50 142 72 140Q94 142 94 168Z", Blend(stone, "#d6ccb2", 0.6), 1.4);
  d.Shape("M64 168V156Q72 148 80 156V168Z", "#3e2a1a", 1);
  // a carved face above the door
  d.Raw(
      "<circle cx='67' cy='150' r='1.6' fill='#3e2a1a'/><circle cx='77' cy='150' r='1.6' "
      "fill='#3e2a1a'/>");
  Line(d, "M68 146H76", pal::kGoldDeep, 1.6);
  // vines and greenery
  Line(d, "M16 236Q20 222 30 218Q38 214 40 200", pal::kDeepJungle, 1.6);
  Line(d, "M128 240Q122 226 114 222Q106 216 108 204", pal::kDeepJungle, 1.6);
  Foliage(d, 20, 240, 16, 10, pal::kJungle, 7);
  Foliage(d, 126, 244, 14, 9, pal::kJungle, 8);
  for (const auto& f : {std::array<double, 2>{30, 219}, {112, 221}})
    Flower(d, f[0], f[1], 3.5, pal::kHibiscus);
  // torches at the shrine
  for (double x : {52.0, 92.0}) {
    Beam(d, x, 190, x, 172, 2, pal::kWoodDark);
    d.Raw("<path d='M" + Num(x - 3) + " 172Q" + Num(x) + " 160 " + Num(x + 3) +
          " 172Z' fill='#ffb02e' stroke='#d8531a' stroke-width='0.8'/>");
  }
}

void Lighthouse(SvgDoc& d) {
  Boulder(d, 297, 136, 22, 9, 9);
  Boulder(d, 310, 132, 12, 7, 10);
  std::string tower = "M287 132L291 64H305L309 132Z";
  // Three stripes, 10 high at y 72, 92 and 112, are drawn wider than the tower and clipped to its
  // tapering sides.
  d.Raw("<clipPath id='lhc'><path d='" + tower + "'/></clipPath>");
  d.Shape(tower, "#f6f1e6", 1.4, 0.4, 0.25);
  d.Raw("<g clip-path='url(#lhc)'>");
  for (double y = 72; y < 132; y += 20)
    d.Raw("<rect x='280' y='" + Num(y) + "' width='40' height='10' fill='" + pal::kCoral +
          "' fill-opacity='0.9'/>");
  // The outline is stroked again because the stripes have painted over the inner half of the first
  // one.
  d.Raw("</g><path d='" + tower + "' fill='none' stroke='" + Darker("#f6f1e6", 0.55) +
        "' stroke-width='1.4'/>");
  d.Shape(Rect(294, 114, 8, 18, 3), "#4a2a16", 1);
  d.Shape(Rect(287, 60, 22, 5, 1), pal::kWoodDark, 1);
  d.Raw("<rect x='291' y='47' width='14' height='13' rx='2' fill='" +
        d.Rad({{0, "#ffffff"}, {0.5, "#fff3b0"}, {1, "#ffd54a"}}) +
        "' stroke='#6b3f1d' stroke-width='1.2'/>");
  Line(d, "M298 47V60", "#6b3f1d", 1);
  d.Shape("M288 48L298 38L308 48Z", pal::kCoral, 1.2);
  Line(d, "M298 38V34", "#6b3f1d", 1.2);
}

// ---- the airplane, repaired in three steps ----

void Airplane(SvgDoc& d, int step) {
  std::string body = step == 1 ? "#9aa3a0" : "#e9efe6", trim = pal::kTeal;
  // The wreck is a picture of its own and returns early. The later steps share one upright
  // fuselage and add parts: the near wing at 2, the far wing and tail at 3, the propeller and
  // pennant at 4.
  if (step == 1) {
    // the wreck: crumpled hull nose-down in the grass, tail torn off beside it
    d.GroundShadow(214, 176, 62, 6, 0.3);
    // Turns the hull about (210, 160) so that the nose, on the left, dips. The group closes before
    // the torn tail and the bushes, which keep their plain map coordinates.
    d.Raw("<g transform='rotate(-10 210 160)'>");
    d.Shape("M160 158Q164 144 196 142L250 146Q258 150 252 160L196 170Q164 170 160 158Z", body, 1.4);
    Line(d, "M200 146L206 156L198 164M226 147L232 158", Darker(body, 0.45), 1.1);
    d.Shape("M170 152Q174 146 184 146L186 156L172 158Z", "#5d6f79", 1);
    d.Raw("</g>");
    d.Shape("M250 172L268 150L276 152L270 174Z", Darker(body, 0.1), 1.2);
    Foliage(d, 168, 174, 12, 6, pal::kJungle, 3);
    Foliage(d, 246, 178, 10, 5, pal::kJungle, 4);
    return;
  }
  d.GroundShadow(214, 176, 66, 6, 0.3);
  // fuselage with cockpit and a painted stripe
  d.Shape("M158 150Q160 134 196 132L258 138Q266 142 262 150L200 160Q164 162 158 150Z", body, 1.4);
  Line(d, "M168 150Q200 156 258 146", trim, 2.5);
  d.Shape("M176 140Q180 132 194 132L198 144L178 146Z", "#8fd8f5", 1.1, 0.5, 0.2);
  Beam(d, 190, 158, 186, 174, 2, "#555b5e");
  Beam(d, 228, 154, 232, 174, 2, "#555b5e");
  d.Ellipse(186, 174, 4, 4, "#3b3f41", 1);
  d.Ellipse(232, 174, 4, 4, "#3b3f41", 1);
  if (step >= 2)  // the near wing
    d.Shape("M186 148L232 150L226 160L180 158Z", Lighter(body, 0.05), 1.3);
  if (step >= 3) {
    // far wing above, tail fin and tail plane
    d.Shape("M182 128L236 130L232 137L178 135Z", Darker(body, 0.08), 1.2);
    Beam(d, 196, 134, 194, 150, 1.5, "#7a7f80");
    Beam(d, 222, 136, 222, 150, 1.5, "#7a7f80");
    d.Shape("M248 138L262 116L272 118L266 142Z", body, 1.3);
    d.Shape("M250 142L276 140L272 148L248 148Z", Lighter(body, 0.05), 1.1);
    Line(d, "M256 126L266 122", trim, 2);
  }
  if (step >= 4) {
    // propeller, spinner and a pennant
    d.Shape("M156 140Q150 142 151 148Q154 152 158 150Z", pal::kCoral, 1);
    d.Raw(
        "<ellipse cx='152' cy='145' rx='3' ry='17' fill='#6b3f1d' fill-opacity='0.85' "
        "stroke='#3e2410' stroke-width='0.8'/>");
    Line(d, "M266 118L274 112", pal::kWoodDark, 1);
    d.Shape("M274 112L286 115L274 119Z", pal::kGold, 0.8);
    d.Raw("<circle cx='238' cy='146' r='4' fill='" + pal::kGold + "' stroke='" +
          Darker(pal::kGold, 0.5) + "' stroke-width='0.8'/>");
  }
}

// ---- the pictures, where the map shows them ----

struct Piece {
  std::string name;
  MapRect rect;
  Drawing draw;
};

// Stores the picture and, if a light name is given, a light derived from the same rendered
// picture, so the two have identical frames. An empty light name skips the overlay.
void PutWithLight(mkpak::Stage& st, const std::string& name, const std::string& light,
                  const Drawing& draw, const MapRect& r) {
  mkpak::Picture p = Cut(draw, r);
  st.PutPng(kMap + name + ".png", p);
  if (!light.empty()) st.PutPng(kMap + light + ".png", LightOf(p, 4));
}

// Runs the drawing again for the mask, so the rectangle may differ from the picture's, as it does
// for the palms.
void PutMask(mkpak::Stage& st, const std::string& name, const Drawing& draw, const MapRect& r) {
  st.PutPng(kMap + name + ".png", MaskOf(Cut(draw, r)));
}

// The palm tables are indexed by palm number minus one. The third palm's rectangles end at x 800
// (751 + 49, 750 + 50 and 770 + 30), which is the right edge of the map.
const MapRect kHouse{369, 323, 104, 108},
    kPalmLight[3] = {{272, 390, 84, 94}, {585, 428, 64, 94}, {751, 343, 49, 94}};
const MapRect kPalmMask[3] = {{272, 389, 84, 95}, {580, 428, 69, 94}, {750, 345, 50, 92}};
// Frames for the trunk pictures alone, which is why they start lower than the light and mask
// frames: y 411 against 390 and 389 for the first palm.
const MapRect kPalm[3] = {{274, 411, 76, 72}, {576, 454, 64, 68}, {770, 363, 30, 74}};
const MapRect kBush[2] = {{210, 465, 64, 44}, {647, 373, 52, 36}};
const MapRect kWaterfall{662, 209, 80, 110}, kGrass{258, 440, 110, 60},
    kSettlement{573, 137, 140, 90}, kBoat1{531, 242, 70, 40}, kBoat2{525, 231, 84, 58},
    kTemple{0, 133, 150, 130}, kLighthouse{274, 36, 50, 110}, kPlane{147, 104, 140, 80};

Drawing HouseStep(int step) {
  // The step is captured by value because the returned Drawing runs after this function has ended;
  // a reference to the parameter would dangle. The same holds for the three helpers that follow.
  return [step](SvgDoc& d) { House(d, step); };
}
Drawing PlaneStep(int step) {
  return [step](SvgDoc& d) { Airplane(d, step); };
}
Drawing PalmsOf(int palm) {
  return [palm](SvgDoc& d) { Palms(d, palm); };
}
Drawing BushOf(int which) {
  return [which](SvgDoc& d) { Bush(d, which); };
}

// The falls themselves, for the shop icon (on the map the background paints them).
void OpenWaterfall(SvgDoc& d) {
  // The rocks come first so that the water overlaps their inner edges, and the pool comes last to
  // cover the foot of the falls.
  Boulder(d, 680, 250, 16, 34, 12);
  Boulder(d, 726, 250, 16, 34, 13);
  d.Shape("M690 214H716Q720 270 712 306H694Q686 270 690 214Z", pal::kSea, 1.2, 0.5, 0.2);
  for (double x : {696.0, 703.0, 710.0}) Line(d, "M" + Num(x) + " 220V300", "#ffffff", 1.2, 0.6);
  d.Ellipse(703, 306, 24, 6, "#bdf1f7", 1);
}

}  // namespace

mkpak::Picture Cut(const Drawing& draw, const MapRect& r) {
  // A new document for each cut keeps clip ids from different drawings apart. Drawings use map
  // coordinates throughout and only the rectangle places them: in kHouse, map point (421, 334)
  // lands on pixel (52, 11). An empty Drawing throws std::bad_function_call.
  SvgDoc d;
  draw(d);
  return Render(d, r.x, r.y, r.w, r.h);
}

BuildingView FinishedBuilding(int item) {
  switch (item) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {HouseStep(item), kHouse};
    case 5:
      // Taller than the light frame, with room for the whole double palm: it starts at y 380
      // instead of 390, and both end at 484.
      return {PalmsOf(1), {272, 380, 84, 104}};
    case 6:
      return {BushOf(1), kBush[0]};
    case 7:
      return {OpenWaterfall, kWaterfall};
    case 8:
      return {Grass, kGrass};
    case 9:
      return {Settlement, kSettlement};
    case 10:
      return {[](SvgDoc& d) { Boat(d, true); }, kBoat2};
    case 11:
      return {Temple, kTemple};
    case 12:
      return {Lighthouse, kLighthouse};
    default:
      // Items 13, 14 and 15 become plane steps 2, 3 and 4; the wreck, step 1, is not a shop item.
      // Numbers outside 1 to 15 are not rejected and also end up here, so callers must keep to the
      // range.
      return {PlaneStep(item - 11), kPlane};
  }
}

void BuildIsland(mkpak::Stage& st) {
  for (int step = 1; step <= 4; ++step)
    PutWithLight(st, "House" + std::to_string(step), "House" + std::to_string(step) + "Light",
                 HouseStep(step), kHouse);
  PutWithLight(st, "HouseBoard", "", HouseBoard, {402, 403, 40, 28});
  PutWithLight(st, "HouseShadow1", "", [](SvgDoc& d) { HouseShadow(d, 0); }, {382, 414, 84, 24});
  PutWithLight(st, "HouseShadow2", "", [](SvgDoc& d) { HouseShadow(d, 2); }, {382, 414, 84, 24});
  // One mask, cut from the finished house, in the same frame as the four step pictures.
  PutMask(st, "HouseMask", HouseStep(4), kHouse);

  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    PutWithLight(
        st, "Palm" + n, "", [i](SvgDoc& d) { PalmTrunks(d, i + 1); }, kPalm[i]);
    // The palm picture above holds trunks only, while light and mask are cut from trunks and
    // crowns together. The crowns themselves are stored below as separate PalmLeaf pictures.
    st.PutPng(kMap + "Palm" + n + "Light.png", LightOf(Cut(PalmsOf(i + 1), kPalmLight[i]), 4));
    PutMask(st, "Palm" + n + "Mask", PalmsOf(i + 1), kPalmMask[i]);
  }
  for (int i = 0; i < 4; ++i) {
    const CrownSpec& c = kCrowns[i];
    // Places the pivot at pixel (hx, hy) of the picture. The casts drop fractions, so pivots
    // should stay whole numbers for this to be exact. Capturing c by reference works because Cut
    // runs the drawing before it returns.
    st.PutPng(
        kMap + "PalmLeaf" + std::to_string(i + 1) + ".png",
        Cut([&c](SvgDoc& d) { Crown(d, c); }, {int(c.px) - c.hx, int(c.py) - c.hy, c.w, c.h}));
  }
  for (int i = 0; i < 2; ++i) {
    std::string n = std::to_string(i + 1);
    PutWithLight(st, "Bush" + n, "Bush" + n + "Light", BushOf(i + 1), kBush[i]);
    PutMask(st, "Bush" + n + "Mask", BushOf(i + 1), kBush[i]);
  }
  PutWithLight(st, "Waterfall", "WaterfallLight", WaterfallCover, kWaterfall);
  PutMask(st, "WaterfallMask", WaterfallCover, kWaterfall);
  PutWithLight(st, "Grass", "GrassLight", Grass, kGrass);
  PutMask(st, "GrassMask", Grass, kGrass);
  PutWithLight(st, "Settlement", "SettlementLight", Settlement, kSettlement);
  PutMask(st, "SettlementMask", Settlement, kSettlement);
  PutWithLight(
      st, "Boat1", "", [](SvgDoc& d) { Boat(d, false); }, kBoat1);
  PutWithLight(
      st, "Boat2", "Boat2Light", [](SvgDoc& d) { Boat(d, true); }, kBoat2);
  PutMask(
      st, "Boat2Mask", [](SvgDoc& d) { Boat(d, true); }, kBoat2);
  PutWithLight(st, "Temple", "TempleLight", Temple, kTemple);
  PutMask(st, "TempleMask", Temple, kTemple);
  PutWithLight(st, "Lighthouse", "LighthouseLight", Lighthouse, kLighthouse);
  PutMask(st, "LighthouseMask", Lighthouse, kLighthouse);
  // Only the repaired steps 2 to 4 get a light and a mask. Unlike the house, each of them has its
  // own mask, since the outline changes as wings and tail are added.
  for (int step = 1; step <= 4; ++step) {
    std::string n = std::to_string(step);
    PutWithLight(st, "Airplane" + n, step > 1 ? "Airplane" + n + "Light" : "", PlaneStep(step),
                 kPlane);
    if (step > 1) PutMask(st, "Airplane" + n + "Mask", PlaneStep(step), kPlane);
  }
}

MKPAK_BUILDER("art-world-island", BuildIsland);

}  // namespace worldart

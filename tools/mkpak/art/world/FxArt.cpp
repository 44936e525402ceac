// Particle images and fragment strips of the effects. Particles are drawn
// light and tinted by their emitters, so most of them are near-white.
#include <cmath>
#include <functional>

#include "WorldArt.h"

namespace worldart {
namespace {

using mkpak::Picture;
// Draws the particle images and fragment strips of the effects as SVG and stores them as PNGs
// under the kFx folder. BuildFx runs three independent steps: single particles, a chest mask, and
// strips of debris. Single pictures mostly go through One, and strips through Strip, which calls a
// drawing function once per cell with the cell's index. That index picks the variant and, through
// a Jitter seeded from it, the irregular shape. Path helpers such as StarPath, PolyPath and
// ShardPath return path text only, leaving the fill and stroke to their callers.
const std::string kFx = "Data/FX/Images/";

// A star with `points` tips; inner radius as a fraction of the outer one.
std::string StarPath(double cx, double cy, double r, int points, double inner, double turn = -90) {
  // Walks 2 * points vertices at steps of 180 / points degrees, switching between the outer and
  // inner radius. With y growing downwards, the default turn of -90 puts the first tip at the top.
  // For 4 points, r = 8 and inner = 0.16, tips at distance 8 alternate with notches at 1.28.
  std::string d;
  for (int i = 0; i < points * 2; ++i) {
    double a = (turn + 180.0 * i / points) * kPi / 180, rr = i % 2 ? r * inner : r;
    d += (i ? "L" : "M") + Num(cx + rr * std::cos(a)) + " " + Num(cy + rr * std::sin(a));
  }
  return d + "Z";
}

// Returns markup instead of adding it to a document, so circles can be joined into one Raw call.
// The fill can be a plain colour or the paint reference that Rad gives back.
std::string Circle(double cx, double cy, double r, const std::string& fill) {
  return "<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' fill='" + fill +
         "'/>";
}

// Soft glow disc with a bright core.
void Glow(SvgDoc& doc, double cx, double cy, double r, const std::string& tint, double core = 0.2) {
  // The stops must rise in order, so core has to stay below the fixed 0.45 stop; the callers use
  // 0.15 to 0.3. Opacity falls to 0 at the rim, which keeps the disc from showing an edge.
  doc.Raw(Circle(
      cx, cy, r,
      doc.Rad({{0, "#ffffff", 1}, {core, "#ffffff", 0.95}, {0.45, tint, 0.45}, {1, tint, 0}})));
}

// A sparkle: glow plus thin tapered rays.
void Sparkle(SvgDoc& doc, double c, double r, int rays, const std::string& tint, double glow) {
  // One value c serves as both x and y, so this suits square pictures centred on c. The glow is a
  // fraction of the ray length: star1 has rays of 8 and a glow of 4.8. The rays fade to nothing at
  // their tips.
  Glow(doc, c, c, r * glow, tint);
  std::string fill = doc.Rad({{0, "#ffffff", 1}, {0.5, tint, 0.8}, {1, tint, 0}});
  doc.Raw("<path d='" + StarPath(c, c, r, rays, 0.16) + "' fill='" + fill + "'/>");
}

// Uses a new document for each picture, so gradients and ids from one cannot reach another. The
// callback runs to its end before Render.
Picture One(int w, int h, const std::function<void(SvgDoc&)>& draw) {
  SvgDoc doc;
  draw(doc);
  return Render(doc, 0, 0, w, h);
}

// Shapes are sized to stay within their canvases; for example, star5 has radius 15 in a half-width
// of 16. Enlarging one without its canvas would cut the soft rim into a hard edge.
void Particles(mkpak::Stage& st) {
  st.PutPng(kFx + "star1.png", One(16, 16, [](SvgDoc& d) { Sparkle(d, 8, 8, 4, "#fff3c0", 0.6); }));
  // The star's centre is half a unit below that of the glow because a five-pointed star reaches 9
  // up but only about 7.3 down. The shift evens out the space above and below.
  st.PutPng(kFx + "star2.png", One(24, 24, [](SvgDoc& d) {
              Glow(d, 12, 12, 11, "#ffe9a8", 0.15);
              d.Raw("<path d='" + StarPath(12, 12.5, 9, 5, 0.45) + "' fill='" +
                    d.Rad({{0, "#ffffff"}, {0.7, "#fff6d8"}, {1, "#ffe08a"}}) + "'/>");
            }));
  st.PutPng(kFx + "star3.png",
            One(32, 32, [](SvgDoc& d) { Sparkle(d, 16, 16, 8, "#fff8e0", 0.7); }));
  st.PutPng(kFx + "star4.png",
            One(12, 12, [](SvgDoc& d) { Sparkle(d, 6, 6, 4, "#ffffff", 0.75); }));
  st.PutPng(kFx + "star5.png", One(32, 32, [](SvgDoc& d) {
              d.Raw(Circle(16, 16, 15,
                           d.Rad({{0, "#ffffff", 1},
                                  {0.18, "#fffbe0", 1},
                                  {0.4, "#ffd54a", 0.8},
                                  {0.7, "#ff8a1e", 0.35},
                                  {1, "#ff5a00", 0}})));
            }));
  st.PutPng(kFx + "point.png", One(8, 8, [](SvgDoc& d) { Glow(d, 4, 4, 4, "#ffffff", 0.3); }));
  // The two transparent stops at 0 and 0.62 keep the middle empty. Opacity then peaks at 0.82 and
  // returns to 0 at the rim, giving a ring that is soft on both sides.
  st.PutPng(kFx + "wave1.png", One(64, 64, [](SvgDoc& d) {
              d.Raw(Circle(32, 32, 31,
                           d.Rad({{0, "#ffffff", 0},
                                  {0.62, "#ffffff", 0},
                                  {0.82, "#ffffff", 0.9},
                                  {0.9, "#ffffff", 0.6},
                                  {1, "#ffffff", 0}})));
            }));
  st.PutPng(
      kFx + "smoke1.png", One(32, 32, [](SvgDoc& d) {
        // Entries are {x, y, radius}. The puffs are translucent, so they build up where they
        // overlap: two layers at 0.35 give 1 - 0.65 * 0.65, about 0.58, which makes the cloud
        // uneven.
        const double puffs[][3] = {{12, 17, 9}, {20, 15, 10}, {16, 10, 8}, {17, 21, 9}};
        for (const auto& p : puffs)
          d.Raw(Circle(p[0], p[1], p[2],
                       d.Rad({{0, "#ffffff", 0.55}, {0.6, "#f2f2f2", 0.35}, {1, "#e6e6e6", 0}})));
      }));
  st.PutPng(kFx + "Shine1.png", One(64, 64, [](SvgDoc& d) {
              Glow(d, 32, 32, 14, "#fff1b0");
              // Two six-pointed stars, the second shorter and turned by 30 degrees. Tips of one
              // star are 60 apart, so the short rays fall midway between the long ones.
              for (int k = 0; k < 2; ++k)
                d.Raw("<path d='" + StarPath(32, 32, k ? 22 : 31, 6, 0.08, k ? -60 : -90) +
                      "' fill='" +
                      d.Rad({{0, "#ffffff", 1}, {0.6, "#ffe9a0", 0.6}, {1, "#ffd54a", 0}}) + "'/>");
            }));
  st.PutPng(kFx + "artefact.png", One(48, 48, [](SvgDoc& d) {
              d.Raw(Circle(24, 24, 23,
                           d.Rad({{0, "#ffffff", 1},
                                  {0.2, "#fff0b0", 0.9},
                                  {0.5, "#ffc93c", 0.45},
                                  {1, "#e7a400", 0}})));
              d.Raw("<path d='" + StarPath(24, 24, 22, 4, 0.12) + "' fill='" +
                    d.Rad({{0, "#ffffff", 1}, {1, "#ffd54a", 0}}) + "'/>");
            }));
  // Two flattened, concentric rings, the inner one fainter. The outer reaches 22 plus half its
  // stroke, 23.2 of the 24 available.
  st.PutPng(kFx + "wcircle.png", One(48, 24, [](SvgDoc& d) {
              d.Raw(
                  "<ellipse cx='24' cy='12' rx='22' ry='10' fill='none' stroke='#ffffff' "
                  "stroke-width='2.4' stroke-opacity='0.85'/>");
              d.Raw(
                  "<ellipse cx='24' cy='12' rx='16' ry='6.5' fill='none' stroke='#ffffff' "
                  "stroke-width='1.4' stroke-opacity='0.45'/>");
            }));
}

// The chest in the main menu: particles spawn on its lid and front.
void ChestMask(mkpak::Stage& st) {
  // A flat white silhouette with no shading, since just its outline matters to the mask. Two
  // curves meet at the top of the lid, (60, 8), and straight sides run down to y = 84.
  SvgDoc d;
  d.Raw("<path d='M10 38 Q10 8 60 8 Q110 8 110 38 L110 84 L10 84 Z' fill='#fff'/>");
  st.PutPng(kFx + "sunduk_mask.png", MaskOf(Render(d, 0, 0, 120, 90)));
}

// An irregular shard polygon filling roughly the cell.
std::string ShardPath(Jitter& j, double cx, double cy, double r, int corners) {
  // Corners are evenly spaced and then moved by up to 18 degrees either way. With 5 corners the
  // spacing is 72, so neighbours stay at least 36 apart and the outline cannot cross itself; from
  // 10 corners up that margin is gone. Heights are scaled by 0.8, making the shards a little flat.
  std::string d;
  double start = j.Range(0, 360);
  for (int i = 0; i < corners; ++i) {
    double a = (start + 360.0 * i / corners + j.Range(-18, 18)) * kPi / 180;
    double rr = r * j.Range(0.55, 1.0);
    d += (i ? "L" : "M") + Num(cx + rr * std::cos(a)) + " " + Num(cy + rr * std::sin(a) * 0.8);
  }
  return d + "Z";
}

Picture Strip(int cw, int ch, int count, const std::function<void(SvgDoc&, int)>& cell) {
  // Cells are drawn in index order, each in its own document at exactly the cw by ch size passed
  // on to AssembleStrip. The callback is used only during this call, so it may capture the
  // caller's locals by reference.
  std::vector<Picture> cells;
  for (int i = 0; i < count; ++i) {
    SvgDoc doc;
    cell(doc, i);
    cells.push_back(Render(doc, 0, 0, cw, ch));
  }
  return mkpak::AssembleStrip(cells, cw, ch);
}

// Wooden splinters: planks broken into pieces, with grain lines and, for crates, a nail.
void Splinters(SvgDoc& d, int i, const std::string& wood, bool crate) {
  // Plain boards use seeds 1, 8, 15 and 22, crates 100, 107, 114 and 121, so the two strips share
  // no seed.
  Jitter j(i * 7 + (crate ? 100 : 1));
  // These ranges keep a piece in its 32 cell at any angle: at w = 26 and h = 11 the farthest
  // corner is about 14.1 from the pivot (16, 16), under the 16 available.
  double w = j.Range(16, 26), h = j.Range(7, 11), a = j.Range(-40, 40);
  // The left end is nearly straight, while the right end steps in and out by 3, 0, 5 and 2 to look
  // snapped off.
  std::string d1 = "M" + Num(16 - w / 2) + " " + Num(16 - h / 2) + " L" + Num(16 + w / 2 - 3) +
                   " " + Num(16 - h / 2 - 1) + " L" + Num(16 + w / 2) + " " + Num(16 - 1) + " L" +
                   Num(16 + w / 2 - 5) + " " + Num(16 + 1) + " L" + Num(16 + w / 2 - 2) + " " +
                   Num(16 + h / 2) + " L" + Num(16 - w / 2 + 2) + " " + Num(16 + h / 2 + 1) + " Z";
  d.Raw("<g transform='rotate(" + Num(a) + " 16 16)'>");
  d.Shape(d1, wood, 1.2);
  d.Raw("<path d='M" + Num(16 - w / 2 + 3) + " " + Num(16 - 1) + " L" + Num(16 + w / 2 - 6) +
        " 15' stroke='" + Darker(wood, 0.35) + "' stroke-width='0.9' fill='none'/>");
  // The nail lies a quarter of the length left of centre. It is added inside the rotated group, so
  // it turns with the plank.
  if (crate)
    d.Raw(Circle(16 - w / 4, 16, 1.3, "#5b5b5b") + Circle(16 - w / 4 - 0.4, 15.6, 0.5, "#d0d0d0"));
  d.Raw("</g>");
}

// Matches the callback type of Strip and is passed to it directly. The outline varies with i, but
// the white glint has a fixed place, the same in each cell.
void IceShard(SvgDoc& d, int i) {
  Jitter j(i * 13 + 5);
  std::string p = ShardPath(j, 16, 16, 13, 5);
  d.Raw("<path d='" + p + "' fill='" + d.Lin("#ffffff", "#7fd3f0") +
        "' fill-opacity='0.85' stroke='#e9fbff' stroke-width='1.1'/>");
  d.Raw("<path d='M12 11 L17 9' stroke='#ffffff' stroke-width='1.6' stroke-linecap='round'/>");
}

// The gem colours, in board order, and a silhouette per colour so that
// colours can be told apart by shape too.
struct GemLook {
  std::string colour;
  // Takes centre x, centre y and a nominal radius, and returns a closed path. The shapes scale
  // that radius themselves, up to 1.3 at the bottom of the drop.
  std::function<std::string(double, double, double)> path;
};

// Here turn is the angle of the first vertex, not a tilt: 45 with n = 4 gives a square with level
// sides, -90 with n = 3 a triangle pointing up, and 0 with n = 6 a hexagon with corners left and
// right.
std::string PolyPath(double cx, double cy, double r, int n, double turn) {
  std::string d;
  for (int i = 0; i < n; ++i) {
    double a = (turn + 360.0 * i / n) * kPi / 180;
    d += (i ? "L" : "M") + Num(cx + r * std::cos(a)) + " " + Num(cy + r * std::sin(a));
  }
  return d + "Z";
}

// The table is built on the first call and shared afterwards. An entry's position is its colour
// number and also its cell in the piece strips, so reordering entries changes both.
const std::vector<GemLook>& Gems() {
  static const std::vector<GemLook> gems = {
      {"#e53935",
       [](double x, double y, double r) {
         // Two half circles are needed because an SVG arc whose start and end coincide draws
         // nothing.
         return "M" + Num(x - r) + " " + Num(y) + "A" + Num(r) + " " + Num(r) + " 0 1 0 " +
                Num(x + r) + " " + Num(y) + "A" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(x - r) +
                " " + Num(y) + "Z";
       }},
      {"#fb8c00", [](double x, double y, double r) { return PolyPath(x, y, r * 1.2, 4, 45); }},
      {"#fdd835",
       [](double x, double y, double r) { return PolyPath(x, y + r * 0.2, r * 1.2, 3, -90); }},
      {"#43a047",
       [](double x, double y, double r) {
         return "M" + Num(x) + " " + Num(y - r * 1.15) + "L" + Num(x + r * 0.85) + " " + Num(y) +
                "L" + Num(x) + " " + Num(y + r * 1.15) + "L" + Num(x - r * 0.85) + " " + Num(y) +
                "Z";
       }},
      {"#1e88e5",
       [](double x, double y, double r) {
         // A drop: from the tip at 1.2 r above centre, a curve runs down the right side, a half
         // circle of radius r closes the bottom, and a mirrored curve climbs back.
         return "M" + Num(x) + " " + Num(y - r * 1.2) + "C" + Num(x + r * 0.5) + " " +
                Num(y - r * 0.5) + " " + Num(x + r) + " " + Num(y) + " " + Num(x + r) + " " +
                Num(y + r * 0.3) + "A" + Num(r) + " " + Num(r) + " 0 0 1 " + Num(x - r) + " " +
                Num(y + r * 0.3) + "C" + Num(x - r) + " " + Num(y) + " " + Num(x - r * 0.5) + " " +
                Num(y - r * 0.5) + " " + Num(x) + " " + Num(y - r * 1.2) + "Z";
       }},
      {"#8e24aa", [](double x, double y, double r) { return PolyPath(x, y, r * 1.1, 6, 0); }},
      {"#eef3f7", [](double x, double y, double r) { return StarPath(x, y, r * 1.25, 5, 0.5); }},
      {"#f06292",
       [](double x, double y, double r) {
         // A heart, traced from the bottom point up one side to the notch at 0.45 r above centre,
         // then down the mirrored side.
         return "M" + Num(x) + " " + Num(y + r) + "C" + Num(x - r * 1.6) + " " + Num(y - r * 0.1) +
                " " + Num(x - r * 0.7) + " " + Num(y - r * 1.3) + " " + Num(x) + " " +
                Num(y - r * 0.45) + "C" + Num(x + r * 0.7) + " " + Num(y - r * 1.3) + " " +
                Num(x + r * 1.6) + " " + Num(y - r * 0.1) + " " + Num(x) + " " + Num(y + r) + "Z";
       }},
  };
  return gems;
}

// A gem bursting: a bright ring of its silhouette and shards flying out.
void GemBurst(SvgDoc& d, int colour, double size) {
  // The index is not checked, so colour must be 0 to 7.
  const GemLook& g = Gems()[colour];
  double c = size / 2, r = size * 0.2;
  d.Raw("<circle cx='" + Num(c) + "' cy='" + Num(c) + "' r='" + Num(size * 0.46) + "' fill='" +
        d.Rad({{0, "#ffffff", 0.9}, {0.35, g.colour, 0.55}, {1, g.colour, 0}}) + "'/>");
  d.Raw("<path d='" + g.path(c, c, r) + "' fill='" + d.Lin("#ffffff", g.colour, 0.2, 0, 0.8, 1) +
        "' fill-opacity='0.9' stroke='" + Lighter(g.colour, 0.6) +
        "' stroke-width='1.6' stroke-linejoin='round'/>");
  Jitter j(colour + 31);
  for (int k = 0; k < 6; ++k) {
    // Shards sit 60 degrees apart with 15 of play, so they never bunch up. At size 44 their
    // centres are 14.5 to 18.5 out, clear of the silhouette, whose longest reach is about 11.4,
    // and within the half-width of 22.
    double a = (k * 60 + j.Range(-15, 15)) * kPi / 180, dist = size * j.Range(0.33, 0.42);
    double sx = c + dist * std::cos(a), sy = c + dist * std::sin(a);
    // A triangle looks the same after 120 degrees, so this range covers every orientation.
    d.Raw("<path d='" + PolyPath(sx, sy, size * 0.05, 3, j.Range(0, 120)) + "' fill='" +
          Lighter(g.colour, 0.35) + "' stroke='" + Darker(g.colour, 0.3) +
          "' stroke-width='0.6'/>");
  }
}

// Floor chips: sand-stone with the target mark of the floor (thin or doubled).
void FloorChip(SvgDoc& d, int i, const std::string& stone, const std::string& mark, bool doubled) {
  // The third character of the colour goes into the seed to give the two floors different shapes:
  // '8' adds 56 for Tile1, 'f' adds 102 for Tile2. The stone string must therefore have at least
  // three characters.
  Jitter j(i * 5 + (doubled ? 50 : 0) + int(stone[2]));
  std::string p = ShardPath(j, 8, 8, 7, 5);
  d.Shape(p, stone, 0.9);
  // The clip uses the same path as the chip, so the mark stops at the broken edge. Its id joins
  // the index, the colour without '#' and the doubled flag, such as c21b8fa61 for chip 2.
  d.Raw("<clipPath id='c" + std::to_string(i) + mark.substr(1) + std::to_string(doubled) +
        "'><path d='" + p + "'/></clipPath>");
  // Has to produce the same text as the id above, or the reference would not resolve; change both
  // together.
  std::string clip = "c" + std::to_string(i) + mark.substr(1) + std::to_string(doubled);
  d.Raw("<g clip-path='url(#" + clip + ")'><path d='M0 " + Num(6 + i % 3) + " L16 " +
        Num(4 + i % 4) + "' stroke='" + mark + "' stroke-width='2.4'/>");
  // The second stripe has the same slope as the first, 5 lower, which leaves a gap between strokes
  // 2.4 wide.
  if (doubled)
    d.Raw("<path d='M0 " + Num(11 + i % 3) + " L16 " + Num(9 + i % 4) + "' stroke='" + mark +
          "' stroke-width='2.4'/>");
  d.Raw("</g>");
}

void GoldChip(SvgDoc& d, int i, const std::string& metal) {
  Jitter j(i * 3 + int(metal[1]));
  // Even cells get four corners and odd ones five.
  d.Shape(ShardPath(j, 8, 8, 7, 4 + i % 2), metal, 0.8, 0.55, 0.2);
  d.Raw("<path d='M5 6 L8 5' stroke='#ffffff' stroke-width='1.2' stroke-linecap='round'/>");
}

// A soft rounded-square glow for the cells of a board (drawn additively).
Picture TileShine(int w, int h, double corner) {
  SvgDoc d;
  // The filter area is widened by 30 percent on each side, beyond the SVG default of 10, because
  // the blur spreads outside the rectangle and would otherwise be cut off square.
  d.Def(
      "<filter id='b' x='-0.3' y='-0.3' width='1.6' height='1.6'><feGaussianBlur "
      "stdDeviation='3'/></filter>");
  double m = 7;
  d.Raw("<rect x='" + Num(m) + "' y='" + Num(m) + "' width='" + Num(w - 2 * m) + "' height='" +
        Num(h - 2 * m) + "' rx='" + Num(corner) +
        "' fill='none' stroke='#fff4c8' "
        "stroke-width='5' filter='url(#b)'/>");
  // A sharp, translucent fill over the blurred outline. It keeps 0.15 opacity at its edge, so the
  // whole cell lights up and not just the border.
  d.Raw("<rect x='" + Num(m) + "' y='" + Num(m) + "' width='" + Num(w - 2 * m) + "' height='" +
        Num(h - 2 * m) + "' rx='" + Num(corner) + "' fill='" +
        d.Rad({{0, "#ffffff", 0.55}, {0.7, "#fff0b8", 0.3}, {1, "#ffe080", 0.15}}) + "'/>");
  return Render(d, 0, 0, w, h);
}

void Fragments(mkpak::Stage& st) {
  st.PutPng(kFx + "Board.png",
            Strip(32, 32, 4, [](SvgDoc& d, int i) { Splinters(d, i, pal::kWood, false); }));
  st.PutPng(kFx + "Box.png",
            Strip(32, 32, 4, [](SvgDoc& d, int i) { Splinters(d, i, pal::kWoodMid, true); }));
  st.PutPng(kFx + "Ice.png", Strip(32, 32, 4, IceShard));
  st.PutPng(kFx + "piece1.png", Strip(44, 44, 8, [](SvgDoc& d, int i) { GemBurst(d, i, 44); }));
  // One cell fewer than piece1: the last entry of Gems is left out.
  st.PutPng(kFx + "piece2.png", Strip(44, 44, 7, [](SvgDoc& d, int i) { GemBurst(d, i, 44); }));
  // Cells 0 to 3 carry a single stripe and 4 to 7 a double one, with i % 4 choosing the variant;
  // cell 6 is variant 2, doubled.
  auto floors = [](const std::string& stone, const std::string& mark) {
    return Strip(16, 16, 8, [&](SvgDoc& d, int i) { FloorChip(d, i % 4, stone, mark, i >= 4); });
  };
  st.PutPng(kFx + "Tile1.png", floors("#e8cf9c", "#e7a400"));
  st.PutPng(kFx + "Tile2.png", floors("#cfc3a8", "#1b8fa6"));
  st.PutPng(kFx + "Tile3.png",
            Strip(16, 16, 4, [](SvgDoc& d, int i) { GoldChip(d, i, pal::kGold); }));
  st.PutPng(kFx + "Tile4.png",
            Strip(16, 16, 4, [](SvgDoc& d, int i) { GoldChip(d, i, "#dfe8ee"); }));
  st.PutPng(kFx + "TileShine1.png", TileShine(60, 60, 12));
  st.PutPng(kFx + "TileShine2.png", TileShine(56, 56, 12));
  st.PutPng(kFx + "TileShine3.png", TileShine(58, 62, 10));
}

// The steps write different file names and share no document, so their order is free.
void BuildFx(mkpak::Stage& st) {
  Particles(st);
  ChestMask(st);
  Fragments(st);
}

}  // namespace

MKPAK_BUILDER("art-world-fx", BuildFx);

}  // namespace worldart

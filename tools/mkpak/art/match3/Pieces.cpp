// Gems, gems frozen in ice, and wooden crates. Every colour has its own silhouette (red round,
// orange square, yellow triangle, green diamond, blue drop, purple hexagon, white star, pink
// heart) so the board reads without telling hues apart.
#include <cmath>

#include "art/match3/Match3Art.h"

namespace mkpak::match3art {

namespace {

struct GemColour {
  std::string base, dark;  // body colour, and the colour its shaded facets sink towards
};

// The colour must be 1 to 8, since it indexes the table directly after subtracting one. The table
// is static, so the returned reference stays valid for the rest of the run.
const GemColour& Colour(int colour) {
  static const GemColour colours[8] = {{"#e53935", "#5c0d0b"}, {"#fb8c00", "#6b3000"},
                                       {"#fdd835", "#8a5a00"}, {"#43a047", "#0d3a12"},
                                       {"#1e88e5", "#0a2f63"}, {"#8e24aa", "#2e0a3a"},
                                       {"#eef3f7", "#5d7290"}, {"#f06292", "#7a1538"}};
  return colours[colour - 1];
}

// Corners start at turnDeg and run clockwise on screen, because y grows downwards; -90 puts the
// first corner at the top. The first corner is not repeated at the end.
std::vector<Pt> Regular(double cx, double cy, double r, int n, double turnDeg) {
  std::vector<Pt> p;
  for (int i = 0; i < n; ++i) {
    const double a = (turnDeg + 360.0 * i / n) * kPi / 180;
    p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return p;
}

// Each corner of a polygon cut off by `cut` of its edges' length: softer, more gem-like corners.
std::vector<Pt> Chamfer(const std::vector<Pt>& p, double cut) {
  std::vector<Pt> out;
  const size_t n = p.size();
  for (size_t i = 0; i < n; ++i) {
    // Adding n before subtracting one keeps the unsigned index from wrapping when i is 0, so the
    // first corner finds the last one as its neighbour.
    const Pt &prev = p[(i + n - 1) % n], &c = p[i], &next = p[(i + 1) % n];
    // One corner becomes two points, one on each adjoining edge, so a square returns 8 points. At
    // a cut of 0.14 the middle 72% of each edge survives; at 0.5 the points of neighbouring
    // corners would meet.
    out.push_back({c.x + (prev.x - c.x) * cut, c.y + (prev.y - c.y) * cut});
    out.push_back({c.x + (next.x - c.x) * cut, c.y + (next.y - c.y) * cut});
  }
  return out;
}

// A tip joined to a round body by two straight tangents. The tip lies 1.5r above the body's centre
// and the body's radius is 0.84r, so the tangents touch acos(0.84 / 1.5), about 56 degrees, either
// side of straight up. That gives the start at -34 degrees and the sweep of 248 to 214; changing
// the tip, centre or radius means working out both angles again.
std::vector<Pt> Drop(double cx, double cy, double r) {
  const double bodyY = cy + 0.3 * r, radius = 0.84 * r;
  std::vector<Pt> p{{cx, cy - 1.2 * r}};
  for (int i = 0; i <= 14; ++i) {  // from the right tangent round the bottom to the left one
    const double a = (-34 + 248.0 * i / 14) * kPi / 180;
    p.push_back({cx + radius * std::cos(a), bodyY + radius * std::sin(a)});
  }
  return p;
}

// Samples the well-known sine and cosine heart curve, starting at the notch and reaching the
// bottom point at exactly i = 13, which an odd sample count would miss. The curve's y grows
// upwards, so it is subtracted from cy. Its lowest value is -17, and adding 2.5 balances the
// heights above and below the centre: the bottom point lands 14.5k, about 1.07r, under cy.
std::vector<Pt> Heart(double cx, double cy, double r) {
  std::vector<Pt> p;
  const double k = r / 13.5;
  for (int i = 0; i < 26; ++i) {
    const double t = 2 * kPi * i / 26, s = std::sin(t);
    const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    p.push_back({cx + 16 * s * s * s * k * 0.95, cy - (y + 2.5) * k});
  }
  return p;
}

// This is the mean of the corners, not of the area, so it leans towards wherever points are dense.
// In the drop, 15 of the 16 points lie on the round body, which puts the result about 0.46r below
// cy. The list must not be empty, as its size is the divisor.
Pt Centroid(const std::vector<Pt>& p) {
  Pt c{0, 0};
  for (const Pt& q : p) c.x += q.x, c.y += q.y;
  return {c.x / p.size(), c.y / p.size()};
}

std::string Translated(const std::vector<Pt>& p, double dx, double dy) {
  std::vector<Pt> moved;
  for (const Pt& q : p) moved.push_back({q.x + dx, q.y + dy});
  return PolygonPath(moved);
}

// How strongly a facet facing `dir` catches the light from the top left, -1 .. 1.
double Lit(double dx, double dy) {
  // Dividing by the length makes the result depend on direction alone. The light vector is nearly
  // of unit length, so a facet facing straight up scores 0.83 and one facing straight down -0.83.
  // A vector too short to have a direction counts as neutral instead of dividing by zero.
  const double len = std::hypot(dx, dy);
  if (len < 1e-9) return 0;
  return (dx * -0.55 + dy * -0.83) / len;
}

// Unlike PolygonPath this leaves the path open, so the stroke does not run back from the last
// point to the first.
std::string Crack(const std::vector<Pt>& points) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i)
    d += (i ? " L" : "M") + F(points[i].x) + "," + F(points[i].y);
  return d;
}

}  // namespace

// A wooden crate: dark frame boards round three lighter planks and a diagonal brace. Iron corner
// plates on a whole crate; each lost point of strength breaks it further.
void Crate(Svg& svg, int strength) {
  // The crate spans 3 to 45 in both directions and its frame boards are 7 wide, leaving an opening
  // from 10 to 38. The crack and chip coordinates further down are absolute, so they do not follow
  // a change to these values.
  const double x = 3, y = 3, s = 42, b = 7;
  const std::string plank = "#c98d4f", frame = "#a0652f", rim = "#5a3416";
  svg.Add("<rect x='" + F(x + 1.5) + "' y='" + F(y + 3) + "' width='" + F(s) + "' height='" + F(s) +
          "' rx='4' fill='#000000' opacity='0.35' filter='" + svg.Blur(1.2) + "'/>");
  svg.Add("<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(s) + "' height='" + F(s) +
          "' rx='3' fill='" + svg.Linear({{0, "#b57a40"}, {1, "#7e4a1f"}}, 0, 0, 1, 1) + "'/>");
  for (int i = 0; i < 3; ++i) {  // inner planks with grain
    // The opening of 28 is split into three steps of 9.33, and each plank is 8.33 high, so a 1
    // pixel strip of the darker base shows between neighbours.
    const double py = y + b + i * (s - 2 * b) / 3.0, ph = (s - 2 * b) / 3.0 - 1;
    svg.Add("<rect x='" + F(x + b) + "' y='" + F(py + 0.5) + "' width='" + F(s - 2 * b) +
            "' height='" + F(ph) + "' fill='" +
            svg.Linear({{0, Lighter(plank, 0.22)}, {1, Darker(plank, 0.08)}}, 0, 0, 0, 1) + "'/>");
    svg.Add("<path d='M" + F(x + b + 2) + "," + F(py + ph * 0.55) + " q8," + F(i % 2 ? 1.5 : -1.5) +
            " 26,0' stroke='" + Darker(plank, 0.35) +
            "' stroke-width='0.7' fill='none' "
            "opacity='0.6'/>");
  }
  // Diagonal brace, then the four frame boards.
  svg.Add("<path d='M" + F(x + b - 1) + "," + F(y + s - b - 3) + " L" + F(x + s - b - 3) + "," +
          F(y + b - 1) + " L" + F(x + s - b + 1) + "," + F(y + b + 3) + " L" + F(x + b + 3) + "," +
          F(y + s - b + 1) + "Z' fill='" + svg.Linear({{0, "#d29a5e"}, {1, frame}}, 0, 0, 1, 1) +
          "' stroke='" + rim + "' stroke-width='0.8'/>");
  const std::string board = svg.Linear({{0, "#c48a50"}, {1, "#8b5528"}}, 0, 0, 1, 1);
  // The even-odd rule turns the second square into a hole, so the planks stay visible. The brace
  // ends reach 1 pixel past the opening and are covered here, which is why the frame must be drawn
  // after the brace.
  svg.Add("<path d='M" + F(x) + "," + F(y) + " h" + F(s) + " v" + F(s) + " h" + F(-s) + "Z M" +
          F(x + b) + "," + F(y + b) + " v" + F(s - 2 * b) + " h" + F(s - 2 * b) + " v" +
          F(-(s - 2 * b)) + "Z' fill='" + board + "' fill-rule='evenodd'/>");
  svg.Add("<path d='M" + F(x + 1) + "," + F(y + s - 1) + " V" + F(y + 1) + " H" + F(x + s - 1) +
          "' stroke='#f0c48a' stroke-width='1.2' fill='none' opacity='0.7'/>");
  svg.Add("<rect x='" + F(x + b) + "' y='" + F(y + b) + "' width='" + F(s - 2 * b) + "' height='" +
          F(s - 2 * b) + "' fill='none' stroke='" + rim + "' stroke-width='1'/>");
  svg.Add("<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(s) + "' height='" + F(s) +
          "' rx='3' fill='none' stroke='" + rim + "' stroke-width='1.6'/>");
  for (const Pt& n : std::vector<Pt>{{x + 3.5, y + 3.5},
                                     {x + s - 3.5, y + 3.5},
                                     {x + 3.5, y + s - 3.5},
                                     {x + s - 3.5, y + s - 3.5}}) {
    // A plate is as wide as a frame board and centred 3.5 from the crate's edges, so it fills the
    // corner where two boards meet. The nail is drawn after it, to stay on top, and appears at
    // every strength.
    if (strength == 3)  // iron corner plates on a whole crate
      svg.Add("<rect x='" + F(n.x - 3.5) + "' y='" + F(n.y - 3.5) +
              "' width='7' height='7' "
              "rx='1.2' fill='" +
              svg.Linear({{0, "#c9ccd1"}, {1, "#5f646c"}}, 0, 0, 1, 1) +
              "' stroke='#33363b' stroke-width='0.7'/>");
    svg.Add("<circle cx='" + F(n.x) + "' cy='" + F(n.y) + "' r='1.3' fill='#3b3f45'/><circle cx='" +
            F(n.x - 0.4) + "' cy='" + F(n.y - 0.4) + "' r='0.5' fill='#e0e4ea'/>");
  }
  // Damage adds up: strength 3 has no cracks, strength 2 has two, and strength 1 keeps those two
  // and gains three more and the chip.
  std::vector<std::vector<Pt>> cracks;
  if (strength <= 2) {
    cracks.push_back({{17, 11}, {20, 17}, {18, 21}, {23, 27}});
    cracks.push_back({{44, 30}, {38, 32}, {35, 37}, {30, 38}});
  }
  if (strength <= 1) {
    cracks.push_back({{4, 26}, {10, 25}, {14, 29}, {19, 28}, {22, 33}});
    cracks.push_back({{29, 4}, {30, 10}, {35, 13}, {34, 19}});
    cracks.push_back({{26, 45}, {25, 39}, {21, 37}});
    // A chip broken out of the top-right corner.
    svg.Add("<path d='M35,3 L45,3 L45,12 L41,10 L39,6Z' fill='#3d2410'/>");
  }
  for (const auto& c : cracks) {
    // The pale copy goes down first, shifted by 0.7 to the lower right, so that only a thin lit
    // edge shows beside the dark crack drawn over it.
    svg.Add("<path d='" + Crack(c) +
            "' transform='translate(0.7,0.7)' stroke='#f3cf9b' "
            "stroke-width='1' fill='none' opacity='0.6'/>");
    svg.Add("<path d='" + Crack(c) +
            "' stroke='#2a1707' stroke-width='1.5' fill='none' "
            "stroke-linejoin='round' stroke-linecap='round'/>");
  }
}

// Each outline lists its points in order round the shape without repeating the first. PolygonPath
// closes the path itself and Gem wraps from the last point to the first, so a repeated point would
// add a facet of no width. The factors on r vary by shape, so r is a nominal size and not a limit.
std::vector<Pt> GemOutline(int colour, double cx, double cy, double r) {
  switch (colour) {
    case 1:
      return Regular(cx, cy, r * 1.02, 20, -90);
    case 2:
      return Chamfer(Regular(cx, cy, r * 1.2, 4, 45), 0.14);
    case 3:
      // The centre is lowered because a triangle reaches twice as far up from its centre as down.
      // Before the corners are cut, the top is 1.06r above cy and the base 0.86r below it.
      return Chamfer(Regular(cx, cy + r * 0.22, r * 1.28, 3, -90), 0.1);
    case 4:
      return {{cx, cy - r * 1.2}, {cx + r * 0.88, cy}, {cx, cy + r * 1.2}, {cx - r * 0.88, cy}};
    case 5:
      return Drop(cx, cy, r);
    case 6:
      return Regular(cx, cy, r * 1.1, 6, 0);
    case 7: {
      std::vector<Pt> star;
      for (int i = 0; i < 10; ++i) {
        // Even points are the star's tips and odd ones the notches between them, beginning with a
        // tip straight up.
        const double a = (-90 + 36.0 * i) * kPi / 180, rr = i % 2 ? r * 0.58 : r * 1.24;
        star.push_back({cx + rr * std::cos(a), cy + r * 0.08 + rr * std::sin(a)});
      }
      return star;
    }
    default:
      return Heart(cx, cy, r);
  }
}

// Layers are painted from back to front: shadow, facets, table, spokes, outline, then highlights.
// The table has one point for each outline point, in the same order, and the facets rely on that
// pairing.
void Gem(Svg& svg, int colour, double cx, double cy, double r) {
  const GemColour& gc = Colour(colour);
  const std::vector<Pt> outer = GemOutline(colour, cx, cy, r);
  const Pt c = Centroid(outer);
  // The table: the silhouette shrunk and nudged towards the light.
  std::vector<Pt> table;
  for (const Pt& q : outer)
    table.push_back({c.x + (q.x - c.x) * 0.52 - r * 0.05, c.y + (q.y - c.y) * 0.52 - r * 0.07});

  svg.Add("<path d='" + Translated(outer, r * 0.07, r * 0.12) +
          "' fill='#000000' opacity='0.38' filter='" + svg.Blur(r * 0.07) + "'/>");
  const std::string edge = Lighter(gc.base, 0.35);
  for (size_t i = 0; i < outer.size(); ++i) {
    const size_t j = (i + 1) % outer.size();
    // The direction from the centroid to the middle of the edge stands for the way the facet
    // faces. On the purple hexagon, edge 4 faces straight up and gets 0.83 - 0.08 = 0.75, so it
    // mixes towards white by about 0.41; edge 1 faces down, gets -0.75 and mixes towards the dark
    // colour by 0.45.
    const double mx = (outer[i].x + outer[j].x) / 2 - c.x, my = (outer[i].y + outer[j].y) / 2 - c.y;
    double s = Lit(mx, my) + (i % 2 ? 0.08 : -0.08);  // neighbouring facets glint differently
    const std::string fill =
        s >= 0 ? Mix(gc.base, "#ffffff", 0.55 * std::min(1.0, s)) : Mix(gc.base, gc.dark, -0.6 * s);
    svg.Add("<path d='" + PolygonPath({outer[i], outer[j], table[j], table[i]}) + "' fill='" +
            fill + "' stroke='" + edge + "' stroke-width='0.5' stroke-opacity='0.55'/>");
  }
  svg.Add(
      "<path d='" + PolygonPath(table) + "' fill='" +
      svg.Linear({{0, Lighter(gc.base, 0.45)}, {0.55, gc.base}, {1, Mix(gc.base, gc.dark, 0.2)}}, 0,
                 0, 1, 1) +
      "' stroke='" + Lighter(gc.base, 0.55) + "' stroke-width='0.7'/>");
  // Spokes run from some of the table's corners to its shifted centre. The step is a sixth of the
  // point count, so the 20-point round gem gets 7 spokes. The minimum of 1 matters for the 4-point
  // diamond, where the division gives 0 and the loop would never end.
  for (size_t i = 0; i < table.size(); i += std::max<size_t>(1, table.size() / 6))
    svg.Add("<path d='M" + F(table[i].x) + "," + F(table[i].y) + " L" + F(c.x - r * 0.05) + "," +
            F(c.y - r * 0.07) + "' stroke='#ffffff' stroke-width='0.5' opacity='0.25'/>");
  // Drawn after the facets, so that it covers their pale outer edges with one dark line.
  svg.Add("<path d='" + PolygonPath(outer) + "' fill='none' stroke='" +
          Mix(gc.base, gc.dark, 0.85) + "' stroke-width='" + F(r * 0.08) +
          "' stroke-linejoin='round'/>");
  // Specular spot and a softer bounce light opposite it.
  svg.Add("<ellipse cx='" + F(c.x - r * 0.32) + "' cy='" + F(c.y - r * 0.4) + "' rx='" +
          F(r * 0.3) + "' ry='" + F(r * 0.15) + "' transform='rotate(-35 " + F(c.x - r * 0.32) +
          " " + F(c.y - r * 0.4) + ")' fill='#ffffff' opacity='0.9' filter='" + svg.Blur(r * 0.04) +
          "'/>");
  svg.Add("<circle cx='" + F(c.x - r * 0.52) + "' cy='" + F(c.y - r * 0.12) + "' r='" +
          F(r * 0.07) + "' fill='#ffffff' opacity='0.85'/>");
  svg.Add("<ellipse cx='" + F(c.x + r * 0.34) + "' cy='" + F(c.y + r * 0.42) + "' rx='" +
          F(r * 0.22) + "' ry='" + F(r * 0.1) + "' transform='rotate(-35 " + F(c.x + r * 0.34) +
          " " + F(c.y + r * 0.42) + ")' fill='#ffffff' opacity='0.3'/>");
}

namespace {
// The tips of the diamond and the drop reach 1.2 times this, or 21 pixels from the centre, which
// leaves 2 pixels inside a 46 pixel picture.
constexpr double kGemRadius = 17.5;
}  // namespace

// A gem (none for colour 0) held in a block of clear blue ice: frosted rim, glassy streaks, a
// few cracks.
void Ice(Svg& svg, int colour) {
  const double m = 1.5, s = kBlock - 2 * m, rad = 9;
  // The gem goes first so that all the ice lies over it, and is slightly smaller than a free one
  // to leave ice around it. Colour 0 must skip the call, as the colour table has no entry for it.
  if (colour > 0) Gem(svg, colour, kBlock / 2.0, kBlock / 2.0, kGemRadius * 0.86);
  const std::string block = ui::RoundRectPath(m, m, s, s, rad);
  svg.Add("<path d='" + block + "' fill='" +
          svg.Linear({{0, "#f2fdff@0.5"}, {0.45, "#9fe0f6@0.2"}, {1, "#3fa6d8@0.42"}}, 0, 0, 1, 1) +
          "'/>");
  // Frost thickest at the rim, clear in the middle where the gem shows through.
  svg.Add("<path d='" + ui::RoundRectPath(m + 3, m + 3, s - 6, s - 6, rad - 2) +
          "' fill='none' stroke='#d8f6ff' stroke-width='6' opacity='0.55' filter='" +
          svg.Blur(1.6) + "'/>");
  // The streaks run the full height of the picture and lean 22 pixels to the right, past the
  // block's edges, so they are clipped to its rounded shape. The corner highlight follows the edge
  // itself and keeps just the inner half of its stroke.
  const std::string clip = svg.ClipPath("<path d='" + block + "'/>");
  svg.Add("<g clip-path='" + clip + "'>");
  for (const auto& [x, w] : std::vector<std::pair<double, double>>{{6, 9}, {19, 4}, {30, 2.5}})
    svg.Add("<path d='M" + F(x) + "," + F(kBlock) + " L" + F(x + 22) + ",0 h" + F(w) + " L" +
            F(x + w) + "," + F(kBlock) + "Z' fill='#ffffff' opacity='0.28'/>");
  svg.Add("<path d='M" + F(m) + "," + F(m + 8) + " Q" + F(m) + "," + F(m) + " " + F(m + 8) + "," +
          F(m) + " H" + F(kBlock - 12) +
          "' fill='none' stroke='#ffffff' stroke-width='3.5' "
          "stroke-linecap='round' opacity='0.8'/>");
  // The clip ends before the rims, whose strokes would otherwise lose their outer halves.
  svg.Add("</g>");
  svg.Add(
      "<path d='M31,44 L34,36 L32,31 L37,25 M34,36 L40,38' fill='none' stroke='#ffffff' "
      "stroke-width='1' opacity='0.75'/>");
  svg.Add(
      "<path d='M8,14 L13,18 L12,23' fill='none' stroke='#ffffff' stroke-width='0.9' "
      "opacity='0.6'/>");
  svg.Add("<path d='" + block + "' fill='none' stroke='#e8fbff' stroke-width='2.2'/>");
  // The radius grows by the same 0.6 as the sides move out, which keeps this dark line parallel to
  // the pale rim round the corners.
  svg.Add("<path d='" + ui::RoundRectPath(m - 0.6, m - 0.6, s + 1.2, s + 1.2, rad + 0.6) +
          "' fill='none' stroke='#2a7fb0' stroke-width='1' opacity='0.9'/>");
  for (const Pt& p : std::vector<Pt>{{9, 9}, {39, 40}})
    ui::Sparkle(svg, p.x, p.y, 4.5, "#ffffff", 0.9);
}

// The number in each file name is the colour or strength passed to the drawing function, so the
// two must stay in step. Ice of colour 0 is not among the pictures stored here.
void BuildPieces(Stage& stage) {
  for (int c = 1; c <= 8; ++c) {
    Svg gem(kGem, kGem);
    Gem(gem, c, kGem / 2.0, kGem / 2.0, kGemRadius);
    stage.PutPng(kMatch3 + "Elements/gem" + std::to_string(c) + ".png", gem.Render());
    Svg ice(kBlock, kBlock);
    Ice(ice, c);
    stage.PutPng(kMatch3 + "Elements/ice" + std::to_string(c) + ".png", ice.Render());
  }
  for (int strength = 1; strength <= 3; ++strength) {
    Svg crate(kBlock, kBlock);
    Crate(crate, strength);
    stage.PutPng(kMatch3 + "Elements/box" + std::to_string(strength) + ".png", crate.Render());
  }
}

}  // namespace mkpak::match3art

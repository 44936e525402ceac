/*
 * Builds pictures as SVG text and finishes some of them pixel by pixel. The drawing helpers append
 * shapes to the body of an Svg, and later shapes cover earlier ones, so the order of calls is the
 * order of paint. Gradients, blurs and clips go into its definitions instead and come back as
 * "url(#id)" references to put into a shape's attributes. Random detail such as wood grain and
 * bamboo joints comes from a seeded generator, so a seed fixes the look of a board. Lettering
 * picks a style by role and shrinks it to fit, with its words read from cached caption files. The
 * last functions filter the RGBA bytes of a finished Picture.
 */
#include "art/ui/UiKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <stdexcept>

namespace mkpak::ui {

std::string F(double v) {
  char buf[32];
  // A tiny negative value would print as "-0.00", so anything that rounds to zero is made a plain
  // zero first.
  std::snprintf(buf, sizeof buf, "%.2f", std::abs(v) < 0.005 ? 0.0 : v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  // The point stops the stripping of zeros, which is why "100.00" ends as "100" and not "1".
  if (s.back() == '.') s.pop_back();
  return s;
}

// A xorshift step, then the low 24 bits divided by 2^24, which gives a value from 0 up to but not
// including 1. A state of zero would stay zero for good, so the seed must not be zero.
double Rng::Next() {
  s ^= s << 13, s ^= s >> 17, s ^= s << 5;
  return (s & 0xffffff) / double(0x1000000);
}

// One counter serves all prefixes, so an id is unique within its Svg even when the same kind of
// definition is made many times.
std::string Svg::NewId(const std::string& base) {
  return base + std::to_string(++counter);
}

// The viewBox has the same size as the picture, so one unit of drawing is one logical pixel.
std::string Svg::Text() const {
  return "<svg xmlns='http://www.w3.org/2000/svg' width='" + F(w) + "' height='" + F(h) +
         "' viewBox='0 0 " + F(w) + " " + F(h) + "'><defs>" + defs + "</defs>" + body + "</svg>";
}

namespace {
std::string Stops(const std::vector<std::pair<double, std::string>>& stops) {
  std::string s;
  for (const auto& [offset, colour] : stops) {
    // "#rrggbb" or "#rrggbb@opacity"
    const size_t at = colour.find('@');
    s += "<stop offset='" + F(offset) + "' stop-color='" + colour.substr(0, at) + "'";
    if (at != std::string::npos) s += " stop-opacity='" + colour.substr(at + 1) + "'";
    s += "/>";
  }
  return s;
}
}  // namespace

// The end points are fractions of the painted shape's bounding box, not pixels: 0,0 to 1,0 runs
// from its left edge to its right edge. One gradient can therefore be reused on shapes of
// different sizes.
std::string Svg::Linear(const std::vector<std::pair<double, std::string>>& stops, double x1,
                        double y1, double x2, double y2) {
  const std::string id = NewId("lg");
  Def("<linearGradient id='" + id + "' x1='" + F(x1) + "' y1='" + F(y1) + "' x2='" + F(x2) +
      "' y2='" + F(y2) + "'>" + Stops(stops) + "</linearGradient>");
  return "url(#" + id + ")";
}

std::string Svg::Radial(const std::vector<std::pair<double, std::string>>& stops, double cx,
                        double cy, double r) {
  const std::string id = NewId("rg");
  Def("<radialGradient id='" + id + "' cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r) + "'>" +
      Stops(stops) + "</radialGradient>");
  return "url(#" + id + ")";
}

std::string Svg::Blur(double deviation) {
  const std::string id = NewId("bl");
  // The filter area reaches half the shape's size beyond each side, since a blur is cut off at the
  // edge of its area. A thin shape with a wide blur can still outgrow this margin.
  Def("<filter id='" + id +
      "' x='-50%' y='-50%' width='200%' height='200%'><feGaussianBlur stdDeviation='" +
      F(deviation) + "'/></filter>");
  return "url(#" + id + ")";
}

// Takes whole shape elements, not bare path data, and their coordinates are those of the group
// that is clipped.
std::string Svg::ClipPath(const std::string& shape) {
  const std::string id = NewId("cp");
  Def("<clipPath id='" + id + "'>" + shape + "</clipPath>");
  return "url(#" + id + ")";
}

namespace {
struct Rgb {
  double r, g, b;
};
// Accepts exactly "#rrggbb" and throws on other lengths. Gradient stops of the form
// "#rrggbb@opacity" must therefore not be passed to Mix, Lighter or Darker. "#8a5526" gives 138,
// 85, 38.
Rgb Parse(const std::string& c) {
  if (c.size() != 7 || c[0] != '#') throw std::invalid_argument("colour: " + c);
  const unsigned v = unsigned(std::stoul(c.substr(1), nullptr, 16));
  return {double(v >> 16 & 255), double(v >> 8 & 255), double(v & 255)};
}
std::string Hex(Rgb c) {
  char buf[8];
  // Clamping comes before rounding, so the largest result is 255 and each channel fits its two hex
  // digits in the buffer.
  auto b = [](double v) { return int(std::clamp(v, 0.0, 255.0) + 0.5); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  return buf;
}
}  // namespace

// Blends each channel in a straight line: t = 0 gives a, t = 1 gives b, and black with white at
// 0.5 gives "#808080". A t outside 0 to 1 overshoots and is then clamped by Hex.
std::string Mix(const std::string& a, const std::string& b, double t) {
  const Rgb x = Parse(a), y = Parse(b);
  return Hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
std::string Lighter(const std::string& c, double t) {
  return Mix(c, "#ffffff", t);
}
std::string Darker(const std::string& c, double t) {
  return Mix(c, "#000000", t);
}

// The values are listed in the order of the fields light, mid, dark and rim, and must follow it if
// the struct changes.
Wood Wood::Lit() const {
  // Warmer and brighter: the wood catches a golden light.
  return {Mix(light, "#ffe7a6", 0.45), Mix(mid, "#f5c46e", 0.4), Mix(dark, "#d89a4a", 0.35),
          Mix(rim, "#8a4f1c", 0.3)};
}

// The rim takes half the tint, so the edge keeps more of its own colour and still sets the board
// off.
Wood Wood::Tinted(const std::string& colour, double t) const {
  return {Mix(light, colour, t), Mix(mid, colour, t), Mix(dark, colour, t),
          Mix(rim, colour, t / 2)};
}

namespace {
std::string RoundRect(double x, double y, double w, double h, double r, const std::string& attrs) {
  return "<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(w) + "' height='" + F(h) + "' rx='" +
         F(r) + "' " + attrs + "/>";
}

// Wavy grain lines and the odd knot across one plank.
void Grain(Svg& svg, double x, double y, double w, double h, const Wood& wood, Rng& rng) {
  // About one line per 7 px of height and at least two: a plank of 63 px gets nine.
  const int lines = std::max(2, int(h / 7));
  for (int i = 0; i < lines; ++i) {
    // Each line has its own band of the plank and strays at most 0.3 of a band from the middle, so
    // the lines look uneven but do not bunch up.
    const double yy = y + h * (i + 0.5 + rng.Range(-0.3, 0.3)) / lines;
    const double a = rng.Range(-h * 0.08, h * 0.08), b = rng.Range(-h * 0.08, h * 0.08);
    // The strokes start and end 5 px outside the plank; the clip set by BoardPath trims them, so
    // no line ends show.
    svg.Add("<path d='M" + F(x - 5) + "," + F(yy) + " C" + F(x + w * 0.3) + "," + F(yy + a) + " " +
            F(x + w * 0.7) + "," + F(yy + b) + " " + F(x + w + 5) + "," + F(yy + rng.Range(-2, 2)) +
            "' fill='none' stroke='" + Darker(wood.dark, 0.15) + "' stroke-width='" +
            F(rng.Range(0.6, 1.6)) + "' opacity='" + F(rng.Range(0.18, 0.38)) + "'/>");
  }
  // Only large planks can have a knot, and about 70 in 100 of them do. Small planks skip the draw
  // from the generator, so changing these limits also shifts the random detail of the planks after
  // them.
  if (w > 200 && h > 30 && rng.Next() < 0.7) {
    const double kx = rng.Range(x + w * 0.15, x + w * 0.85), ky = y + h * rng.Range(0.35, 0.65);
    const double rx = std::min(10.0, h * 0.25), ry = rx * 0.45;
    for (int ring = 0; ring < 3; ++ring)
      svg.Add("<ellipse cx='" + F(kx) + "' cy='" + F(ky) + "' rx='" + F(rx * (1 + ring * 0.7)) +
              "' ry='" + F(ry * (1 + ring * 0.6)) + "' fill='none' stroke='" + wood.dark +
              "' stroke-width='1' opacity='" + F(0.45 - ring * 0.12) + "'/>");
    svg.Add("<ellipse cx='" + F(kx) + "' cy='" + F(ky) + "' rx='" + F(rx * 0.5) + "' ry='" +
            F(ry * 0.6) + "' fill='" + Darker(wood.dark, 0.2) + "' opacity='0.5'/>");
  }
}
}  // namespace

// Draws the outline clockwise in absolute coordinates. The radius is cut to half the shorter side
// so that the corner arcs cannot overlap: 20 on a width of 29 becomes 14.5.
std::string RoundRectPath(double x, double y, double w, double h, double r) {
  r = std::min({r, w / 2, h / 2});
  return "M" + F(x + r) + "," + F(y) + " H" + F(x + w - r) + " A" + F(r) + "," + F(r) + " 0 0 1 " +
         F(x + w) + "," + F(y + r) + " V" + F(y + h - r) + " A" + F(r) + "," + F(r) + " 0 0 1 " +
         F(x + w - r) + "," + F(y + h) + " H" + F(x + r) + " A" + F(r) + "," + F(r) + " 0 0 1 " +
         F(x) + "," + F(y + h - r) + " V" + F(y + r) + " A" + F(r) + "," + F(r) + " 0 0 1 " +
         F(x + r) + "," + F(y) + "Z";
}

// Draws a board of any outline: shadow, rim, then planks, grain and light clipped to d. The box
// bx, by, bw, bh must enclose the outline, as planks are laid over the box and only then cut. With
// the even-odd rule an inner outline in d becomes a hole, which is how the level frame gets its
// window.
void BoardPath(Svg& svg, const std::string& d, double bx, double by, double bw, double bh,
               const BoardStyle& s) {
  const Wood& wood = s.wood;
  Rng rng(s.seed);
  // An unfinished tag that each use below completes with its own attributes.
  const std::string path = "<path d='" + d + "' stroke-linejoin='round' fill-rule='evenodd' ";
  if (s.shadow > 0)
    svg.Add(path + "transform='translate(" + F(s.shadow * 0.6) + "," + F(s.shadow) +
            ")' fill='#2a1606' stroke='#2a1606' stroke-width='" + F(2 * s.rim) +
            "' opacity='0.45' filter='" + svg.Blur(s.shadow * 0.6) + "'/>");
  // A stroke is centred on its path, so a width of twice the rim puts one rim width outside the
  // outline. The shadow uses the same width to match this silhouette.
  svg.Add(path + "fill='" + wood.rim + "' stroke='" + wood.rim + "' stroke-width='" + F(2 * s.rim) +
          "'/>");
  svg.Add(path + "fill='none' stroke='" + Darker(wood.rim, 0.35) + "' stroke-width='" +
          F(2 * s.rim + 1) + "' opacity='0.6'/>");
  // Covers the inner half of the darker stroke, which leaves that edge only outside the outline.
  svg.Add(path + "fill='" + wood.rim + "'/>");
  // A clip path ignores fill-rule and needs clip-rule. Without it, two outlines running the same
  // way would count as one solid area and the planks would fill the window.
  const std::string clip = svg.ClipPath("<path d='" + d + "' clip-rule='evenodd'/>");
  svg.Add("<g clip-path='" + clip + "'>");
  // The style needs at least one plank. The 340 x 280 menu table has four, over a box 252 high, so
  // each is 63.
  const double plankH = bh / s.planks;
  for (int i = 0; i < s.planks; ++i) {
    const double py = by + i * plankH;
    const double shade = rng.Range(-0.06, 0.06);
    // Lighter and Darker both expect a positive amount, so the sign of the shade chooses between
    // them.
    const std::string top = shade > 0 ? Lighter(wood.light, shade) : Darker(wood.light, -shade);
    const std::string fill = svg.Linear({{0, top}, {0.45, wood.mid}, {1, wood.dark}});
    // The extra half pixel runs under the next plank and hides hairline gaps where the edges fall
    // between pixels.
    svg.Add("<rect x='" + F(bx - 1) + "' y='" + F(py) + "' width='" + F(bw + 2) + "' height='" +
            F(plankH + 0.5) + "' fill='" + fill + "'/>");
    Grain(svg, bx, py, bw, plankH, wood, rng);
    // A seam, dark above and light below, belongs between two planks, so the first plank gets
    // none.
    if (i > 0)
      svg.Add("<rect x='" + F(bx) + "' y='" + F(py - 1) + "' width='" + F(bw) +
              "' height='2' fill='" + wood.rim + "' opacity='0.7'/><rect x='" + F(bx) + "' y='" +
              F(py + 1) + "' width='" + F(bw) + "' height='1' fill='" + Lighter(wood.light, 0.4) +
              "' opacity='0.35'/>");
  }
  // Light from the top left: a sheen over the top, shade at the bottom right.
  svg.Add(
      "<rect x='" + F(bx) + "' y='" + F(by) + "' width='" + F(bw) + "' height='" + F(bh) +
      "' fill='" +
      svg.Linear({{0, "#ffffff@0.3"}, {0.4, "#ffffff@0"}, {0.75, "#000000@0"}, {1, "#000000@0.2"}},
                 0, 0, 0.3, 1) +
      "'/>");
  // Still inside the clip, so only the inner half of this 3 px highlight is seen.
  svg.Add(path + "fill='none' stroke='" + Lighter(wood.light, 0.6) +
          "' stroke-width='3' opacity='0.45'/>");
  svg.Add("</g>");
}

// Shrinks the box by the rim before calling BoardPath, whose stroke grows outwards by the same
// amount, so the rim ends on the given box. A 29 px board at 1 with rim 2 has its outline from 3
// to 28. The shadow falls outside the box, so the picture needs spare room at the right and
// bottom.
void Board(Svg& svg, double x, double y, double w, double h, const BoardStyle& s) {
  const Wood& wood = s.wood;
  const double r = std::max(1.0, s.radius - s.rim);
  BoardPath(svg, RoundRectPath(x + s.rim, y + s.rim, w - 2 * s.rim, h - 2 * s.rim, r), x + s.rim,
            y + s.rim, w - 2 * s.rim, h - 2 * s.rim, s);
  // The groove is a light line with a dark one drawn over it, one pixel up and to the left.
  if (s.carve > 0) {
    const double c = s.carve;
    const double cr = std::max(2.0, s.radius - c * 0.6);
    svg.Add(RoundRect(
        x + c + 1, y + c + 1, w - 2 * c, h - 2 * c, cr,
        "fill='none' stroke='" + Lighter(wood.light, 0.35) + "' stroke-width='1.6' opacity='0.6'"));
    svg.Add(RoundRect(
        x + c, y + c, w - 2 * c, h - 2 * c, cr,
        "fill='none' stroke='" + Darker(wood.dark, 0.35) + "' stroke-width='2.4' opacity='0.7'"));
  }
  if (s.pegs) {
    // On a carved board the pegs sit midway between edge and groove: a carve of 13 puts their
    // centres 7.5 px in with a radius of 4.16. Otherwise they stand 6 px inside the rim.
    const double inset = s.carve > 0 ? s.carve / 2 + 1 : s.rim + 6;
    const double pr = std::max(3.0, s.carve * 0.32);
    for (double px : {x + inset, x + w - inset})
      for (double py : {y + inset, y + h - inset}) {
        svg.Add("<circle cx='" + F(px + 0.8) + "' cy='" + F(py + 1) + "' r='" + F(pr) +
                "' fill='#2a1606' opacity='0.5'/>");
        svg.Add("<circle cx='" + F(px) + "' cy='" + F(py) + "' r='" + F(pr) + "' fill='" +
                svg.Radial({{0, Lighter(wood.light, 0.3)}, {1, wood.dark}}, 0.35, 0.35, 0.7) +
                "' stroke='" + wood.rim + "' stroke-width='1'/>");
      }
  }
}

// A filled, blurred rectangle, not a ring, so it has to be drawn before the thing it surrounds. A
// spread of 10 makes it 3 px larger on each side with a blur of 4.5.
void Halo(Svg& svg, double x, double y, double w, double h, double radius, double spread,
          const std::string& colour, double opacity) {
  svg.Add(RoundRect(x - spread * 0.3, y - spread * 0.3, w + spread * 0.6, h + spread * 0.6,
                    radius + spread * 0.3,
                    "fill='" + colour + "' opacity='" + F(opacity) + "' filter='" +
                        svg.Blur(spread * 0.45) + "'"));
}

// Strokes one path four times: a dark edge 0.8 px wider on each side, the body, light dashes for
// the strands and thin dark marks for the twist. All lengths of the dashes but the 1 px marks
// scale with the thickness t.
void Rope(Svg& svg, const std::string& d, double t) {
  const std::string p = "<path d='" + d + "' fill='none' ";
  svg.Add(p + "stroke-linecap='round' stroke='#5b3a17' stroke-width='" + F(t + 1.6) + "'/>");
  svg.Add(p + "stroke-linecap='round' stroke='#c9a267' stroke-width='" + F(t) + "'/>");
  svg.Add(p + "stroke='#e8cc94' stroke-width='" + F(t * 0.55) + "' stroke-dasharray='" +
          F(t * 0.45) + " " + F(t * 0.5) + "' transform='translate(" + F(-t * 0.1) + "," +
          F(-t * 0.12) + ")'/>");
  svg.Add(p + "stroke='#7a5226' stroke-width='" + F(t * 0.9) + "' stroke-dasharray='1 " +
          F(t * 0.85) + "' opacity='0.6'/>");
}

// The pole lies along the centre line y with thickness t, and the seed places its joints.
void BambooH(Svg& svg, double x1, double x2, double y, double t, uint32_t seed) {
  Rng rng(seed);
  const std::string fill =
      svg.Linear({{0, "#f1e39a"}, {0.35, "#d6c166"}, {0.75, "#a89a3c"}, {1, "#6f6a24"}});
  svg.Add(RoundRect(x1, y - t / 2, x2 - x1, t, t / 2,
                    "fill='" + fill + "' stroke='#4f4a17' stroke-width='1.2'"));
  // The first joint is 20 to 45 px in and the rest 48 to 70 px apart, none within 12 px of the
  // right end. A pole of 32 px or less therefore has no joint.
  for (double nx = x1 + rng.Range(20, 45); nx < x2 - 12; nx += rng.Range(48, 70)) {
    svg.Add("<rect x='" + F(nx - 1.5) + "' y='" + F(y - t / 2 - 0.5) + "' width='3' height='" +
            F(t + 1) + "' rx='1.5' fill='#6b6420'/><rect x='" + F(nx + 1.5) + "' y='" +
            F(y - t / 2 + 1) + "' width='1.2' height='" + F(t - 2) +
            "' fill='#fbf2b8' opacity='0.7'/>");
  }
  svg.Add("<rect x='" + F(x1 + t / 2) + "' y='" + F(y - t * 0.3) + "' width='" + F(x2 - x1 - t) +
          "' height='" + F(t * 0.16) + "' rx='" + F(t * 0.08) +
          "' fill='#ffffff' opacity='0.35'/>");
}

void Inset(Svg& svg, double x, double y, double w, double h, double r, const std::string& fill) {
  svg.Add(RoundRect(
      x, y, w, h, r,
      "fill='" + svg.Linear({{0, Darker(fill, 0.08)}, {0.15, fill}, {1, Lighter(fill, 0.2)}}) +
          "' stroke='#5a3412' stroke-width='2'"));
  const std::string clip = svg.ClipPath(RoundRect(x, y, w, h, r, ""));
  // The clip holds the blurred stroke inside the panel, so its shade does not stain the wood
  // around it.
  svg.Add("<g clip-path='" + clip + "'>" +
          RoundRect(x - 3, y - 3, w + 3, h + 3, r,
                    "fill='none' stroke='#3d2209' stroke-width='6' opacity='0.35' filter='" +
                        svg.Blur(2.5) + "'") +
          "</g>");
  svg.Add(RoundRect(x + 1, y + 1, w - 2, h - 2, r,
                    "fill='none' stroke='#ffffff' stroke-width='1' opacity='0.25'"));
}

// The flower is drawn about the origin and then moved and turned as one group. Each petal is the
// same ellipse above the centre, rotated by a further 72 degrees about that centre. The petals
// reach about 1.07 r, slightly past the given radius.
void Hibiscus(Svg& svg, double x, double y, double r, double angle, const std::string& petal) {
  std::string g = "<g transform='translate(" + F(x) + "," + F(y) + ") rotate(" + F(angle) + ")'>";
  const std::string fill = svg.Radial(
      {{0, Darker(petal, 0.35)}, {0.35, petal}, {1, Lighter(petal, 0.25)}}, 0.5, 0.5, 0.5);
  for (int i = 0; i < 5; ++i)
    g += "<ellipse cx='0' cy='" + F(-r * 0.52) + "' rx='" + F(r * 0.42) + "' ry='" + F(r * 0.55) +
         "' transform='rotate(" + F(i * 72) + ")' fill='" + fill + "' stroke='" +
         Darker(petal, 0.45) + "' stroke-width='0.8'/>";
  g += "<circle r='" + F(r * 0.2) + "' fill='" + Darker(petal, 0.5) + "'/>";
  g += "<path d='M0,0 L" + F(r * 0.55) + "," + F(-r * 0.55) + "' stroke='#f6d24a' stroke-width='" +
       F(std::max(1.0, r * 0.08)) + "' stroke-linecap='round'/>";
  g += "<circle cx='" + F(r * 0.58) + "' cy='" + F(-r * 0.58) + "' r='" + F(r * 0.1) +
       "' fill='#ffe16a'/></g>";
  svg.Add(g);
}

// The leaf grows from its stem at (x, y) to a tip len away, turned clockwise by angle, so 270
// points up. A quadratic curve rises only half as far as its control point, so controls at plus
// and minus width give a blade about width across in all.
void Leaf(Svg& svg, double x, double y, double len, double width, double angle,
          const std::string& colour) {
  const std::string fill =
      svg.Linear({{0, Lighter(colour, 0.25)}, {0.5, colour}, {1, Darker(colour, 0.3)}}, 0, 0, 0, 1);
  svg.Add("<g transform='translate(" + F(x) + "," + F(y) + ") rotate(" + F(angle) +
          ")'><path d='M0,0 Q" + F(len * 0.45) + "," + F(-width) + " " + F(len) + ",0 Q" +
          F(len * 0.5) + "," + F(width) + " 0,0Z' fill='" + fill + "' stroke='" +
          Darker(colour, 0.45) + "' stroke-width='1'/><path d='M0,0 Q" + F(len * 0.5) + "," +
          F(-width * 0.12) + " " + F(len * 0.95) + ",0' fill='none' stroke='" +
          Lighter(colour, 0.35) + "' stroke-width='1.2' opacity='0.8'/></g>");
}

void Sparkle(Svg& svg, double x, double y, double r, const std::string& colour, double opacity) {
  // Sets how pinched the star is. Controls this near the centre pull the sides inwards; at half of
  // r they would be straight and the shape a diamond.
  const double k = r * 0.22;
  svg.Add("<path d='M" + F(x) + "," + F(y - r) + " Q" + F(x + k) + "," + F(y - k) + " " + F(x + r) +
          "," + F(y) + " Q" + F(x + k) + "," + F(y + k) + " " + F(x) + "," + F(y + r) + " Q" +
          F(x - k) + "," + F(y + k) + " " + F(x - r) + "," + F(y) + " Q" + F(x - k) + "," +
          F(y - k) + " " + F(x) + "," + F(y - r) + "Z' fill='" + colour + "' opacity='" +
          F(opacity) + "'/>");
}

// Fills in the common shadow and outline first, then lets the role replace them, so the switch
// must come last. Colours carry their opacity in the top byte. Roles that set no fillBottom keep
// the default of TextStyle.
TextStyle LetterStyle(Letter role, int size) {
  TextStyle s;
  s.pixelSize = size;
  s.shadow = 0x90000000;
  s.shadowDx = 1, s.shadowDy = 2;
  s.outlineWidth = std::max(1, size / 14);
  switch (role) {
    case Letter::Button:
    case Letter::ButtonLit:
      s.fontFile = GameFontFile("font_32");
      s.fill = role == Letter::Button ? 0xfffff4d6 : 0xffffffff;
      s.fillBottom = role == Letter::Button ? 0xfff2c879 : 0xffffe066;
      s.outline = role == Letter::Button ? 0xff4a2608 : 0xff6a2e00;
      break;
    case Letter::Title:
      s.fontFile = GameFontFile("StartFont");
      s.fill = 0xffffef8a, s.fillBottom = 0xffe79a00, s.outline = 0xff4a2608;
      // Thicker than the common outline: size 86 gives 7 here against 6 from the division by 14.
      s.outlineWidth = std::max(2, size / 12);
      break;
    case Letter::Label:
      s.fontFile = GameFontFile("font_27");
      s.fill = 0xfffff6e2, s.fillBottom = 0xffffdc9a, s.outline = 0xff4a2608;
      break;
    case Letter::Small:
    case Letter::SmallLit:
      s.fontFile = GameFontFile("TutorialFont");
      s.fill = role == Letter::Small ? 0xfffff2d6 : 0xffffe066;
      s.outline = 0xff3d2208, s.outlineWidth = 1;
      s.shadow = 0x70000000, s.shadowDx = 1, s.shadowDy = 1;
      break;
    case Letter::Prompt:
      s.fontFile = GameFontFile("WelcomeFont");
      s.fill = 0xffffffff, s.fillBottom = 0xffffe08a, s.outline = 0xff5a3008;
      s.outlineWidth = std::max(2, size / 12);
      break;
    case Letter::Glow:
      s.fontFile = GameFontFile("WelcomeFont");
      s.fill = 0xffffd873, s.outline = 0xffffb030, s.outlineWidth = std::max(3, size / 6);
      s.shadow = 0;
      break;
  }
  return s;
}

// Lowers the size a pixel at a time until the text fits. The style is rebuilt for each size, so
// the outline thins along with the letters. At size 8 it gives up and draws the text even if it is
// too wide.
void Lettering(Picture& p, const std::string& text, int cx, int cy, Letter role, int size,
               int maxWidth) {
  while (size > 8 && TextWidth(text, LetterStyle(role, size)) > maxWidth) --size;
  DrawText(p, text, cx, cy, LetterStyle(role, size));
}

const std::string& Caption(const Stage& stage, const std::string& language,
                           const std::string& key) {
  // Kept for the whole run, so a language's file is parsed once and the returned references stay
  // valid, as map entries do not move. The key is the language alone, so the first stage to ask
  // supplies the words.
  static std::map<std::string, std::map<std::string, std::string>> byLanguage;
  const std::string file = "lang/" + language + "/captions.txt";
  auto& captions = byLanguage[language];
  if (captions.empty()) {
    std::istringstream in(stage.ReadSource(file));
    // Also removes a carriage return, so files with Windows line ends give the same keys and
    // texts.
    auto trim = [](std::string s) {
      const size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
      return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
    };
    for (std::string line; std::getline(in, line);) {
      const size_t eq = line.find('=');
      // Blank lines, '#' lines and lines without '=' are skipped. The split is at the first '=',
      // so a text may contain more of them.
      if (line.empty() || line[0] == '#' || eq == std::string::npos) continue;
      std::string text = trim(line.substr(eq + 1));
      // Turns a backslash followed by n in the file into a real line break.
      for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, "\n");
      captions[trim(line.substr(0, eq))] = text;
    }
  }
  const auto it = captions.find(key);
  // A missing key stops the build with the file and key named, rather than leaving a picture
  // without words.
  if (it == captions.end()) throw std::runtime_error(file + " has no " + key);
  return it->second;
}

std::string Localised(const std::string& language, const std::string& path) {
  return LanguageMember(language) + path;
}

Picture Greyed(const Picture& p, float alpha) {
  Picture out = p;
  for (size_t i = 0; i < out.rgba.size(); i += 4) {
    const float lum = 0.3f * out.rgba[i] + 0.59f * out.rgba[i + 1] + 0.11f * out.rgba[i + 2];
    // Squeezes brightness into a narrow pale range, black to 95 and white to 235, so the result
    // looks faded as well as grey.
    const uint8_t g = uint8_t(std::clamp(lum * 0.55f + 95, 0.0f, 255.0f));
    out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = g;
    out.rgba[i + 3] = uint8_t(out.rgba[i + 3] * alpha);
  }
  return out;
}

Picture BlurAlpha(const Picture& p, int radius) {
  // Premultiplied box blur, three passes each way; the radius is logical.
  radius *= ArtScale();
  const int w = p.w, h = p.h;
  std::vector<float> a(size_t(w) * h * 4), tmp(a.size());
  for (size_t i = 0; i < a.size(); i += 4) {
    const float al = p.rgba[i + 3] / 255.0f;
    // Colour is weighted by opacity, so the hidden colour of clear pixels does not bleed into the
    // edges.
    for (int c = 0; c < 3; ++c) a[i + c] = p.rgba[i + c] * al;
    a[i + 3] = p.rgba[i + 3];
  }
  auto pass = [&](bool horizontal) {
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line)
      for (int c = 0; c < 4; ++c) {
        // Turns a position along the current row or column into an index, so one loop serves both
        // directions.
        auto at = [&](int i) {
          return (horizontal ? size_t(line) * w + i : size_t(i) * w + line) * 4 + c;
        };
        float sum = 0;
        // The first window is centred on pixel 0. Places outside the picture count as zero, so
        // shapes fade towards the border.
        for (int k = -radius; k <= radius; ++k) sum += (k >= 0 && k < n) ? a[at(k)] : 0;
        for (int i = 0; i < n; ++i) {
          tmp[at(i)] = sum / (2 * radius + 1);
          // Slides the window instead of adding it up again, so the cost does not grow with the
          // radius. With radius 2, the step after pixel 5 adds pixel 8 and drops pixel 3.
          if (i + radius + 1 < n) sum += a[at(i + radius + 1)];
          if (i - radius >= 0) sum -= a[at(i - radius)];
        }
      }
    // The pass reads one buffer and writes the other, since overwriting in place would lose values
    // the window has yet to drop.
    a.swap(tmp);
  };
  // Three box blurs in a row come close to a smooth Gaussian.
  for (int i = 0; i < 3; ++i) pass(true), pass(false);
  Picture out(w, h);
  for (size_t i = 0; i < a.size(); i += 4) {
    const float al = a[i + 3];
    out.rgba[i + 3] = uint8_t(std::clamp(al + 0.5f, 0.0f, 255.0f));
    // Undoes the weighting by opacity. Fully clear pixels are left out, as they would divide by
    // zero.
    if (al > 0)
      for (int c = 0; c < 3; ++c)
        out.rgba[i + c] = uint8_t(std::clamp(a[i + c] / (al / 255.0f) + 0.5f, 0.0f, 255.0f));
  }
  return out;
}

// Mirrors left to right by copying whole four-byte pixels; in a row of 4, pixel 0 goes to 3.
Picture Flipped(const Picture& p) {
  Picture out(p.w, p.h);
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      std::copy_n(&p.rgba[(size_t(y) * p.w + x) * 4], 4,
                  &out.rgba[(size_t(y) * p.w + (p.w - 1 - x)) * 4]);
  return out;
}

void Tint(Picture& p, uint32_t rgb, float amount) {
  const uint8_t c[3] = {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb)};
  for (size_t i = 0; i < p.rgba.size(); i += 4)
    for (int k = 0; k < 3; ++k)
      p.rgba[i + k] = uint8_t(p.rgba[i + k] + (c[k] - p.rgba[i + k]) * amount);
}

}  // namespace mkpak::ui

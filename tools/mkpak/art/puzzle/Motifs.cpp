// Fourteen bold island motifs, each with its own silhouette so they are told apart by shape
// as well as by colour.
#include <cmath>
#include <vector>

#include "art/puzzle/PuzzleArt.h"

namespace mkpak::puzzleart {

namespace {

// Paints with the motif's own colours, or all in the ink of an engraving.
struct Paint {
  // When empty, each part keeps its own colour; any other value replaces every colour passed
  // through this struct. Several motifs also test it directly to leave out small details.
  std::string ink;
  std::string operator()(const std::string& colour) const { return ink.empty() ? colour : ink; }
  // The text begins with a space because callers append it straight after the closing quote of the
  // fill attribute.
  std::string Stroke(const std::string& colour, double w) const {
    return " stroke='" + (*this)(colour) + "' stroke-width='" + F(w) + "' stroke-linejoin='round'";
  }
};

// Joins the points in order and closes the path. An empty list would give a lone "Z" with no start
// point, so callers must pass at least one point.
std::string Poly(const std::vector<std::pair<double, double>>& p) {
  std::string d;
  for (size_t i = 0; i < p.size(); ++i)
    d += (i ? " L" : "M") + F(p[i].first) + "," + F(p[i].second);
  return d + "Z";
}

// Each motif is drawn in a 40 x 40 box centred on the origin.
std::string Shell(const Paint& c) {
  std::string s = "<path d='M0,17 L-17,-2 Q-14,-16 0,-17 Q14,-16 17,-2Z' fill='" + c("#f6a57a") +
                  "'" + c.Stroke("#a8502a", 2) + "/>";
  // Five ribs fan out from (0,15), their upper ends at x = -13, -6.5, 0, 6.5 and 13. The hinge is
  // added after them to cover the point where they meet. In ink the ribs take the body's colour
  // and merge into it.
  for (int i = -2; i <= 2; ++i)
    s += "<path d='M0,15 L" + F(i * 6.5) + ",-14' stroke='" + c("#c8663a") +
         "' stroke-width='1.8' fill='none'/>";
  return s + "<rect x='-5' y='13' width='10' height='5' rx='2' fill='" + c("#e98c5c") + "'/>";
}

std::string Starfish(const Paint& c) {
  std::vector<std::pair<double, double>> p;
  for (int i = 0; i < 10; ++i) {
    // SVG's y axis points down, so -90 degrees is the top. Even steps are arm tips at radius 19
    // and odd ones notches at 7.5: i = 0 gives (0,-18) and i = 1 about (4.4,-5.1), both including
    // the shift of 1 down.
    const double a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? 7.5 : 19;
    p.push_back({r * std::cos(a), r * std::sin(a) + 1});
  }
  std::string s =
      "<path d='" + Poly(p) + "' fill='" + c("#ff7043") + "'" + c.Stroke("#b23c17", 2) + "/>";
  // The dots have a fixed colour that does not pass through the paint, so they must be skipped in
  // ink or the motif would no longer be one colour.
  if (c.ink.empty())
    for (int i = 0; i < 5; ++i) {
      // Steps of 72 degrees from the top match the arm tips above, which puts one dot on each arm.
      const double a = (-90 + 72 * i) * kPi / 180;
      s += "<circle cx='" + F(9 * std::cos(a)) + "' cy='" + F(9 * std::sin(a) + 1) +
           "' r='1.6' fill='#ffd3a8'/>";
    }
  return s;
}

// The nose is at the left and the tail at the right. The eye uses fixed colours and is therefore
// drawn only when no ink is set.
std::string Fish(const Paint& c) {
  return "<path d='M-17,0 Q-6,-14 9,-6 L18,-13 L16,0 L18,13 L9,6 Q-6,14 -17,0Z' fill='" +
         c("#29b6f6") + "'" + c.Stroke("#0d5f8a", 2) +
         "/><path d='M-3,-9 Q0,0 -3,9' fill='none' stroke='" + c("#0d5f8a") +
         "' stroke-width='1.6'/>" +
         (c.ink.empty() ? "<circle cx='-10' cy='-2' r='2.4' fill='#fff'/><circle cx='-10' cy='-2' "
                          "r='1.2' fill='#123'/>"
                        : "");
}

std::string Turtle(const Paint& c) {
  std::string s;
  // Flippers and head come before the shell, which then hides their inner edges. Drawn later, they
  // would lie on top of it.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-12, -10}, {12, -10}, {-12, 11}, {12, 11}})
    s += "<ellipse cx='" + F(x) + "' cy='" + F(y) + "' rx='5' ry='4' fill='" + c("#8bc34a") + "'" +
         c.Stroke("#33691e", 1.5) + "/>";
  s +=
      "<circle cx='0' cy='-17' r='5' fill='" + c("#8bc34a") + "'" + c.Stroke("#33691e", 1.5) + "/>";
  s += "<ellipse cx='0' cy='1' rx='13' ry='14' fill='" + c("#558b2f") + "'" +
       c.Stroke("#1b3d0c", 2) + "/>";
  return s + "<path d='M0,-8 L7,-2 L5,8 L-5,8 L-7,-2Z' fill='none' stroke='" + c("#aed581") +
         "' stroke-width='1.6'/>";
}

std::string Palm(const Paint& c) {
  std::string s = "<path d='M-2,19 Q0,4 3,-8 L6,-7 Q4,6 4,19Z' fill='" + c("#8d6e63") + "'" +
                  c.Stroke("#4e342e", 1.5) + "/>";
  // Angles are in degrees with y pointing down, so 200 to 335 rise and 20 droops to the right. The
  // control point is centred 8 higher than the end point, which makes a frond arch: at 200 it
  // bends through about (-6.3,-17.8) and ends near (-12.9,-11.5).
  for (int a : {200, 240, 290, 335, 20})
    s += "<path d='M4,-8 Q" + F(4 + 11 * std::cos(a * kPi / 180)) + "," +
         F(-14 + 11 * std::sin(a * kPi / 180)) + " " + F(4 + 18 * std::cos(a * kPi / 180)) + "," +
         F(-6 + 16 * std::sin(a * kPi / 180)) + "' fill='none' stroke='" + c("#43a047") +
         "' stroke-width='5' stroke-linecap='round'/>";
  return s + "<path d='M-14,19 L16,19' stroke='" + c("#e0b56e") +
         "' stroke-width='3' stroke-linecap='round'/>";
}

std::string Coconut(const Paint& c) {
  std::string s =
      "<circle cx='0' cy='2' r='16' fill='" + c("#6d4c2f") + "'" + c.Stroke("#3b2614", 2) + "/>";
  // The highlight and the three eyes have fixed colours, so ink leaves a plain disc. The leaf
  // below is outside this test because it belongs to the silhouette.
  if (c.ink.empty())
    s += "<path d='M-10,-6 Q-2,-12 8,-9' stroke='#9c7048' stroke-width='2' fill='none'/>"
         "<circle cx='-4' cy='2' r='2.2' fill='#2a170a'/><circle cx='4' cy='2' r='2.2' "
         "fill='#2a170a'/>"
         "<circle cx='0' cy='8' r='2.2' fill='#2a170a'/>";
  return s + "<path d='M2,-13 Q8,-22 16,-18 Q10,-14 6,-12Z' fill='" + c("#66bb6a") + "'/>";
}

std::string Sun(const Paint& c) {
  std::string s;
  for (int i = 0; i < 12; ++i) {
    // Each ray is a triangle with its tip at radius 19 and its base corners 0.2 radians either
    // side at radius 11. At i = 0 the tip is (19,0) and the corners about (10.8,-2.2) and
    // (10.8,2.2). The disc of radius 11 is drawn afterwards and covers the bases.
    const double a = i * 30 * kPi / 180;
    s += "<path d='" +
         Poly({{11 * std::cos(a - 0.2), 11 * std::sin(a - 0.2)},
               {19 * std::cos(a), 19 * std::sin(a)},
               {11 * std::cos(a + 0.2), 11 * std::sin(a + 0.2)}}) +
         "' fill='" + c("#ffb300") + "'/>";
  }
  return s + "<circle r='11' fill='" + c("#ffd54a") + "'" + c.Stroke("#e08a00", 2) + "/>";
}

std::string Flower(const Paint& c) {
  std::string s;
  // One upright petal, reaching from y = -20 to the origin, is turned about the origin in steps of
  // 72 degrees. The centre disc then hides where the petals overlap.
  for (int i = 0; i < 5; ++i)
    s += "<ellipse cx='0' cy='-10' rx='7.5' ry='10' transform='rotate(" + F(i * 72) + ")' fill='" +
         c("#ec407a") + "'" + c.Stroke("#8e1546", 1.5) + "/>";
  return s + "<circle r='5' fill='" + c("#ffee58") + "'" + c.Stroke("#c7a100", 1.2) + "/>";
}

std::string Parrot(const Paint& c) {
  return "<path d='M-6,-14 Q6,-18 9,-6 Q12,6 4,12 L8,20 L-2,14 L-6,20 L-6,10 Q-14,2 -10,-8Z' "
         "fill='" +
         c("#e53935") + "'" + c.Stroke("#7f1010", 2) +
         "/><path d='M-6,-2 Q2,4 2,12 L-5,10Z' fill='" + c("#1e88e5") +
         "'/><path d='M8,-10 L15,-6 L9,-3Z' fill='" + c("#ffca28") + "'" + c.Stroke("#8a6100", 1) +
         "/>" +
         (c.ink.empty() ? "<circle cx='3' cy='-10' r='2' fill='#fff'/><circle cx='3.5' cy='-10' "
                          "r='1' fill='#111'/>"
                        : "");
}

std::string Crab(const Paint& c) {
  std::string s;
  // The side multiplies every x coordinate, so both halves come from the same numbers.
  for (int side : {-1, 1}) {
    for (int k = 0; k < 3; ++k)
      s += "<path d='M" + F(side * 9) + "," + F(2 + k * 4) + " L" + F(side * 18) + "," +
           F(6 + k * 5) + "' stroke='" + c("#d84315") +
           "' stroke-width='2.4' stroke-linecap='round'/>";
    // Mirroring x also reverses the direction of an arc, so the sweep flag has to change with the
    // side. With one flag for both, one claw would bulge the wrong way.
    s += "<path d='M" + F(side * 7) + ",-4 L" + F(side * 13) + ",-12' stroke='" + c("#d84315") +
         "' stroke-width='3'/><path d='M" + F(side * 13) + ",-18 A6,6 0 1 " +
         (side > 0 ? "1" : "0") + " " + F(side * 17) + ",-9 L" + F(side * 13) + ",-12Z' fill='" +
         c("#f4511e") + "'" + c.Stroke("#8c2500", 1.5) + "/>";
  }
  // The body goes last to cover the joints of the legs and arms.
  return s + "<ellipse cx='0' cy='4' rx='12' ry='9' fill='" + c("#f4511e") + "'" +
         c.Stroke("#8c2500", 2) + "/>";
}

std::string Anchor(const Paint& c) {
  // All parts share this one colour, so ink changes only the tint and no detail has to be dropped.
  const std::string k = c("#546e7a");
  return "<circle cx='0' cy='-14' r='4' fill='none' stroke='" + k +
         "' stroke-width='3'/><path d='M0,-10 L0,16 M-9,-5 L9,-5' stroke='" + k +
         "' stroke-width='4' stroke-linecap='round'/><path d='M-16,4 Q-14,16 0,17 Q14,16 16,4' "
         "fill='none' stroke='" +
         k +
         "' stroke-width='4' stroke-linecap='round'/><path d='M-19,7 L-16,1 L-12,6Z M19,7 L16,1 "
         "L12,6Z' fill='" +
         k + "'/>";
}

std::string Pineapple(const Paint& c) {
  std::string s;
  // These angles are measured from straight up, hence sine for x and minus cosine for y: 10
  // degrees ends near (2.4,-19.8). The leaves start at y = -6, the top of the fruit drawn over
  // them.
  for (int a : {-40, -15, 10, 35})
    s += "<path d='M0,-6 L" + F(14 * std::sin(a * kPi / 180)) + "," +
         F(-6 - 14 * std::cos(a * kPi / 180)) + "' stroke='" + c("#2e7d32") +
         "' stroke-width='4' stroke-linecap='round'/>";
  s += "<ellipse cx='0' cy='7' rx='11' ry='13' fill='" + c("#fbc02d") + "'" +
       c.Stroke("#8a6100", 2) + "/>";
  if (c.ink.empty())
    s += "<path d='M-8,-1 L8,15 M-10,7 L2,19 M-4,-5 L10,9 M8,-1 L-8,15 M10,7 L-2,19 M4,-5 L-10,9' "
         "stroke='#c68a00' stroke-width='1.3'/>";
  return s;
}

// The gap between the sails is wider than their outlines, so they stay separate shapes even in a
// single ink.
std::string Boat(const Paint& c) {
  return "<path d='M-1,-18 L-1,8 L-15,8Z' fill='" + c("#fafafa") + "'" + c.Stroke("#78909c", 1.5) +
         "/><path d='M2,-14 L2,8 L13,8Z' fill='" + c("#ffcc80") + "'" + c.Stroke("#a1887f", 1.5) +
         "/><path d='M-19,10 L19,10 L13,19 L-13,19Z' fill='" + c("#8d5524") + "'" +
         c.Stroke("#4e2a10", 2) + "/>";
}

std::string Mask(const Paint& c) {
  std::string s = "<path d='M-13,-17 L13,-17 Q16,4 9,15 L0,20 L-9,15 Q-16,4 -13,-17Z' fill='" +
                  c("#a0652f") + "'" + c.Stroke("#4a2a10", 2) + "/>";
  // The face is drawn in fixed colours, so in ink only the outline of the mask remains.
  if (c.ink.empty())
    s += "<path d='M-10,-6 L-3,-6 L-4,-1 L-9,-1Z M10,-6 L3,-6 L4,-1 L9,-1Z' fill='#2a1505'/>"
         "<rect x='-6' y='8' width='12' height='4' rx='1' fill='#2a1505'/>"
         "<path d='M-12,-12 L12,-12' stroke='#e53935' stroke-width='2.4'/>"
         "<path d='M-1,0 L1,0 L2,5 L-2,5Z' fill='#ffd54a'/>";
  return s;
}

}  // namespace

// The index is not checked: a value outside 0..13 reads past the table. Scaling by r / 20 maps the
// box's half width to r, and outlines shrink with it: at r = 16 the scale is 0.8 and a stroke of 2
// becomes 1.6.
void Motif(Svg& svg, int motif, double cx, double cy, double r, const std::string& ink) {
  using Draw = std::string (*)(const Paint&);
  // The order here defines the motif numbers, so it must agree with the list in the header. If
  // kPictures grew without a new entry, the last slot would be a null pointer.
  static const Draw motifs[kPictures] = {Shell,  Starfish, Fish, Turtle, Palm,      Coconut, Sun,
                                         Flower, Parrot,   Crab, Anchor, Pineapple, Boat,    Mask};
  svg.Add("<g transform='translate(" + F(cx) + "," + F(cy) + ") scale(" + F(r / 20) + ")'>" +
          motifs[motif](Paint{ink}) + "</g>");
}

}  // namespace mkpak::puzzleart

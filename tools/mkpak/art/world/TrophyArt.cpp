// The seven trophies, of rising worth: three medals, three cups and a statue.
#include <array>
#include <cmath>

#include "Metal.h"
#include "WorldArt.h"

namespace worldart {
namespace {

const int kW = 110, kH = 120;

enum class Kind { Medal, Cup, Statue };

// The metal colours the body. The accent colours a medal's ribbon and petals, but on a cup or
// statue it appears only in the gem.
struct Trophy {
  Kind kind;
  std::string metal, accent;
  // Medals turn this into a radius of 26 to 36 and cups into a scale of 0.75 to 1.05; the statue
  // has fixed measurements and ignores it.
  double size;  // 0..1, how grand it is within the frame
};

// A V-shaped ribbon hanging from the top edge.
void Ribbon(SvgDoc& d, const std::string& colour, double cx, double top, double bottom) {
  // The two strips mirror each other and cross near the bottom. This one is darker and drawn
  // first, so it seems to pass behind the other.
  d.Shape("M" + Num(cx - 26) + " " + Num(top) + "L" + Num(cx - 6) + " " + Num(top) + "L" +
              Num(cx + 6) + " " + Num(bottom) + "L" + Num(cx - 8) + " " + Num(bottom) + "Z",
          Darker(colour, 0.15), 1.2);
  d.Shape("M" + Num(cx + 26) + " " + Num(top) + "L" + Num(cx + 6) + " " + Num(top) + "L" +
              Num(cx - 6) + " " + Num(bottom) + "L" + Num(cx + 8) + " " + Num(bottom) + "Z",
          colour, 1.2);
  d.Raw("<path d='M" + Num(cx + 22) + " " + Num(top) + "L" + Num(cx + 1) + " " + Num(bottom) +
        "' stroke='#ffffff' stroke-opacity='0.5' stroke-width='2'/>");
}

// Emblems pressed into medals: a palm, a star, a shell.
std::string Emblem(int which, double cx, double cy, double r) {
  // Returns path data only, leaving fill and stroke to the caller. Any value other than 0 or 1
  // gives the palm.
  if (which == 0) {  // shell
    std::string d = "M" + Num(cx - r) + " " + Num(cy + r * 0.4);
    d += "Q" + Num(cx) + " " + Num(cy - r * 1.3) + " " + Num(cx + r) + " " + Num(cy + r * 0.4);
    d += "L" + Num(cx + r * 0.3) + " " + Num(cy + r * 0.8) + "L" + Num(cx - r * 0.3) + " " +
         Num(cy + r * 0.8) + "Z";
    // Five ribs spread from the base of the shell. The further a rib leans out, the lower it ends,
    // following the arched top: the middle one reaches cy - 0.45r, the outermost cy + 0.05r.
    for (int k = -2; k <= 2; ++k)
      d += "M" + Num(cx) + " " + Num(cy + r * 0.75) + "L" + Num(cx + k * r * 0.38) + " " +
           Num(cy - r * 0.45 + std::abs(k) * r * 0.25);
    return d;
  }
  if (which == 1) {  // star
    std::string d;
    for (int i = 0; i < 10; ++i) {
      // Starts at the top (-90 degrees) and steps 36 degrees, alternating between the full radius
      // and 0.45 of it. Point 0 is an outer tip and point 1, at -54 degrees, an inner notch.
      double a = (-90 + 36.0 * i) * kPi / 180, rr = i % 2 ? r * 0.45 : r;
      d += (i ? "L" : "M") + Num(cx + rr * std::cos(a)) + " " + Num(cy + rr * std::sin(a));
    }
    return d + "Z";
  }
  // palm: trunk and four fronds
  std::string d = "M" + Num(cx + r * 0.1) + " " + Num(cy + r) + "Q" + Num(cx - r * 0.2) + " " +
                  Num(cy) + " " + Num(cx) + " " + Num(cy - r * 0.5);
  // Each pair is a frond tip relative to the centre, in units of r with y pointing down. {-1,
  // -0.2} starts at the trunk top, arches up to the left and ends one radius out, slightly above
  // the centre.
  const double fronds[][2] = {{-1, -0.2}, {-0.7, 0.3}, {1, -0.2}, {0.7, 0.35}};
  for (const auto& f : fronds)
    d += "M" + Num(cx) + " " + Num(cy - r * 0.5) + "Q" + Num(cx + f[0] * r * 0.5) + " " +
         Num(cy - r) + " " + Num(cx + f[0] * r) + " " + Num(cy + f[1] * r);
  return d;
}

// Paints from back to front: ribbon, petals, shadow, disc, emblem. The disc has to come after the
// ribbon and petals because it hides the ribbon's cut ends and the inner parts of the petals.
void Medal(SvgDoc& d, const Trophy& t, int emblem) {
  // The centre moves up as the radius grows, so the disc's lower edge stays at y 108. Size 0 gives
  // r 26 and cy 82; size 0.8 gives r 34 and cy 74.
  double r = 26 + 10 * t.size, cx = 55, cy = 112 - r - 4;
  Ribbon(d, t.accent, cx, 4, cy - r * 0.6);
  // Of the sizes in the trophy table only 0.8 passes this test. One petal is placed above the disc
  // and turned about its centre in twelve steps of 30 degrees.
  if (t.size > 0.6) {  // a rosette of petals behind the grandest medal
    for (int i = 0; i < 12; ++i) {
      double a = i * 30.0;
      d.Raw("<ellipse cx='" + Num(cx) + "' cy='" + Num(cy - r - 3) + "' rx='7' ry='10' fill='" +
            Lighter(t.accent, 0.15) + "' stroke='" + Darker(t.accent, 0.4) +
            "' stroke-width='1' transform='rotate(" + Num(a) + " " + Num(cx) + " " + Num(cy) +
            ")'/>");
    }
  }
  d.GroundShadow(cx + 4, cy + r * 0.85, r * 0.9, 5, 0.25);
  MetalDisc(d, cx, cy, r, t.metal);
  // The palm consists of open strokes, and SVG would close and fill the area between the ends of
  // each curve, so it gets no fill. The shell and star are closed outlines and take one.
  d.Raw("<path d='" + Emblem(emblem, cx, cy, r * 0.5) + "' fill='" +
        (emblem == 2 ? std::string("none") : Darker(t.metal, 0.1)) + "' stroke='" +
        Darker(t.metal, 0.45) +
        "' stroke-width='2.2' stroke-linecap='round' "
        "stroke-linejoin='round'/>");
}

// Stacks the parts from the plinth upwards and from back to front. The bowl follows the stem and
// handles so that it covers the places where they join it.
void Cup(SvgDoc& d, const Trophy& t) {
  double s = 0.75 + 0.3 * t.size, cx = 55, base = 114;
  // X and Y map cup units to the canvas: x runs from the centre line and y upwards from the base,
  // both scaled by s. At size 1, s is 1.05 and the rim at 96 lands at 114 - 100.8 = 13.2. They
  // convert positions only; widths, heights and radii must be multiplied by s separately.
  auto X = [&](double v) { return Num(cx + v * s); };
  auto Y = [&](double v) { return Num(base - v * s); };
  d.GroundShadow(cx + 4, base - 2, 40 * s, 6, 0.3);
  // wooden plinth
  d.Shape("M" + X(-30) + " " + Y(0) + "L" + X(30) + " " + Y(0) + "L" + X(26) + " " + Y(14) + "L" +
              X(-26) + " " + Y(14) + "Z",
          pal::kWoodMid, 1.4);
  // An SVG rectangle hangs down from its y, so the plate covers heights 11.5 to 6.5 on the plinth,
  // which is 14 high.
  d.Raw("<rect x='" + X(-12) + "' y='" + Y(11.5) + "' width='" + Num(24 * s) + "' height='" +
        Num(5 * s) + "' rx='1' fill='" + pal::kGold + "' stroke='" + Darker(pal::kGold, 0.5) +
        "' stroke-width='0.8'/>");
  // foot and stem
  d.Shape("M" + X(-18) + " " + Y(14) + "Q" + X(0) + " " + Y(22) + " " + X(18) + " " + Y(14) + "L" +
              X(6) + " " + Y(30) + "L" + X(5) + " " + Y(44) + "L" + X(-5) + " " + Y(44) + "L" +
              X(-6) + " " + Y(30) + "Z",
          t.metal, 1.4, 0.5, 0.3);
  // handles
  for (int side : {-1, 1})
    d.Raw("<path d='M" + X(side * 26) + " " + Y(92) + "C" + X(side * 48) + " " + Y(92) + " " +
          X(side * 44) + " " + Y(58) + " " + X(side * 16) + " " + Y(54) + "' fill='none' stroke='" +
          Darker(t.metal, 0.45) + "' stroke-width='" + Num(7 * s) +
          "' stroke-linecap='round'/><path d='M" + X(side * 26) + " " + Y(92) + "C" + X(side * 48) +
          " " + Y(92) + " " + X(side * 44) + " " + Y(58) + " " + X(side * 16) + " " + Y(54) +
          "' fill='none' stroke='" + Lighter(t.metal, 0.25) + "' stroke-width='" + Num(4 * s) +
          "' stroke-linecap='round'/>");
  // bowl
  std::string bowl = "M" + X(-30) + " " + Y(96) + "L" + X(30) + " " + Y(96) + "C" + X(30) + " " +
                     Y(62) + " " + X(14) + " " + Y(46) + " " + X(0) + " " + Y(44) + "C" + X(-14) +
                     " " + Y(46) + " " + X(-30) + " " + Y(62) + " " + X(-30) + " " + Y(96) + "Z";
  d.Raw("<path d='" + bowl + "' fill='" + MetalFill(d, t.metal) + "' stroke='" +
        Darker(t.metal, 0.55) + "' stroke-width='1.5'/>");
  // The dark mouth sits on the bowl's top edge. Its centre height of 96 and half width of 30
  // repeat the numbers in the bowl path, so change them together.
  d.Raw("<ellipse cx='" + X(0) + "' cy='" + Y(96) + "' rx='" + Num(30 * s) + "' ry='" + Num(5 * s) +
        "' fill='" + Darker(t.metal, 0.35) + "' stroke='" + Darker(t.metal, 0.55) +
        "' stroke-width='1.2'/>");
  d.Sheen("M" + X(-22) + " " + Y(88) + "C" + X(-22) + " " + Y(70) + " " + X(-14) + " " + Y(58) +
              " " + X(-6) + " " + Y(54) + "C" + X(-14) + " " + Y(64) + " " + X(-16) + " " + Y(76) +
              " " + X(-16) + " " + Y(88) + "Z",
          0.55);
  // a gem on the grander cups
  if (t.size > 0.3) Gem(d, cx, base - 72 * s, 6 * s, t.accent);
}

// The crowning trophy: a golden sea turtle on a stone pedestal, gems for eyes.
void Statue(SvgDoc& d, const Trophy& t) {
  // Everything but the shadow uses absolute canvas coordinates centred on x 55, so a new frame
  // size or position means editing the paths themselves.
  double cx = 55;
  d.GroundShadow(cx + 4, 113, 46, 6, 0.3);
  d.Shape("M14 112 L96 112 L90 98 L20 98 Z", "#e9e2d0", 1.4);
  d.Shape("M22 98 L88 98 L84 84 L26 84 Z", "#d6ccb4", 1.4);
  d.Raw("<rect x='40' y='88' width='30' height='6' rx='1' fill='" + pal::kGold + "' stroke='" +
        Darker(pal::kGold, 0.5) + "' stroke-width='0.8'/>");
  // The fill and edge colour are made once and shared by the flippers, head and shell.
  std::string m = MetalFill(d, t.metal);
  std::string edge = Darker(t.metal, 0.55);
  // flippers and head
  const char* parts[] = {"M30 62 Q10 56 8 70 Q18 72 34 70 Z",
                         "M80 62 Q100 56 102 70 Q92 72 76 70 Z",
                         "M34 76 Q22 84 24 88 Q32 86 40 80 Z", "M76 76 Q88 84 86 88 Q78 86 70 80 Z",
                         "M46 40 Q48 22 58 20 Q70 22 66 40 Z"};
  // These go before the shell, which then overlaps their inner ends and makes them appear to come
  // out from under it.
  for (const char* p : parts)
    d.Raw(std::string("<path d='") + p + "' fill='" + m + "' stroke='" + edge +
          "' stroke-width='1.4'/>");
  // shell with plates
  d.Raw("<path d='M26 72 Q26 36 55 34 Q84 36 84 72 Q55 82 26 72 Z' fill='" + m + "' stroke='" +
        edge + "' stroke-width='1.6'/>");
  // A central five-sided plate with a seam running from each corner towards the shell's edge. The
  // gem drawn below sits inside this plate.
  d.Raw(
      "<path d='M55 40 L66 50 L62 66 L48 66 L44 50 Z M55 40 L55 36 M66 50 L80 52 M62 66 L70 "
      "76 M48 66 L40 76 M44 50 L30 52' fill='none' stroke='" +
      edge + "' stroke-width='1.4' stroke-linejoin='round'/>");
  d.Sheen("M34 60 Q36 44 52 39 Q42 48 40 62 Z", 0.5);
  Gem(d, 55, 54, 5, t.accent);
  d.Raw(
      "<circle cx='52' cy='28' r='1.8' fill='#3a1c0c'/><circle cx='61' cy='28' r='1.8' "
      "fill='#3a1c0c'/>");
  // sparkles of worth
  for (const auto& s : {std::array<double, 3>{18, 30, 5}, {92, 40, 4}, {86, 16, 3}})
    d.Raw("<path d='M" + Num(s[0]) + " " + Num(s[1] - s[2] * 2) + " L" + Num(s[0] + s[2] * 0.4) +
          " " + Num(s[1]) + " L" + Num(s[0]) + " " + Num(s[1] + s[2] * 2) + " L" +
          Num(s[0] - s[2] * 0.4) + " " + Num(s[1]) + " Z M" + Num(s[0] - s[2] * 2) + " " +
          Num(s[1]) + " L" + Num(s[0]) + " " + Num(s[1] + s[2] * 0.4) + " L" +
          Num(s[0] + s[2] * 2) + " " + Num(s[1]) + " L" + Num(s[0]) + " " + Num(s[1] - s[2] * 0.4) +
          " Z' fill='#fffbe6'/>");
}

void BuildTrophies(mkpak::Stage& st) {
  // The order matters: it sets the file numbers, and for medals also the emblem.
  const Trophy trophies[] = {{Kind::Medal, metal::kBronze, pal::kCoral, 0.0},
                             {Kind::Medal, metal::kSilver, pal::kTeal, 0.3},
                             {Kind::Medal, metal::kGold, pal::kHibiscus, 0.8},
                             {Kind::Cup, metal::kBronze, pal::kSea, 0.0},
                             {Kind::Cup, metal::kSilver, "#8e24aa", 0.5},
                             {Kind::Cup, metal::kGold, "#e53935", 1.0},
                             {Kind::Statue, metal::kGold, "#43a047", 1.0}};
  int n = 0;
  for (const Trophy& t : trophies) {
    SvgDoc d;
    if (t.kind == Kind::Medal) Medal(d, t, n);
    // n is still zero-based here and rises only when the file name is built. The first medal
    // therefore gets emblem 0, the shell, and is saved as Trophy_1; the third gets the palm and
    // becomes Trophy_3.
    if (t.kind == Kind::Cup) Cup(d, t);
    if (t.kind == Kind::Statue) Statue(d, t);
    st.PutPng("Data/Trophy/Trophy_" + std::to_string(++n) + ".png", Render(d, 0, 0, kW, kH));
  }
}

}  // namespace

MKPAK_BUILDER("art-world-trophies", BuildTrophies);

}  // namespace worldart

// Shared drawing kit of the island art: colours, an SVG document builder that
// gives every shape the house style (light from the top left, a thin darker
// outline), and a few picture operations (glow, masks, compositing).
#pragma once
#include <string>
#include <vector>

#include "Mkpak.h"

namespace worldart {

struct Rgb {
  double r = 0, g = 0, b = 0;
};
Rgb Hex(const std::string& hex);  // "#rrggbb"
std::string Css(const Rgb& c);
Rgb Mix(const Rgb& a, const Rgb& b, double t);
std::string Lighter(const std::string& hex, double t);  // towards white
std::string Darker(const std::string& hex, double t);   // towards black
std::string Blend(const std::string& a, const std::string& b, double t);

// Palette of the island.
namespace pal {
inline const std::string kSea = "#2ec4d6", kTeal = "#1b8fa6", kDeepTeal = "#0f5e78";
inline const std::string kSand = "#f4d9a4", kSandDark = "#e0b56e";
inline const std::string kLeaf = "#7cc242", kJungle = "#3f8f3a", kDeepJungle = "#22602c";
inline const std::string kWood = "#c98d4f", kWoodMid = "#a0652f", kWoodDark = "#6b3f1d";
inline const std::string kGold = "#ffd54a", kGoldDeep = "#e7a400", kBronze = "#c9863a";
inline const std::string kCoral = "#f26b5b", kHibiscus = "#e8457c", kStone = "#a89f8c";
}  // namespace pal

std::string Num(double v);  // short decimal for SVG attributes

// Builds one SVG document. Gradient ids are unique over the whole run, so
// fragments of several documents can be merged into one.
class SvgDoc {
 public:
  // Object-bounding-box linear gradient from the top-left (c1) to the bottom-right (c2).
  std::string Lin(const std::string& c1, const std::string& c2, double x1 = 0.2, double y1 = 0,
                  double x2 = 0.8, double y2 = 1);
  // Gradient stops as (offset, colour, opacity).
  struct Stop {
    double at;
    std::string colour;
    double opacity = 1;
  };
  std::string LinStops(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2);
  std::string Rad(const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5,
                  double fx = -1, double fy = -1);
  // The house fill of a base colour: lit top-left, shaded bottom-right.
  std::string Fill(const std::string& base, double light = 0.35, double shade = 0.25);

  // A filled, outlined shape in the house style.
  void Shape(const std::string& d, const std::string& base, double outline = 1.5,
             double light = 0.35, double shade = 0.25);
  void Ellipse(double cx, double cy, double rx, double ry, const std::string& base,
               double outline = 1.5);
  // A glossy highlight (white, translucent) along a path.
  void Sheen(const std::string& d, double opacity = 0.45);
  // A soft ground shadow under an object standing on something.
  void GroundShadow(double cx, double cy, double rx, double ry, double opacity = 0.35);
  void Raw(const std::string& element) { body += element; }
  void Def(const std::string& element) { defs += element; }

  std::string Svg(double vx, double vy, double vw, double vh) const;
  std::string defs, body;
};

mkpak::Picture Render(const SvgDoc& doc, double vx, double vy, int w, int h);
// Renders the doc's view (vx, vy, vw, vh) scaled into w x h pixels.
mkpak::Picture RenderScaled(const SvgDoc& doc, double vx, double vy, double vw, double vh, int w,
                            int h);

// Picture operations (straight alpha).
void Over(mkpak::Picture& dst, const mkpak::Picture& src, int x, int y, double opacity = 1);
mkpak::Picture BlurAlpha(const mkpak::Picture& src, int radius);
// A warm glowing silhouette of the picture: the light overlay of a building.
mkpak::Picture LightOf(const mkpak::Picture& src, int radius);
// An emission mask: opaque white where the picture is solid, opaque black elsewhere.
mkpak::Picture MaskOf(const mkpak::Picture& src, int threshold = 96);
mkpak::Picture Greyed(const mkpak::Picture& src, double amount, double darken);

// A stable pseudo-random sequence for hand-made irregularity.
class Jitter {
 public:
  explicit Jitter(unsigned seed) : s(seed * 2654435761u + 12345u) {}
  double Next();  // 0..1
  double Range(double a, double b) { return a + (b - a) * Next(); }

 private:
  unsigned s;
};

// The two characters, full figure in a 230 x 400 view: Jess faces left, the Shaman right.
void Jess(SvgDoc& d);
void Shaman(SvgDoc& d);

inline constexpr double kPi = 3.14159265358979323846;

}  // namespace worldart

// Shared pieces of the menu and interface art: an SVG document builder, the wood, rope and glow
// vocabulary every panel and button is made of, lettering in the game's fonts, and pixel helpers.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Mkpak.h"

namespace mkpak::ui {

// Number formatting for SVG attributes: short, locale-free, stable.
std::string F(double v);

// Deterministic pseudo-random numbers, so the same sources give the same pictures.
class Rng {
 public:
  explicit Rng(uint32_t seed) : s(seed * 2654435761u + 12345u) {}
  double Next();  // 0 .. 1
  double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

 private:
  uint32_t s;
};

// An SVG document in a w x h coordinate space, rendered at any pixel size.
class Svg {
 public:
  Svg(double w, double h) : w(w), h(h) {}
  std::string NewId(const std::string& base);
  void Def(const std::string& s) { defs += s; }
  void Add(const std::string& s) { body += s; }
  std::string Text() const;
  Picture Render(int pw, int ph) const { return RenderSvg(Text(), pw, ph); }
  Picture Render() const { return Render(int(w), int(h)); }

  // Definitions; each returns "url(#id)".
  std::string Linear(const std::vector<std::pair<double, std::string>>& stops, double x1 = 0,
                     double y1 = 0, double x2 = 0, double y2 = 1);
  std::string Radial(const std::vector<std::pair<double, std::string>>& stops, double cx = 0.5,
                     double cy = 0.5, double r = 0.5);
  std::string Blur(double deviation);
  std::string ClipPath(const std::string& shape);

  const double w, h;

 private:
  std::string defs, body;
  int counter = 0;
};

// Colours mixed and shaded as "#rrggbb".
std::string Mix(const std::string& a, const std::string& b, double t);
std::string Lighter(const std::string& c, double t);  // towards white
std::string Darker(const std::string& c, double t);   // towards black

// Wood tones of a panel or plaque; Lit() is the highlighted look of a button.
struct Wood {
  std::string light = "#dca268", mid = "#c98d4f", dark = "#a0652f", rim = "#6b3f1d";
  Wood Lit() const;
  Wood Tinted(const std::string& colour, double t) const;
};

// A rounded wooden board: drop shadow, dark rim, graded planks with grain, bevel light from the
// top left and, when carved, a grooved inner frame.
struct BoardStyle {
  Wood wood;
  double radius = 14;
  double rim = 4;     // width of the dark outer edge
  double carve = 0;   // inset of the carved groove, 0 = none
  int planks = 1;     // horizontal planks
  double shadow = 5;  // drop-shadow offset, 0 = none
  uint32_t seed = 1;
  bool pegs = false;  // wooden pegs in the corners
};
void Board(Svg& svg, double x, double y, double w, double h, const BoardStyle& style);
// The same wood filling any outline "d" whose body spans (bx, by, bw, bh); the rim lies outside.
void BoardPath(Svg& svg, const std::string& d, double bx, double by, double bw, double bh,
               const BoardStyle& style);
std::string RoundRectPath(double x, double y, double w, double h, double r);
// A soft warm halo around a rounded rectangle (the highlight of buttons).
void Halo(Svg& svg, double x, double y, double w, double h, double radius, double spread,
          const std::string& colour, double opacity);
// A twisted rope along a path ("d" attribute), of the given thickness.
void Rope(Svg& svg, const std::string& d, double thickness);
// A bamboo pole from (x1, y) to (x2, y), horizontal, with nodes.
void BambooH(Svg& svg, double x1, double x2, double y, double thickness, uint32_t seed);
// A recessed area inside a board (where lists, text and pictures sit).
void Inset(Svg& svg, double x, double y, double w, double h, double radius,
           const std::string& fill = "#f3e2bf");
// A hibiscus flower centred at (x, y) with radius r, turned by `angle` degrees.
void Hibiscus(Svg& svg, double x, double y, double r, double angle, const std::string& petal);
// A tropical leaf from (x, y) pointing at `angle` degrees (0 = right, clockwise), length len.
void Leaf(Svg& svg, double x, double y, double len, double width, double angle,
          const std::string& colour);
// A four-pointed sparkle.
void Sparkle(Svg& svg, double x, double y, double r, const std::string& colour, double opacity);

// Lettering roles: every caption is drawn with one of the game's fonts and a painted look.
enum class Letter { Button, ButtonLit, Title, Label, Small, SmallLit, Prompt, Glow };
TextStyle LetterStyle(Letter role, int pixelSize);
// Draws centred text, shrinking the size until it fits maxWidth.
void Lettering(Picture& p, const std::string& text, int cx, int cy, Letter role, int pixelSize,
               int maxWidth);

// Localised texts of the pictures, read from content/lang/<language>/captions.txt
// ("key = text"); a key the language lacks throws.
const std::string& Caption(const Stage& stage, const std::string& language, const std::string& key);
// Member name of a localised picture, e.g. "Menu/btnOk.png" of German.
std::string Localised(const std::string& language, const std::string& path);

// Pixel helpers.
Picture Greyed(const Picture& p, float alpha);      // a grey, half-clear copy: the disabled overlay
Picture BlurAlpha(const Picture& p, int radius);    // a soft copy (glows drawn additively)
Picture Flipped(const Picture& p);                  // mirrored left to right
void Tint(Picture& p, uint32_t rgb, float amount);  // every pixel moved towards a colour

// Each family of pictures.
void BuildButtons(Stage& stage);
void BuildTables(Stage& stage);
void BuildCaptions(Stage& stage);
void BuildLoadingScreen(Stage& stage);
void BuildMenuFon(Stage& stage);
void BuildLevelSelection(Stage& stage);
void BuildTutorial(Stage& stage);

// A butterfly seen from above, its head towards `heading` degrees (0 = right, 90 = down), its
// wings opened by `open` (0 closed .. 1 spread).
void Butterfly(Svg& svg, double cx, double cy, double size, double heading, double open,
               const std::string& wing, const std::string& spot);
// Frames of one wing beat, fully open at frame 0, so a strip loops without a jump.
double WingBeat(int frame, int frames);

}  // namespace mkpak::ui

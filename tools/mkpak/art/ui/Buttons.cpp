// Every button strip: frame 0 the wooden face, frame 1 the same face lit with a warm glow (drawn
// over frame 0 at the hover opacity), frame 2 where present a grey overlay for a disabled button.
#include <cmath>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

enum class Shape { Plaque, SignLeft, SignRight, Knob, TextLink };

// The specs below are filled in by position, so moving or inserting a field changes the meaning of
// every list in BuildButtons.
struct ButtonSpec {
  std::string member;   // below Data/, or below each language's folder when it has a caption
  std::string caption;  // caption key in captions.txt, "" for none
  // The size of one cell in the strip and the number of frames. The first two frames are built
  // regardless; a count above 2 adds the grey one.
  int cw, ch, frames;
  double x, y, w, h;  // the face inside the cell
  Shape shape = Shape::Plaque;
  int textSize = 24;
  uint32_t seed = 1;
};

// A signpost arrow: a plank with a pointed end, hung on a bamboo post.
std::string SignPath(double x, double y, double w, double h, bool left) {
  // The point's length follows the height, so its slope stays the same at any size. Only the blunt
  // end has rounded corners, with a fixed radius of 8.
  const double tip = h * 0.55, r = 8;
  if (left)
    return "M" + F(x) + "," + F(y + h / 2) + " L" + F(x + tip) + "," + F(y) + " H" + F(x + w - r) +
           " Q" + F(x + w) + "," + F(y) + " " + F(x + w) + "," + F(y + r) + " V" + F(y + h - r) +
           " Q" + F(x + w) + "," + F(y + h) + " " + F(x + w - r) + "," + F(y + h) + " H" +
           F(x + tip) + "Z";
  return "M" + F(x + w) + "," + F(y + h / 2) + " L" + F(x + w - tip) + "," + F(y) + " H" +
         F(x + r) + " Q" + F(x) + "," + F(y) + " " + F(x) + "," + F(y + r) + " V" + F(y + h - r) +
         " Q" + F(x) + "," + F(y + h) + " " + F(x + r) + "," + F(y + h) + " H" + F(x + w - tip) +
         "Z";
}

// The gradient runs across the width, dark at both edges, which makes the flat rectangle look
// round. The x given is the post's centre line.
void Post(Svg& svg, double x, double top, double bottom) {
  const std::string fill =
      svg.Linear({{0, "#6b4a22"}, {0.3, "#b88a4c"}, {0.7, "#8a6230"}, {1, "#4a3014"}}, 0, 0, 1, 0);
  svg.Add("<rect x='" + F(x - 6) + "' y='" + F(top) + "' width='12' height='" + F(bottom - top) +
          "' rx='3' fill='" + fill + "' stroke='#3d2209' stroke-width='1.2'/>");
}

// Draws the face without lettering. The lit face leaves out the drop shadow, and a sign's post
// too, because it is shown over frame 0, which already has them.
void Face(Svg& svg, const ButtonSpec& b, bool lit) {
  BoardStyle style;
  style.wood = lit ? Wood().Lit() : Wood();
  style.seed = b.seed;
  style.shadow = lit ? 0 : 3;
  style.rim = 2.5;
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  switch (b.shape) {
    case Shape::Plaque: {
      // The cap matters for the tallest plaques: a height of 44 would give 14.08 and is held to
      // 14, while 40 gives 12.8.
      style.radius = std::min(14.0, h * 0.32);
      style.carve = h >= 36 ? 5 : 0;
      // The halo has to come before the board, which covers its middle and leaves only the glow
      // around the edge.
      if (lit) Halo(svg, x, y, w, h, style.radius, 10, "#ffc23a", 0.9);
      Board(svg, x, y, w, h, style);
      if (w >= 200) {  // rope bindings near both ends of the long menu plaques
        for (double rx : {x + 16, x + w - 22})
          for (int k = 0; k < 3; ++k)
            Rope(svg,
                 "M" + F(rx + k * 3.2) + "," + F(y - 1) + " L" + F(rx + k * 3.2 + 2) + "," +
                     F(y + h + 1),
                 3);
      }
      break;
    }
    case Shape::SignLeft:
    case Shape::SignRight: {
      const bool left = b.shape == Shape::SignLeft;
      // The post stands off centre, away from the pointed end. With the sizes used below it is at
      // about x = 88 for the left sign and 54 for the right one.
      const double postX = left ? x + w * 0.62 : x + w * 0.38;
      // It starts halfway down the sign and runs to the bottom of the cell. The plank is drawn
      // later and hides its upper end.
      if (!lit) Post(svg, postX, y + h * 0.5, b.ch);
      const std::string d = SignPath(x + 2.5, y + 2.5, w - 5, h - 5, left);
      if (lit)
        svg.Add("<path d='" + d +
                "' fill='#ffc23a' stroke='#ffc23a' stroke-width='10' opacity='0.85' filter='" +
                svg.Blur(5) + "'/>");
      BoardPath(svg, d, x + 2.5, y + 2.5, w - 5, h - 5, style);
      // two nails holding the sign on its post
      for (double ny : {y + h * 0.28, y + h * 0.72})
        svg.Add("<circle cx='" + F(postX) + "' cy='" + F(ny) +
                "' r='2.6' fill='#3d2a18' stroke='#c9b08a' stroke-width='0.8'/>");
      break;
    }
    case Shape::Knob: {
      // The radius comes from the width alone, so a knob needs a square face. A width of 30 gives
      // 13.5, and the path below is smaller again by the rim of 1.8.
      const double cx = x + w / 2, cy = y + h / 2, r = w / 2 - 1.5;
      if (lit)
        svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r + 1) +
                "' fill='#ffc23a' opacity='0.9' filter='" + svg.Blur(2) + "'/>");
      style.shadow = lit ? 0 : 1.5;
      style.rim = 1.8;
      // The circle is made of two half arcs, since an SVG arc that ends where it starts draws
      // nothing.
      const std::string d = "M" + F(cx - r + 1.8) + "," + F(cy) + " A" + F(r - 1.8) + "," +
                            F(r - 1.8) + " 0 1 1 " + F(cx + r - 1.8) + "," + F(cy) + " A" +
                            F(r - 1.8) + "," + F(r - 1.8) + " 0 1 1 " + F(cx - r + 1.8) + "," +
                            F(cy) + "Z";
      BoardPath(svg, d, x, y, w, h, style);
      break;
    }
    // A text link has no wood: unlit, nothing is drawn and the frame holds just its lettering.
    case Shape::TextLink:
      if (lit)
        svg.Add("<rect x='" + F(x + 8) + "' y='" + F(y + 2) + "' width='" + F(w - 16) +
                "' height='" + F(h - 4) + "' rx='" + F(h / 2) +
                "' fill='#ffb52e' opacity='0.55' filter='" + svg.Blur(3) + "'/>");
      break;
  }
}

// The caption's centre inside the face: signs keep their lettering off the pointed end.
void Letters(Picture& p, const ButtonSpec& b, const std::string& text, bool lit) {
  // Signs move the centre away from the point by 0.22 of the height, about 13 pixels for a height
  // of 58.
  double cx = b.x + b.w / 2;
  if (b.shape == Shape::SignLeft) cx += b.h * 0.22;
  if (b.shape == Shape::SignRight) cx -= b.h * 0.22;
  // The room for the text leaves out the margins and, on signs, the point: 250 wide gives 216 on a
  // plaque, and 126 by 58 gives 80 on a sign. Text links use the sign's formula too.
  const int maxWidth = int(b.shape == Shape::Plaque ? b.w - 34 : b.w - b.h * 0.55 - 14);
  const bool link = b.shape == Shape::TextLink;
  const Letter role =
      link ? (lit ? Letter::SmallLit : Letter::Small) : (lit ? Letter::ButtonLit : Letter::Button);
  Lettering(p, text, int(cx), int(b.y + b.h / 2 + (link ? 0 : 1)), role, b.textSize, maxWidth);
}

// The arrow of the small level arrows, carved into the knob.
void KnobArrow(Svg& svg, const ButtonSpec& b, bool right, bool lit) {
  // The direction mirrors the x offsets, so one path serves both arrows. For a face 30 wide, s is
  // 6.6 and the right arrow reaches from about x = 11.4 to 23.3.
  const double cx = b.x + b.w / 2, cy = b.y + b.h / 2, s = b.w * 0.22, dir = right ? 1 : -1;
  const std::string d = "M" + F(cx + dir * s * 1.1) + "," + F(cy) + " L" + F(cx - dir * s * 0.7) +
                        "," + F(cy - s) + " L" + F(cx - dir * s * 0.7) + "," + F(cy + s) + "Z";
  // The dark copy, shifted down and to the right, must be drawn before the bright arrow to look
  // like a cut edge.
  svg.Add("<path d='" + d + "' transform='translate(0.8,1.2)' fill='#2a1606' opacity='0.5'/>");
  svg.Add("<path d='" + d + "' fill='" + (lit ? std::string("#fff1a8") : std::string("#ffe7b0")) +
          "' stroke='#5a3008' stroke-width='1.4' stroke-linejoin='round'/>");
}

Picture Frame(const ButtonSpec& b, bool lit) {
  Svg svg(b.cw, b.ch);
  Face(svg, b, lit);
  const bool knob = b.shape == Shape::Knob;
  // The arrow's direction is taken from the file name: a knob whose member lacks "ArrowR" points
  // left, so renaming the picture can turn its arrow round.
  if (knob) KnobArrow(svg, b, b.member.find("ArrowR") != std::string::npos, lit);
  return svg.Render();
}

// The wooden faces are drawn once; each language letters its own copy.
void Build(Stage& stage, const ButtonSpec& b) {
  const Picture faces[2] = {Frame(b, false), Frame(b, true)};
  auto strip = [&](const std::string& text) {
    // Each call letters fresh copies, so one language's text never ends up on another's strip.
    std::vector<Picture> frames{faces[0], faces[1]};
    if (!text.empty())
      for (int lit = 0; lit < 2; ++lit) Letters(frames[lit], b, text, lit);
    // This must follow the lettering, so that the disabled frame shows the caption greyed along
    // with the wood.
    if (b.frames > 2) frames.push_back(Greyed(frames[0], 0.88f));
    return AssembleStrip(frames, b.cw, b.ch);
  };
  // Without a caption the strip is the same for all languages and is stored once, under Data/.
  if (b.caption.empty()) return stage.PutPng("Data/" + b.member, strip(""));
  for (const std::string& language : Languages(stage))
    stage.PutPng(Localised(language, b.member), strip(Caption(stage, language, b.caption)));
}

}  // namespace

void BuildButtons(Stage& stage) {
  const std::vector<std::pair<std::string, std::string>> menu = {
      {"btnResume", "resume"},      {"btnMainMenu", "main_menu"}, {"btnStart", "start"},
      {"btnFreePlay", "free_play"}, {"btnOptions", "options"},    {"btnExit", "exit"}};
  // The counter carries on into the dialog buttons: the menu takes 10 to 15 and the dialogs start
  // at 16. Adding a menu button therefore changes the seed of every dialog face.
  uint32_t seed = 10;
  for (const auto& [name, key] : menu)
    Build(stage,
          {"Menu/" + name + ".png", key, 256, 52, 2, 3, 4, 250, 44, Shape::Plaque, 28, seed++});
  Build(stage, {"Menu/btnMenu.png", "menu", 128, 50, 2, 3, 4, 122, 42, Shape::Plaque, 24, 20});
  Build(stage, {"Menu/btnChangePlayer.png", "change_player", 204, 16, 2, 0, 0, 204, 16,
                Shape::TextLink, 13, 21});

  // Dialog buttons: the face fills the hit rectangle (2, 5, 126, 38); the rest of the cell
  // holds the drop shadow and the glow.
  const std::vector<std::tuple<std::string, std::string, int>> dialog = {
      {"btnOk", "ok", 3},      {"btnCancel", "cancel", 3}, {"btnYes", "yes", 2},
      {"btnNo", "no", 2},      {"btnDelete", "delete", 3}, {"btnNew", "new", 3},
      {"btnPlay", "play", 2},  {"btnSkip", "skip", 2},     {"btnRelax", "relax", 2},
      {"btnTimed", "timed", 2}};
  for (const auto& [name, key, frames] : dialog)
    Build(stage, {"Menu/" + name + ".png", key, 142, 56, frames, 2, 4, 127, 40, Shape::Plaque, 24,
                  seed++});

  // The face ends at y = 72 in a cell 104 high; the 32 pixels below it show the post. The right
  // sign starts at x = 6 instead of 10, which mirrors the margins in the 142 wide cell.
  Build(stage,
        {"Menu/btnSLBack.png", "back", 142, 104, 2, 10, 14, 126, 58, Shape::SignLeft, 28, 40});
  Build(stage,
        {"Menu/btnSLPlay.png", "sl_play", 142, 104, 2, 6, 14, 126, 58, Shape::SignRight, 28, 41});
  // The text size of 0 is never used, because an empty caption skips the lettering.
  Build(stage, {"Menu/btnArrowL.png", "", 32, 32, 3, 1, 1, 30, 30, Shape::Knob, 0, 42});
  Build(stage, {"Menu/btnArrowR.png", "", 32, 32, 3, 1, 1, 30, 30, Shape::Knob, 0, 43});
}

}  // namespace mkpak::ui

// Free play: the three photographs of the board games, the frame that marks the chosen one, and
// the padlock over a level not yet opened.
#include <cmath>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

namespace {

// The gem family of the boards: each colour keeps its own silhouette.
const struct {
  const char* colour;
  int sides;  // 0 round, 3 triangle, 4 square, ...
  // Degrees from pointing right to the first corner. As y grows downwards, -90 puts that corner at
  // the top; a square stands on a corner at 0 and lies flat at 45.
  double turn;
} kGems[] = {{"#e8323c", 0, 0}, {"#ff8c1a", 4, 45}, {"#ffd21a", 3, -90}, {"#3fbf4a", 4, 0},
             {"#2e8ff0", 0, 0}, {"#9a4fe0", 6, 0},  {"#f4f4f4", 5, -90}, {"#ff6ab0", 0, 0}};

// Draws one gem centred on (cx, cy), with r reaching to its outer corners. A kind of 8 or more
// wraps round the table, but a negative one would index before its start.
void Gem(Svg& svg, int kind, double cx, double cy, double r) {
  const auto& g = kGems[kind % 8];
  const std::string fill =
      svg.Radial({{0, Lighter(g.colour, 0.55)}, {0.55, g.colour}, {1, Darker(g.colour, 0.35)}},
                 0.35, 0.3, 0.75);
  // Begins with a quote because it closes the attribute that the circle (r) or the path (d) below
  // leaves open, and it ends the element too.
  const std::string stroke =
      "' fill='" + fill + "' stroke='" + Darker(g.colour, 0.5) + "' stroke-width='1'/>";
  if (g.sides == 0) {
    svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r) + stroke);
  } else {
    const int points = g.sides == 5 ? 10 : g.sides;  // the white gem is a star
    std::string d;
    for (int i = 0; i < points; ++i) {
      // The star takes ten points 36 degrees apart, the odd ones at half the radius. Other shapes
      // keep the full radius at every corner.
      const double a = (g.turn + 360.0 * i / points) * M_PI / 180,
                   rr = g.sides == 5 && i % 2 ? r * 0.5 : r;
      d += (i ? " L" : "M") + F(cx + rr * std::cos(a)) + "," + F(cy + rr * std::sin(a));
    }
    svg.Add("<path d='" + d + "Z" + stroke);
  }
  svg.Add("<ellipse cx='" + F(cx - r * 0.3) + "' cy='" + F(cy - r * 0.35) + "' rx='" + F(r * 0.3) +
          "' ry='" + F(r * 0.18) + "' fill='#ffffff' opacity='0.8'/>");
}

// The little scene inside each photograph, in the area (x, y, w, h).
void Match3Scene(Svg& svg, double x, double y, double w, double h) {
  // The fixed seed gives the same board at every build; adding or removing a draw changes all the
  // gems after it.
  Rng rng(21);
  const int cols = 5, rows = 4;
  const double cw = w / cols, ch = h / rows;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      svg.Add("<rect x='" + F(x + c * cw + 1) + "' y='" + F(y + r * ch + 1) + "' width='" +
              F(cw - 2) + "' height='" + F(ch - 2) + "' rx='3' fill='" +
              ((r + c) % 2 ? std::string("#e9d3a4") : std::string("#dcc08a")) + "'/>");
      // The smaller side of the cell sets the radius, so gems stay inside cells that are not
      // square: in the 116 x 96 photograph a cell is 23.2 x 24 and the radius about 8.4.
      Gem(svg, int(rng.Range(0, 8)), x + (c + 0.5) * cw, y + (r + 0.5) * ch,
          std::min(cw, ch) * 0.36);
    }
}

void CollapseScene(Svg& svg, double x, double y, double w, double h) {
  Rng rng(22);
  const int cols = 6;
  const double cw = w / cols;
  for (int c = 0; c < cols; ++c) {
    const int height = 2 + int(rng.Range(0, 3));
    for (int r = 0; r < height; ++r) {
      // Blocks are as high as they are wide and stack upwards from the bottom edge, row 0 lying on
      // it. With w 116 a block is about 19.3, so four of them take 77 of the 96 pixels.
      const double by = y + h - (r + 1) * cw;
      // This index goes straight into the table, without the wrap that Gem applies, so the range
      // must stay within its eight entries.
      const auto& g = kGems[int(rng.Range(0, 7))];
      svg.Add("<rect x='" + F(x + c * cw + 1) + "' y='" + F(by + 1) + "' width='" + F(cw - 2) +
              "' height='" + F(cw - 2) + "' rx='4' fill='" +
              svg.Linear({{0, Lighter(g.colour, 0.4)}, {1, Darker(g.colour, 0.25)}}) +
              "' stroke='" + Darker(g.colour, 0.5) + "'/>");
    }
  }
  for (int i = 0; i < 5; ++i)
    Sparkle(svg, x + rng.Range(10, w - 10), y + rng.Range(8, h * 0.4), 4, "#ffffff", 0.9);
}

// The stops at 0.55 and 0.56 nearly coincide, which makes a sharp horizon instead of a blend of
// sky and sea. The island's foot at 0.6 of the height lies just below it.
void PuzzleScene(Svg& svg, double x, double y, double w, double h) {
  // A picture of the island cut into pieces; one piece lifted out.
  svg.Add(
      "<rect x='" + F(x) + "' y='" + F(y) + "' width='" + F(w) + "' height='" + F(h) + "' fill='" +
      svg.Linear({{0, "#8fd8f5"}, {0.55, "#e8f7ff"}, {0.56, "#2ec4d6"}, {1, "#1b8fa6"}}) + "'/>");
  svg.Add("<path d='M" + F(x + w * 0.2) + "," + F(y + h * 0.6) + " Q" + F(x + w * 0.5) + "," +
          F(y + h * 0.15) + " " + F(x + w * 0.85) + "," + F(y + h * 0.6) + "Z' fill='#3f8f3a'/>");
  svg.Add("<circle cx='" + F(x + w * 0.8) + "' cy='" + F(y + h * 0.2) + "' r='9' fill='#ffe16a'/>");
  for (int i = 1; i < 4; ++i)
    svg.Add("<line x1='" + F(x + w * i / 4) + "' y1='" + F(y) + "' x2='" + F(x + w * i / 4) +
            "' y2='" + F(y + h) + "' stroke='#ffffff' stroke-width='1.5' opacity='0.8'/>");
  svg.Add("<line x1='" + F(x) + "' y1='" + F(y + h / 2) + "' x2='" + F(x + w) + "' y2='" +
          F(y + h / 2) + "' stroke='#ffffff' stroke-width='1.5' opacity='0.8'/>");
  // The hole is the second piece of the lower row in a grid of four by two. The lifted piece has
  // the same size and is drawn last, moved 8 right and 10 up, so that it overlaps the hole and the
  // cutting lines.
  svg.Add("<rect x='" + F(x + w / 4) + "' y='" + F(y + h / 2) + "' width='" + F(w / 4) +
          "' height='" + F(h / 2) + "' fill='#6b3f1d' opacity='0.55'/>");
  svg.Add("<rect x='" + F(x + w / 4 + 8) + "' y='" + F(y + h / 2 - 10) + "' width='" + F(w / 4) +
          "' height='" + F(h / 2) + "' fill='" + svg.Linear({{0, "#3fa0b8"}, {1, "#1b7f96"}}) +
          "' stroke='#fff6e0' stroke-width='2' transform='rotate(-8 " + F(x + w * 0.37) + " " +
          F(y + h * 0.6) + ")'/>");
}

// Paints the card once and then letters a copy of it for each language. The scene callback
// receives the window (x, y, w, h) and must keep within it, since nothing clips what it draws.
void BuildPhoto(Stage& stage, int n, void (*scene)(Svg&, double, double, double, double),
                const std::string& caption, double tilt) {
  Svg svg(150, 150);
  // Everything up to the closing tag of this group tilts together about the picture's centre,
  // including what the scene adds.
  svg.Add("<g transform='rotate(" + F(tilt) + " 75 75)'>");
  svg.Add(
      "<rect x='12' y='10' width='130' height='134' rx='3' fill='#000000' opacity='0.35' filter='" +
      svg.Blur(3) + "'/>");
  svg.Add("<rect x='8' y='6' width='132' height='136' rx='3' fill='" +
          svg.Linear({{0, "#fffdf5"}, {1, "#efe4cc"}}) + "' stroke='#b8a47e' stroke-width='1'/>");
  scene(svg, 16, 14, 116, 96);
  svg.Add(
      "<rect x='16' y='14' width='116' height='96' fill='none' stroke='#8a7a5a' "
      "stroke-width='1'/>");
  svg.Add(
      "<rect x='58' y='0' width='34' height='14' fill='#f4e9a0' opacity='0.75' "
      "transform='rotate(-4 75 7)'/>");
  svg.Add("</g>");
  const Picture photo = svg.Render();
  for (const std::string& language : Languages(stage)) {
    Picture p = photo;
    // The caption shrinks a pixel at a time from 17 until it fits 124 pixels, but stops at 11 even
    // if it is still too wide.
    TextStyle style = LetterStyle(Letter::Small, 17);
    style.fill = 0xff4a2a10, style.outline = 0, style.shadow = 0;
    const std::string& text = Caption(stage, language, caption);
    while (style.pixelSize > 11 && TextWidth(text, style) > 124) --style.pixelSize;
    // The lettering is not tilted, so it is shifted to follow the card: at 51 pixels below the
    // centre, a tilt of -3 degrees moves the card's middle about 2.7 to the right, and 75 - (-3)
    // gives 78.
    DrawText(p, text, 75 - int(tilt), 126, style);
    stage.PutPng(Localised(language, "Menu/Foto" + std::to_string(n) + ".png"), p);
  }
}

// The frame around the active photograph; each game has its own gem at the top.
void BuildPhotoFrame(Stage& stage) {
  std::vector<Picture> frames;
  for (int game = 0; game < 3; ++game) {
    Svg svg(170, 170);
    svg.Add(
        "<rect x='6' y='6' width='158' height='158' rx='12' fill='none' stroke='#ffc23a' "
        "stroke-width='10' opacity='0.8' filter='" +
        svg.Blur(4) + "'/>");
    svg.Add("<rect x='7' y='7' width='156' height='156' rx='11' fill='none' stroke='" +
            svg.Linear({{0, "#fff3a0"}, {0.5, "#ffd54a"}, {1, "#e7a400"}}, 0, 0, 1, 1) +
            "' stroke-width='5'/>");
    // The two thin outlines run along the edges of the golden stroke: centred at 7 and 5 wide, it
    // covers 4.5 to 9.5. Changing its width means moving both.
    svg.Add(
        "<rect x='4.5' y='4.5' width='161' height='161' rx='13' fill='none' stroke='#8a5a00' "
        "stroke-width='1'/>");
    svg.Add(
        "<rect x='9.5' y='9.5' width='151' height='151' rx='9' fill='none' stroke='#8a5a00' "
        "stroke-width='1'/>");
    // Indices into kGems, so reordering that table changes the badges.
    const int gem = game == 0 ? 0 : game == 1 ? 4 : 3;
    svg.Add("<circle cx='85' cy='8' r='12' fill='#ffd54a' stroke='#8a5a00' stroke-width='1.5'/>");
    Gem(svg, gem, 85, 8, 8);
    for (const auto& [x, y] :
         std::vector<std::pair<double, double>>{{8, 8}, {162, 8}, {8, 162}, {162, 162}})
      Sparkle(svg, x, y, 8, "#fffbe0", 0.95);
    frames.push_back(svg.Render());
  }
  // The frames stand in the strip in the order of the games. They carry no words, so one picture
  // serves every language.
  stage.PutPng("Data/Menu/_Foto.png", AssembleStrip(frames, 170, 170));
}

// A padlock on a chain across the preview of a level that is still closed.
void BuildLock(Stage& stage) {
  Svg svg(200, 200);
  svg.Add("<circle cx='100' cy='105' r='92' fill='" +
          svg.Radial({{0, "#000000@0.55"}, {1, "#000000@0"}}) + "'/>");
  for (int side : {-1, 1})
    for (int i = 0; i < 5; ++i) {
      // Links run outwards from the middle, 15 pixels apart. The left side drops 3 pixels a link
      // (122 to 134) and the right side 7 (114 to 142), so the chain hangs askew.
      const double x = 100 + side * (26 + i * 15), y = 118 + side * (i * 10 - 20) * 0.2 + i * 5;
      svg.Add("<ellipse cx='" + F(x) + "' cy='" + F(y) +
              "' rx='9' ry='5.5' fill='none' stroke='#8a8f96' stroke-width='3.5'/>");
    }
  // The same path is stroked twice, 14 wide and then 8, which leaves a dark rim of 3 pixels on
  // both sides.
  svg.Add(
      "<path d='M70,100 V72 A30,30 0 0 1 130,72 V100' fill='none' stroke='#5a5f66' "
      "stroke-width='14'/>");
  svg.Add(
      "<path d='M70,100 V72 A30,30 0 0 1 130,72 V100' fill='none' stroke='#c9cdd2' "
      "stroke-width='8'/>");
  // Drawn after the chain and the shackle to hide the shackle's ends and the inner links.
  svg.Add("<rect x='52' y='94' width='96' height='78' rx='14' fill='" +
          svg.Linear({{0, "#fff0a0"}, {0.45, "#ffc83a"}, {1, "#b87a00"}}, 0, 0, 0.4, 1) +
          "' stroke='#6b4200' stroke-width='3'/>");
  svg.Add("<rect x='58' y='100' width='84' height='10' rx='5' fill='#ffffff' opacity='0.45'/>");
  // The keyhole is one path of relative moves: round the top of a circle of radius 9, down a
  // flaring slot and back to the start. The moves add up to zero, so a change on one side needs
  // its mirror on the other.
  svg.Add(
      "<path d='M100,122 m-9,0 a9,9 0 1 1 18,0 a9,9 0 0 1 -5,8 l3,18 h-14 l3,-18 a9,9 0 0 1 "
      "-5,-8Z' fill='#4a2a00'/>");
  stage.PutPng("Data/Menu/LevelClose.png", svg.Render());
}

}  // namespace

// The number becomes part of the file name, so number, scene and caption key must stay matched in
// each call.
void BuildLevelSelection(Stage& stage) {
  BuildPhoto(stage, 1, Match3Scene, "photo_match3", -3);
  BuildPhoto(stage, 2, CollapseScene, "photo_collapse", 2);
  BuildPhoto(stage, 3, PuzzleScene, "photo_puzzle", -2);
  BuildPhotoFrame(stage);
  BuildLock(stage);
}

}  // namespace mkpak::ui

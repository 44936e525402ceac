// The bonus pieces (frozen in ice, magic wand, lightning, rocket), the lightning bolt, the bin
// with its arrow, and the new-piece button.
#include <cmath>

#include "art/match3/Match3Art.h"
#include "art/puzzle/PuzzleArt.h"

namespace mkpak::puzzleart {

namespace {

using match3art::Strip;
// Phase and the three looping strips in BuildBonus share this count; a strip of another length
// would cut its loop short or run past it.
constexpr int kFrames = 32;

double Phase(int frame) {
  return 2 * kPi * frame / kFrames;
}

// Draws a single still picture on its own canvas, unlike the cell painters below, which are handed
// an Svg and a frame number. The body is translucent, and the cracks, shine and question mark are
// laid over it in that order.
Picture Ice() {
  Svg svg(50, 50);
  svg.Add("<rect x='4' y='4' width='42' height='42' rx='7' fill='" +
          svg.Linear({{0, "#e8fbff@0.9"}, {0.5, "#9ad9f0@0.75"}, {1, "#4aa8d0@0.85"}}, 0, 0, 1, 1) +
          "' stroke='#2f7fa8' stroke-width='2'/>");
  svg.Add(
      "<path d='M10,12 L20,22 L16,32 M28,8 L26,20 L36,28 L34,40' stroke='#ffffff' "
      "stroke-width='1.6' "
      "fill='none' opacity='0.8'/>");
  svg.Add(
      "<path d='M8,10 Q10,7 14,7 L30,7' stroke='#fff' stroke-width='2.5' fill='none' "
      "opacity='0.9'/>");
  svg.Add(
      "<text x='25' y='33' font-size='22' font-weight='bold' text-anchor='middle' fill='#1b6d96' "
      "opacity='0.55'>?</text>");
  return svg.Render();
}

// Both stops use the same colour and only the opacity falls to zero, so the edge fades without a
// change of hue. Pass a plain colour, since the opacity suffix is added here.
void Glow(Svg& svg, double cx, double cy, double r, const std::string& colour, double opacity) {
  svg.Add("<circle cx='" + F(cx) + "' cy='" + F(cy) + "' r='" + F(r) + "' fill='" +
          svg.Radial({{0, colour + "@" + F(opacity)}, {1, colour + "@0"}}) + "'/>");
}

void WandCell(Svg& svg, int frame) {
  const double t = Phase(frame);
  Glow(svg, 25, 25, 24, "#fff3a0", 0.45 + 0.2 * std::sin(t));
  svg.Add(
      "<path d='M10,42 L30,20' stroke='#4e2a10' stroke-width='6' stroke-linecap='round'/>"
      "<path d='M10,42 L30,20' stroke='#8e5a9e' stroke-width='3.6' stroke-linecap='round'/>");
  std::string star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart alternate between radius 11 and 4.5, which makes five points.
    // In frame 0 the first corner is straight up at (33, 5).
    const double a = (-90 + 36 * i) * kPi / 180 + t / 4, r = i % 2 ? 4.5 : 11;
    star += (i ? " L" : "M") + F(33 + r * std::cos(a)) + "," + F(16 + r * std::sin(a));
  }
  svg.Add("<path d='" + star + "Z' fill='#ffd54a' stroke='#c78600' stroke-width='1.5'/>");
  for (int k = 0; k < 3; ++k) {
    // The 2.1 radian step is close to a third of a turn, so the sparkles are evenly spread. Their
    // path is an ellipse spanning x = 18 to 48 and y = 3 to 29, inside the 50 pixel cell.
    const double a = t + k * 2.1;
    ui::Sparkle(svg, 33 + 15 * std::cos(a), 16 + 13 * std::sin(a), 3.2, "#ffffff", 0.9);
  }
}

void FlashCell(Svg& svg, int frame) {
  const double t = Phase(frame);
  svg.Add("<circle cx='23' cy='23' r='19' fill='" +
          svg.Radial({{0, "#5b7bd5"}, {1, "#1d2f7a"}}, 0.4, 0.35, 0.7) +
          "' stroke='#0e1a4a' stroke-width='2'/>");
  // The glow lies over the disc but under the bolt, so the bolt keeps its colour while the disc
  // brightens. Its opacity runs from 0.05 to 0.65 and so cannot go negative.
  Glow(svg, 23, 23, 20, "#bfe9ff", 0.35 + 0.3 * std::sin(t));
  svg.Add(
      "<path d='M26,6 L13,25 L22,25 L18,40 L33,19 L24,19Z' fill='#fff59d' stroke='#f9a825' "
      "stroke-width='1.6'/>");
}

void RocketCell(Svg& svg, int frame) {
  // The flame flickers three whole times per loop, between half and full length.
  const double flick = 0.75 + 0.25 * std::sin(Phase(frame) * 3);
  svg.Add("<path d='M8,25 L" + F(8 - 10 * flick) + ",21 L" + F(8 - 6 * flick) + ",25 L" +
          F(8 - 10 * flick) + ",29Z' fill='#ffb300'/><path d='M8,25 L" + F(8 - 6 * flick) +
          ",23 L" + F(8 - 6 * flick) + ",27Z' fill='#fff59d'/>");
  svg.Add("<path d='M10,18 L34,18 Q46,25 34,32 L10,32Z' fill='" +
          svg.Linear({{0, "#ffffff"}, {0.5, "#e0e0e0"}, {1, "#9e9e9e"}}, 0, 0, 0, 1) +
          "' stroke='#424242' stroke-width='1.6'/>");
  // The nose repeats the hull's curve from (34,18) to (34,32); change both together or a gap will
  // show.
  svg.Add("<path d='M34,18 Q46,25 34,32Z' fill='#e53935'/>");
  svg.Add(
      "<path d='M10,18 L4,12 L16,18Z M10,32 L4,38 L16,32Z' fill='#e53935' stroke='#7f1010' "
      "stroke-width='1'/>");
  svg.Add("<circle cx='25' cy='25' r='3.6' fill='#4fc3f7' stroke='#01579b' stroke-width='1.2'/>");
}

// A bolt from the top of the strip down to its foot at (16, 493), jagged differently per frame.
void BoltCell(Svg& svg, int frame) {
  ui::Rng rng(71 + frame);
  std::string d = "M16,0";
  // Joints run from y = 30 to 480, and the last stretch drops to the fixed foot at 493. A shift of
  // up to 9 keeps them between x = 7 and 25.
  for (int y = 30; y < 493; y += 30) d += " L" + F(16 + rng.Range(-9, 9)) + "," + F(y);
  d += " L16,493";
  svg.Add(
      "<path d='" + d +
      "' stroke='#4fc3f7' stroke-width='9' fill='none' opacity='0.45' stroke-linejoin='round'/>");
  svg.Add("<path d='" + d +
          "' stroke='#e1f5fe' stroke-width='3.5' fill='none' stroke-linejoin='round'/>");
  // Drawn last so that it covers the bolt's end. With radius 16 it fills the cell's width and ends
  // at y = 509, just inside the 512 high cell.
  Glow(svg, 16, 493, 16, "#e1f5fe", 0.9);
}

void BinCell(Svg& svg, int frame) {
  // The halo has to come before the bin, which then covers its middle and leaves light around the
  // edges.
  if (frame == 1) ui::Halo(svg, 10, 20, 65, 72, 12, 9, "#ffd54a", 0.7);
  svg.Add("<ellipse cx='42' cy='90' rx='32' ry='5' fill='#000' opacity='0.3'/>");
  svg.Add("<path d='M12,30 L73,30 L66,90 L19,90Z' fill='" +
          svg.Linear({{0, "#c98d4f"}, {0.5, "#a0652f"}, {1, "#6b3f1d"}}, 0, 0, 1, 0) +
          "' stroke='#4a2a10' stroke-width='2.2'/>");
  // Each stave's foot moves a tenth of its distance towards the centre, to follow the narrowing
  // body: 26 becomes 27.65, 42.5 stays and 59 becomes 57.35.
  for (double x : {26.0, 42.5, 59.0})
    svg.Add("<path d='M" + F(x) + ",34 L" + F(x + (x - 42.5) * -0.1) +
            ",86' stroke='#6b3f1d' stroke-width='1.6'/>");
  // The factor 0.11 roughly follows the sides, which close in by 7 over a height of 60. At y = 46
  // the band runs from 15.76 to 69.24.
  for (double y : {46.0, 72.0})
    svg.Add("<path d='M" + F(14 + (y - 30) * 0.11) + "," + F(y) + " L" + F(71 - (y - 30) * 0.11) +
            "," + F(y) + "' stroke='#d9b27a' stroke-width='4'/>");
  // The opening is drawn after the staves to hide their top ends.
  svg.Add(
      "<ellipse cx='42.5' cy='30' rx='31' ry='6' fill='#3b2212' stroke='#c98d4f' "
      "stroke-width='3'/>");
  if (frame == 2) svg.Add("<rect width='85' height='96' fill='#808080' opacity='0.45'/>");
}

void ArrowCell(Svg& svg, int frame) {
  const std::string fill = frame == 0 ? "#66bb6a" : "#9e9e9e";
  svg.Add("<path d='M11,3 L21,3 L21,15 L28,15 L16,29 L4,15 L11,15Z' fill='" + fill +
          "' stroke='#1b3d0c' stroke-width='1.8' stroke-linejoin='round'/>");
}

void ButtonCell(Svg& svg, int frame) {
  ui::BoardStyle plaque;
  // Frame 2 is the pressed look: no shadow, darker wood and everything 1.5 lower. Anything added
  // to the button needs dy in its y position, or it will stay behind when the plaque sinks.
  plaque.radius = 9, plaque.rim = 2.5, plaque.shadow = frame == 2 ? 0 : 2, plaque.seed = 61;
  if (frame == 1) plaque.wood = plaque.wood.Lit();
  if (frame == 2) plaque.wood = plaque.wood.Tinted("#5a3414", 0.35);
  const double dy = frame == 2 ? 1.5 : 0;
  ui::Board(svg, 2, 2 + dy, 74, 26, plaque);
  svg.Add("<rect x='40' y='" + F(6 + dy) +
          "' width='17' height='19' rx='4' fill='#fff6e0' stroke='#8a5a2b' stroke-width='1.4'/>");
  // (48.5, 15.5) is the centre of the pale card, so the motif has to move with the card.
  Motif(svg, 7, 48.5, 15.5 + dy, 6.5);
  svg.Add("<path d='M20," + F(15 + dy) + " L32," + F(15 + dy) + " M26," + F(9 + dy) + " L26," +
          F(21 + dy) + "' stroke='#fff3c4' stroke-width='4' stroke-linecap='round'/>");
}

}  // namespace

// The frame counts must agree with the painters: BinCell and ButtonCell tell frames 0 to 2 apart,
// ArrowCell only 0 from the rest. The cell sizes likewise match coordinates fixed inside the
// painters.
void BuildBonus(Stage& stage) {
  const std::string bonus = kPuzzle + "Bonus/";
  stage.PutPng(bonus + "ice.png", Ice());
  stage.PutPng(bonus + "Lightning.png", Strip(32, 512, 3, 0, BoltCell));
  stage.PutPng(bonus + "magic_want.png", Strip(50, 50, kFrames, 8, WandCell));
  stage.PutPng(bonus + "flash.png", Strip(46, 46, kFrames, 8, FlashCell));
  stage.PutPng(bonus + "roket.png", Strip(50, 50, kFrames, 8, RocketCell));
  stage.PutPng(kPuzzle + "Bin.png", Strip(85, 96, 3, 0, BinCell));
  stage.PutPng(kPuzzle + "BinArrow.png", Strip(32, 32, 2, 0, ArrowCell));
  stage.PutPng(kPuzzle + "btnPiece.png", Strip(80, 32, 3, 0, ButtonCell));
}

}  // namespace mkpak::puzzleart

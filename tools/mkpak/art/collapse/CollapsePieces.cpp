// The collapse board's pieces: the match3 gems in the same colours and silhouettes with their lit
// versions, ice and the two-hit board, the four bonus items as 32-frame loops, the beam, the
// floors and the highlight under a hovered group.
#include <cmath>

#include "art/collapse/CollapseArt.h"

namespace mkpak::collapseart {

namespace {

constexpr int kColumns = 8;  // the bonus strips are laid out as 8 x 4 cells
constexpr double kGemRadius = 17.5;

Picture GemPicture(int colour) {
  Svg svg(kCell, kCell);
  Gem(svg, colour, kCell / 2.0, kCell / 2.0, kGemRadius);
  return svg.Render();
}

// The gem of a hovered group: brighter, with a warm rim of light round its silhouette.
Picture LitGem(int colour) {
  Picture glow = ui::BlurAlpha(GemPicture(colour), 3);
  ui::Tint(glow, 0xfff3a0, 1.0f);
  Picture gem = GemPicture(colour);
  ui::Tint(gem, 0xffffff, 0.22f);
  Composite(glow, gem, 0, 0);
  return glow;
}

Picture Block(void (*draw)(Svg&, int), int value) {
  Svg svg(match3art::kBlock, match3art::kBlock);
  draw(svg, value);
  return svg.Render(kCell, kCell);
}

// A red and white rocket pointing left, its flame flickering and its body trembling a little.
void RoketLeft(Svg& svg, int frame) {
  const double ph = 2 * kPi * frame / kFrames, wob = 0.8 * std::sin(3 * ph), cy = 23 + wob * 0.4;
  const double flame = 9 + 3 * std::sin(4 * ph) + 1.5 * std::sin(7 * ph);
  svg.Add("<ellipse cx='" + F(34 + flame * 0.45) + "' cy='" + F(cy) + "' rx='" + F(flame * 0.75) +
          "' ry='5.5' fill='" +
          svg.Radial({{0, "#ffffff"}, {0.35, "#fff176"}, {0.7, "#ff9800@0.85"}, {1, "#ff5722@0"}}) +
          "'/>");
  svg.Add("<ellipse cx='24' cy='" + F(cy + 9) +
          "' rx='14' ry='2.5' fill='#000000' opacity='0.3' "
          "filter='" +
          svg.Blur(1.2) + "'/>");
  // Fins, body, window and nose cone.
  svg.Add("<path d='M27," + F(cy - 6) + " L36," + F(cy - 13) + " L37," + F(cy - 5) + "Z M27," +
          F(cy + 6) + " L36," + F(cy + 13) + " L37," + F(cy + 5) +
          "Z' fill='#c62828' stroke='#5c0d0b' stroke-width='1'/>");
  svg.Add("<path d='M9," + F(cy) + " Q14," + F(cy - 7) + " 22," + F(cy - 7) + " H35 V" + F(cy + 7) +
          " H22 Q14," + F(cy + 7) + " 9," + F(cy) + "Z' fill='" +
          svg.Linear({{0, "#ffffff"}, {0.45, "#e9eef3"}, {1, "#9aa7b5"}}, 0, 0, 0, 1) +
          "' stroke='#37474f' stroke-width='1.2'/>");
  svg.Add("<path d='M9," + F(cy) + " Q12," + F(cy - 5) + " 16," + F(cy - 6.3) + " V" + F(cy + 6.3) +
          " Q12," + F(cy + 5) + " 9," + F(cy) +
          "Z' fill='#e53935' stroke='#5c0d0b' "
          "stroke-width='1'/>");
  svg.Add("<rect x='29' y='" + F(cy - 7) + "' width='3' height='14' fill='#e53935'/>");
  svg.Add("<circle cx='22' cy='" + F(cy) + "' r='3.4' fill='" +
          svg.Radial({{0, "#e1f5fe"}, {1, "#0277bd"}}, 0.35, 0.35, 0.7) +
          "' stroke='#263238' stroke-width='1'/>");
  svg.Add("<path d='M14," + F(cy - 4.5) + " Q22," + F(cy - 7) + " 33," + F(cy - 5.5) +
          "' stroke='#ffffff' stroke-width='1.3' fill='none' opacity='0.8'/>");
}

Picture Rokets(bool right) {
  Picture left = match3art::Strip(kCell, kCell, kFrames, kColumns, RoketLeft);
  if (!right) return left;
  // Mirror each cell in place so every frame keeps its position in the strip.
  Picture out(left.w, left.h);
  for (int y = 0; y < left.h; ++y)
    for (int x = 0; x < left.w; ++x) {
      const int cell = kCell * ArtScale();
      const int cellX = x / cell * cell, mx = cellX + (cell - 1 - (x - cellX));
      for (int k = 0; k < 4; ++k)
        out.rgba[(size_t(y) * left.w + x) * 4 + k] = left.rgba[(size_t(y) * left.w + mx) * 4 + k];
    }
  return out;
}

// Added under each gem of a hovered group: a warm square of light with soft edges.
Picture GroupLight() {
  Svg svg(56, 56);
  svg.Add("<rect x='6' y='6' width='44' height='44' rx='10' fill='" +
          svg.Radial({{0, "#fff6c8@0.95"}, {0.6, "#ffd54a@0.6"}, {1, "#ffb300@0.15"}}) +
          "' filter='" + svg.Blur(2.5) + "'/>");
  return svg.Render();
}

}  // namespace

void BuildPieces(Stage& stage) {
  const std::string gems = kCollapse + "Gems/";
  for (int c = 1; c <= 7; ++c) {
    stage.PutPng(gems + "gem" + std::to_string(c) + ".png", GemPicture(c));
    stage.PutPng(gems + "gem" + std::to_string(c) + "l.png", LitGem(c));
  }
  stage.PutPng(kCollapse + "Blok/ice1.png", Block(match3art::Ice, 0));
  // Frame 0 a broken board, frame 1 a whole one.
  stage.PutPng(
      kCollapse + "Blok/ice2.png",
      AssembleStrip({Block(match3art::Crate, 1), Block(match3art::Crate, 3)}, kCell, kCell));
  const std::string bonus = kCollapse + "Bonus/";
  stage.PutPng(bonus + "roket_left.png", Rokets(false));
  stage.PutPng(bonus + "roket_right.png", Rokets(true));
  stage.PutPng(bonus + "bomb.png",
               match3art::Strip(kCell, kCell, kFrames, kColumns, match3art::Bomb));
  stage.PutPng(bonus + "flash.png",
               match3art::Strip(kCell, kCell, kFrames, kColumns, match3art::Lightning));
  stage.PutPng(bonus + "light.png", match3art::Strip(32, 512, 3, 3, match3art::Beam));
  for (int floor = 1; floor <= 3; ++floor)
    stage.PutPng(kCollapse + "Tiles/tile" + std::to_string(floor) + ".png",
                 match3art::FloorTile(floor, kCell));
  stage.PutPng(kCollapse + "Tiles/Light.png", GroupLight());
}

}  // namespace mkpak::collapseart

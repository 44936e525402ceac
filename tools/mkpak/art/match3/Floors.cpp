// The board floor: plain sand-stone slabs, target slabs with one or two inlaid amber marks, rock
// that cannot be played; the hover and selection frames and the double arrow of the move hint.
#include <algorithm>
#include <cmath>

#include "art/match3/Match3Art.h"

namespace mkpak::match3art {

namespace {

struct SlabLook {
  std::string light, dark, grain;
  int marks;  // inlaid target lines: 0, 1 or 2
};

// Specks of grit in the stone, the same on every run.
void Grit(Svg& svg, const std::string& colour, uint32_t seed, int count) {
  ui::Rng rng(seed);
  for (int i = 0; i < count; ++i)
    svg.Add("<circle cx='" + F(rng.Range(5, 45)) + "' cy='" + F(rng.Range(5, 45)) + "' r='" +
            F(rng.Range(0.4, 1.1)) + "' fill='" + colour + "' opacity='" +
            F(rng.Range(0.25, 0.55)) + "'/>");
}

// A slab with a groove round it, bevelled towards the light, drawn on 50 x 50 and rendered at
// px x px.
Picture Slab(const SlabLook& look, uint32_t seed, int px) {
  Svg svg(kCell, kCell);
  const std::string body = ui::RoundRectPath(1, 1, 48, 48, 5);
  svg.Add("<path d='" + body + "' fill='" +
          svg.Linear({{0, look.light}, {1, look.dark}}, 0, 0, 1, 1) + "'/>");
  Grit(svg, look.grain, seed, 26);
  svg.Add(
      "<path d='M3,44 V8 Q3,3 8,3 H44' fill='none' stroke='#ffffff' stroke-width='1.6' "
      "opacity='0.5'/>");
  svg.Add(
      "<path d='M6,47 H42 Q47,47 47,42 V6' fill='none' stroke='#6b4a22' stroke-width='1.6' "
      "opacity='0.35'/>");
  const std::string gold = "#e7a400", deep = "#9a5a00";
  for (int m = 0; m < look.marks; ++m) {
    const double inset = m == 0 ? 5.5 : 10, width = look.marks == 2 ? 2.6 : 2.2;
    const std::string ring = ui::RoundRectPath(inset, inset, 50 - 2 * inset, 50 - 2 * inset, 4);
    svg.Add("<path d='" + ring + "' fill='none' stroke='" + deep + "' stroke-width='" +
            F(width + 1.4) + "' opacity='0.7'/>");
    svg.Add("<path d='" + ring + "' fill='none' stroke='" + gold + "' stroke-width='" + F(width) +
            "'/>");
    svg.Add("<path d='" + ring +
            "' fill='none' stroke='#fff1b0' stroke-width='0.7' "
            "transform='translate(-0.6,-0.6)' opacity='0.8'/>");
  }
  if (look.marks > 0)  // amber studs in the corners, seen round a gem
    for (const Pt& p : std::vector<Pt>{{5.5, 5.5}, {44.5, 5.5}, {5.5, 44.5}, {44.5, 44.5}})
      svg.Add("<path d='M" + F(p.x) + "," + F(p.y - 3.2) + " L" + F(p.x + 3.2) + "," + F(p.y) +
              " L" + F(p.x) + "," + F(p.y + 3.2) + " L" + F(p.x - 3.2) + "," + F(p.y) +
              "Z' fill='#ffd54a' stroke='" + deep + "' stroke-width='0.8'/>");
  svg.Add("<path d='" + body + "' fill='none' stroke='#9c7a48' stroke-width='1'/>");
  return svg.Render(px, px);
}

// A rough boulder filling the cell: clearly raised and not a place for gems.
Picture Rock(uint32_t seed, bool moss) {
  Svg svg(kCell, kCell);
  ui::Rng rng(seed);
  std::vector<Pt> outline;
  for (int i = 0; i < 14; ++i) {
    const double a = (i * 360.0 / 14 + rng.Range(-8, 8)) * kPi / 180;
    const double r = 23.5 * rng.Range(0.9, 1.0);
    const double cx = 25 + r * std::cos(a), cy = 25 + r * std::sin(a);
    outline.push_back({std::clamp(cx, 1.5, 48.5), std::clamp(cy, 1.5, 48.5)});
  }
  svg.Add("<path d='" + PolygonPath(outline) + "' fill='" +
          svg.Radial({{0, "#a7a39a"}, {0.6, "#7c776e"}, {1, "#4b4740"}}, 0.35, 0.3, 0.8) +
          "' stroke='#2e2b27' stroke-width='1.6' stroke-linejoin='round'/>");
  // Facets of the rock, lighter where they face the light.
  svg.Add("<path d='M9,18 L20,9 L31,11 L27,21 L15,25Z' fill='#c9c5bb' opacity='0.55'/>");
  svg.Add("<path d='M31,11 L41,17 L38,28 L27,21Z' fill='#8f8a80' opacity='0.5'/>");
  svg.Add("<path d='M15,25 L27,21 L38,28 L33,40 L18,39Z' fill='#6a655c' opacity='0.45'/>");
  svg.Add(
      "<path d='M20,9 L27,21 L38,28 M27,21 L15,25 M33,40 L38,28' stroke='#3a3631' "
      "stroke-width='0.9' fill='none' opacity='0.7'/>");
  svg.Add(
      "<path d='M12,15 Q17,9 24,8' stroke='#ffffff' stroke-width='1.5' fill='none' "
      "stroke-linecap='round' opacity='0.55'/>");
  if (moss) {  // a cap of moss over the top of the rock
    const std::string cap = svg.ClipPath("<path d='" + PolygonPath(outline) + "'/>");
    const std::string edge = "M0,0 H50 V13 Q45,19 39,15 Q33,22 27,17 Q21,23 15,18 Q9,24 0,19Z";
    svg.Add("<g clip-path='" + cap + "'><path d='" + edge + "' fill='" +
            svg.Linear({{0, "#a6dc6a"}, {1, "#3f8a2e"}}, 0, 0, 0.6, 1) +
            "' stroke='#2c5f20' stroke-width='1'/></g>");
    for (const Pt& p : std::vector<Pt>{{14, 8}, {22, 6}, {31, 7}, {11, 14}, {26, 12}, {37, 11}})
      svg.Add("<circle cx='" + F(p.x) + "' cy='" + F(p.y) +
              "' r='1' fill='#e2f8b0' "
              "opacity='0.8'/>");
  } else {
    svg.Add("<path d='M36,33 L40,37 L37,42' stroke='#2e2b27' stroke-width='1' fill='none'/>");
  }
  return svg.Render();
}

// A rounded frame centred in a size x size picture; a blur above 0 softens it into a halo.
Picture Frame(int size, double inset, double width, const std::string& colour, double opacity,
              double blur) {
  Svg svg(size, size);
  const std::string ring = ui::RoundRectPath(inset, inset, size - 2 * inset, size - 2 * inset, 9);
  svg.Add("<path d='" + ring + "' fill='none' stroke='" + colour + "' stroke-width='" + F(width) +
          "' opacity='" + F(opacity) + "'" + (blur > 0 ? " filter='" + svg.Blur(blur) + "'" : "") +
          "/>");
  return svg.Render();
}

Picture HoverFrame() {
  Picture p = Frame(54, 3, 5, "#ffffff", 0.45, 1.8);
  Composite(p, Frame(54, 3, 2.2, "#ffffff", 0.85, 0), 0, 0);
  return p;
}

// The selection: a golden frame with brackets at the corners, drawn over the gem.
Picture SelectFrame() {
  Svg svg(56, 56);
  const std::string ring = ui::RoundRectPath(3, 3, 50, 50, 9);
  svg.Add("<path d='" + ring + "' fill='none' stroke='#6b3f1d' stroke-width='4.6'/>");
  svg.Add("<path d='" + ring + "' fill='none' stroke='" +
          svg.Linear({{0, "#fff3a0"}, {0.5, "#ffd54a"}, {1, "#e7a400"}}, 0, 0, 1, 1) +
          "' stroke-width='3'/>");
  for (int k = 0; k < 4; ++k)
    svg.Add("<path d='M3,16 V10 Q3,3 10,3 H16' transform='rotate(" + F(k * 90) +
            " 28 28)' fill='none' stroke='#6b3f1d' stroke-width='6.5' stroke-linecap='round'/>"
            "<path d='M3,16 V10 Q3,3 10,3 H16' transform='rotate(" +
            F(k * 90) +
            " 28 28)' fill='none' stroke='#fff6c8' stroke-width='3.5' stroke-linecap='round'/>");
  return svg.Render();
}

// Added over the selection with a pulsing opacity: a warm halo and a faint inner light.
Picture SelectGlow() {
  Svg svg(64, 64);
  svg.Add(
      "<rect x='7' y='7' width='50' height='50' rx='10' fill='none' stroke='#ffcf4a' "
      "stroke-width='7' filter='" +
      svg.Blur(3) + "'/>");
  svg.Add("<rect x='9' y='9' width='46' height='46' rx='9' fill='" +
          svg.Radial({{0, "#fff3c0@0.45"}, {0.7, "#ffd54a@0.15"}, {1, "#ffd54a@0"}}) + "'/>");
  return svg.Render();
}

// A double arrow laid on the edge between the two cells of a move (the game turns it upright
// for moves along a column).
Picture HintArrow() {
  Svg svg(72, 36);
  const std::string arrow = "M3,18 L17,5 L17,12 L55,12 L55,5 L69,18 L55,31 L55,24 L17,24 L17,31Z";
  svg.Add("<path d='" + arrow + "' fill='#ffffff' opacity='0.8' filter='" + svg.Blur(2) + "'/>");
  svg.Add("<path d='" + arrow + "' fill='" +
          svg.Linear({{0, "#fff6b8"}, {0.5, "#ffd54a"}, {1, "#e7a400"}}, 0, 0, 0, 1) +
          "' stroke='#6b3f1d' stroke-width='2' stroke-linejoin='round'/>");
  svg.Add(
      "<path d='M19,14.5 H53' stroke='#ffffff' stroke-width='1.6' stroke-linecap='round' "
      "opacity='0.85'/>");
  return svg.Render();
}

}  // namespace

Picture FloorTile(int floor, int px) {
  static const SlabLook looks[3] = {{"#f4e2bb", "#dcc08c", "#a88656", 0},
                                    {"#f7dc98", "#e2b466", "#9a6a2a", 1},
                                    {"#f5c878", "#d9913c", "#8a5218", 2}};
  return Slab(looks[floor - 1], uint32_t(floor), px);
}

void BuildFloors(Stage& stage) {
  const std::string tiles = kMatch3 + "Tiles/";
  for (int floor = 1; floor <= 3; ++floor)
    stage.PutPng(tiles + "tile" + std::to_string(floor) + ".png", FloorTile(floor, kCell));
  stage.PutPng(tiles + "stone1.png", Rock(11, false));
  stage.PutPng(tiles + "stone2.png", Rock(12, true));
  stage.PutPng(tiles + "select_tile1.png", HoverFrame());
  stage.PutPng(tiles + "select_tile2.png", SelectFrame());
  stage.PutPng(tiles + "select_tile2_.png", SelectGlow());
  stage.PutPng(tiles + "nmm_help.png", HintArrow());
}

}  // namespace mkpak::match3art

// Tiles of the four kinds, the pieces and the board that covers a tile. An open tile shows its
// motif engraved in the stone; a finished one shows it in colour. Gold tiles have a gold rim,
// thick gold ones a double rim with studs. A piece is the motif on a cream card.
#include "art/match3/Match3Art.h"
#include "art/puzzle/PuzzleArt.h"

namespace mkpak::puzzleart {

namespace {

using match3art::Strip;

void Stone(Svg& svg, const std::string& top, const std::string& bottom) {
  svg.Add("<rect x='3.5' y='4.5' width='43' height='47' rx='8' fill='#000' opacity='0.25'/>");
  svg.Add("<rect x='2' y='2' width='43' height='47' rx='8' fill='" +
          svg.Linear({{0, top}, {1, bottom}}, 0, 0, 0.4, 1) +
          "' stroke='#7a5a32' stroke-width='1.6'/>");
  svg.Add(
      "<path d='M6,9 Q7,5 11,4.5 L36,4.5' stroke='#fff' stroke-width='1.6' fill='none' "
      "opacity='0.6'/>");
}

void GoldRim(Svg& svg, double inset, double width) {
  svg.Add("<rect x='" + F(2 + inset) + "' y='" + F(2 + inset) + "' width='" + F(43 - 2 * inset) +
          "' height='" + F(47 - 2 * inset) + "' rx='" + F(8 - inset / 2) +
          "' fill='none' stroke='" +
          svg.Linear({{0, "#fff3a0"}, {0.5, "#ffd54a"}, {1, "#c78600"}}, 0, 0, 1, 1) +
          "' stroke-width='" + F(width) + "'/>");
}

void Engraved(Svg& svg, int motif) {
  // A light edge below and a dark shape above: the motif cut into the stone.
  svg.Add("<g opacity='0.5'>");
  Motif(svg, motif, 24.6, 27.2, 15, "#fff6dc");
  svg.Add("</g><g opacity='0.55'>");
  Motif(svg, motif, 23.5, 26, 15, "#5a3d1c");
  svg.Add("</g>");
}

void TileCell(Svg& svg, int kind, int motif) {
  if (kind == 0) {
    Stone(svg, "#f7e6bf", "#dcbf86");
    Motif(svg, motif, 23.5, 26, 16);
    return;
  }
  Stone(svg, "#e9d3a3", "#c9a66b");
  if (kind == 2) GoldRim(svg, 1.5, 3);
  if (kind == 3) {
    GoldRim(svg, 1.5, 3.2);
    GoldRim(svg, 6, 2);
    for (auto [x, y] : {std::pair{7.5, 7.5}, {39.5, 7.5}, {7.5, 43.5}, {39.5, 43.5}})
      svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) +
              "' r='2.6' fill='#ffe27a' stroke='#a86f00' stroke-width='0.8'/>");
  }
  Engraved(svg, motif);
}

void PieceCell(Svg& svg, int motif) {
  svg.Add("<rect x='4.5' y='5.5' width='41' height='45' rx='9' fill='#000' opacity='0.3'/>");
  svg.Add("<rect x='3' y='3' width='41' height='45' rx='9' fill='" +
          svg.Linear({{0, "#fffaf0"}, {1, "#f1ddb2"}}, 0, 0, 0, 1) +
          "' stroke='#8a5a2b' stroke-width='2.2'/>");
  Motif(svg, motif, 23.5, 25.5, 16.5);
}

void BoardCell(Svg& svg) {
  for (auto [y, a] : {std::pair{17.0, -8.0}, {35.0, 6.0}}) {
    svg.Add("<g transform='rotate(" + F(a) + " 24 " + F(y) + ")'><rect x='-1' y='" + F(y - 7.5) +
            "' width='50' height='15' rx='3' fill='" +
            svg.Linear({{0, "#d9a066"}, {0.5, "#b57a3e"}, {1, "#7c4a1e"}}, 0, 0, 0, 1) +
            "' stroke='#4e2a10' stroke-width='1.4'/><path d='M2," + F(y - 2) + " L46," + F(y - 3) +
            "' stroke='#8a5528' stroke-width='0.9' opacity='0.7'/>");
    for (double x : {5.0, 43.0})
      svg.Add("<circle cx='" + F(x) + "' cy='" + F(y) +
              "' r='1.8' fill='#9aa4aa' stroke='#3b4145' stroke-width='0.7'/>");
    svg.Add("</g>");
  }
}

}  // namespace

void BuildTiles(Stage& stage) {
  for (int kind = 0; kind < 4; ++kind)
    stage.PutPng(
        kPuzzle + "Tiles/tiles" + std::to_string(kind) + ".png",
        Strip(kTileW, kTileH, kPictures, 0, [kind](Svg& svg, int i) { TileCell(svg, kind, i); }));
  stage.PutPng(kPuzzle + "Tiles/piece.png",
               Strip(kTileW, kTileH, kPictures, 0, [](Svg& svg, int i) { PieceCell(svg, i); }));
  stage.PutPng(kPuzzle + "Tiles/board.png",
               Strip(kTileW, kTileH, 1, 0, [](Svg& svg, int) { BoardCell(svg); }));
}

}  // namespace mkpak::puzzleart

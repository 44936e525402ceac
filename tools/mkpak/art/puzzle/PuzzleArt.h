// The puzzle board's art: fourteen island motifs on tiles of four kinds and on pieces, the
// board cover, the bonus strips, the bin and the new-piece button, and the background.
#pragma once
#include <string>

#include "art/ui/UiKit.h"

namespace mkpak::puzzleart {

using ui::F;
using ui::Svg;

inline const std::string kPuzzle = "Data/Puzzle/";
inline constexpr int kTileW = 48, kTileH = 52, kPictures = 14;
inline constexpr double kPi = 3.14159265358979323846;

// Motif 0..13 (shell, starfish, fish, turtle, palm, coconut, sun, flower, parrot, crab, anchor,
// pineapple, boat, mask) centred on (cx, cy), about 2 x r across. With `ink` set every part is
// drawn in that one colour: the engraved outline a tile shows until its piece is placed.
void Motif(Svg& svg, int motif, double cx, double cy, double r, const std::string& ink = "");

void BuildTiles(Stage& stage);  // the four tile kinds, the pieces and the board cover
void BuildBonus(Stage& stage);  // ice, lightning, wand, flash, rocket, bin, arrow, button
void BuildFon(Stage& stage);    // the background and its animated layers

}  // namespace mkpak::puzzleart

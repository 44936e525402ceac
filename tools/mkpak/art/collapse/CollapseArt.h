// The collapse board's art: its pieces in the vocabulary of the match3 art (same gems, floors,
// ice, crates, bomb and lightning), its rockets, and the waterfall background with its moving
// layers.
#pragma once
#include <string>

#include "art/match3/Match3Art.h"

namespace mkpak::collapseart {

using match3art::Gem;
using match3art::kPi;
using match3art::Pt;
using ui::F;
using ui::Svg;

inline const std::string kCollapse = "Data/Collapse/";
inline constexpr int kCell = 46;  // board cell, gems, obstacles and bonus items
inline constexpr int kFrames = 32;

void BuildPieces(Stage& stage);
void BuildFon(Stage& stage);

}  // namespace mkpak::collapseart

// Precious materials shared by trophies, coins and artefacts.
#pragma once
#include <string>

#include "WorldArt.h"

namespace worldart {

namespace metal {
inline const std::string kGold = "#f2c230", kSilver = "#c9d3da", kBronze = "#c07a35";
inline const std::string kRelic = "#d9a23a";  // the golden bronze of the artefacts
}  // namespace metal

// A polished-metal fill: bright top-left, a dark band, a reflected light low right.
std::string MetalFill(SvgDoc& d, const std::string& base);
// A coin-like disc with a raised rim.
void MetalDisc(SvgDoc& d, double cx, double cy, double r, const std::string& base);
// A small faceted gem with a specular spot.
void Gem(SvgDoc& d, double cx, double cy, double r, const std::string& colour);

}  // namespace worldart

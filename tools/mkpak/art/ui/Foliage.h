// Foliage and sky pieces shared by the painted backgrounds: palm fronds, grass tufts and a
// seamless band of clouds.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "art/ui/UiKit.h"

namespace mkpak::ui {

// A pinnate frond from (x, y) heading `dir` degrees (0 = right, 90 = down), its tip curling by
// `curl` degrees over its length. A frond that is a picture of its own keeps inside it, so no
// edge shows a cut; one painted into a scene may run off the screen.
void Frond(Svg& svg, double x, double y, double dir, double length, double curl,
           const std::string& colour, uint32_t seed, bool keepInside);
// Grass blades rising from (bx, by), fanned up to `spread` degrees either side of upright.
void Tuft(Svg& svg, double bx, double by, double height, int blades, double spread, uint32_t seed);
// An 800 x 120 band of clouds, each {x, y, width}, drawn also one width left and right so the
// band scrolls by 800 pixels without a seam.
Picture CloudBand(uint32_t seed, const std::vector<std::array<double, 3>>& clouds);

}  // namespace mkpak::ui

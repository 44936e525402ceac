// The match3 board's art: floors, gems, ice, crates, the three specials and the lightning beam,
// the selection frames and hint arrow, the hammer bar, and the painted background with its
// moving layers. Built on the interface art's SVG kit.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "art/ui/UiKit.h"

namespace mkpak::match3art {

using ui::Darker;
using ui::F;
using ui::Lighter;
using ui::Mix;
using ui::Svg;

inline const std::string kMatch3 = "Data/Match3/";
inline constexpr int kCell = 50;   // board cell
inline constexpr int kGem = 46;    // gems and specials
inline constexpr int kBlock = 48;  // ice and crates
inline constexpr int kSpecialFrames = 32;
inline constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x, y;
};
std::string PolygonPath(const std::vector<Pt>& points);

// The silhouette of gem colour 1..8, centred on (cx, cy), about r in radius.
std::vector<Pt> GemOutline(int colour, double cx, double cy, double r);
// A faceted gem of colour 1..8 drawn into svg: shadow, facets, rim and specular spot.
void Gem(Svg& svg, int colour, double cx, double cy, double r);

// Renders `count` cells of cw x ch, cell i drawn by draw(svg, i), laid out `columns` per row.
Picture Strip(int cw, int ch, int count, int columns, const std::function<void(Svg&, int)>& draw);

// Shared with the collapse board's art, which keeps the pairing of colours, floors and pieces.
Picture FloorTile(int floor, int px);  // target marks for floors 2 and 3, rendered px x px
void Ice(Svg& svg, int colour);        // a kBlock-sized ice block; colour 0: empty
void Crate(Svg& svg, int strength);    // a kBlock-sized crate, cracked below strength 3
void Bomb(Svg& svg, int frame);        // kGem-sized frames of the 32-frame loops
void Lightning(Svg& svg, int frame);
void Beam(Svg& svg, int frame);  // 32 x 512 frames of the lightning beam
void Frond(Svg& svg, double x, double y, double dir, double length, double curl,
           const std::string& colour, uint32_t seed, bool keepInside);
void Tuft(Svg& svg, double bx, double by, double height, int blades, double spread, uint32_t seed);

void BuildFloors(Stage& stage);    // tiles, stones, selection frames, hint arrow
void BuildPieces(Stage& stage);    // gems, ice, crates
void BuildSpecials(Stage& stage);  // bomb, dynamite, lightning, the beam
void BuildHammer(Stage& stage);    // the hammer bar and the hammer cursor
void BuildFon(Stage& stage);       // the background and its animated layers

}  // namespace mkpak::match3art

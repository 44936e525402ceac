// The island's buildings, drawn in screen coordinates of the 800 x 600 map so
// that every picture, its light overlay and its particle mask are cut from
// one drawing at the places where the map shows them.
#pragma once
#include <functional>
#include <string>

#include "WorldArt.h"

namespace worldart {

struct MapRect {
  int x, y, w, h;
};

using Drawing = std::function<void(SvgDoc&)>;

// A rectangle of the map drawing, rendered at 1:1.
mkpak::Picture Cut(const Drawing& draw, const MapRect& r);

// The finished look of each of the fifteen buildings, in shop order, with
// the map rectangle that frames it (used for the shop icons).
struct BuildingView {
  Drawing draw;
  MapRect frame;
};
BuildingView FinishedBuilding(int shopItem);  // 1..15

// Puts the island pictures, lights, shadows and masks into the stage.
void BuildIsland(mkpak::Stage& st);

}  // namespace worldart

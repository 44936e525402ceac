// The fifteen shop icons: a wooden medallion with the building inside.
// Frame 0 is for sale; frame 1, bought, is faded with a green tick.
#include "Island.h"
#include "WorldArt.h"

namespace worldart {
namespace {

const int kW = 64, kH = 60;

// Builds a new backing on each call because Icon paints the building straight onto the result. The
// dark rectangle lies 2 pixels right of and below the wooden one, and serves as its shadow.
mkpak::Picture Medallion() {
  SvgDoc d;
  d.Raw("<rect x='5' y='5' width='57' height='53' rx='12' fill='#000' fill-opacity='0.3'/>");
  d.Raw("<rect x='3' y='3' width='57' height='53' rx='12' fill='" + d.Fill(pal::kWood, 0.3, 0.3) +
        "' stroke='" + pal::kWoodDark + "' stroke-width='2'/>");
  d.Raw("<rect x='8' y='8' width='47' height='43' rx='8' fill='" +
        d.Rad({{0, "#fff8e4"}, {0.7, pal::kSand}, {1, pal::kSandDark}}, 0.4, 0.35, 0.7) +
        "' stroke='" + pal::kWoodMid + "' stroke-width='1.5'/>");
  d.Raw(
      "<path d='M10 8Q32 3 54 8' fill='none' stroke='#ffffff' stroke-opacity='0.4' "
      "stroke-width='1.5'/>");
  return Render(d, 0, 0, kW, kH);
}

// Drawn on a canvas of full frame size, so it can be laid over an icon at 0, 0 and still land in
// the lower right corner.
mkpak::Picture Tick() {
  SvgDoc d;
  d.Raw("<circle cx='50' cy='46' r='10' fill='" +
        d.Rad({{0, "#a5e07a"}, {1, "#3f8f3a"}}, 0.35, 0.3, 0.8) +
        "' stroke='#22602c' stroke-width='1.6'/>");
  d.Raw(
      "<path d='M45 46L49 50L56 41' fill='none' stroke='#ffffff' stroke-width='3' "
      "stroke-linecap='round' stroke-linejoin='round'/>");
  return Render(d, 0, 0, kW, kH);
}

mkpak::Picture Icon(int item) {
  const BuildingView view = FinishedBuilding(item);
  SvgDoc d;
  view.draw(d);
  const MapRect& f = view.frame;
  mkpak::Picture icon = Medallion();
  // The building is scaled to 43 by 39 and covers x 10 to 53 and y 10 to 49, which leaves 2 pixels
  // inside the pale panel on each side.
  Over(icon, RenderScaled(d, f.x, f.y, f.w, f.h, 43, 39), 10, 10);
  return icon;
}

void BuildShopItems(mkpak::Stage& st) {
  const mkpak::Picture tick = Tick();
  for (int item = 1; item <= 15; ++item) {
    mkpak::Picture forSale = Icon(item);
    // Fade first, then add the tick, or the tick would lose its green as well.
    mkpak::Picture bought = Greyed(forSale, 0.75, 0.25);
    Over(bought, tick, 0, 0);
    st.PutPng("Data/Map/Item" + std::to_string(item) + ".png",
              mkpak::AssembleStrip({forSale, bought}, kW, kH));
  }
}

}  // namespace

MKPAK_BUILDER("art-world-shop", BuildShopItems);

}  // namespace worldart

/*
 * Turns point lists into closed SVG paths, renders numbered cells into one strip picture, and
 * gives the art-match3 builder its single entry, which passes one stage through the five board art
 * steps.
 */
#include "art/match3/Match3Art.h"

namespace mkpak::match3art {

std::string PolygonPath(const std::vector<Pt>& points) {
  std::string d;
  for (size_t i = 0; i < points.size(); ++i)
    d += (i ? " L" : "M") + F(points[i].x) + "," + F(points[i].y);
  return d + "Z";
}

Picture Strip(int cw, int ch, int count, int columns, const std::function<void(Svg&, int)>& draw) {
  std::vector<Picture> cells;
  for (int i = 0; i < count; ++i) {
    // Each cell gets a fresh canvas, so nothing drawn for one frame carries into the next.
    Svg svg(cw, ch);
    draw(svg, i);
    cells.push_back(svg.Render());
  }
  return AssembleStrip(cells, cw, ch, columns);
}

namespace {

void BuildMatch3Art(Stage& stage) {
  BuildFloors(stage);
  BuildPieces(stage);
  BuildSpecials(stage);
  BuildHammer(stage);
  BuildFon(stage);
}

MKPAK_BUILDER("art-match3", BuildMatch3Art);

}  // namespace

}  // namespace mkpak::match3art

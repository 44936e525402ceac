/*
 * Builds SVG markup for metal and gem surfaces from a base colour, appending shapes to the
 * caller's document; the disc takes its outer fill from the same five-stop gradient that callers
 * can request directly.
 */
#include "Metal.h"

namespace worldart {

std::string MetalFill(SvgDoc& d, const std::string& base) {
  return d.LinStops({{0, Lighter(base, 0.65)},
                     {0.3, Lighter(base, 0.15)},
                     {0.62, Darker(base, 0.3)},
                     {0.82, Lighter(base, 0.1)},
                     {1, Darker(base, 0.4)}},
                    0, 0, 1, 1);
}

void MetalDisc(SvgDoc& d, double cx, double cy, double r, const std::string& base) {
  d.Raw("<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) + "' fill='" +
        MetalFill(d, base) + "' stroke='" + Darker(base, 0.55) + "' stroke-width='1.5'/>");
  // The inner disc runs from dark to light while the outer one starts light, so the face looks
  // sunken and the outer fifth of the radius stands out as the rim.
  d.Raw("<circle cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r * 0.8) + "' fill='" +
        d.Lin(Darker(base, 0.15), Lighter(base, 0.35)) + "' stroke='" + Darker(base, 0.35) +
        "' stroke-width='1'/>");
}

void Gem(SvgDoc& d, double cx, double cy, double r, const std::string& colour) {
  // Corners are given in units of r from the centre, with y pointing down, so (0, -1) is the top
  // tip.
  auto P = [&](double x, double y) { return Num(cx + x * r) + " " + Num(cy + y * r); };
  d.Raw("<path d='M" + P(0, -1) + "L" + P(0.95, -0.3) + "L" + P(0.6, 0.85) + "L" + P(-0.6, 0.85) +
        "L" + P(-0.95, -0.3) + "Z' fill='" + d.Fill(colour, 0.4, 0.35) + "' stroke='" +
        Darker(colour, 0.6) + "' stroke-width='0.9'/>");
  d.Raw("<path d='M" + P(0, -1) + "L" + P(0.3, -0.1) + "L" + P(-0.3, -0.1) +
        "Z' fill='#ffffff' "
        "fill-opacity='0.35'/>");
  d.Raw("<circle cx='" + Num(cx - r * 0.35) + "' cy='" + Num(cy - r * 0.35) + "' r='" +
        Num(r * 0.22) + "' fill='#ffffff' fill-opacity='0.9'/>");
}

}  // namespace worldart

/*
 * Builds plants and clouds out of SVG shapes, worked out from a few measures and a seed. Frond and
 * Tuft append to a drawing the caller owns, so what they add lies over what is already there,
 * while CloudBand fills a drawing of its own and returns it rendered. Each function starts its own
 * random generator from the seed, so the same arguments repeat the same shapes and a change to one
 * plant does not disturb another.
 */
#include "art/ui/Foliage.h"

#include <algorithm>
#include <cmath>

namespace mkpak::ui {

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x, y;
};

}  // namespace

void Frond(Svg& svg, double x, double y, double dir, double length, double curl,
           const std::string& colour, uint32_t seed, bool keepInside) {
  Rng rng(seed);
  const int n = 20;
  std::vector<Pt> stem;
  std::vector<double> heading;
  for (int i = 0; i <= n; ++i) {
    // The turn grows with the square of t, which keeps the base nearly straight: with curl 40 the
    // stem has turned 10 degrees halfway and 40 at the tip.
    const double t = double(i) / n, a = dir + curl * t * t;
    stem.push_back({x, y}), heading.push_back(a);
    x += std::cos(a * kPi / 180) * length / n, y += std::sin(a * kPi / 180) * length / n;
  }
  for (int i = 2; i < n; ++i) {
    const double t = double(i) / n, reach = length * 0.32 * std::pow(std::sin(kPi * t), 0.7);
    for (int side : {-1, 1}) {
      const double a = heading[i] + side * rng.Range(40, 60) + (curl > 0 ? 10 : -10);
      const double dx = std::cos(a * kPi / 180), dy = std::sin(a * kPi / 180), margin = 5;
      double fit = reach;
      if (keepInside) {
        if (dx < 0) fit = std::min(fit, (stem[i].x - margin) / -dx);
        if (dx > 0) fit = std::min(fit, (svg.w - margin - stem[i].x) / dx);
        if (dy < 0) fit = std::min(fit, (stem[i].y - margin) / -dy);
        if (dy > 0) fit = std::min(fit, (svg.h - margin - stem[i].y) / dy);
      }
      if (fit > 4)
        Leaf(svg, stem[i].x, stem[i].y, fit, std::max(2.0, fit * 0.14), a,
             side > 0 ? colour : Lighter(colour, 0.14));
    }
  }
  std::string d;
  for (size_t i = 0; i < stem.size(); ++i)
    d += (i ? " L" : "M") + F(stem[i].x) + "," + F(stem[i].y);
  svg.Add("<path d='" + d +
          "' fill='none' stroke='#56621c' stroke-width='3.6' "
          "stroke-linecap='round'/><path d='" +
          d +
          "' fill='none' stroke='#b9c65c' "
          "stroke-width='1.4' stroke-linecap='round'/>");
}

void Tuft(Svg& svg, double bx, double by, double height, int blades, double spread, uint32_t seed) {
  Rng rng(seed);
  const std::string greens[] = {"#2f7a34", "#3f8f3a", "#5fae3e", "#7cc242"};
  for (int i = 0; i < blades; ++i) {
    const double a = rng.Range(-spread, spread) * kPi / 180, h = height * rng.Range(0.6, 1);
    // The angle counts from upright, so sine moves the tip sideways and cosine lifts it.
    const double tx = bx + std::sin(a) * h, ty = by - std::cos(a) * h, w = rng.Range(3.5, 7);
    const std::string& c = greens[i % 4];
    svg.Add("<path d='M" + F(bx - w) + "," + F(by) + " Q" + F(bx + std::sin(a) * h * 0.3) + "," +
            F(by - h * 0.55) + " " + F(tx) + "," + F(ty) + " Q" +
            F(bx + std::sin(a) * h * 0.45 + w * 0.4) + "," + F(by - h * 0.5) + " " + F(bx + w) +
            "," + F(by) + "Z' fill='" +
            svg.Linear({{0, Lighter(c, 0.25)}, {1, Darker(c, 0.3)}}, 0, 0, 0, 1) + "' stroke='" +
            Darker(c, 0.45) + "' stroke-width='0.8'/>");
  }
}

Picture CloudBand(uint32_t seed, const std::vector<std::array<double, 3>>& clouds) {
  Svg svg(800, 120);
  const std::string fill =
      svg.Linear({{0, "#ffffff@0.95"}, {0.6, "#f4fbff@0.9"}, {1, "#cfe6f3@0.85"}}, 0, 0, 0, 1);
  Rng rng(seed);
  std::string puffs;
  for (const auto& c : clouds) {
    std::string one;
    for (int i = 0; i < 6; ++i) {
      const double r = c[2] * rng.Range(0.16, 0.26) * (i == 2 || i == 3 ? 1.35 : 1);
      one += "<circle cx='" + F(c[0] + (i - 2.5) * c[2] * 0.3) + "' cy='" + F(c[1] - r * 0.4) +
             "' r='" + F(r) + "'/>";
    }
    one += "<rect x='" + F(c[0] - c[2] * 0.9) + "' y='" + F(c[1] - c[2] * 0.12) + "' width='" +
           F(c[2] * 1.8) + "' height='" + F(c[2] * 0.2) + "' rx='" + F(c[2] * 0.1) + "'/>";
    // The copies reuse one string of puffs, so a cloud at x 790 that runs off the right edge comes
    // back at the left with the same outline.
    for (int shift : {-800, 0, 800})
      puffs += "<g transform='translate(" + F(shift) + ",0)'>" + one + "</g>";
  }
  svg.Add("<g fill='" + fill + "' filter='" + svg.Blur(1.5) + "'>" + puffs + "</g>");
  return svg.Render();
}

}  // namespace mkpak::ui

// The island's gold coin: a spinning strip for coins in flight and a small
// stack for prices.
#include <cmath>

#include "Metal.h"
#include "WorldArt.h"

namespace worldart {
namespace {

const int kCell = 32, kFrames = 32;

// The face of the coin: a raised rim and a palm, squeezed horizontally by `sx`.
void CoinFace(SvgDoc& d, double cx, double cy, double r, double sx, bool back) {
  std::string g = metal::kGold;
  d.Raw("<g transform='translate(" + Num(cx) + " " + Num(cy) + ") scale(" + Num(sx) + " 1)'>");
  MetalDisc(d, 0, 0, r, g);
  std::string emblem =
      back ? "M0 -7 L2 -2 L7 -2 L3 1.5 L4.5 7 L0 3.8 L-4.5 7 L-3 1.5 L-7 -2 L-2 -2 Z"
           : "M1 8 Q-1 2 0 -3 M0 -3 Q-4 -7 -8 -3 M0 -3 Q-3 -9 -1 -10 M0 -3 Q4 -8 8 -4 M0 -3 Q3 "
             "-9 6 -9";
  d.Raw("<path d='" + emblem + "' transform='scale(" + Num(r / 13) + ")' fill='" +
        (back ? Darker(g, 0.15) : std::string("none")) + "' stroke='" + Darker(g, 0.5) +
        "' stroke-width='1.8' stroke-linecap='round' stroke-linejoin='round'/>");
  d.Raw("</g>");
}

// One frame of the spin: the edge shows as a band on the side turned away from the light.
mkpak::Picture CoinFrame(int i) {
  double a = 2 * kPi * i / kFrames, c = std::cos(a), s = std::sin(a);
  double r = 13.5, sx = std::max(0.08, std::abs(c)), edge = 2.6 * s;
  SvgDoc d;
  d.Raw("<ellipse cx='" + Num(16 + edge / 2) + "' cy='16' rx='" + Num(r * sx + std::abs(edge) / 2) +
        "' ry='" + Num(r) + "' fill='" + Darker(metal::kGold, 0.35) + "' stroke='" +
        Darker(metal::kGold, 0.6) + "' stroke-width='1'/>");
  CoinFace(d, 16 - edge / 2, 16, r, sx, c < 0);
  // a glint that travels across the face as it turns
  d.Raw("<ellipse cx='" + Num(16 - edge / 2 - r * sx * 0.4) + "' cy='11' rx='" +
        Num(std::max(0.6, 3 * sx)) + "' ry='2' fill='#ffffff' fill-opacity='0.75'/>");
  return Render(d, 0, 0, kCell, kCell);
}

void BuildCoins(mkpak::Stage& st) {
  std::vector<mkpak::Picture> frames;
  for (int i = 0; i < kFrames; ++i) frames.push_back(CoinFrame(i));
  st.PutPng("Data/Map/coin.png", mkpak::AssembleStrip(frames, kCell, kCell));

  SvgDoc d;
  d.GroundShadow(16, 25, 14, 3, 0.3);
  for (int k = 0; k < 3; ++k) {
    double y = 21 - k * 4.5;
    d.Raw("<ellipse cx='15' cy='" + Num(y + 1.8) + "' rx='11' ry='4.2' fill='" +
          Darker(metal::kGold, 0.35) + "' stroke='" + Darker(metal::kGold, 0.6) +
          "' stroke-width='0.9'/>");
    d.Raw("<ellipse cx='15' cy='" + Num(y) + "' rx='11' ry='4.2' fill='" +
          d.Lin(Lighter(metal::kGold, 0.5), metal::kGold) + "' stroke='" +
          Darker(metal::kGold, 0.55) + "' stroke-width='0.9'/>");
  }
  d.Raw("<g transform='translate(22 -1)'>");
  CoinFace(d, 0, 12, 8.5, 0.55, false);
  d.Raw("</g>");
  st.PutPng("Data/Map/coins.png", Render(d, 0, 0, 32, 28));
}

}  // namespace

MKPAK_BUILDER("art-world-coins", BuildCoins);

}  // namespace worldart

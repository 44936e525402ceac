// The hammer bar beside the board (an empty and a full picture of one carved frame, revealed
// from the bottom up as it charges, with its fill line, line glow and full-bar glow) and the
// hammer the player strikes with.
#include <cmath>

#include "art/match3/Match3Art.h"

namespace mkpak::match3art {

namespace {

constexpr int kBar = 72;                                        // the bar is kBar x kBar
constexpr double kWinX = 8, kWinY = 7, kWinW = 56, kWinH = 60;  // the glass window

enum class HammerLook { Steel, Shadow, Glow };

// A hammer with its grip at the origin and its head 34 pixels above it.
std::string HammerShape(Svg& svg, HammerLook look) {
  if (look != HammerLook::Steel) {
    const std::string fill = look == HammerLook::Shadow ? "#1a0d04" : "#fff3b0";
    return "<rect x='-3' y='-31' width='6' height='33' rx='3' fill='" + fill +
           "'/><rect x='-13' y='-41' width='26' height='13' rx='3' fill='" + fill + "'/>";
  }
  return "<rect x='-2.8' y='-31' width='5.6' height='32' rx='2.8' fill='" +
         svg.Linear({{0, "#e0a868"}, {0.5, "#b8773a"}, {1, "#6b3f1d"}}, 0, 0, 1, 0) +
         "' stroke='#2a1a0e' stroke-width='1.2'/>" +
         "<path d='M-2.8,-6 h5.6 M-2.8,-3 h5.6 M-2.8,-9 h5.6' stroke='#3b2410' "
         "stroke-width='1.3'/>" +
         "<rect x='-13' y='-41' width='26' height='13' rx='2.5' fill='" +
         svg.Linear({{0, "#f4f7fa"}, {0.45, "#a9b4bf"}, {1, "#4a545f"}}, 0, 0, 0, 1) +
         "' stroke='#1d2228' stroke-width='1.3'/>" +
         "<rect x='-9.5' y='-41' width='3.2' height='13' fill='" +
         svg.Linear({{0, "#fff3a0"}, {1, "#c98a00"}}, 0, 0, 0, 1) + "'/>" +
         "<rect x='6.3' y='-41' width='3.2' height='13' fill='" +
         svg.Linear({{0, "#fff3a0"}, {1, "#c98a00"}}, 0, 0, 0, 1) + "'/>" +
         "<path d='M-11,-38.5 H11' stroke='#ffffff' stroke-width='1.4' stroke-linecap='round' "
         "opacity='0.8'/>";
}

void PlaceHammer(Svg& svg, double x, double y, double angle, double scale, HammerLook look) {
  svg.Add("<g transform='translate(" + F(x) + "," + F(y) + ") rotate(" + F(angle) + ") scale(" +
          F(scale) + ")'>" + HammerShape(svg, look) + "</g>");
}

void BarFrame(Svg& svg) {
  ui::BoardStyle style;
  style.radius = 12, style.rim = 3, style.shadow = 2, style.seed = 71, style.pegs = true;
  ui::Board(svg, 1, 1, kBar - 4, kBar - 4, style);
}

// The bar's window: dark and empty, or glowing gold when charged. The hammer icon sits in it.
Picture Bar(bool full) {
  Svg svg(kBar, kBar);
  BarFrame(svg);
  const std::string window = ui::RoundRectPath(kWinX, kWinY, kWinW, kWinH, 8);
  svg.Add("<path d='" + window + "' fill='" +
          (full ? svg.Linear({{0, "#fff6c0"}, {0.4, "#ffd54a"}, {1, "#e08a00"}}, 0, 0, 0, 1)
                : svg.Linear({{0, "#1d0f05"}, {1, "#4a2a12"}}, 0, 0, 0, 1)) +
          "' stroke='#3d2209' stroke-width='1.5'/>");
  const std::string clip = svg.ClipPath("<path d='" + window + "'/>");
  if (full) {
    svg.Add("<g clip-path='" + clip + "'>");
    ui::Rng rng(5);
    for (int i = 0; i < 9; ++i)  // bubbles rising in the charge
      svg.Add("<circle cx='" + F(rng.Range(12, 60)) + "' cy='" + F(rng.Range(14, 64)) + "' r='" +
              F(rng.Range(1, 2.4)) + "' fill='#ffffff' opacity='0.55'/>");
    svg.Add("</g>");
    PlaceHammer(svg, 44, 60, -35, 1.0, HammerLook::Steel);
  } else {
    svg.Add("<g opacity='0.6'>");
    PlaceHammer(svg, 44, 60, -35, 1.0, HammerLook::Shadow);
    svg.Add("</g>");
  }
  svg.Add("<path d='M" + F(kWinX + 4) + "," + F(kWinY + 14) + " Q" + F(kWinX + 4) + "," +
          F(kWinY + 4) + " " + F(kWinX + 14) + "," + F(kWinY + 4) +
          "' fill='none' "
          "stroke='#ffffff' stroke-width='2.5' stroke-linecap='round' opacity='0.5'/>");
  return svg.Render();
}

Picture Line() {
  Svg svg(kBar, 4);
  svg.Add("<rect x='" + F(kWinX + 1) + "' y='0.5' width='" + F(kWinW - 2) +
          "' height='3' rx='1.5' "
          "fill='" +
          svg.Linear({{0, "#fffbe0"}, {1, "#ffc400"}}, 0, 0, 0, 1) +
          "' stroke='#7a4a00' stroke-width='0.6'/>");
  return svg.Render();
}

Picture LineGlow() {
  Svg svg(kBar, 12);
  svg.Add("<rect x='" + F(kWinX) + "' y='4' width='" + F(kWinW) +
          "' height='4' rx='2' "
          "fill='#ffd54a' filter='" +
          svg.Blur(2.2) + "'/>");
  return svg.Render();
}

// Drawn over the full bar with a pulsing opacity: the window and the hammer shine.
Picture HammerGlow() {
  Svg svg(kBar, kBar);
  svg.Add("<path d='" + ui::RoundRectPath(kWinX, kWinY, kWinW, kWinH, 8) +
          "' fill='none' stroke='#fff3b0' stroke-width='4' filter='" + svg.Blur(2) + "'/>");
  svg.Add("<g filter='" + svg.Blur(2.5) + "' opacity='0.85'>");
  PlaceHammer(svg, 44, 60, -35, 1.0, HammerLook::Glow);
  svg.Add("</g>");
  return svg.Render();
}

// The hammer in hand: ready, wound up, swinging, and two frames of the blow landing on the
// cell under the pointer (the picture's centre).
void CursorFrame(Svg& svg, int frame) {
  struct Pose {
    double angle, scale;
  };
  const Pose poses[5] = {{-30, 1.16}, {-18, 1.14}, {-32, 1.16}, {-45, 1.12}, {-45, 1.12}};
  const Pose& p = poses[frame];
  if (frame == 2)  // a swish behind the swinging head
    svg.Add(
        "<path d='M40,7 Q26,6 17,18' fill='none' stroke='#ffffff' stroke-width='4' "
        "stroke-linecap='round' opacity='0.5'/>");
  if (frame >= 3) {
    const double r = frame == 3 ? 10 : 17;
    svg.Add("<circle cx='23' cy='25' r='" + F(r) + "' fill='" +
            svg.Radial({{0, "#ffffff"}, {0.4, "#fff3a0@0.8"}, {1, "#ffd54a@0"}}) + "'/>");
    for (int k = 0; k < 6; ++k)
      ui::Sparkle(svg, 23 + (r - 2) * std::cos(k * kPi / 3 + 0.3),
                  25 + (r - 2) * std::sin(k * kPi / 3 + 0.3), frame == 3 ? 3 : 4.5, "#ffffff",
                  0.95);
  }
  PlaceHammer(svg, 49, 51, p.angle, p.scale, HammerLook::Steel);
}

}  // namespace

void BuildHammer(Stage& stage) {
  stage.PutPng(kMatch3 + "Bonus1.png", Bar(false));
  stage.PutPng(kMatch3 + "Bonus2.png", Bar(true));
  stage.PutPng(kMatch3 + "Line.png", Line());
  stage.PutPng(kMatch3 + "LineGlow.png", LineGlow());
  stage.PutPng(kMatch3 + "HammerGlow.png", HammerGlow());
  stage.PutPng(kMatch3 + "Cursor.png", Strip(56, 56, 5, 5, CursorFrame));
}

}  // namespace mkpak::match3art

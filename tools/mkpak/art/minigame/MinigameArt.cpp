// The bonus game: its settings file, the treasure chest that catches the relics, and the
// nine relic fragments that rain down.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "../world/Metal.h"
#include "../world/WorldArt.h"

namespace worldart {
namespace {

constexpr int kChest = 134;  // chest cell, two frames
constexpr int kPieceW = 48, kPieceH = 52, kPieces = 9;

void Line(SvgDoc& d, const std::string& path, const std::string& colour, double width) {
  d.Raw("<path d='" + path + "' fill='none' stroke='" + colour + "' stroke-width='" + Num(width) +
        "' stroke-linecap='round' stroke-linejoin='round'/>");
}

// An open treasure chest: banded wooden body, the lid thrown back, gold heaped inside.
SvgDoc Chest() {
  SvgDoc d;
  d.GroundShadow(67, 118, 52, 9, 0.4);
  // lid, tipped back behind the opening
  d.Shape("M22 58Q22 22 67 20Q112 22 112 58Z", pal::kWoodMid, 2);
  d.Shape("M30 56Q31 30 67 28Q103 30 104 56Z", Darker(pal::kWoodMid, 0.25), 1.4);
  d.Shape("M60 20H74V58H60Z", pal::kGoldDeep, 1.4);
  // gold heaped in the opening
  d.Raw("<ellipse cx='67' cy='62' rx='44' ry='12' fill='" +
        d.Rad({{0, "#fff6c0"}, {0.5, pal::kGold}, {1, pal::kGoldDeep}}) +
        "' stroke='#7a5210' stroke-width='1.2'/>");
  const double coins[][2] = {{40, 60}, {52, 55}, {66, 53}, {80, 56}, {93, 60}, {58, 62}, {75, 62}};
  for (const auto& c : coins) MetalDisc(d, c[0], c[1], 6.5, metal::kGold);
  Gem(d, 70, 50, 6, pal::kHibiscus);
  Gem(d, 47, 52, 5, pal::kTeal);
  // body with a front plank, iron-gold bands and a lock
  d.Shape("M18 64H116L112 116Q67 122 22 116Z", pal::kWood, 2.2);
  Line(d, "M22 82Q67 86 112 82M23 100Q67 104 111 100", Darker(pal::kWood, 0.35), 1.2);
  d.Shape("M30 64H42L41 118H31Z", pal::kGoldDeep, 1.4, 0.45, 0.3);
  d.Shape("M92 64H104L103 118H93Z", pal::kGoldDeep, 1.4, 0.45, 0.3);
  d.Shape("M18 64H116V72H18Z", pal::kGoldDeep, 1.4, 0.45, 0.3);
  d.Shape("M58 76H76V96Q67 102 58 96Z", pal::kGold, 1.4, 0.5, 0.3);
  d.Raw("<circle cx='67' cy='84' r='3' fill='#5a3a10'/>");
  d.Raw("<path d='M66 86H68L69 92H65Z' fill='#5a3a10'/>");
  for (double x : {36.0, 98.0})
    for (double y : {76.0, 108.0})
      d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='1.8' fill='#fff3b0'/>");
  d.Sheen("M26 68Q67 64 108 68", 0.5);
  return d;
}

// A broken tablet edge: a rounded block with one jagged side, different for each piece.
std::string ShardOutline(int i) {
  Jitter j(unsigned(i * 31 + 7));
  const double l = 7, t = 6, r = 41, b = 46;
  std::string p = "M" + Num(l + 6) + " " + Num(t);
  const int side = i % 4;  // which side broke off
  auto jagged = [&](double x0, double y0, double x1, double y1) {
    std::string s;
    for (int k = 1; k <= 4; ++k) {
      double f = k / 5.0;
      double x = x0 + (x1 - x0) * f, y = y0 + (y1 - y0) * f;
      double n = (k % 2 ? 1 : -1) * j.Range(2.5, 5);
      s += "L" + Num(x + (y0 == y1 ? 0 : n)) + " " + Num(y + (x0 == x1 ? 0 : n));
    }
    return s + "L" + Num(x1) + " " + Num(y1);
  };
  p += side == 0 ? jagged(l + 6, t, r, t)
                 : "L" + Num(r - 6) + " " + Num(t) + "Q" + Num(r) + " " + Num(t) + " " + Num(r) +
                       " " + Num(t + 6);
  p += side == 1 ? jagged(r, t + 6, r, b)
                 : "L" + Num(r) + " " + Num(b - 6) + "Q" + Num(r) + " " + Num(b) + " " +
                       Num(r - 6) + " " + Num(b);
  p += side == 2 ? jagged(r - 6, b, l, b)
                 : "L" + Num(l + 6) + " " + Num(b) + "Q" + Num(l) + " " + Num(b) + " " + Num(l) +
                       " " + Num(b - 6);
  p += side == 3 ? jagged(l, b - 6, l, t)
                 : "L" + Num(l) + " " + Num(t + 6) + "Q" + Num(l) + " " + Num(t) + " " +
                       Num(l + 6) + " " + Num(t);
  return p + "Z";
}

// The carved sign on a fragment, centred on (24, 26).
void Sign(SvgDoc& d, int i, const std::string& ink) {
  switch (i) {
    case 0:  // sun
      d.Raw("<circle cx='24' cy='26' r='6' fill='none' stroke='" + ink + "' stroke-width='2'/>");
      for (int k = 0; k < 8; ++k) {
        double a = k * kPi / 4;
        Line(d,
             "M" + Num(24 + 9 * std::cos(a)) + " " + Num(26 + 9 * std::sin(a)) + "L" +
                 Num(24 + 13 * std::cos(a)) + " " + Num(26 + 13 * std::sin(a)),
             ink, 2);
      }
      break;
    case 1:  // spiral
      Line(d, "M24 26Q28 26 28 22Q27 17 22 17Q15 18 15 25Q16 34 25 34Q34 33 34 24Q33 13 23 12", ink,
           2.2);
      break;
    case 2:  // waves
      for (double y : {19.0, 26.0, 33.0})
        Line(d, "M13 " + Num(y) + "Q18 " + Num(y - 5) + " 24 " + Num(y) + "T35 " + Num(y), ink,
             2.2);
      break;
    case 3:  // fish
      Line(d, "M14 26Q24 16 32 26Q24 36 14 26ZM32 26L37 20V32Z", ink, 2);
      d.Raw("<circle cx='19' cy='25' r='1.4' fill='" + ink + "'/>");
      break;
    case 4:  // turtle
      d.Raw("<ellipse cx='24' cy='27' rx='8' ry='9' fill='none' stroke='" + ink +
            "' stroke-width='2'/>");
      Line(d, "M24 18V15M16 22L13 20M32 22L35 20M16 32L13 35M32 32L35 35M20 27H28M24 21V33", ink,
           2);
      break;
    case 5:  // leaf
      Line(d, "M15 36Q14 18 33 15Q35 33 15 36ZM15 36L29 20M20 28L24 30M23 24L27 26", ink, 2);
      break;
    case 6:  // star
      Line(d, "M24 13L27 22L36 22L29 28L32 37L24 31L16 37L19 28L12 22L21 22Z", ink, 2);
      break;
    case 7:  // eye
      Line(d, "M12 26Q24 14 36 26Q24 38 12 26Z", ink, 2);
      d.Raw("<circle cx='24' cy='26' r='4' fill='" + ink + "'/>");
      break;
    default:  // moon
      Line(d, "M29 14Q17 16 17 26Q17 36 29 38Q21 32 21 26Q21 20 29 14Z", ink, 2);
      break;
  }
}

SvgDoc Piece(int i) {
  // Golden bronze, jade, turquoise and silver relics, each with its own carving.
  const std::string materials[] = {metal::kRelic, "#5fae6e",      "#3fb7c4",
                                   metal::kGold,  metal::kBronze, "#5fae6e",
                                   metal::kRelic, "#3fb7c4",      metal::kSilver};
  const std::string& base = materials[i];
  SvgDoc d;
  const std::string outline = ShardOutline(i);
  d.Raw("<path d='" + outline + "' transform='translate(1.5 2)' fill='#000' fill-opacity='0.3'/>");
  d.Raw("<path d='" + outline + "' fill='" + MetalFill(d, base) + "' stroke='" + Darker(base, 0.6) +
        "' stroke-width='1.6' stroke-linejoin='round'/>");
  // a raised inner panel with the carving
  d.Raw("<circle cx='24' cy='26' r='15' fill='" + d.Lin(Darker(base, 0.2), Lighter(base, 0.3)) +
        "' stroke='" + Darker(base, 0.45) + "' stroke-width='1'/>");
  Sign(d, i, Darker(base, 0.6));
  d.Sheen("M12 10Q22 7 34 9", 0.55);
  if (i % 3 == 0) Gem(d, 36, 40, 3.6, i == 3 ? pal::kHibiscus : pal::kCoral);
  return d;
}

// The flash of the chest when a relic lands: a golden halo around it, the chest itself
// only lightly tinted so it still shows through.
mkpak::Picture ChestGlow(const mkpak::Picture& chest) {
  const mkpak::Picture halo = BlurAlpha(chest, 9);
  mkpak::Picture out(chest.w, chest.h);
  for (size_t i = 0; i < size_t(chest.w) * chest.h; ++i) {
    const double inner = chest.rgba[i * 4 + 3] / 255.0, around = halo.rgba[i * 4 + 3] / 255.0;
    const double a =
        std::min(1.0, std::max(inner * 0.3, std::min(1.0, around * 1.8) * (1 - inner * 0.7)));
    out.rgba[i * 4 + 0] = 255;
    out.rgba[i * 4 + 1] = uint8_t(220 + 30 * inner);
    out.rgba[i * 4 + 2] = uint8_t(90 + 120 * inner);
    out.rgba[i * 4 + 3] = uint8_t(std::lround(a * 255));
  }
  return out;
}

void BuildMinigame(mkpak::Stage& st) {
  const SvgDoc chestDoc = Chest();
  const mkpak::Picture chest = Render(chestDoc, 0, 0, kChest, kChest);
  st.PutPng("Data/Minigame/sunduk.png",
            mkpak::AssembleStrip({chest, ChestGlow(chest)}, kChest, kChest));
  std::vector<mkpak::Picture> pieces;
  for (int i = 0; i < kPieces; ++i) pieces.push_back(Render(Piece(i), 0, 0, kPieceW, kPieceH));
  st.PutPng("Data/Minigame/piece.png", mkpak::AssembleStrip(pieces, kPieceW, kPieceH));
  st.PutText("Data/Minigame/levels.xml", st.ReadSource("minigame/levels.xml"));
}

}  // namespace

MKPAK_BUILDER("art-minigame", BuildMinigame);

}  // namespace worldart

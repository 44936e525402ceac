// The book of artefacts: seven golden-bronze relics, each split into the
// pieces the player finds one stage at a time, the parchment pages that show
// where the pieces belong, the closing page, and the book's layout file.
#include <algorithm>
#include <cmath>
#include <functional>

#include "Metal.h"
#include "WorldArt.h"
#include "art/ui/UiKit.h"

namespace worldart {
namespace {

// Relics are drawn in their own coordinates, about -100..100 on each axis.
using Relic = std::function<void(SvgDoc&)>;

const std::string kEdge = "#6b4210";

void Engrave(SvgDoc& d, const std::string& path, double width = 2.2) {
  d.Raw("<path d='" + path + "' fill='none' stroke='" + kEdge + "' stroke-width='" + Num(width) +
        "' stroke-linecap='round' stroke-linejoin='round'/>");
}

void Relief(SvgDoc& d, const std::string& path) {
  d.Raw("<path d='" + path + "' fill='" + MetalFill(d, metal::kRelic) + "' stroke='" + kEdge +
        "' stroke-width='2.2' stroke-linejoin='round'/>");
}

std::string Circle(double cx, double cy, double r) {
  return "M" + Num(cx - r) + " " + Num(cy) + "A" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(cx + r) +
         " " + Num(cy) + "A" + Num(r) + " " + Num(r) + " 0 1 0 " + Num(cx - r) + " " + Num(cy) +
         "Z";
}

std::string Rays(int n, double r1, double r2, double width, double turn = -90) {
  std::string p;
  for (int i = 0; i < n; ++i) {
    double a = (turn + 360.0 * i / n) * kPi / 180, w = width * kPi / 180;
    p += "M" + Num(r1 * std::cos(a - w)) + " " + Num(r1 * std::sin(a - w)) + "L" +
         Num(r2 * std::cos(a)) + " " + Num(r2 * std::sin(a)) + "L" + Num(r1 * std::cos(a + w)) +
         " " + Num(r1 * std::sin(a + w)) + "Z";
  }
  return p;
}

void Face(SvgDoc& d, double y, double s) {
  Engrave(d,
          "M" + Num(-18 * s) + " " + Num(y - 6 * s) + "Q" + Num(-10 * s) + " " + Num(y - 14 * s) +
              " " + Num(-2 * s) + " " + Num(y - 6 * s) + "M" + Num(2 * s) + " " + Num(y - 6 * s) +
              "Q" + Num(10 * s) + " " + Num(y - 14 * s) + " " + Num(18 * s) + " " + Num(y - 6 * s) +
              "M" + Num(-14 * s) + " " + Num(y + 10 * s) + "Q0 " + Num(y + 22 * s) + " " +
              Num(14 * s) + " " + Num(y + 10 * s) + "M0 " + Num(y - 4 * s) + "V" + Num(y + 6 * s),
          2.4 * std::max(0.7, s));
}

void SunAmulet(SvgDoc& d) {
  Relief(d, Rays(12, 56, 94, 9));
  Relief(d, Circle(0, 0, 62));
  Engrave(d, Circle(0, 0, 50), 1.6);
  Face(d, 2, 1.6);
  Gem(d, 0, -34, 8, pal::kCoral);
}

void TikiMask(SvgDoc& d) {
  Relief(d, "M-58 -60Q-60 -96 0 -96Q60 -96 58 -60L64 40Q60 94 0 96Q-60 94 -64 40Z");
  Relief(d, Circle(-70, 0, 14) + Circle(70, 0, 14));
  Engrave(d, "M-46 -46Q-24 -62 -6 -44M6 -44Q24 -62 46 -46", 3);
  Relief(d, Circle(-24, -22, 15) + Circle(24, -22, 15));
  Gem(d, -24, -22, 8, pal::kTeal);
  Gem(d, 24, -22, 8, pal::kTeal);
  Engrave(d, "M-8 -10L-12 22H12L8 -10", 2.4);
  Relief(d, "M-40 40Q0 30 40 40Q34 76 0 78Q-34 76 -40 40Z");
  Engrave(d, "M-30 48H30M-20 44V70M-6 42V76M6 42V76M20 44V70", 1.8);
  Gem(d, -70, 0, 6, pal::kHibiscus);
  Gem(d, 70, 0, 6, pal::kHibiscus);
}

void SacredShell(SvgDoc& d) {
  Relief(d, "M0 88L-26 70L-86 -8Q-88 -58 -50 -80Q0 -104 50 -80Q88 -58 86 -8L26 70Z");
  for (int k = -3; k <= 3; ++k)
    Engrave(d,
            "M0 72Q" + Num(k * 14) + " -10 " + Num(k * 24) + " " +
                Num(-86 + std::abs(k) * std::abs(k) * 2.2),
            1.8);
  Relief(d, "M-30 70H30L22 94H-22Z");
  Gem(d, 0, 82, 9, "#f4f1ea");
}

void StarCompass(SvgDoc& d) {
  Relief(d, Circle(0, 0, 82));
  Engrave(d, Circle(0, 0, 70), 1.6);
  std::string star;
  for (int i = 0; i < 16; ++i) {
    double a = (-90 + 22.5 * i) * kPi / 180, r = i % 2 ? 20 : (i % 4 ? 72 : 100);
    star += (i ? "L" : "M") + Num(r * std::cos(a)) + " " + Num(r * std::sin(a));
  }
  Relief(d, star + "Z");
  for (int i = 0; i < 8; ++i) {
    double a = (-90 + 45 * i) * kPi / 180, r = i % 2 ? 66 : 92;
    Engrave(d, "M0 0L" + Num(r * std::cos(a)) + " " + Num(r * std::sin(a)), 1.2);
  }
  Relief(d, Circle(0, 0, 20));
  Gem(d, 0, 0, 11, pal::kTeal);
}

void Totem(SvgDoc& d) {
  Relief(d, "M-92 -72Q-60 -86 -40 -60L-40 -40Q-70 -40 -92 -72Z");
  Relief(d, "M92 -72Q60 -86 40 -60L40 -40Q70 -40 92 -72Z");
  for (int k = 0; k < 3; ++k) {
    double y = -66 + k * 58;
    Relief(d, "M-42 " + Num(y - 30) + "H42V" + Num(y + 28) + "H-42Z");
    Face(d, y, 1.25);
  }
  Relief(d, "M-50 98H50L44 86H-44Z");
  Gem(d, 0, -98, 8, "#43a047");
}

void FeatherCrown(SvgDoc& d) {
  for (int k = -3; k <= 3; ++k) {
    double a = k * 16.0;
    d.Raw("<g transform='rotate(" + Num(a) + " 0 60)'>");
    Relief(d, "M0 -96Q16 -50 10 20H-10Q-16 -50 0 -96Z");
    Engrave(d, "M0 -84V12", 1.4);
    d.Raw("</g>");
  }
  Relief(d, "M-84 18Q0 -2 84 18L80 66Q0 50 -80 66Z");
  Engrave(d, "M-78 30Q0 12 78 30M-76 56Q0 40 76 56", 1.5);
  const std::string gems[] = {pal::kCoral, pal::kTeal, "#43a047", pal::kTeal, pal::kCoral};
  for (int k = 0; k < 5; ++k) Gem(d, -56 + k * 28, 42 - (k == 2 ? 4 : 0), 8, gems[k]);
}

void HeartOfIsland(SvgDoc& d) {
  Relief(d, Rays(24, 84, 98, 5));
  Relief(d, Circle(0, 0, 88));
  Engrave(d, Circle(0, 0, 76), 1.6);
  Engrave(d, "M-58 40Q-40 30 -22 40T14 40T50 40M-52 56Q-34 46 -16 56T20 56T56 56", 2);
  Engrave(d,
          "M30 26Q26 -10 34 -40M34 -40Q14 -52 2 -38M34 -40Q22 -62 12 -60M34 -40Q54 -54 "
          "64 -42M34 -40Q50 -64 60 -62",
          2.2);
  d.Raw("<path d='M-26 20C-64 -4 -52 -50 -26 -34C0 -50 12 -4 -26 20Z' fill='" +
        d.Fill("#e8457c", 0.45, 0.35) + "' stroke='#7a1234' stroke-width='2'/>");
  d.Sheen("M-44 -22Q-40 -36 -30 -30Q-40 -28 -42 -18Z", 0.7);
}

struct Page {
  std::string caption;  // caption key of the relic's name
  Relic relic;
  int pieces, cellW, cellH;
  double firstAngle;  // where the first cut runs, degrees
};

const std::vector<Page>& Pages() {
  static const std::vector<Page> pages = {
      {"artefact_1", SunAmulet, 3, 96, 96, -90},       {"artefact_2", TikiMask, 4, 96, 96, -90},
      {"artefact_3", SacredShell, 4, 70, 64, -90},     {"artefact_4", StarCompass, 4, 64, 64, -45},
      {"artefact_5", Totem, 5, 64, 64, -90},           {"artefact_6", FeatherCrown, 5, 64, 70, -90},
      {"artefact_7", HeartOfIsland, 3, 128, 128, -90},
  };
  return pages;
}

// Page layout on the map: the page's top-left, its size, and the relic's centre on it. The
// page ends above the map's Back button and leaves the first bush in sight.
const int kPageX = 0, kPageY = 282, kPageW = 256, kPageH = 186;
const double kRelicX = 128, kRelicY = 108, kMaxRadius = 68;

// One piece: a sector of the relic around its centre, with a kink in each cut so
// neighbouring pieces lock together.
struct Cut {
  std::vector<std::pair<double, double>> outline;  // relic units, radius 1
  double minX, minY, maxX, maxY;
};

std::vector<std::pair<double, double>> CutLine(double angle, double kink) {
  double a = angle * kPi / 180, b = (angle + kink) * kPi / 180;
  return {
      {0, 0}, {0.45 * std::cos(b), 0.45 * std::sin(b)}, {1.15 * std::cos(a), 1.15 * std::sin(a)}};
}

std::vector<Cut> Cuts(const Page& p) {
  std::vector<Cut> cuts;
  double step = 360.0 / p.pieces;
  for (int k = 0; k < p.pieces; ++k) {
    double a0 = p.firstAngle + k * step, a1 = a0 + step;
    Cut c;
    auto first = CutLine(a0, 12), second = CutLine(a1, 12);
    c.outline = first;
    for (int s = 1; s < 12; ++s) {
      double a = (a0 + step * s / 12) * kPi / 180;
      c.outline.push_back({1.15 * std::cos(a), 1.15 * std::sin(a)});
    }
    for (auto it = second.rbegin(); it != second.rend(); ++it) c.outline.push_back(*it);
    c.minX = c.minY = 1e9;
    c.maxX = c.maxY = -1e9;
    for (const auto& [x, y] : c.outline) {
      // the relic reaches to radius 1; the cut beyond it is empty
      double r = std::hypot(x, y), k2 = r > 1 ? 1 / r : 1;
      c.minX = std::min(c.minX, x * k2);
      c.maxX = std::max(c.maxX, x * k2);
      c.minY = std::min(c.minY, y * k2);
      c.maxY = std::max(c.maxY, y * k2);
    }
    cuts.push_back(c);
  }
  return cuts;
}

// The relic's radius on the page: as large as lets every piece fit its cell.
double PageRadius(const Page& p) {
  double r = kMaxRadius;
  for (const Cut& c : Cuts(p))
    r = std::min({r, (p.cellW - 6) / (c.maxX - c.minX), (p.cellH - 6) / (c.maxY - c.minY)});
  return r;
}

std::string Outline(const Cut& c, double scale, double ox, double oy) {
  std::string d;
  for (size_t i = 0; i < c.outline.size(); ++i)
    d += (i ? "L" : "M") + Num(ox + c.outline[i].first * scale) + " " +
         Num(oy + c.outline[i].second * scale);
  return d + "Z";
}

void PlaceRelic(SvgDoc& d, const Relic& relic, double x, double y, double radius) {
  d.Raw("<g transform='translate(" + Num(x) + " " + Num(y) + ") scale(" + Num(radius / 100) +
        ")'>");
  relic(d);
  d.Raw("</g>");
}

// The centre of piece k on the screen, as the map places it.
std::pair<int, int> PieceCentre(const Cut& c, double radius) {
  return {int(std::lround(kPageX + kRelicX + (c.minX + c.maxX) / 2 * radius)),
          int(std::lround(kPageY + kRelicY + (c.minY + c.maxY) / 2 * radius))};
}

mkpak::Picture PieceStrip(const Page& p) {
  double radius = PageRadius(p);
  std::vector<mkpak::Picture> cells;
  int k = 0;
  for (const Cut& c : Cuts(p)) {
    auto [cx, cy] = PieceCentre(c, radius);
    double ox = kPageX + kRelicX, oy = kPageY + kRelicY;
    std::string id = "pc" + std::to_string(k++);
    SvgDoc d;
    d.Def("<clipPath id='" + id + "'><path d='" + Outline(c, radius, ox, oy) + "'/></clipPath>");
    d.Raw("<g clip-path='url(#" + id + ")'>");
    PlaceRelic(d, p.relic, ox, oy, radius);
    d.Raw("</g>");
    cells.push_back(Render(d, cx - p.cellW / 2.0, cy - p.cellH / 2.0, p.cellW, p.cellH));
  }
  return mkpak::AssembleStrip(cells, p.cellW, p.cellH);
}

// Parchment with a darker, worn border.
void Parchment(SvgDoc& d) {
  const double w = kPageW, h = kPageH;
  auto P = [](double x, double y) { return Num(x) + " " + Num(y); };
  d.Raw("<rect x='6' y='7' width='" + Num(w - 8) + "' height='" + Num(h - 9) +
        "' rx='10' fill='#000' fill-opacity='0.28'/>");
  d.Raw("<path d='M" + P(4, 10) + "Q" + P(4, 3) + " " + P(12, 4) + "Q" + P(w / 2, 0) + " " +
        P(w - 12, 4) + "Q" + P(w - 4, 4) + " " + P(w - 5, 12) + "Q" + P(w - 2, h / 2) + " " +
        P(w - 6, h - 14) + "Q" + P(w - 6, h - 6) + " " + P(w - 14, h - 7) + "Q" + P(w / 2, h - 2) +
        " " + P(12, h - 6) + "Q" + P(3, h - 6) + " " + P(4, h - 16) + "Q" + P(1, h / 2) + " " +
        P(4, 10) + "Z' fill='" +
        d.Rad({{0, "#fff6dc"}, {0.65, "#f3deaf"}, {1, "#d8b476"}}, 0.45, 0.4, 0.75) +
        "' stroke='#8a6236' stroke-width='2'/>");
  d.Raw("<path d='M14 16Q" + P(w / 2, 12) + " " + P(w - 16, 16) +
        "' fill='none' stroke='#ffffff' stroke-opacity='0.5' stroke-width='1.5'/>");
}

// A page's name, drawn by the game over the page: the pages are shipped once, their names in
// each language.
constexpr int kCaptionH = 48;
mkpak::Picture Caption(const std::string& text) {
  mkpak::Picture caption = mkpak::Blank(kPageW, kCaptionH);
  mkpak::TextStyle style = mkpak::GameFontStyle("TutorialFont");
  while (mkpak::TextWidth(text, style) > kPageW - 30 && style.pixelSize > 12) --style.pixelSize;
  mkpak::DrawText(caption, text, kPageW / 2, 24, style);
  return caption;
}

mkpak::Picture PageDrawing(const Page& p) {
  double radius = PageRadius(p);
  SvgDoc d;
  Parchment(d);
  // the relic as a faded sepia sketch, and the outlines of the places of its pieces
  d.Def(
      "<filter id='sepia'><feColorMatrix type='matrix' values='0.39 0.77 0.19 0 0  0.35 0.69 "
      "0.17 0 0  0.27 0.53 0.13 0 0  0 0 0 1 0'/></filter>");
  d.Raw("<g opacity='0.32' filter='url(#sepia)'>");
  PlaceRelic(d, p.relic, kRelicX, kRelicY, radius);
  d.Raw("</g>");
  // the cuts show only across the relic's own shape
  d.Def(
      "<filter id='white'><feColorMatrix type='matrix' values='0 0 0 0 1  0 0 0 0 1  0 0 0 0 "
      "1  0 0 0 1 0'/></filter>");
  d.Def("<mask id='relic'><g filter='url(#white)'>");
  SvgDoc shape;
  PlaceRelic(shape, p.relic, kRelicX, kRelicY, radius);
  d.Def(shape.body + "</g></mask>" + shape.defs);
  d.Raw("<g mask='url(#relic)'>");
  for (const Cut& c : Cuts(p))
    d.Raw("<path d='" + Outline(c, radius, kRelicX, kRelicY) +
          "' fill='none' stroke='#7a4e22' stroke-opacity='0.8' stroke-width='1.6' "
          "stroke-dasharray='5 4'/>");
  d.Raw("</g>");
  return Render(d, 0, 0, kPageW, kPageH);
}

mkpak::Picture ClosingPage() {
  SvgDoc d;
  Parchment(d);
  const auto& pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) {
    double x = i < 4 ? 38 + i * 60 : 68 + (i - 4) * 60, y = i < 4 ? 78 : 142;
    d.Raw("<circle cx='" + Num(x) + "' cy='" + Num(y) + "' r='28' fill='" +
          d.Rad({{0, "#fff3c0", 0.9}, {1, "#ffd54a", 0}}) + "'/>");
    PlaceRelic(d, pages[i].relic, x, y, 25);
  }
  return Render(d, 0, 0, kPageW, kPageH);
}

mkpak::Picture ArtefactPicture(const Page& p) {
  SvgDoc d;
  d.Raw("<circle cx='85' cy='85' r='84' fill='" +
        d.Rad({{0, "#fff3c0", 0.8}, {0.6, "#ffd54a", 0.35}, {1, "#ffd54a", 0}}) + "'/>");
  PlaceRelic(d, p.relic, 85, 85, 76);
  return Render(d, 0, 0, 170, 170);
}

// One piece per stage, in page order. Winning stage n moves the player to stage n + 1 and
// finds the piece of that stage, so the pieces belong to stages 2 .. 29 and the last one is
// found by winning the 28th and last stage.
//
// Balance. The fifteen buildings cost 80,600 coins: shop 1 (the hut) 9,800, shop 2 (palms,
// bushes, falls, grass) 18,500, shop 3 (settlement, boat, temple, lighthouse) 29,600 and
// shop 4 (the airplane) 22,700. The n-th piece pays 1,450 + 110 n coins (1,560 for the
// first, 4,530 for the last), 85,260 in all: with the 100 coins of a new player the pieces
// alone pay for every building, shop after shop. Coins in hand against the running total of
// the prices: after 6 pieces 11,110 (shop 1: 9,800), after 13 28,960 (shops 1-2: 28,300),
// after 22 59,830 (shops 1-3: 57,900), after all 28 85,360 (all four: 80,600).
// The levels' own coins (a tenth of each level's score) come on top, so a player who wins
// every level can always buy each shop's buildings in turn, and one who plays well builds
// a little earlier than the pieces alone would allow. What the levels pay, measured stage by
// stage, is written down with the stages in content/frame/Adventure.xml.
constexpr int kFirstPieceStage = 2;
int PieceReward(int n) {
  return 1450 + 110 * n;
}

std::string BookXml(const mkpak::Stage& st) {
  std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<book>\n";
  int found = 0;
  for (const Page& p : Pages()) {
    xml += "  <page x=\"" + std::to_string(int(kPageX + kRelicX)) + "\" y=\"" +
           std::to_string(int(kPageY + kRelicY)) + "\" name=\"" +
           mkpak::ui::Caption(st, mkpak::kDefaultLanguage, p.caption) + "\">\n";
    double radius = PageRadius(p);
    for (const Cut& c : Cuts(p)) {
      auto [x, y] = PieceCentre(c, radius);
      ++found;
      xml += "    <piece x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\"";
      xml += " stage=\"" + std::to_string(kFirstPieceStage + found - 1) + "\"";
      xml += " cost=\"" + std::to_string(PieceReward(found)) + "\"/>\n";
    }
    xml += "  </page>\n";
  }
  return xml + "</book>\n";
}

void BuildBook(mkpak::Stage& st) {
  int n = 0;
  for (const Page& p : Pages()) {
    std::string num = std::to_string(++n), folder = "Data/Map/Page" + num + "/";
    st.PutPng(mkpak::LanguageMember(mkpak::kDefaultLanguage) + "Map/Page_" + num + ".png",
              PageDrawing(p));
    for (const std::string& language : mkpak::Languages(st))
      st.PutPng(mkpak::LanguageMember(language) + "Map/PageTitle_" + num + ".png",
                Caption(mkpak::ui::Caption(st, language, p.caption)));
    st.PutPng(folder + "Artefact_" + num + ".png", ArtefactPicture(p));
    st.PutPng(folder + "Parts_" + num + ".png", PieceStrip(p));
  }
  st.PutPng(mkpak::LanguageMember(mkpak::kDefaultLanguage) + "Map/Page_8.png", ClosingPage());
  for (const std::string& language : mkpak::Languages(st))
    st.PutPng(mkpak::LanguageMember(language) + "Map/PageTitle_8.png",
              Caption(mkpak::ui::Caption(st, language, "book_complete")));
  st.PutText("Data/Map/Book.xml", BookXml(st));
}

}  // namespace

MKPAK_BUILDER("art-world-book", BuildBook);

}  // namespace worldart

// The eight game fonts, rendered with FreeType into ".fnt" XML files and PNG pages.
#include <algorithm>
#include <set>
#include <stdexcept>

#include "Mkpak.h"

namespace mkpak {

namespace {

const std::string kFaces = "/usr/share/fonts/";

struct GameFont {
  const char* name;
  const char* file;   // below kFaces
  int emPixels;       // FreeType pixel size
  int lineHeight;     // the ".fnt" size: line spacing and text height in the game
  bool snug = false;  // running text: letters closer, their outlines may meet between them
};

// Rounded, friendly faces; titles in a brush script, running text in a clear reading face.
const GameFont kGameFonts[] = {
    {"font_25", "truetype/quicksand/Quicksand-Bold.ttf", 24, 25},
    {"font_27", "truetype/quicksand/Quicksand-Bold.ttf", 26, 27},
    {"font_32", "truetype/quicksand/Quicksand-Bold.ttf", 30, 32},
    {"ProfileFont", "opentype/cabin/Cabin-SemiBold.otf", 24, 28},
    {"WelcomeFont", "opentype/lobster/lobster.otf", 30, 34},
    {"StartFont", "opentype/lobster/lobster.otf", 56, 60},
    {"ScoreFont", "opentype/cabin/Cabin-Bold.otf", 28, 30},
    // one reading face for Latin and Cyrillic alike: the tips, the speech boxes, the notes
    {"TutorialFont", "truetype/andika/Andika-Bold.ttf", 16, 22, true},
};

const GameFont& Find(const std::string& name) {
  for (const GameFont& f : kGameFonts)
    if (name == f.name) return f;
  throw std::invalid_argument("no game font named " + name);
}

constexpr int kGap = 2;

// Big faces get bigger pages so a font stays on one or two of them.
int PageSize(int emPixels) {
  return emPixels > 40 ? 1024 : 512;
}

// Faces asked, in order, for characters a game font's own face lacks: one of the same mood that
// has them (Cyrillic above all: none of the display faces has it), then a complete one.
struct FaceFamily {
  const char* primary;
  std::vector<const char*> fallbacks;
};
const char* const kLastResort = "truetype/dejavu/DejaVuSans-Bold.ttf";
const FaceFamily kFamilies[] = {
    // rounded geometric, like Quicksand
    {"truetype/quicksand/Quicksand-Bold.ttf", {"truetype/comfortaa/Comfortaa-Bold.ttf"}},
    // a humanist sans with open shapes, like Cabin; Cabin lacks much of Latin Extended-A too
    {"opentype/cabin/Cabin-SemiBold.otf", {"truetype/andika/Andika-Bold.ttf"}},
    {"opentype/cabin/Cabin-Bold.otf", {"truetype/andika/Andika-Bold.ttf"}},
    // a bold hand-lettered display face for the brush script
    {"opentype/lobster/lobster.otf", {"opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf"}},
};

struct CharSource {
  uint32_t id;
  GlyphFace face;
};

// The fonts that draw players' names (the profile list, the name field, the records and the
// greeting) carry all a player may type: Latin Extended-B and the Cyrillic block too.
bool DrawsNames(const std::string& fontName) {
  return fontName == "ProfileFont" || fontName == "TutorialFont";
}

// Every character a text of any language uses, Latin-1, Latin Extended-A, the Russian and
// Ukrainian alphabets and the punctuation of the languages' typography; with the letters of names
// where the font draws them. Space first:
// characters a font lacks draw as glyph 0, so they come out blank.
std::vector<uint32_t> Repertoire(const Stage& stage, const std::string& fontName) {
  std::set<uint32_t> wanted;
  for (uint32_t c = 0x21; c <= 0x7E; ++c) wanted.insert(c);
  for (uint32_t c = 0xA0; c <= 0x17F; ++c) wanted.insert(c);
  // The alphabets of the Cyrillic texts in both cases: titles are set in capitals at run time.
  for (uint32_t c = 0x400; c <= 0x45F; ++c) wanted.insert(c);
  for (uint32_t c : {0x490, 0x491}) wanted.insert(c);
  if (DrawsNames(fontName)) {
    for (uint32_t c = 0x180; c <= 0x24F; ++c) wanted.insert(c);
    for (uint32_t c = 0x400; c <= 0x4FF; ++c) wanted.insert(c);
  }
  for (uint32_t c : {0x2BC, 0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022,
                     0x2026, 0x2039, 0x203A, 0x202F, 0x20AC, 0x2116, 0x2122})
    wanted.insert(c);
  for (const std::string& language : Languages(stage))
    for (const char* file : {"/Text.xml", "/captions.txt"})
      for (uint32_t c : DecodeUtf8(stage.ReadSource("lang/" + language + file)))
        if (c >= 0x20) wanted.insert(c);
  wanted.erase(' ');
  std::vector<uint32_t> set{' '};
  set.insert(set.end(), wanted.begin(), wanted.end());
  return set;
}

std::vector<CharSource> CharacterSet(const Stage& stage, const std::string& fontName,
                                     const TextStyle& style) {
  std::vector<CharSource> set;
  for (uint32_t c : Repertoire(stage, fontName)) {
    const GlyphFace face = FaceFor(style, c);
    if (c != ' ' && !HasGlyph(face.file, c))
      throw std::runtime_error("no face has the character U+" + std::to_string(c) + " for " +
                               style.fontFile);
    set.push_back({c, face});
  }
  return set;
}

struct Glyph {
  uint32_t id;
  Picture pic;
  int xoffset, yoffset, xadvance;
  int x = 0, y = 0, page = 0;
};

// Crops fully transparent rows and columns; returns the crop's offset.
Picture Trim(const Picture& p, int& dx, int& dy) {
  int x0 = p.w, y0 = p.h, x1 = -1, y1 = -1;
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x)
      if (p.rgba[(size_t(y) * p.w + x) * 4 + 3]) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) {  // blank glyph: one transparent pixel keeps every rectangle non-empty
    dx = dy = 0;
    return Picture(1, 1);
  }
  dx = x0, dy = y0;
  Picture out(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = 0; y < out.h; ++y)
    std::copy_n(&p.rgba[(size_t(y + y0) * p.w + x0) * 4], size_t(out.w) * 4,
                &out.rgba[size_t(y) * out.w * 4]);
  return out;
}

Glyph MakeGlyph(uint32_t id, const TextStyle& style, int baseline) {
  const GlyphMask m = RasterGlyph(style.fontFile, style.pixelSize, id);
  const int margin = StyleMargin(style);
  Picture canvas(m.w + 2 * margin, m.h + 2 * margin);
  PaintMask(canvas, m, margin, margin, style);
  int dx = 0, dy = 0;
  Glyph g{id, Trim(canvas, dx, dy), 0, 0, 0};
  g.xoffset = m.left - margin + dx;
  g.yoffset = baseline - m.top - margin + dy;
  g.xadvance = m.advance + (style.outline ? style.outlineWidth : 0);
  return g;
}

// Shelf packing, tallest first; returns each page's height, no taller than its glyphs need:
// a page's pixels stay in memory for the whole run.
std::vector<int> Pack(std::vector<Glyph>& glyphs, int pageSize) {
  std::vector<Glyph*> order;
  for (Glyph& g : glyphs) order.push_back(&g);
  std::stable_sort(order.begin(), order.end(), [](const Glyph* a, const Glyph* b) {
    return a->pic.h != b->pic.h ? a->pic.h > b->pic.h : a->id < b->id;
  });
  std::vector<int> heights{0};
  int x = kGap, y = kGap, shelf = 0;
  for (Glyph* g : order) {
    if (x + g->pic.w + kGap > pageSize) x = kGap, y += shelf + kGap, shelf = 0;
    if (y + g->pic.h + kGap > pageSize) heights.push_back(0), x = kGap, y = kGap, shelf = 0;
    g->x = x, g->y = y, g->page = int(heights.size()) - 1;
    x += g->pic.w + kGap;
    shelf = std::max(shelf, g->pic.h);
    heights.back() = std::max(heights.back(), y + g->pic.h + kGap);
  }
  return heights;
}

std::string Attr(const char* name, long v) {
  return std::string(" ") + name + "=\"" + std::to_string(v) + "\"";
}

std::string FntXml(const std::string& name, const GameFont& f, const TextStyle& style, int baseline,
                   const std::vector<Glyph>& glyphs, const std::vector<int>& pageHeights) {
  std::string x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
  x += "  <info face=\"" + name + "\"" + Attr("size", f.lineHeight) +
       " bold=\"1\" italic=\"0\" charset=\"\" unicode=\"1\" stretchH=\"100\" smooth=\"1\" aa=\"1\""
       " padding=\"0,0,0,0\" spacing=\"" +
       std::to_string(kGap) + "," + std::to_string(kGap) + "\"" +
       Attr("outline", style.outline ? style.outlineWidth : 0) + "/>\n";
  x += "  <common" + Attr("lineHeight", f.lineHeight) + Attr("base", baseline) +
       Attr("scaleW", PageSize(f.emPixels)) + Attr("scaleH", pageHeights.front()) +
       Attr("pages", long(pageHeights.size())) + " packed=\"0\"/>\n";
  x += "  <pages>\n";
  for (size_t i = 0; i < pageHeights.size(); ++i)
    x += "    <page" + Attr("id", long(i)) + " file=\"" + name + "_" + std::to_string(i) +
         ".png\"/>\n";
  x += "  </pages>\n  <chars" + Attr("count", long(glyphs.size())) + ">\n";
  for (const Glyph& g : glyphs)
    x += "    <char" + Attr("id", g.id) + Attr("x", g.x) + Attr("y", g.y) + Attr("width", g.pic.w) +
         Attr("height", g.pic.h) + Attr("xoffset", g.xoffset) + Attr("yoffset", g.yoffset) +
         Attr("xadvance", g.xadvance) + Attr("page", g.page) + " chnl=\"15\"/>\n";
  return x + "  </chars>\n</font>\n";
}

// A glyph's page cell drawn `scale` times finer: the glyph rasterised at the larger size, placed
// by its own bearings on the scaled pen and baseline, cut to the scaled cell.
void PaintFineGlyph(Picture& page, const Glyph& g, const TextStyle& face, int baseline, int scale) {
  const Glyph fine = MakeGlyph(g.id, ScaledStyle(face, scale), baseline * scale);
  const int cellX = g.x * scale, cellY = g.y * scale;
  const int atX = cellX + fine.xoffset - g.xoffset * scale;
  const int atY = cellY + fine.yoffset - g.yoffset * scale;
  for (int y = 0; y < fine.pic.h; ++y)
    for (int x = 0; x < fine.pic.w; ++x) {
      const int px = atX + x, py = atY + y;
      if (px < cellX || py < cellY || px >= cellX + g.pic.w * scale ||
          py >= cellY + g.pic.h * scale)
        continue;
      std::copy_n(&fine.pic.rgba[(size_t(y) * fine.pic.w + x) * 4], 4,
                  &page.rgba[(size_t(py) * page.w + px) * 4]);
    }
}

void BuildFont(Stage& stage, const std::string& name) {
  const GameFont& f = Find(name);
  const TextStyle style = GameFontStyle(name);
  const FontMetrics fm = GetFontMetrics(style.fontFile, style.pixelSize);
  // The ink from cap line to descender sits in the middle of the line.
  const int baseline = (f.lineHeight - (fm.capHeight + fm.descent)) / 2 + fm.capHeight;
  // The layout and metrics are the logical glyphs'; a fine page has them at its scale.
  std::vector<Glyph> glyphs;
  std::vector<TextStyle> faces;
  for (const CharSource& c : CharacterSet(stage, name, style)) {
    faces.push_back(style);
    faces.back().fontFile = c.face.file, faces.back().pixelSize = c.face.pixelSize;
    glyphs.push_back(MakeGlyph(c.id, faces.back(), baseline));
    if (f.snug) glyphs.back().xadvance -= style.outlineWidth / 2;
  }
  const int pageSize = PageSize(f.emPixels);
  const std::vector<int> heights = Pack(glyphs, pageSize);
  const std::string folder = std::string(kLanguageMember) + "Fonts/";
  const int scale = ArtScale();
  for (size_t page = 0; page < heights.size(); ++page) {
    Picture pic(pageSize * scale, heights[page] * scale);
    for (size_t i = 0; i < glyphs.size(); ++i) {
      const Glyph& g = glyphs[i];
      if (g.page != int(page)) continue;
      if (scale != 1) {
        PaintFineGlyph(pic, g, faces[i], baseline, scale);
        continue;
      }
      for (int y = 0; y < g.pic.h; ++y)
        std::copy_n(&g.pic.rgba[size_t(y) * g.pic.w * 4], size_t(g.pic.w) * 4,
                    &pic.rgba[(size_t(g.y + y) * pic.w + g.x) * 4]);
    }
    stage.PutPng(folder + name + "_" + std::to_string(page) + ".png", pic);
  }
  stage.PutText(folder + name + ".fnt", FntXml(name, f, style, baseline, glyphs, heights));
}

void BuildFonts(Stage& stage) {
  for (const std::string& name : GameFontNames()) BuildFont(stage, name);
}

MKPAK_BUILDER("fonts", BuildFonts);

}  // namespace

std::vector<std::string> FaceChain(const std::string& primaryFile) {
  std::vector<std::string> chain{primaryFile};
  for (const FaceFamily& family : kFamilies)
    if (primaryFile == kFaces + family.primary)
      for (const char* fallback : family.fallbacks) chain.push_back(kFaces + fallback);
  chain.push_back(kFaces + kLastResort);
  return chain;
}

std::vector<std::string> GameFontNames() {
  std::vector<std::string> names;
  for (const GameFont& f : kGameFonts) names.push_back(f.name);
  return names;
}

std::string GameFontFile(const std::string& fontName) {
  return kFaces + Find(fontName).file;
}

int GameFontSize(const std::string& fontName) {
  return Find(fontName).emPixels;
}

TextStyle GameFontStyle(const std::string& fontName) {
  const GameFont& f = Find(fontName);
  TextStyle s;
  s.fontFile = kFaces + f.file;
  s.pixelSize = f.emPixels;
  s.outline = 0xff3b2210;  // dark wood brown reads on sand, sea and panels alike
  s.outlineWidth = std::max(2, f.emPixels / 12);
  s.shadow = 0x70000000;
  s.shadowDx = s.shadowDy = std::max(1, f.emPixels / 14);
  if (fontName == "ScoreFont") s.fill = 0xfffff3a0, s.fillBottom = 0xffe7a400;  // gold
  return s;
}

}  // namespace mkpak

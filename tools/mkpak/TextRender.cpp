// Text drawn with FreeType: glyph coverage, then shadow, outline and fill painted in that order.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "Mkpak.h"

namespace mkpak {

namespace {

// FreeType starts on the first call and the handle then lives as long as the process. If the start
// throws, the static stays unset and the next call tries again.
FT_Library Library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l)) throw std::runtime_error("FreeType does not start");
    return l;
  }();
  return lib;
}

// Each font file is opened once and its face is shared by all callers. A face holds one active
// size and one glyph slot, so the result is good only until the next call for the same file: read
// what you need from it first.
FT_Face Face(const std::string& file, int pixelSize) {
  static std::map<std::string, FT_Face> faces;
  auto it = faces.find(file);
  if (it == faces.end()) {
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), 0, &face))
      throw std::runtime_error("font does not open: " + file);
    it = faces.emplace(file, face).first;
  }
  if (FT_Set_Pixel_Sizes(it->second, 0, FT_UInt(pixelSize)))
    throw std::runtime_error("font has no size " + std::to_string(pixelSize) + ": " + file);
  return it->second;
}

struct Channels {
  uint8_t a, r, g, b;
};
// The top byte is alpha: 0x90000000 gives a = 144 with r, g and b zero, a black at a little over
// half strength.
Channels Split(uint32_t argb) {
  return {uint8_t(argb >> 24), uint8_t(argb >> 16), uint8_t(argb >> 8), uint8_t(argb)};
}

// Grows coverage by a disc of the given radius, with a soft rim one pixel wide.
std::vector<uint8_t> Dilate(const GlyphMask& m, int radius) {
  std::vector<std::pair<int, int>> offsets;
  std::vector<float> weights;
  for (int dy = -radius - 1; dy <= radius + 1; ++dy)
    for (int dx = -radius - 1; dx <= radius + 1; ++dx) {
      // The weight drops from 1 to 0 around the radius. For radius 2, an offset at distance 1
      // weighs 1, at distance 2 it weighs 0.5 and at distance 3 nothing, so it is left out.
      const float w = std::clamp(radius + 0.5f - std::sqrt(float(dx * dx + dy * dy)), 0.0f, 1.0f);
      if (w > 0) offsets.emplace_back(dx, dy), weights.push_back(w);
    }
  std::vector<uint8_t> out(m.a.size(), 0);
  for (int y = 0; y < m.h; ++y)
    for (int x = 0; x < m.w; ++x) {
      float best = 0;
      // The scan stops at 255 because no later offset can raise full coverage.
      for (size_t i = 0; i < offsets.size() && best < 255; ++i) {
        const int sx = x + offsets[i].first, sy = y + offsets[i].second;
        if (sx < 0 || sy < 0 || sx >= m.w || sy >= m.h) continue;
        // Takes the strongest neighbour instead of a sum, so close strokes do not add up to a
        // darker rim.
        best = std::max(best, m.a[size_t(sy) * m.w + sx] * weights[i]);
      }
      out[size_t(y) * m.w + x] = uint8_t(best + 0.5f);
    }
  return out;
}

// Two box-blur passes each way: close enough to a gaussian for a soft shadow.
std::vector<uint8_t> Blur(std::vector<uint8_t> a, int w, int h, int radius) {
  if (radius <= 0) return a;
  std::vector<uint8_t> tmp(a.size());
  auto pass = [&](bool horizontal) {
    const int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int line = 0; line < lines; ++line) {
      auto at = [&](int i) -> size_t {
        return horizontal ? size_t(line) * w + i : size_t(i) * w + line;
      };
      for (int i = 0; i < n; ++i) {
        int sum = 0;
        // Samples beyond the edge count as zero while the divisor stays the full window, so
        // coverage fades out at the border. With radius 1, a lone 255 becomes 85, 85, 85.
        for (int k = -radius; k <= radius; ++k) sum += (i + k >= 0 && i + k < n) ? a[at(i + k)] : 0;
        tmp[at(i)] = uint8_t(sum / (2 * radius + 1));
      }
    }
    // The swap makes this pass's result the input of the next one.
    a.swap(tmp);
  };
  // Each direction runs twice, so coverage spreads up to 2 * radius pixels; StyleMargin reserves
  // that much.
  for (int i = 0; i < 2; ++i) pass(true), pass(false);
  return a;
}

int ShadowBlur(const TextStyle& s) {
  // A zero shadow colour means no shadow. Otherwise the radius follows the text size: 64 pixels
  // give 4, and sizes under 32 still give 1.
  return s.shadow ? std::max(1, s.pixelSize / 16) : 0;
}

// The pen advance from one character to the next, with kerning between two glyphs of the same
// face where it has it; `prev` carries the previous glyph between calls.
struct Pen {
  explicit Pen(const TextStyle& s) : style(s) {}
  // Held by reference, so the style must outlive the Pen.
  const TextStyle& style;
  std::string prevFile;
  FT_UInt prevIndex = 0;

  // Returns only the kerning to add before the glyph; callers add the glyph's own advance
  // afterwards. Call it once per character, in text order, newlines included.
  int Advance(uint32_t c) {
    if (c == '\n') {
      prevIndex = 0;
      return 0;
    }
    const GlyphFace g = FaceFor(style, c);
    FT_Face face = Face(g.file, g.pixelSize);
    const FT_UInt index = FT_Get_Char_Index(face, c);
    int advance = 0;
    // Index 0 is both "no previous glyph" and FreeType's "glyph missing", so neither gets kerning.
    // This also stops a pair from reaching across a line break.
    if (prevIndex && index && g.file == prevFile && FT_HAS_KERNING(face)) {
      FT_Vector k;
      FT_Get_Kerning(face, prevIndex, index, FT_KERNING_DEFAULT, &k);
      // FreeType counts in 1/64 pixel here, so the shift leaves whole pixels: -128 moves the pen 2
      // pixels left.
      advance += int(k.x >> 6);
    }
    prevFile = g.file, prevIndex = index;
    return advance;
  }
};

// Width in pixels of each line's pen advance.
std::vector<int> LineAdvances(const TextStyle& style, const std::vector<uint32_t>& text) {
  // Starting with one line keeps the list from being empty, even for empty text, which the
  // callers' max_element and widths[0] rely on.
  std::vector<int> widths{0};
  Pen pen(style);
  for (uint32_t c : text) {
    widths.back() += pen.Advance(c);
    if (c == '\n') {
      widths.push_back(0);
      continue;
    }
    const GlyphFace g = FaceFor(style, c);
    FT_Face face = Face(g.file, g.pixelSize);
    // Adding 32 before the shift rounds to the nearest pixel: 672/64 = 10.5 becomes 11.
    // RasterGlyph rounds the same way, so measured and drawn widths agree. A glyph that fails to
    // load adds no width.
    if (!FT_Load_Char(face, c, FT_LOAD_DEFAULT))
      widths.back() += int((face->glyph->advance.x + 32) >> 6);
  }
  return widths;
}

}  // namespace

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    const uint8_t b = uint8_t(s[i]);
    const int extra = b < 0x80         ? 0
                      : (b >> 5) == 6  ? 1
                      : (b >> 4) == 14 ? 2
                      : (b >> 3) == 30 ? 3
                                       : -1;
    if (extra < 0 || (extra > 0 && i + extra >= s.size())) {  // stray or cut-off byte
      out.push_back(0xFFFD), ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 extra bytes. For C3 A9,
    // 0xC3 gives 3, and (3 << 6) | 0x29 is 0xE9.
    uint32_t c = extra == 0 ? b : b & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const uint8_t t = uint8_t(s[i + k]);
      ok = ok && (t >> 6) == 2;
      c = (c << 6) | (t & 0x3F);
    }
    out.push_back(ok ? c : 0xFFFD);
    // After a bad continuation byte only the lead is skipped, so the bytes behind it are decoded
    // afresh and a valid character there is kept.
    i += ok ? extra + 1 : 1;
  }
  return out;
}

// The lookup does not depend on size, but it leaves the shared face set to 16 pixels. Call Face
// with the wanted size again before loading glyphs or reading metrics.
bool HasGlyph(const std::string& fontFile, uint32_t codePoint) {
  return FT_Get_Char_Index(Face(fontFile, 16), codePoint) != 0;
}

// Takes the first face in the chain that has the character. If none has it, the style's own font
// is returned, and its missing-glyph shape is drawn.
GlyphFace FaceFor(const TextStyle& style, uint32_t codePoint) {
  static std::map<std::pair<std::string, int>, int> capHeights;
  auto cap = [](const std::string& file, int size) {
    auto [it, added] = capHeights.try_emplace({file, size}, 0);
    // At least 1, because this value is also used as a divisor.
    if (added) it->second = std::max(1, GetFontMetrics(file, size).capHeight);
    return it->second;
  };
  const std::vector<std::string> chain = FaceChain(style.fontFile);
  for (const std::string& file : chain) {
    if (!HasGlyph(file, codePoint)) continue;
    if (file == style.fontFile) break;
    // A fallback face is resized so its capitals match the main font's. At 40 pixels, with cap
    // heights of 28 and 30, it gets 40 * 28 / 30 = 37.
    const int size =
        int(std::lround(double(style.pixelSize) * cap(style.fontFile, style.pixelSize) /
                        cap(file, style.pixelSize)));
    return {file, std::max(1, size)};
  }
  return {style.fontFile, style.pixelSize};
}

GlyphMask RasterGlyph(const std::string& fontFile, int pixelSize, uint32_t codePoint) {
  FT_Face face = Face(fontFile, pixelSize);
  if (FT_Load_Char(face, codePoint, FT_LOAD_RENDER | FT_LOAD_TARGET_NORMAL))
    throw std::runtime_error("glyph does not render: " + std::to_string(codePoint));
  const FT_GlyphSlot g = face->glyph;
  GlyphMask m;
  m.w = int(g->bitmap.width), m.h = int(g->bitmap.rows);
  m.left = g->bitmap_left, m.top = g->bitmap_top;
  m.advance = int((g->advance.x + 32) >> 6);
  m.a.resize(size_t(m.w) * m.h);
  // Rows are copied one by one because FreeType's row pitch can differ from the width. A glyph
  // without ink, such as a space, copies nothing but keeps its advance.
  for (int y = 0; y < m.h; ++y)
    std::copy_n(g->bitmap.buffer + ptrdiff_t(y) * g->bitmap.pitch, m.w, &m.a[size_t(y) * m.w]);
  return m;
}

FontMetrics GetFontMetrics(const std::string& fontFile, int pixelSize) {
  FT_Face face = Face(fontFile, pixelSize);
  FontMetrics fm;
  fm.lineHeight = int(face->size->metrics.height >> 6);
  fm.ascender = int(face->size->metrics.ascender >> 6);
  // Measured on a real H; if that does not load, 70% of the pixel size stands in, so 40 gives 28.
  fm.capHeight = FT_Load_Char(face, 'H', FT_LOAD_DEFAULT) ? pixelSize * 7 / 10
                                                          : int(face->glyph->metrics.height >> 6);
  fm.descent = 0;
  for (uint32_t c : {'g', 'p', 'y'})
    if (!FT_Load_Char(face, c, FT_LOAD_DEFAULT)) {
      const auto& gm = face->glyph->metrics;
      // Height minus the part above the baseline is the part below it: 20 high with 14 above
      // leaves 6. The deepest of the three letters wins.
      fm.descent = std::max(fm.descent, int((gm.height - gm.horiBearingY) >> 6));
    }
  return fm;
}

// Room needed on each side. Size 64 with outline 4 and shadow offset 4 gives 5 for the outline and
// its soft rim, 4 + 2 * 4 = 12 for the shadow and 1 spare: 18.
int StyleMargin(const TextStyle& style) {
  const int outline = style.outline ? style.outlineWidth + 1 : 0;
  const int shadow = style.shadow ? std::max(std::abs(style.shadowDx), std::abs(style.shadowDy)) +
                                        2 * ShadowBlur(style)
                                  : 0;
  return outline + shadow + 1;
}

void PaintMask(Picture& p, const GlyphMask& m, int x, int y, const TextStyle& style) {
  // Work on a copy padded by the margin so the outline and shadow have room.
  const int pad = StyleMargin(style);
  GlyphMask big;
  // The top grows with the padding so it still counts the rows above the baseline, which the
  // gradient depends on.
  big.w = m.w + 2 * pad, big.h = m.h + 2 * pad, big.top = m.top + pad;
  big.a.assign(size_t(big.w) * big.h, 0);
  for (int r = 0; r < m.h; ++r)
    std::copy_n(&m.a[size_t(r) * m.w], m.w, &big.a[size_t(r + pad) * big.w + pad]);
  const std::vector<uint8_t> outline = style.outline ? Dilate(big, style.outlineWidth) : big.a;
  const int ox = x - pad, oy = y - pad;
  if (style.shadow) {
    const Channels s = Split(style.shadow);
    // The shadow is blurred from the outlined shape, so it is as wide as the text and its outline
    // together.
    const auto soft = Blur(outline, big.w, big.h, ShadowBlur(style));
    for (int r = 0; r < big.h; ++r)
      for (int c = 0; c < big.w; ++c)
        BlendPixel(p, ox + c + style.shadowDx, oy + r + style.shadowDy, s.r, s.g, s.b,
                   soft[size_t(r) * big.w + c] / 255.0f * s.a / 255.0f);
  }
  if (style.outline) {
    const Channels o = Split(style.outline);
    for (int r = 0; r < big.h; ++r)
      for (int c = 0; c < big.w; ++c)
        BlendPixel(p, ox + c, oy + r, o.r, o.g, o.b,
                   outline[size_t(r) * big.w + c] / 255.0f * o.a / 255.0f);
  }
  // The gradient runs from the cap line (fill) down to the baseline (fillBottom).
  const Channels top = Split(style.fill),
                 bottom = Split(style.fillBottom ? style.fillBottom : style.fill);
  const float capH = std::max(1.0f, style.pixelSize * 0.72f);
  for (int r = 0; r < big.h; ++r) {
    // For size 100, capH is 72: a row 72 above the baseline gives t = 0, one 36 above gives 0.5.
    // Rows beyond either end keep that end's colour.
    const float t = std::clamp((capH - float(big.top - r)) / capH, 0.0f, 1.0f);
    auto mix = [t](uint8_t a, uint8_t b) { return uint8_t(a + (b - a) * t + 0.5f); };
    const Channels f{mix(top.a, bottom.a), mix(top.r, bottom.r), mix(top.g, bottom.g),
                     mix(top.b, bottom.b)};
    for (int c = 0; c < big.w; ++c)
      BlendPixel(p, ox + c, oy + r, f.r, f.g, f.b,
                 big.a[size_t(r) * big.w + c] / 255.0f * f.a / 255.0f);
  }
}

// Measures the widest line in the style's own units, without ArtScale. The outline counts on both
// sides; the shadow is not included.
int TextWidth(const std::string& utf8, const TextStyle& style) {
  const auto widths = LineAdvances(style, DecodeUtf8(utf8));
  const int outline = style.outline ? 2 * style.outlineWidth : 0;
  return *std::max_element(widths.begin(), widths.end()) + outline;
}

// Works on its own copy, so the caller's style is untouched. The shadow blur needs no scaling here
// because it is derived from pixelSize.
TextStyle ScaledStyle(TextStyle style, int scale) {
  style.pixelSize *= scale, style.outlineWidth *= scale;
  style.shadowDx *= scale, style.shadowDy *= scale;
  return style;
}

void DrawText(Picture& p, const std::string& utf8, int cx, int cy, const TextStyle& logical) {
  const TextStyle style = ScaledStyle(logical, ArtScale());
  cx *= ArtScale(), cy *= ArtScale();
  const std::vector<uint32_t> text = DecodeUtf8(utf8);
  const std::vector<int> widths = LineAdvances(style, text);
  const FontMetrics fm = GetFontMetrics(style.fontFile, style.pixelSize);
  // The cap height of the block of lines is centred on cy.
  const int block = int(widths.size() - 1) * fm.lineHeight + fm.capHeight;
  // With two lines, line height 50 and cap height 28, the block is 78 high. For cy = 100 the first
  // baseline is 100 - 39 + 28 = 89 and the second 139, so the capitals span 61 to 139.
  const int firstBaseline = cy - block / 2 + fm.capHeight;

  // All glyphs go into one coverage mask first, so outlines never cover a neighbour's fill.
  GlyphMask all;
  const int margin = fm.lineHeight;
  const int width = *std::max_element(widths.begin(), widths.end());
  all.w = width + 2 * margin;
  all.h = block + 2 * margin + fm.descent;
  all.top = margin + fm.capHeight;  // rows above the first baseline
  all.a.assign(size_t(all.w) * all.h, 0);
  size_t line = 0;
  // Each line is centred within the widest one.
  int pen = (width - widths[0]) / 2;
  Pen kerning(style);
  for (uint32_t c : text) {
    // Same order of steps as in LineAdvances: kerning, then glyph, then advance. If the two
    // differ, lines drift off centre.
    pen += kerning.Advance(c);
    if (c == '\n') {
      ++line;
      pen = (width - widths[line]) / 2;
      continue;
    }
    const GlyphFace face = FaceFor(style, c);
    const GlyphMask g = RasterGlyph(face.file, face.pixelSize, c);
    const int gx = margin + pen + g.left;
    const int gy = all.top + int(line) * fm.lineHeight - g.top;
    for (int r = 0; r < g.h; ++r)
      for (int col = 0; col < g.w; ++col) {
        const int x = gx + col, y = gy + r;
        // The margin leaves room for ink that reaches past the advances; whatever goes beyond it
        // is clipped.
        if (x < 0 || y < 0 || x >= all.w || y >= all.h) continue;
        uint8_t& dst = all.a[size_t(y) * all.w + x];
        // Where neighbouring glyphs overlap, the stronger coverage stays, so a later glyph's empty
        // pixels cannot erase an earlier one.
        dst = std::max(dst, g.a[size_t(r) * g.w + col]);
      }
    pen += g.advance;
  }
  // Takes the margin and the rows above the baseline back off, so the mask's first baseline lands
  // on firstBaseline.
  PaintMask(p, all, cx - width / 2 - margin, firstBaseline - all.top, style);
}

}  // namespace mkpak

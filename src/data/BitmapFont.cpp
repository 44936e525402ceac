/*
 * Loads a bitmap font from an XML description plus page images, then measures, draws and wraps
 * UTF-8 text with it. Loading fills parallel arrays that share one glyph index, so a single index
 * from GetIndex leads to a glyph's rectangle, offsets, advance and page. Measuring and drawing
 * decode the text the same way and add the same advance plus padding, which keeps aligned text in
 * line with its measured width. Prefix has to be set before loading, because the page images are
 * looked up under it.
 */
#include "data/BitmapFont.h"

#include <algorithm>

#include "data/GameText.h"
#include "data/PakFile.h"
#include "platform/System.h"

namespace {

constexpr char32_t LINE_FEED = 10;
constexpr size_t MAX_GLYPHS = 65536;  // glyph indices are 16-bit

// Smallest power of two not below n: 100 gives 128, and 0 or less gives 1. The cap at 1 << 30
// stops the shift before it would overflow an int.
int NextPowerOfTwo(int n) {
  int p = 1;
  while (p < n && p < (1 << 30)) p <<= 1;
  return p;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// Empty fields count as 0 and keep their place, so "1,,3" gives 1, 0, 3. The loop runs while pos
// equals the size too, so an empty text gives one 0 and a trailing comma adds one.
std::vector<int> CommaList(const std::string& s) {
  std::vector<int> values;
  for (size_t pos = 0; pos <= s.size();) {
    size_t comma = s.find(',', pos);
    if (comma == std::string::npos) comma = s.size();
    values.push_back(text::ToInt(std::string_view(s).substr(pos, comma - pos)));
    pos = comma + 1;
  }
  return values;
}

}  // namespace

std::shared_ptr<TBitmapFont> TBitmapFont::Create(const std::string& url) {
  auto font = std::make_shared<TBitmapFont>();
  const std::string folder = Folder(url);
  font->Prefix = folder.empty() ? "" : folder + "/";
  font->LoadFromXML(url);
  return font;
}

int TBitmapFont::LoadFromXML(const std::string& url) {
  xml::Doc doc = LoadXml(url);
  if (!doc) {
    sys::DebugLog(url + " file not found");
    return 0;
  }
  xmlNode* root = xml::Root(doc);
  if (text::Lower(xml::Name(root)) == "font") LoadFromXMLNode(root);
  return 0;
}

// Children are handled in file order, and ReadPages sizes its arrays from Pages, so "common" has
// to come before "pages". Element names must match in case here, unlike the root's name.
int TBitmapFont::LoadFromXMLNode(xmlNode* node) {
  for (xmlNode* child : xml::Elements(node)) {
    const std::string name = xml::Name(child);
    if (name == "info")
      ReadInfo(child);
    else if (name == "common")
      Pages = static_cast<uint8_t>(xml::AttrInt(child, "pages"));
    else if (name == "pages")
      ReadPages(child);
    else if (name == "chars")
      ReadChars(child);
    else if (name != "kernings")
      sys::DebugLog("load font error = " + name);
  }
  return 0;
}

void TBitmapFont::ReadInfo(const xmlNode* node) {
  FontSize = static_cast<uint16_t>(xml::AttrInt(node, "size"));
  const std::vector<int> padding = CommaList(xml::Attr(node, "padding"));
  const int left = padding.size() > 0 ? padding[0] : 0;
  const int right = padding.size() > 2 ? padding[2] : 0;
  // Summed unsigned: a damaged file's huge numbers wrap like the 16-bit field does.
  PaddingH = static_cast<uint16_t>(static_cast<unsigned>(left) + static_cast<unsigned>(right));
}

void TBitmapFont::ReadPages(const xmlNode* node) {
  // Only as many pages as "common" announced; a font without it gets none.
  Image.assign(Pages, nullptr);
  ImageW.assign(Pages, 0);
  imageH.assign(Pages, 0);
  const std::vector<xmlNode*> children = xml::Elements(node);
  for (size_t k = 0; k < children.size() && k < Pages; ++k) {
    gfx::ImageRef img = gfx::LoadImage(Prefix + xml::Attr(children[k], "file"));
    if (!img) continue;
    img->SetHandle(0, 0);  // glyphs are placed by their top-left corner
    Image[k] = img;
    // The sizes kept are rounded up to powers of two, not the image's own: a 200 by 90 page is
    // recorded as 256 by 128.
    ImageW[k] = NextPowerOfTwo(img->Width());
    imageH[k] = NextPowerOfTwo(img->Height());
  }
}

void TBitmapFont::ReadChars(const xmlNode* node) {
  const int count = xml::AttrInt(node, "count");
  if (count <= 0) return;
  // Never more glyphs than the file describes, whatever its count claims.
  const std::vector<xmlNode*> children = xml::Elements(node);
  // The cap keeps each glyph index within the 16 bits that ASCII stores.
  const size_t n = std::min({static_cast<size_t>(count), children.size(), MAX_GLYPHS});
  // All the arrays get the same length, so a bounds check against one of them holds for the
  // others.
  for (auto* v : {&Id, &X, &Y, &Width, &Height, &XAdvance}) v->assign(n, 0);
  XOffset.assign(n, 0);
  YOffset.assign(n, 0);
  Page.assign(n, 0);
  IdStr.clear();
  for (size_t k = 0; k < n; ++k) {
    const xmlNode* c = children[k];
    const int id = xml::AttrInt(c, "id");
    Id[k] = static_cast<uint16_t>(id);
    X[k] = static_cast<uint16_t>(xml::AttrInt(c, "x"));
    Y[k] = static_cast<uint16_t>(xml::AttrInt(c, "y"));
    Width[k] = static_cast<uint16_t>(xml::AttrInt(c, "width"));
    Height[k] = static_cast<uint16_t>(xml::AttrInt(c, "height"));
    XOffset[k] = xml::AttrInt(c, "xoffset");
    YOffset[k] = xml::AttrInt(c, "yoffset");
    XAdvance[k] = static_cast<uint16_t>(xml::AttrInt(c, "xadvance"));
    Page[k] = static_cast<uint8_t>(xml::AttrInt(c, "page"));
    // ASCII gives the first 256 codes a direct lookup. If a code appears twice, the later glyph
    // wins here, while the search in IdStr finds the earlier one.
    if (id >= 0 && id < 256) ASCII[id] = static_cast<uint16_t>(k);
    // One character is appended per glyph even for odd ids, because GetIndex takes the position in
    // IdStr as the glyph index.
    IdStr += static_cast<char32_t>(id);
  }
}

int TBitmapFont::GetIndex(char32_t ch) {
  if (ch < 256) return ASCII[ch];
  const size_t pos = IdStr.find(ch);
  return pos == std::u32string::npos ? 0 : static_cast<int>(pos);
}

bool TBitmapFont::Draws(char32_t ch) {
  return Shows(GetIndex(ch), ch);
}

// Glyph 0 stands in for any character the font lacks, unless it is that character's own.
bool TBitmapFont::Shows(int g, char32_t ch) const {
  return g != 0 || (!Id.empty() && Id[0] == ch);
}

// GetIndex returns 0 even for a font without glyphs, so the index is checked here. A negative g
// turns into a huge size_t and fails the same check.
int TBitmapFont::Advance(int g) const {
  return static_cast<size_t>(g) < XAdvance.size() ? XAdvance[g] : 0;
}

int TBitmapFont::TextWidth(const std::string& text, int line) {
  if (text.empty()) return 0;
  int widest = 0, sum = 0, current = 1;
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = text::NextChar(text, pos);
    if (c == LINE_FEED) {
      widest = std::max(widest, sum);
      sum = 0;
      ++current;
    } else if (line == -1 || line == current) {
      // Lines that were not asked for add nothing, so their sum stays 0 and the maximum picks the
      // requested one.
      sum += Advance(GetIndex(c)) + PaddingH;
    }
  }
  // The padding after the last glyph is not part of the width: three glyphs advancing 10 with
  // padding 2 sum to 36 and measure 34.
  return std::max(widest, sum) - PaddingH;
}

int TBitmapFont::TextHeight(const std::string& text) {
  if (text.empty()) return 0;
  // Counting raw bytes works because a line feed byte cannot occur inside a multi-byte UTF-8
  // sequence. With FontSize 20, "a\nb" is 40 high.
  return (1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'))) * FontSize;
}

void TBitmapFont::Draw(const std::string& text, int x, int y, uint8_t align) {
  if (text.empty()) return;
  float sx = 1.0f, sy = 1.0f;
  gfx::GetScale(sx, sy);
  float cx = 0.0f;
  int cy = 0;
  int line = 1;
  auto startLine = [&] {
    const int w = static_cast<int>(TextWidth(text, line) * sx);
    if (align == 2) cx -= w;
    if (align == 1) cx -= w / 2;
  };
  startLine();
  for (size_t pos = 0; pos < text.size();) {
    const char32_t c = text::NextChar(text, pos);
    if (c == LINE_FEED) {
      cy = static_cast<int>(cy + FontSize * sy);
      cx = 0.0f;
      ++line;
      startLine();
      continue;
    }
    const int g = GetIndex(c);
    if (!Shows(g, c)) ++MissingGlyphs;
    // Guards an empty font, where index 0 has no entry in the arrays.
    if (static_cast<size_t>(g) < XAdvance.size())
      DrawGlyph(g, x + XOffset[g] * sx + cx, y + YOffset[g] * sy + cy);
    cx += (Advance(g) + PaddingH) * sx;
  }
}

void TBitmapFont::DrawGlyph(int g, float x, float y) {
  // A glyph whose page is out of range or failed to load draws nothing, yet Draw still advances
  // past it, so the layout stays as measured.
  if (Page[g] >= Image.size() || !Image[Page[g]]) return;
  gfx::DrawImageRect(*Image[Page[g]], x, y, X[g], Y[g], Width[g], Height[g], 0);
}

// Replaces the padding read from the "info" element, and so changes both measured widths and
// drawing.
void TBitmapFont::SetSpacing(int h, int v) {
  PaddingH = static_cast<uint16_t>(h);
  PaddingV = static_cast<uint16_t>(v);
}

std::string WrapText(TBitmapFont& font, const std::string& text, int maxWidth) {
  std::string out, line, word;
  auto endLine = [&] {
    out += (out.empty() ? "" : "\n") + line;
    line.clear();
  };
  auto addWord = [&] {
    const std::string joined = line.empty() ? word : line + " " + word;
    // The test on line lets an overlong word start a line without an empty one before it. If "aa
    // bb" fits but "aa bb cc" does not, the result is "aa bb\ncc".
    if (!line.empty() && font.TextWidth(joined) > maxWidth) {
      endLine();
      line = word;
    } else {
      line = joined;
    }
    word.clear();
  };
  // The extra step past the end acts as a final line feed, which flushes the last word and line.
  for (size_t at = 0; at <= text.size(); ++at) {
    const char c = at < text.size() ? text[at] : '\n';
    if (c == ' ' || c == '\n') {
      addWord();
      if (c == '\n') endLine();
    } else {
      word += c;
    }
  }
  return out;
}

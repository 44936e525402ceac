// Bitmap fonts: glyphs packed into page images, described by an XML ".fnt" file.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Xml.h"
#include "platform/Graphics.h"

class TBitmapFont {
 public:
  std::string Prefix;  // folder of the font file with "/", where the pages lie
  std::vector<gfx::ImageRef> Image;
  std::vector<int> ImageW;
  std::vector<int> imageH;
  uint16_t FontSize = 0;  // also the line height
  uint16_t PaddingH = 0;  // added after every glyph
  uint16_t PaddingV = 0;
  uint8_t Pages = 0;
  std::u32string IdStr;  // one character per glyph, in glyph order
  std::array<uint16_t, 256> ASCII{};
  std::vector<uint16_t> Id, X, Y, Width, Height;
  std::vector<int> XOffset, YOffset;
  std::vector<uint16_t> XAdvance;
  std::vector<uint8_t> Page;

  // Always returns the font; it stays empty when the file could not be read.
  static std::shared_ptr<TBitmapFont> Create(const std::string& url);
  virtual ~TBitmapFont() = default;

  virtual int LoadFromXML(const std::string& url);
  virtual int LoadFromXMLNode(xmlNode* node);
  virtual int GetIndex(char32_t ch);
  // Whether the font has a glyph of its own for the character (glyph 0 stands in for the rest).
  bool Draws(char32_t ch);
  // Characters drawn so far, by any font, that it had no glyph for.
  static inline int MissingGlyphs = 0;
  // Width in font pixels of one line (1-based) or, for -1, of the widest line.
  virtual int TextWidth(const std::string& text, int line = -1);
  virtual int TextHeight(const std::string& text);
  // align: 0 x is the left edge, 1 the centre, 2 the right edge of each line.
  virtual void Draw(const std::string& text, int x, int y, uint8_t align = 0);
  virtual void SetSpacing(int h, int v);

 protected:
  // Draws glyph g with its top-left corner at (x, y), scaled by the current drawing scale.
  virtual void DrawGlyph(int g, float x, float y);

 private:
  void ReadInfo(const xmlNode* node);
  void ReadPages(const xmlNode* node);
  void ReadChars(const xmlNode* node);
  int Advance(int g) const;
  bool Shows(int g, char32_t ch) const;
};

// The text with its lines broken at spaces so that none is wider than maxWidth in the font
// (a single word wider than that keeps a line of its own).
std::string WrapText(TBitmapFont& font, const std::string& text, int maxWidth);

// The content builder's shared pieces: a staging area for archive members,
// picture rendering and encoding, and self-registering builders.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace mkpak {

// The default language: the game's LanguageFolder when no other is chosen. Its member folder
// also holds the localised files that carry no words (fonts, level pictures): the game takes a
// file a language folder lacks from this one.
inline constexpr const char* kDefaultLanguage = "English";
inline constexpr const char* kLanguageMember = "Data/Languages/English/";
inline constexpr const char* kLanguageFolder = "pak::Data/Languages/English/";
class Stage;
// The folders of content/lang/ that hold a Text.xml, the default language first.
std::vector<std::string> Languages(const Stage& stage);
inline std::string LanguageMember(const std::string& language) {
  return "Data/Languages/" + language + "/";
}

// Every picture is drawn twice: for the logical screen, then at twice the pixels a side for fine
// screens (the "@2x" twin beside it, which the game loads where the screen is dense enough).
// Sizes and places given to the drawing pieces below are logical; they draw at ArtScale(). A
// picture that comes out of the second pass other than exactly twice its first size gets no
// twin (the game draws the logical one scaled).
int ArtScale();
void SetArtScale(int scale);
// "a/b.png" -> "a/b@2x.png": the member a fine screen reads first.
std::string TwinMember(const std::string& member);

// RGBA picture, row by row, straight (not premultiplied) alpha.
struct Picture {
  int w = 0, h = 0;
  std::vector<uint8_t> rgba;
  Picture() = default;
  Picture(int w_, int h_) : w(w_), h(h_), rgba(size_t(w_) * h_ * 4, 0) {}
};

// A clear picture of w x h logical pixels.
Picture Blank(int w, int h);
// Renders SVG text at w x h logical pixels (the SVG's viewBox is scaled to fit).
Picture RenderSvg(const std::string& svg, int w, int h);
// Cells of cw x ch logical pixels laid out row by row, `columns` per row (0 = all in one row).
Picture AssembleStrip(const std::vector<Picture>& cells, int cw, int ch, int columns = 0);
std::vector<uint8_t> EncodePng(const Picture& p);
std::vector<uint8_t> EncodeJpeg(const Picture& p, int quality = 90);  // alpha dropped

// Draws text with a system font (FreeType) into a picture; used for captions on buttons.
struct TextStyle {
  std::string fontFile;  // absolute path of a TTF/OTF
  int pixelSize = 24;
  uint32_t fill = 0xffffffff;     // 0xAARRGGBB
  uint32_t outline = 0xff000000;  // 0 = none
  int outlineWidth = 2;
  uint32_t shadow = 0x80000000;  // 0 = none
  int shadowDx = 2, shadowDy = 2;
  // 0 = flat fill; otherwise a vertical gradient from fill (cap line) to this (baseline).
  uint32_t fillBottom = 0;
};
// Centred on (cx, cy): each line horizontally, the block of cap heights vertically; "\n" breaks.
// Place and style are logical; the width is measured at the logical size.
void DrawText(Picture& p, const std::string& utf8, int cx, int cy, const TextStyle& style);
int TextWidth(const std::string& utf8, const TextStyle& style);
// The style drawn `scale` times larger: sizes, outline and shadow.
TextStyle ScaledStyle(TextStyle style, int scale);

// The eight game fonts ("font_25", ..., "TutorialFont"): face file, pixel size and the baked look,
// so pictures with lettering match the bitmap fonts. Unknown names throw.
std::string GameFontFile(const std::string& fontName);
int GameFontSize(const std::string& fontName);
TextStyle GameFontStyle(const std::string& fontName);
std::vector<std::string> GameFontNames();  // in loading order

// Lower-level text pieces, shared with the bitmap-font generator.
std::vector<uint32_t> DecodeUtf8(const std::string& utf8);  // bad bytes become U+FFFD
struct GlyphMask {                                          // coverage 0..255, row by row
  int w = 0, h = 0;
  int left = 0, top = 0;  // bearing: pen to left edge, baseline up to top row
  int advance = 0;        // pen advance in pixels
  std::vector<uint8_t> a;
};
struct FontMetrics {
  int lineHeight = 0, ascender = 0, capHeight = 0, descent = 0;  // pixels
};
bool HasGlyph(const std::string& fontFile, uint32_t codePoint);
// The faces that draw a font's characters, in the order asked: the face itself, faces of the same
// mood for the scripts it lacks, then a complete face.
std::vector<std::string> FaceChain(const std::string& primaryFile);
// The face of the chain that draws a character, at the size whose capitals match the style's;
// the style's own face when none has it.
struct GlyphFace {
  std::string file;
  int pixelSize = 0;
};
GlyphFace FaceFor(const TextStyle& style, uint32_t codePoint);
GlyphMask RasterGlyph(const std::string& fontFile, int pixelSize, uint32_t codePoint);
FontMetrics GetFontMetrics(const std::string& fontFile, int pixelSize);
// Paints coverage with the style's shadow, outline and fill; the mask's top-left lands at (x, y).
void PaintMask(Picture& p, const GlyphMask& m, int x, int y, const TextStyle& style);
int StyleMargin(const TextStyle& style);  // how far outline and shadow reach beyond the coverage

// Straight-alpha "over" compositing; (x, y) logical.
void Composite(Picture& dst, const Picture& src, int x, int y);
void BlendPixel(Picture& p, int x, int y, uint8_t r, uint8_t g, uint8_t b, float alpha);

// Where the members are written before packing; paths are member names with "/".
class Stage {
 public:
  explicit Stage(std::string root);
  void Put(const std::string& member, const std::vector<uint8_t>& bytes);
  void PutText(const std::string& member, const std::string& text);
  void PutPng(const std::string& member, const Picture& p);
  void PutJpeg(const std::string& member, const Picture& p, int quality = 90);
  // Pictures put so far, in the logical pass; twins written and pictures left without one.
  int Pictures() const { return int(logicalSizes.size()); }
  int Twins() const { return twins; }
  const std::vector<std::string>& Untwinned() const { return untwinned; }
  const std::string& Root() const { return root; }
  const std::string& ContentDir() const { return content; }  // the content/ source folder
  void SetContentDir(const std::string& dir) { content = dir; }
  // Whole file below the content folder (e.g. "lang/English/Text.xml"); throws when missing.
  std::string ReadSource(const std::string& relative) const;

 private:
  void Write(const std::string& member, const std::vector<uint8_t>& bytes);
  // The member a picture is written as in this pass; empty when it is not written (in the twin
  // pass, a picture that is not exactly twice its logical size).
  std::string PictureMember(const std::string& member, const Picture& p);
  std::string root, content;
  std::map<std::string, std::pair<int, int>> logicalSizes;
  int twins = 0;
  std::vector<std::string> untwinned;
};

// Each family of content registers one builder; all run in name order.
using Builder = std::function<void(Stage&)>;
bool RegisterBuilder(const std::string& name, Builder b);
std::vector<std::string> BuilderNames();  // sorted
void RunBuilder(const std::string& name, Stage& stage);
#define MKPAK_BUILDER(name, fn) \
  static const bool mkpak_reg_##fn = ::mkpak::RegisterBuilder(name, fn)

// Writes <game dir>/Logo/logo.xml and its picture (outside the archive).
void WriteLogo(const std::string& contentDir, const std::string& gameDir);
inline constexpr int kLogoWidth = 560, kLogoHeight = 380;
Picture RenderLogo(const std::string& contentDir);  // the studio logo with its lettering

}  // namespace mkpak

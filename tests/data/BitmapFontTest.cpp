/*
 * Checks how a bitmap font is read from XML, measured and drawn. A small font text is written into
 * the temporary folder and loaded, and widths, heights and positions are compared with sums worked
 * out from its advances and offsets. For layout, Draw runs on a subclass that notes glyph
 * positions, so those tests need no page picture. A second fixture opens a display, supplies a
 * hand-made page and reads pixels back. Scale, colour and alpha outlive a draw, so each fixture
 * resets what its tests change.
 */
#include <gtest/gtest.h>

#include <array>
#include <tuple>

#include "DataFixture.h"
#include "data/BitmapFont.h"
#include "platform/Display.h"

namespace {

// Glyph 0 is "A"; "Ж" (code 1046) lies above 255 and is found through IdStr.
const char* const FONT =
    "<?xml version=\"1.0\"?>\n"
    "<font>\n"
    "  <info face=\"Test\" size=\"20\" padding=\"1,2,3,4\"/>\n"
    "  <common lineHeight=\"20\" pages=\"1\"/>\n"
    "  <pages><page id=\"0\" file=\"test_0.png\"/></pages>\n"
    "  <chars count=\"4\">\n"
    "    <char id=\"65\" x=\"0\" y=\"0\" width=\"10\" height=\"12\" xoffset=\"1\" yoffset=\"2\""
    " xadvance=\"11\" page=\"0\"/>\n"
    "    <char id=\"66\" x=\"10\" y=\"0\" width=\"8\" height=\"12\" xoffset=\"-1\" yoffset=\"3\""
    " xadvance=\"9\" page=\"0\"/>\n"
    "    <char id=\"1046\" x=\"20\" y=\"0\" width=\"12\" height=\"12\" xoffset=\"0\" yoffset=\"0\""
    " xadvance=\"13\" page=\"0\"/>\n"
    "    <char id=\"32\" x=\"0\" y=\"0\" width=\"0\" height=\"0\" xoffset=\"0\" yoffset=\"0\""
    " xadvance=\"5\" page=\"0\"/>\n"
    "  </chars>\n"
    "  <kernings count=\"0\"/>\n"
    "</font>\n";

// Records where each glyph would be drawn instead of drawing it.
class RecordingFont : public TBitmapFont {
 public:
  // Glyph index, x and y in drawing order; it keeps growing until cleared, as DrawnBy does before
  // each draw.
  std::vector<std::tuple<int, float, float>> drawn;

 protected:
  void DrawGlyph(int g, float x, float y) override { drawn.emplace_back(g, x, y); }
};

class FontTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    WriteFile("fonts/test.fnt", FONT);
    // LoadFromXML is called directly here, so the prefix is set by hand; Create takes it from the
    // path.
    font.Prefix = "fonts/";
    font.LoadFromXML("fonts/test.fnt");
  }
  void TearDown() override {
    gfx::SetScale(1, 1);
    DataTest::TearDown();
  }
  using Glyphs = std::vector<std::tuple<int, float, float>>;
  // align is 0 for text starting at x, 1 for centred on x and 2 for ending at x. The scale stays
  // set afterwards, which the scale test relies on.
  Glyphs DrawnBy(const std::string& text, uint8_t align, float scale = 1) {
    gfx::SetScale(scale, scale);
    font.drawn.clear();
    font.Draw(text, 100, 50, align);
    return font.drawn;
  }
  RecordingFont font;
};

TEST_F(FontTest, ReadsTheFontFile) {
  EXPECT_EQ(font.FontSize, 20);
  EXPECT_EQ(font.PaddingH, 4);  // 1 + 3
  EXPECT_EQ(font.Pages, 1);
  ASSERT_EQ(font.Image.size(), 1u);
  EXPECT_EQ(font.Image[0], nullptr);  // the page picture is not there
  // Glyphs keep the order of the file, not of their codes: the space, code 32, comes last as glyph
  // 3.
  EXPECT_EQ(font.XAdvance, (std::vector<uint16_t>{11, 9, 13, 5}));
  EXPECT_EQ(font.XOffset[1], -1);
  EXPECT_EQ(font.IdStr, U"AB\u0416 ");
  EXPECT_EQ(font.GetIndex('B'), 1);
  EXPECT_EQ(font.GetIndex(0x416), 2);
  EXPECT_EQ(font.GetIndex(0x417), 0);  // lacking: glyph 0
  EXPECT_EQ(font.GetIndex('C'), 0);
  EXPECT_EQ(TBitmapFont::Create("fonts/test.fnt")->Prefix, "fonts/");
  WriteFile("top.fnt", FONT);
  EXPECT_EQ(TBitmapFont::Create("top.fnt")->Prefix, "");
}

// A line of n glyphs is its advances plus n - 1 spacings, so an empty line gives -4. Lines count
// from 1, and -1 asks for the widest.
TEST_F(FontTest, MeasuresLinesWithSpacingBetweenGlyphsOnly) {
  struct Case {
    const char* text;
    int line;
    int width;
  } cases[] = {
      {"AB", -1, 11 + 9 + 4},
      {"A", -1, 11},
      {"AB\nBBB", 1, 24},
      {"AB\nBBB", 2, 3 * 9 + 2 * 4},
      {"AB\nBBB", -1, 35},
      {"BBB\nAB", -1, 35},
      {"A\n", 2, -4},  // an empty line
      {"\u0416A", -1, 13 + 11 + 4},
      {"C", -1, 11},  // drawn as glyph 0
      {"", -1, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(font.TextWidth(c.text, c.line), c.width) << c.text;
  EXPECT_EQ(font.TextHeight("AB"), 20);
  EXPECT_EQ(font.TextHeight("AB\nBBB"), 40);
  EXPECT_EQ(font.TextHeight(""), 0);
  font.SetSpacing(0, 7);
  EXPECT_EQ(font.TextWidth("AB"), 20);
  EXPECT_EQ(font.PaddingV, 7);
}

// At the left, B stands at 100 + 11 + 4 - 1 = 114: start, advance of A, spacing, its own offset.
// At the right the start is 100 - 24 = 76, so A lands on 77.
TEST_F(FontTest, AlignsEachLineOnItsOwn) {
  EXPECT_EQ(DrawnBy("AB", 0), (Glyphs{{0, 101, 52}, {1, 114, 53}}));
  EXPECT_EQ(DrawnBy("AB", 2), (Glyphs{{0, 77, 52}, {1, 90, 53}}));
  // Centred: line 1 is 24 wide, line 2 is 9 wide (halved toward zero).
  EXPECT_EQ(DrawnBy("AB\nB", 1), (Glyphs{{0, 89, 52}, {1, 102, 53}, {1, 95, 73}}));
}

// The width is scaled before it is halved: the second line is 18 wide, starts at 100 - 9 = 91 and,
// with the offset of -2, draws B at 89. Halving 9 first would give 90.
TEST_F(FontTest, ScaleDoublesOffsetsAdvancesLineHeightAndAlignment) {
  EXPECT_EQ(DrawnBy("AB\nB", 1, 2), (Glyphs{{0, 78, 54}, {1, 104, 56}, {1, 89, 96}}));
  float sx, sy;
  gfx::GetScale(sx, sy);
  EXPECT_EQ(sx, 2);  // drawing leaves the caller's state alone
}

// The glyph count is the smaller of the announced count and the char elements present, and never
// below zero. Odd ids still take up a glyph each.
TEST_F(FontTest, DamagedFontFilesLoadWhatIsSound) {
  // Page 9 is beyond the pages of these fonts, so drawing must also cope with a glyph that has no
  // page.
  const std::string glyph =
      "<char id=\"65\" x=\"0\" y=\"0\" width=\"5\" height=\"5\" xoffset=\"0\" yoffset=\"0\""
      " xadvance=\"6\" page=\"9\"/>";
  struct Case {
    const char* what;
    std::string text;
    int glyphs;
  } cases[] = {
      {"absurd count", "<font><chars count=\"2000000000\">" + glyph + "</chars></font>", 1},
      {"too many children", "<font><chars count=\"1\">" + glyph + glyph + glyph + "</chars></font>",
       1},
      {"negative count", "<font><chars count=\"-3\">" + glyph + "</chars></font>", 0},
      {"pages before common",
       "<font><pages><page file=\"a.png\"/></pages><common pages=\"2\"/></font>", 0},
      {"fewer pages than announced",
       "<font><common pages=\"3\"/><pages><page file=\"a.png\"/></pages></font>", 0},
      {"odd ids and no attributes",
       "<font><info/><chars count=\"3\"><char id=\"-5\"/><char "
       "id=\"70000\"/><char/></chars></font>",
       3},
      {"unknown elements", "<font><bogus/><info size=\"x\" padding=\"9\"/></font>", 0},
      {"wrong root", "<fnt><chars count=\"1\">" + glyph + "</chars></fnt>", 0},
      {"not XML", "\x01\x02<font", 0},
      {"empty file", "", 0},
  };
  for (const Case& c : cases) {
    WriteFile("bad.fnt", c.text);
    auto bad = TBitmapFont::Create("bad.fnt");
    EXPECT_EQ(bad->XAdvance.size(), static_cast<size_t>(c.glyphs)) << c.what;
    // The results don't matter here; measuring and drawing must merely get through with few glyphs
    // or none.
    bad->TextWidth("AB\n\u0416", -1);
    bad->TextHeight("AB");
    bad->Draw("AB\nC\u0416", 10, 10, 1);
  }
  EXPECT_EQ(TBitmapFont::Create("absent.fnt")->XAdvance.size(), 0u);
}

// Drawing for real: a page whose glyph A is white and glyph B green, on a headless display.
class FontDrawTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    ASSERT_TRUE(display::Open(gfx::SCREEN_W, gfx::SCREEN_H, false));
    WriteFile("test.fnt", FONT);
    font = TBitmapFont::Create("test.fnt");
    gfx::Pixmap page;
    page.width = 32;
    page.height = 16;
    page.hasAlpha = true;
    page.rgba.assign(32 * 16 * 4, 0);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 18; ++x) {
        // Columns 0 to 9 match the rectangle of A and 10 to 17 that of B; the rest stays
        // transparent.
        uint8_t* p = &page.rgba[(y * 32 + x) * 4];
        p[0] = p[2] = x < 10 ? 255 : 0;
        p[1] = p[3] = 255;
      }
    // The slot exists because the font announces one page, but it is null, as test_0.png was never
    // written.
    font->Image[0] = gfx::CreateImage(page);
    font->Image[0]->SetHandle(0, 0);
    gfx::ResetDrawState();
    gfx::SetClsColor(0, 0, 0);
  }
  void TearDown() override {
    gfx::ResetDrawState();
    DataTest::TearDown();
  }
  std::vector<uint8_t> Screen(const std::string& text) {
    gfx::Cls();
    font->Draw(text, 100, 50, 0);
    return seams::CaptureScreen();
  }
  static std::array<int, 3> At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[(y * gfx::SCREEN_W + x) * 4];
    return {p[0], p[1], p[2]};
  }
  std::shared_ptr<TBitmapFont> font;
};

TEST_F(FontDrawTest, GlyphsComeFromTheirRectanglesInTheCallersColourAlphaAndScale) {
  auto px = Screen("AB");
  ASSERT_FALSE(px.empty());
  // A covers x 101 to 110 and B 114 to 121, which leaves 112 in the gap.
  EXPECT_EQ(At(px, 105, 57), (std::array<int, 3>{255, 255, 255}));  // A at (101, 52)
  EXPECT_EQ(At(px, 117, 58), (std::array<int, 3>{0, 255, 0}));      // B at (114, 53)
  EXPECT_EQ(At(px, 112, 57), (std::array<int, 3>{0, 0, 0}));        // the spacing between

  gfx::SetColor(255, 0, 0);
  gfx::SetAlpha(0.5f);
  px = Screen("A");
  EXPECT_NEAR(At(px, 105, 57)[0], 128, 2);
  EXPECT_EQ(At(px, 105, 57)[1], 0);

  gfx::ResetDrawState();
  gfx::SetScale(2, 2);
  px = Screen("A");  // 20 x 24 at (102, 54)
  // This point is inside A only at double size; unscaled, the glyph would end at x 110.
  EXPECT_EQ(At(px, 120, 75), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(At(px, 100, 60), (std::array<int, 3>{0, 0, 0}));
}

}  // namespace

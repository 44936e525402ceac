// Every member the game loads is in Data.pak, in the shape the loaders expect.
#include <set>

#include "data/BitmapFont.h"
#include "data/Xml.h"
#include "platform/AudioDevice.h"
#include "support/Manifest.h"
#include "support/Pak.h"

namespace {

// Decodes a picture and checks a strip's layout: whole cells, enough of them, no spare row.
void ExpectPicture(const ExpectedPicture& e, const gfx::PixmapRef& pic) {
  // A failed ASSERT leaves only this helper, so the caller goes on to its next picture.
  ASSERT_TRUE(pic) << e.path << " does not decode";
  EXPECT_GT(pic->width * pic->height, 0) << e.path;
  // A cell width of 0 marks a plain picture without cells. It has to leave here, before the
  // divisions by the cell size.
  if (e.cellW == 0) return;
  EXPECT_EQ(pic->width % e.cellW, 0) << e.path << " width " << pic->width << " is not whole cells";
  EXPECT_EQ(pic->height % e.cellH, 0)
      << e.path << " height " << pic->height << " is not whole cells";
  // For 12 cells in 5 columns, 3 rows pass: 15 places are enough and the first 2 rows hold only
  // 10. A fourth row would fail the last check, since 3 rows already hold 15.
  const int columns = pic->width / e.cellW, rows = pic->height / e.cellH;
  EXPECT_GE(columns * rows, e.cells) << e.path << " holds too few cells";
  EXPECT_LT(columns * (rows - 1), e.cells) << e.path << " has a spare row of cells";
}

xml::Doc ParseMember(const std::vector<uint8_t>& bytes) {
  return xml::Parse(bytes);
}

}  // namespace

class Manifest : public DataPakTest {
 protected:
  void ExpectAllPresent(const std::vector<ExpectedPicture>& pictures) {
    for (const ExpectedPicture& e : pictures) {
      SCOPED_TRACE(e.path);
      // A missing picture is recorded and skipped rather than ending the test, so one run names
      // all that are absent.
      if (!Has(e.path)) {
        ADD_FAILURE() << "missing " << Member(e.path);
        continue;
      }
      ExpectPicture(e, Picture(e.path));
    }
  }
};

TEST_F(Manifest, LanguageFileNamesTheEnglishFolder) {
  // Paths are built by plain joining, as in LanguageFolder + "Fonts/", so the closing slash must
  // be there and a stray line break would spoil each of them.
  EXPECT_EQ(LanguageFolder, "pak::Data/Languages/English/");  // whole file, no line break
}

TEST_F(Manifest, SharedPicturesArePresentWithTheirStripLayouts) {
  ExpectAllPresent(SharedPictures());
}

TEST_F(Manifest, Match3PicturesAndLevelsArePresent) {
  ExpectAllPresent(Match3Pictures());
  // Levels are numbered from 1 without gaps, and the number is printed for each one that is
  // absent.
  for (int n = 1; n <= 50; ++n)
    EXPECT_TRUE(Has("pak::Data/Levels/Match3/" + std::to_string(n) + ".lvl")) << n;
}

TEST_F(Manifest, CollapsePicturesAndLevelsArePresent) {
  ExpectAllPresent(CollapsePictures());
  for (int n = 1; n <= 50; ++n)
    EXPECT_TRUE(Has("pak::Data/Levels/Collapse/" + std::to_string(n) + ".lvl")) << n;
}

TEST_F(Manifest, PuzzlePicturesLevelsAndTimersArePresent) {
  ExpectAllPresent(PuzzlePictures());
  for (int n = 1; n <= 50; ++n)
    EXPECT_TRUE(Has("pak::Data/Levels/Puzzle/" + std::to_string(n) + ".lvl")) << n;
  EXPECT_TRUE(Has("pak::Data/Levels/Puzzle/Timer.ini"));
  for (int n = 1; n <= 2; ++n)
    EXPECT_TRUE(Has("pak::Data/Puzzle/Fon/b" + std::to_string(n) + ".xml"));
}

TEST_F(Manifest, FullScreenPaintingsCoverTheScreen) {
  const auto fon = Picture("pak::Data/Menu/Fon/fon.png");
  ASSERT_TRUE(fon);
  EXPECT_EQ(fon->width, 800);
  EXPECT_EQ(fon->height, 600);
}

TEST_F(Manifest, MenuButterfliesNameTheirStrips) {
  for (int n = 1; n <= 3; ++n) {
    const std::string path = "pak::Data/Menu/Fon/b" + std::to_string(n) + ".xml";
    SCOPED_TRACE(path);
    ASSERT_TRUE(Has(path));
    const xml::Doc doc = ParseMember(Bytes(path));
    ASSERT_TRUE(doc);
    ASSERT_EQ(text::Lower(xml::Name(xml::Root(doc))), "butterfly");
    bool sawImage = false;
    for (xmlNode* child : xml::Elements(xml::Root(doc))) {
      if (text::Lower(xml::Name(child)) != "image") continue;
      sawImage = true;
      // Both images of the element share this layout, so the path stays empty here and is filled
      // in for each image below. The cells needed are the sum of the two attributes: a start of 2
      // and an end of 6 ask for 8.
      const ExpectedPicture strip{
          "", xml::AttrInt(child, "image_w"), xml::AttrInt(child, "image_h"),
          xml::AttrInt(child, "anim_start") + xml::AttrInt(child, "anim_end")};
      for (const char* attr : {"image1", "image2"}) {
        // The attribute holds the path without the archive prefix, which is added before the
        // lookup.
        const std::string image = "pak::" + xml::Attr(child, attr);
        ASSERT_TRUE(Has(image)) << image;
        ExpectPicture({image, strip.cellW, strip.cellH, strip.cells}, Picture(image));
      }
    }
    // Without this, a file with no image element would pass with nothing checked.
    EXPECT_TRUE(sawImage);
  }
}

TEST_F(Manifest, SoundsAndTracksDecode) {
  std::vector<std::string> files;
  for (const auto& s : kSounds) files.push_back("pak::Data/Sound/" + s + ".ogg");
  for (const auto& m : kMusic) files.push_back("pak::Data/Music/" + m + ".ogg");
  for (const std::string& file : files) {
    SCOPED_TRACE(file);
    // The ASSERTs stop the test at the first bad file; the scoped trace tells which one it was.
    ASSERT_TRUE(Has(file));
    const audio::SoundRef sound = audio::DecodeOgg(Bytes(file), false);
    ASSERT_TRUE(sound);
    EXPECT_FALSE(sound->samples.empty());
  }
}

TEST_F(Manifest, EmittersHaveTheFixedRecordSize) {
  for (const std::string& e : kEmitters) {
    const std::string file = "pak::Data/FX/" + e + ".p";
    EXPECT_TRUE(Has(file)) << file;
    // The size is read only when the member exists, so an absent emitter is reported once, as
    // missing.
    if (Has(file)) EXPECT_EQ(Bytes(file).size(), 140u) << file;
  }
}

TEST_F(Manifest, FontsParseAndEveryGlyphLiesOnItsPage) {
  for (const std::string& name : kFonts) {
    SCOPED_TRACE(name);
    const std::string path = "Fonts/" + name + ".fnt";
    ASSERT_TRUE(Has(path));
    const auto font = TBitmapFont::Create(LanguageFolder + path);
    ASSERT_GT(font->FontSize, 0);
    ASSERT_GT(font->Pages, 0);
    // The list must hold something before its first glyph is read on the next line.
    ASSERT_FALSE(font->Id.empty());
    EXPECT_EQ(font->Id[0], ' ') << "glyph 0 stands in for missing characters and must be blank";
    for (int page = 0; page < font->Pages; ++page)
      ASSERT_TRUE(font->Image[page]) << "page " << page;
    // Id, Page, X, Y, Width and Height are parallel lists, with index g meaning the same glyph in
    // each. A glyph may touch the page's edge: X 250 and width 6 fit a page 256 wide, width 7 does
    // not.
    for (size_t g = 0; g < font->Id.size(); ++g) {
      const gfx::Image& img = *font->Image[font->Page[g]];
      EXPECT_LE(font->X[g] + font->Width[g], img.Width()) << "glyph " << font->Id[g];
      EXPECT_LE(font->Y[g] + font->Height[g], img.Height()) << "glyph " << font->Id[g];
    }
  }
}

// Every font has Latin-1 and Latin Extended-A; the fonts that draw players' names have all a
// player may type in one: Latin Extended-B and Cyrillic too.
TEST_F(Manifest, FontsCoverTheLettersTheyDraw) {
  for (const std::string& name : kFonts) {
    const auto font = TBitmapFont::Create(LanguageFolder + "Fonts/" + name + ".fnt");
    const bool names = name == "ProfileFont" || name == "TutorialFont";
    std::u32string missing;
    // The loop starts just after the space, and the limits leave gaps on purpose: 0x7F to 0xA0 is
    // skipped for every font, and 0x250 to 0x3FF for the two that draw names. So 0x3A9 is not
    // asked of ProfileFont, but 0x410 is.
    for (char32_t c = 0x21; c <= (names ? 0x4FF : 0x17F); ++c) {
      const bool printable = c < 0x7F || (c > 0xA0 && c <= 0x24F) || c >= 0x400;
      if (printable && !font->Draws(c)) missing += c;
    }
    EXPECT_TRUE(missing.empty()) << name << " lacks " << text::Encode(missing);
  }
}

TEST_F(Manifest, TitleLayoutKeepsThePictureOnScreen) {
  const xml::Doc doc = ParseMember(Bytes("Menu/Title.xml"));
  ASSERT_TRUE(doc);
  ASSERT_EQ(text::Lower(xml::Name(xml::Root(doc))), "pmtitle");
  const auto title = Picture("Menu/PM.png");
  ASSERT_TRUE(title);
  int seen = 0;
  for (xmlNode* child : xml::Elements(xml::Root(doc))) {
    const std::string name = text::Lower(xml::Name(child));
    const int x = xml::AttrInt(child, "x"), y = xml::AttrInt(child, "y");
    // The title is measured by its real picture, while a butterfly is taken as 40 by 40. A
    // butterfly at x 760 ends exactly at 800 and passes; at 761 it fails.
    const int w = name == "title" ? title->width : 40, h = name == "title" ? title->height : 40;
    if (name != "title" && name != "butterfly") continue;
    ++seen;
    EXPECT_TRUE(x >= 0 && y >= 0 && x + w <= 800 && y + h <= 600) << name << " off screen";
  }
  EXPECT_EQ(seen, 2);
}

TEST_F(Manifest, LogoFileBesideTheGameShowsOurLogo) {
  // This path has no archive prefix, and the image path below is likewise used just as the
  // attribute gives it.
  const xml::Doc doc = LoadXml("Logo/logo.xml");
  ASSERT_TRUE(doc);
  ASSERT_EQ(text::Lower(xml::Name(xml::Root(doc))), "root");
  int logos = 0;
  for (xmlNode* child : xml::Elements(xml::Root(doc))) {
    if (xml::Name(child) != "logo") continue;
    ++logos;
    EXPECT_GT(xml::AttrInt(child, "time"), 0);
    const auto pic = gfx::LoadPixmap(xml::Attr(child, "image"));
    ASSERT_TRUE(pic) << xml::Attr(child, "image");
    EXPECT_TRUE(pic->width <= 800 && pic->height <= 600);
  }
  EXPECT_GE(logos, 1);
}

// Fine screens draw each picture's twin of twice its pixels a side; only the level previews,
// drawn small, go without one. A twin of any other size would be drawn misplaced.
TEST_F(Manifest, EveryPictureButThePreviewsHasATwinOfTwiceItsSize) {
  // Collecting the names first lets each picture look up its twin wherever the two stand in the
  // archive's list.
  std::set<std::string> names;
  for (const TFileInfo& f : DataPak->FileList) names.insert(f.Url);
  int twins = 0;
  for (const std::string& name : names) {
    const bool picture = name.ends_with(".png") || name.ends_with(".jpg");
    // Twins are passed over as starting points, or each would be asked for a twin of its own.
    if (!picture || name.find("@2x") != std::string::npos) continue;
    const std::string twin = gfx::TwinUrl(name);
    if (!names.contains(twin)) {
      EXPECT_NE(name.find("\\Levels"), std::string::npos) << name << " has no twin";
      continue;
    }
    ++twins;
    const gfx::PixmapRef logical = gfx::DecodePixmap(*DataPak->GetFile(name));
    const gfx::PixmapRef fine = gfx::DecodePixmap(*DataPak->GetFile(twin));
    ASSERT_TRUE(logical && fine) << name;
    // A picture of 120 by 40 needs a twin of exactly 240 by 80.
    EXPECT_EQ(fine->width, 2 * logical->width) << twin;
    EXPECT_EQ(fine->height, 2 * logical->height) << twin;
  }
  // The size checks run only for pairs that were found, so this count keeps the test from passing
  // when hardly any were compared.
  EXPECT_GT(twins, 300);
}

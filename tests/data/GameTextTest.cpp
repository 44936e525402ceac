/*
 * Checks the table of game texts and the helpers that read numbers and UTF-8. The table tests
 * write small XML files into a temporary folder, load them and look keys up; one goes through a
 * packed archive, where a language file gives the folder that is put before the table's name. A
 * wrong root makes Load return 0, while a missing or malformed file, or an unknown key, ends the
 * program, which EndOf catches. The helper tests need no files.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "platform/Stream.h"
#include "support/Pak.h"

namespace {

using GameTextTest = DataTest;

// Element names match in either case, unlike keys. When an id comes twice the later value wins,
// and an element of another name is passed over.
TEST_F(GameTextTest, LoadsTextElementsWithCaseSensitiveKeys) {
  WriteFile("Text.xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ROOT>\n"
            "  <Text id=\"Hello\" value=\"mixed\"/>\n"
            "  <text id=\"TWICE\" value=\"first\"/>\n"
            "  <TEXT id=\"TWICE\" value=\"second\"/>\n"
            "  <text id=\"EMPTY\" value=\"\"/>\n"
            "  <text id=\"LINES\" value=\"one&#10;two \u00e9\"/>\n"
            "  <other id=\"OTHER\" value=\"x\"/>\n"
            "</ROOT>\n");
  TGameText table;
  EXPECT_EQ(table.Load("Text.xml"), 1);
  EXPECT_EQ(table.Find("Hello"), "mixed");
  EXPECT_EQ(table.Contains("HELLO"), 0);
  EXPECT_EQ(table.Find("TWICE"), "second");
  EXPECT_EQ(table.Contains("EMPTY"), 1);
  EXPECT_EQ(table.Find("EMPTY"), "");
  EXPECT_EQ(table.Find("LINES"), "one\ntwo \u00e9");
  EXPECT_EQ(table.Contains("OTHER"), 0);

  // Find has no fallback for an unknown key, so code that can do without a text must ask Contains
  // first.
  auto end = EndOf([&] { table.Find("HELLO"); });
  EXPECT_EQ(end.message, "HELLO - not found");
  EXPECT_EQ(end.status, 255);
}

TEST_F(GameTextTest, ABadRootLoadsNothing) {
  WriteFile("Text.xml", "<texts><text id=\"A\" value=\"a\"/></texts>");
  TGameText table;
  EXPECT_EQ(table.Load("Text.xml"), 0);
  EXPECT_TRUE(table.Map.empty());
}

TEST_F(GameTextTest, AMissingOrBrokenTableEndsTheProgramNamingIt) {
  // The text element is never closed, so this file fails in parsing, unlike the bad root above,
  // which parses well.
  WriteFile("Broken.xml", "<root><text id=\"A\"></root>");
  for (const char* url : {"Absent.xml", "Broken.xml"}) {
    seams::Messages().clear();
    TGameText table;
    auto end = EndOf([&] { table.Load(url); });
    EXPECT_EQ(end.status, 255) << url;
    ASSERT_EQ(seams::Messages().size(), 1u) << url;  // the player is told, not left guessing
    EXPECT_NE(seams::Messages()[0].find(url), std::string::npos) << seams::Messages()[0];
  }
}

TEST_F(GameTextTest, LanguageFolderFromTheArchivePrefixesTheTable) {
  WriteFile("Data/Languages/Local.txt", "pak::Data/Languages/English/");
  WriteFile("Data/Languages/English/Text.xml",
            "<root><text id=\"GAME_TITLE\" value=\"Palmora\"/></root>");
  auto pak = PackDataFolder("Data.pak");

  LanguageFolder = io::LoadText("pak::Data/Languages/Local.txt");
  EXPECT_EQ(LanguageFolder, "pak::Data/Languages/English/");
  TGameText table;
  EXPECT_EQ(table.Load(LanguageFolder + "Text.xml"), 1);
  EXPECT_EQ(table.Find("GAME_TITLE"), "Palmora");
}

// Reading skips leading spaces, takes a sign and stops at the first character that doesn't fit;
// with no digits the result is 0. Values beyond the range of int stop at its limits instead of
// wrapping round.
TEST(TextHelpers, NumbersReadTheirLeadingDigits) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"42", 42},
               {"-7", -7},
               {"+3", 3},
               {"  12", 12},
               {"12abc", 12},
               {"abc", 0},
               {"", 0},
               {"-", 0},
               {"99999999999", 2147483647},
               {"-99999999999", -2147483647 - 1}};
  for (const Case& c : cases) EXPECT_EQ(text::ToInt(c.text), c.value) << c.text;
  EXPECT_FLOAT_EQ(text::ToFloat("0.800000012"), 0.8f);
  EXPECT_FLOAT_EQ(text::ToFloat("+1.5e1x"), 15.0f);
  EXPECT_FLOAT_EQ(text::ToFloat("x1"), 0.0f);
}

// Each rejected byte becomes one U+FFFD: the cut sequence E2 82 gives two, and C0 AF ED A0 80
// gives five. The literal is split because a or b right after an escape would be read as another
// hex digit.
TEST(TextHelpers, Utf8DecodesAndMendsBrokenSequences) {
  EXPECT_EQ(text::Decode("A\u00e9\u0416\U0001F600"), U"A\u00e9\u0416\U0001F600");
  EXPECT_EQ(text::Encode(U"A\u00e9\u0416\U0001F600"), "A\u00e9\u0416\U0001F600");
  // A stray continuation, a cut sequence, an overlong form and an encoded surrogate.
  EXPECT_EQ(text::Decode("\x80"
                         "a\xE2\x82"
                         "b\xC0\xAF\xED\xA0\x80"),
            U"\uFFFDa\uFFFD\uFFFDb\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace

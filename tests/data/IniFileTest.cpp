/*
 * Feeds byte strings to TIniFile and checks what comes back: values found by section and key, the
 * text after writes and deletions, and the bytes that Close leaves on disk. Most tests go through
 * one helper that writes test.ini and opens it; a few build or open a TIniFile themselves to reach
 * its scrambling and encoding steps. Open takes a code, where 0 leaves the text as it is and 1
 * scrambles it. Writes change the text in memory and raise Modified, and the disk is checked after
 * Close.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/IniFile.h"

namespace {

class IniTest : public DataTest {
 protected:
  // Reuses one file name, so a second call in a test replaces the file under the object opened
  // first.
  std::shared_ptr<TIniFile> OpenText(const std::string& text, int code = 0) {
    WriteFile("test.ini", text);
    return TIniFile::Open("test.ini", code);
  }
};

// Value1 stands before Value10 so that matching by prefix shows: "Value" stops at the Value1 line,
// while "Value10" has to pass over it.
const char* const SAMPLE =
    "[SETTING]\r\nfullscreen=0\r\nPlayer= Bob Smith \r\n\r\n"
    "[Other]\r\nSound=0.5\r\nValue1=1\r\nValue10=10\r\nEmpty=\r\nWord=abc\r\n"
    "Big=300\r\nHuge=70000\r\nNeg=-12\r\n";

TEST_F(IniTest, ReadsMatchSectionsAndKeyPrefixesWithoutCase) {
  auto ini = OpenText(SAMPLE);
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"Setting", "FullScreen", "0"},
      {" setting ", "PLAYER", "Bob Smith"},  // names and the value are trimmed
      {"Setting", "Sound", "default"},       // only in another section
      {"Other", "Sound", "0.5"},
      {"Other", "Value10", "10"},
      {"Other", "Value1", "1"},
      {"Other", "Value", "1"},        // a key matches the first line it begins
      {"Other", "Empty", "default"},  // an empty value reads as the default
      {"Missing", "Sound", "default"},
      {"Other", "Nothing", "default"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ini->ReadString(c.section, c.key, "default"), c.expected)
        << c.section << "/" << c.key;

  // A stored 0 wins over the default of 1.
  EXPECT_EQ(ini->ReadInt("Setting", "FullScreen", 1), 0);
  EXPECT_EQ(ini->ReadInt("Other", "Neg", 0), -12);
  EXPECT_EQ(ini->ReadInt("Other", "Word", 5), 0);  // text that is no number
  EXPECT_EQ(ini->ReadInt("Other", "Empty", 5), 5);
  // Numbers too large for the type keep their low bits and are not clamped: 300 gives 44, and
  // 70000 below gives 4464.
  EXPECT_EQ(ini->ReadByte("Other", "Big", 0), 300 & 0xFF);
  EXPECT_EQ(ini->ReadShort("Other", "Huge", 0), 70000 & 0xFFFF);
  EXPECT_FLOAT_EQ(ini->ReadFloat("Other", "Sound", 0.0f), 0.5f);
  EXPECT_FLOAT_EQ(ini->ReadFloat("Setting", "Sound", 0.25f), 0.25f);

  // The section must exist, but the key may stand under another one. ReadFloat above is stricter
  // and gives its default for the same pair.
  EXPECT_TRUE(ini->KeyExists("Setting", "Sound"));  // anywhere in the file
  EXPECT_FALSE(ini->KeyExists("Missing", "Sound"));
  EXPECT_TRUE(ini->KeyExists("Other", "Empty"));
  EXPECT_FALSE(ini->ValueExists("Other", "Empty"));
  EXPECT_TRUE(ini->ValueExists("Other", "Word"));
  EXPECT_TRUE(ini->SectionExists("other"));
  EXPECT_FALSE(ini->SectionExists(" Other"));  // no trimming here
  // Names come in file order and in the file's own spelling.
  EXPECT_EQ(ini->GetSectionList(), (std::vector<std::string>{"SETTING", "Other"}));
}

TEST_F(IniTest, WritesReplaceInPlaceAppendToTheirSectionAndNormaliseTheText) {
  // The input is untidy on purpose: a line before the first section, two blank lines after A, none
  // before C and no final line end. The first write puts all of that in order.
  auto ini = OpenText("junk line\r\n[A]\r\nx=1\r\n\r\n\r\n[B]\r\ny=2\r\n[C]\r\nz=3");
  ini->WriteString("B", "w", "9");
  EXPECT_EQ(ini->Text(), "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\nw=9\r\n\r\n[C]\r\nz=3\r\n");
  // The key is found without case and its line is replaced where it stands, taking the new
  // spelling Y. The section header keeps its own spelling.
  ini->WriteString(" b ", "Y", " 5 ");
  EXPECT_EQ(ini->Text(), "[A]\r\nx=1\r\n\r\n[B]\r\nY=5\r\nw=9\r\n\r\n[C]\r\nz=3\r\n");
  ini->WriteInt("C", "n", -7);
  // Section D does not exist yet and is added at the end. Nine significant digits are enough for a
  // float to read back exactly, hence 0.800000012.
  ini->WriteFloat("D", "f", 0.8f);
  EXPECT_EQ(ini->Text(),
            "[A]\r\nx=1\r\n\r\n[B]\r\nY=5\r\nw=9\r\n\r\n[C]\r\nz=3\r\nn=-7\r\n\r\n[D]\r\n"
            "f=0.800000012\r\n");
  EXPECT_EQ(ini->ReadInt("C", "n", 0), -7);
  EXPECT_EQ(ini->Modified, 1);

  auto empty = OpenText("");
  // An empty value still makes a line, though reading it gives the default.
  empty->WriteString("Setting", "Player", "");
  EXPECT_EQ(empty->Text(), "[Setting]\r\nPlayer=\r\n");
  EXPECT_EQ(empty->ReadString("Setting", "Player", "none"), "none");
  EXPECT_EQ(empty->CreateKey("Setting", "Player"), 1);
  // Found as [Setting] without regard to case, so no second section appears.
  EXPECT_EQ(empty->CreateSection("setting"), 1);
  EXPECT_EQ(empty->CreateSection("Next"), 1);
  EXPECT_EQ(empty->Text(), "[Setting]\r\nPlayer=\r\n\r\n[Next]\r\n");
}

TEST_F(IniTest, DeleteSectionMatchesWithCaseAndKeepsTheRest) {
  const std::string text = "[Ann]\r\na=1\r\n\r\n[Bob]\r\nb=2\r\n\r\n[Cid]\r\nc=3\r\n";
  auto ini = OpenText(text);
  // Unlike reading, deleting respects case, and a miss leaves Modified at 0.
  ini->DeleteSection("bob");
  EXPECT_EQ(ini->Text(), text);
  EXPECT_EQ(ini->Modified, 0);
  ini->DeleteSection(" Bob ");
  EXPECT_EQ(ini->Text(), "[Ann]\r\na=1\r\n\r\n[Cid]\r\nc=3\r\n");
  // Removing the last section also takes the blank line before it and the "\n" of the line above,
  // so the text ends in a bare "\r".
  ini->DeleteSection("Cid");
  EXPECT_EQ(ini->Text(), "[Ann]\r\na=1\r");
  EXPECT_EQ(ini->ReadInt("Ann", "a", 0), 1);  // the last value still reads
  EXPECT_EQ(ini->GetSectionList(), std::vector<std::string>{"Ann"});
  ini->DeleteSection("Ann");
  EXPECT_EQ(ini->Text(), "");
  EXPECT_EQ(ini->Modified, 1);
}

TEST_F(IniTest, ScrambledTextRoundTripsThroughTheDisk) {
  // Latin-1 letters stay one byte a character; a code above 255 turns the file into UTF-16.
  for (const std::string name : {"Jose", "J\u00f6s\u00e9", "\u0416\u00e9nya \U0001F600"}) {
    // The file must exist, since Open gives nullptr for an absent one.
    WriteFile("Profile.ini", "");
    auto ini = TIniFile::Open("Profile.ini", 1);
    ini->WriteString(name, "Score", "12");
    ini->WriteString(name, "Name", name);
    const std::string plain = ini->Text();
    EXPECT_EQ(ini->Close(), 1);

    const std::string raw = ReadFile("Profile.ini");
    const bool wide = raw.size() >= 2 && raw[0] == '\xFF' && raw[1] == '\xFE';
    if (wide)
      EXPECT_EQ(raw.substr(2, 2), std::string("p\0", 2)) << name;
    else
      EXPECT_EQ(raw.substr(0, 3), "prf") << name;
    EXPECT_EQ(raw.find("Score"), std::string::npos) << name;

    auto back = TIniFile::Open("Profile.ini", 1);
    EXPECT_EQ(back->Text(), plain) << name;
    EXPECT_EQ(back->ReadString(name, "Name", ""), name);
    // Opened with code 0 the text stays scrambled, so the section is not found.
    EXPECT_EQ(TIniFile::Open("Profile.ini", 0)->ReadString(name, "Name", "x"), "x");
  }
  EXPECT_TRUE(ReadFile("Profile.ini").starts_with("\xFF\xFE"));
}

TEST_F(IniTest, ScramblingIsExactForEveryCode) {
  TIniFile ini;
  ini.Code = 1;
  // Takes in zero and the surrogates, so scrambling has to work on single 16-bit units and not on
  // whole characters.
  for (int c = 0; c < 0x10000; ++c) ini.Contents += static_cast<char16_t>(c);
  const std::u16string plain = ini.Contents;
  ini.CodeContents();
  EXPECT_EQ(ini.Contents.substr(0, 3), u"prf");
  EXPECT_NE(ini.Contents.substr(3), plain);
  ini.DecodeContents();
  EXPECT_EQ(ini.Contents, plain);
  EXPECT_EQ(TIniFile::FromBytes(TIniFile::ToBytes(plain)), plain);
}

TEST_F(IniTest, AScrambledFileWithoutPrefixReadsAsPlain) {
  // Code 1 unscrambles only text that starts with "prf"; anything else is taken as it stands.
  auto ini = OpenText("[P]\r\nk=v\r\n", 1);
  EXPECT_EQ(ini->ReadString("P", "k", ""), "v");
}

TEST_F(IniTest, ClosingWithoutWritesLeavesTheFileUntouched) {
  // Any rewrite would tidy this text, so finding it unchanged proves that nothing was written.
  const std::string odd = "  [S]  \r\nk= v \r\n\r\n\r\njunk\n";
  auto ini = OpenText(odd);
  EXPECT_EQ(ini->ReadString("S", "k", ""), "v");
  ini->CreateKey("S", "k");
  ini->CreateSection("S");
  ini->DeleteSection("Absent");
  EXPECT_EQ(ini->Close(), 1);
  EXPECT_EQ(ReadFile("test.ini"), odd);
}

TEST_F(IniTest, ByteOrderMarksSelectTheEncoding) {
  const std::string text = "[S]\r\nk=\u00e9\u0416\r\n";
  std::string le = "\xFF\xFE", be = "\xFE\xFF";
  for (char16_t c : std::u16string(u"[S]\r\nk=\u00e9\u0416\r\n")) {
    le += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    be += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  }
  for (const std::string& bytes : {le, be, "\xEF\xBB\xBF" + text}) {
    auto ini = OpenText(bytes);
    EXPECT_EQ(ini->Text(), text);
    EXPECT_EQ(ini->ReadString("s", "K", ""), "\u00e9\u0416");
  }
  // Without a mark every byte is one character.
  EXPECT_EQ(OpenText("[S]\r\nk=\xE9\r\n")->ReadString("S", "k", ""), "\u00e9");
}

TEST_F(IniTest, DamagedFilesReadAsFarAsTheyAreSound) {
  const std::string cases[] = {
      std::string("\xFF\xFE[\0S\0]\0\r\0\n\0k\0=\0v\0\r", 17),  // odd length
      "\xFF\xFE\x00\xD8[\x00S\x00]\x00",                        // lone surrogate
      "\xEF\xBB\xBF[S]\r\nk=\xC3\r\n",                          // broken UTF-8
      "prf\x01\x02\x03\xFF",
      "[S\r\n=\r\n[\r\n]\r\nk",
  };
  for (const std::string& bytes : cases) {
    auto ini = OpenText(bytes, 1);
    // What the first reads return is left open. They have to come back, and the write after them
    // has to succeed.
    ini->ReadString("S", "k", "");
    ini->GetSectionList();
    ini->WriteString("S", "k", "v");
    EXPECT_EQ(ini->ReadString("S", "k", ""), "v");
    EXPECT_EQ(ini->Close(), 1);
  }
  // The 17 bytes stop after the first half of the "v".
  EXPECT_EQ(OpenText(cases[0])->ReadString("S", "k", "d"), "d");  // no line end after the value
}

TEST_F(IniTest, AFileThatCannotBeReadOpensAsNothing) {
  // An empty file, by contrast, opens as an object without text.
  EXPECT_EQ(TIniFile::Open("absent.ini", 0), nullptr);  // callers fall back to defaults
}

}  // namespace

/*
 * Covers the archive format from both ends: archives packed from a folder are read back, and
 * archives put together byte by byte are opened to see which ones are refused. An archive starts
 * with "!PAK" and a count, followed by a table of sizes, offsets and scrambled names, and then the
 * data. A TPakFile enters the shared PakList when constructed, and "pak::" paths are looked up
 * through that list. Many failures end the program, so those tests catch the end with EndOf and
 * compare its message and status.
 */
#include <gtest/gtest.h>

#include "DataFixture.h"
#include "data/PakFile.h"
#include "platform/Stream.h"
#include "support/Pak.h"

namespace {

// Little-endian, lowest byte first: 3 becomes 03 00 00 00. The cast to unsigned gives negative
// numbers their two's complement bytes, so -1 becomes four FF bytes.
std::string Int32(int32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i)
    s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

// A raw table entry: size, offset, name length, scrambled name.
std::string Entry(int32_t size, int32_t offset, const std::string& name) {
  // The length of the plain name serves for the scrambled one, as scrambling changes bytes but not
  // their number.
  return Int32(size) + Int32(offset) + Int32(static_cast<int32_t>(name.size())) +
         EncodePakName(name);
}

class PakTest : public DataTest {
 protected:
  // Builds an archive from a small folder tree, the way the content builder does.
  std::shared_ptr<TPakFile> BuildSample() {
    // The length is given because the zero byte would otherwise end the string after "PNG".
    WriteFile("Data/Menu/pause.png", std::string("\x89PNG\0\x01\x02", 7));
    WriteFile("Data/Levels/Adventure.xml", "<root><level id=\"1\"/></root>");
    WriteFile("Data/empty.bin", "");
    return PackDataFolder("Test.pak");
  }
};

TEST_F(PakTest, BuiltArchiveReadsBackNamesSizesAndBytes) {
  auto pak = BuildSample();
  ASSERT_EQ(pak->FileList.size(), 3u);
  // The table is in byte order, where capitals come before small letters: Levels, Menu, then
  // empty.bin. Names are stored with backslashes.
  EXPECT_EQ(pak->FileList[0].Url, "Data\\Levels\\Adventure.xml");
  EXPECT_EQ(pak->FileList[1].Url, "Data\\Menu\\pause.png");
  EXPECT_EQ(pak->FileList[2].Url, "Data\\empty.bin");
  EXPECT_EQ(pak->FileList[1].Size, 7);
  // Offsets count from the start of the data, not of the file: the first member has 28 bytes at 0,
  // so the second starts at 28.
  EXPECT_EQ(pak->FileList[1].Offset, pak->FileList[0].Size);

  EXPECT_EQ(Bytes(*pak->GetFile("Data/Menu/pause.png")), ReadFile("Data/Menu/pause.png"));
  EXPECT_EQ(Bytes(*pak->GetFile("Data/Levels/Adventure.xml")),
            ReadFile("Data/Levels/Adventure.xml"));
  auto empty = pak->GetFile("Data/empty.bin");
  // A member of no bytes is still a member; only an unknown name gives no value.
  ASSERT_TRUE(empty.has_value());
  EXPECT_TRUE(empty->empty());
  EXPECT_FALSE(pak->GetFile("Data/missing.png").has_value());
  EXPECT_EQ(pak->GetFileStream("Data/missing.png"), nullptr);

  // The same bytes come through the "pak::" protocol of the stream layer.
  std::vector<uint8_t> viaStream;
  ASSERT_TRUE(io::LoadBytes("pak::Data/Menu/pause.png", viaStream));
  EXPECT_EQ(Bytes(viaStream), ReadFile("Data/Menu/pause.png"));

  // On disk: magic, count, then the first entry with its name scrambled by position.
  const std::string raw = ReadFile("Test.pak");
  EXPECT_EQ(raw.substr(0, 8), "!PAK" + Int32(3));
  // Three 4-byte numbers make 12, and the name has 25 characters.
  EXPECT_EQ(raw.substr(8, 12 + 25), Entry(28, 0, "Data\\Levels\\Adventure.xml"));
}

TEST_F(PakTest, NamesMatchWithEitherSeparatorAndAnyCase) {
  auto pak = BuildSample();
  struct Case {
    const char* name;
    int found;
  } cases[] = {
      {"Data/Levels/Adventure.xml", 1},   {"Data\\Levels\\Adventure.xml", 1},
      {"DATA\\levels\\adventure.xml", 1}, {"data/LEVELS\\Adventure.XML", 1},
      {"Data/Levels/Adventure.xm", 0},    {"Levels/Adventure.xml", 0},
      {"Data//Levels/Adventure.xml", 0},  {"", 0},
  };
  // The whole name has to match. A missing last letter, a missing folder or a doubled separator is
  // enough to miss.
  for (const Case& c : cases) EXPECT_EQ(pak->Contains(c.name), c.found) << c.name;
  std::vector<uint8_t> bytes;
  EXPECT_TRUE(io::LoadBytes("pak::DATA\\levels\\adventure.xml", bytes));
}

TEST_F(PakTest, FreeUnmountsAndDestructionLeavesTheList) {
  {
    auto pak = BuildSample();
    ASSERT_EQ(TPakFile::PakList.size(), 1u);
    // Unmounts at once, while the object lives on; its destructor then runs on an archive already
    // freed.
    pak->Free();
    EXPECT_TRUE(TPakFile::PakList.empty());
    EXPECT_EQ(pak->Stream, nullptr);
  }
  {
    // Construction alone puts it in the list, without opening anything. The inner block makes the
    // destructor run before the last check.
    TPakFile other;
    EXPECT_EQ(TPakFile::PakList.size(), 1u);
  }
  EXPECT_TRUE(TPakFile::PakList.empty());
}

TEST_F(PakTest, EmptyArchiveOpensButNoMemberCanBeRead) {
  WriteFile("Empty.pak", "!PAK" + Int32(0));
  auto pak = OpenPak("Empty.pak");
  EXPECT_TRUE(pak->FileList.empty());
  // Four bytes of magic and four of count, with no table between them and the data.
  EXPECT_EQ(pak->DataOffset, 8);
  std::vector<uint8_t> bytes;
  // Through "pak::" a missing member ends the program, whereas GetFile simply returns no value.
  auto end = EndOf([&] { io::LoadBytes("pak::Data/Menu/pause.png", bytes); });
  EXPECT_EQ(end.status, 255);
  EXPECT_EQ(end.message, "File not contains in pak: Data/Menu/pause.png");
}

TEST_F(PakTest, PakUrlWithNoArchiveMountedEnds) {
  // Called directly because this test opens no archive.
  MyStream::Register();
  std::vector<uint8_t> bytes;
  auto end = EndOf([&] { io::LoadBytes("pak::a.png", bytes); });
  EXPECT_EQ(end.message, "Pak list empty\nFile not load: a.png");
  EXPECT_NE(end.status, 0);
}

TEST_F(PakTest, DamagedArchivesEndWithAMessageNamingTheFile) {
  // Six bytes set the limits below: 7 from offset 0 is one too many, and so is 3 from offset 4.
  // Adding 3 to the offset 0x7FFFFFFF would not fit in 32 bits.
  const std::string data = "abcdef";
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"wrong magic", "!PAX" + Int32(0)},
      {"shorter than the magic", "!PA"},
      {"count missing", "!PAK"},
      {"negative count", "!PAK" + Int32(-1)},
      {"absurd count", "!PAK" + Int32(0x7FFFFFFF)},
      {"table cut short", "!PAK" + Int32(2) + Entry(3, 0, "a") + data},
      {"entry cut short", "!PAK" + Int32(1) + Int32(3) + Int32(0)},
      {"negative name length", "!PAK" + Int32(1) + Int32(3) + Int32(0) + Int32(-5) + data},
      {"absurd name length", "!PAK" + Int32(1) + Int32(3) + Int32(0) + Int32(0x7FFFFFF0) + data},
      {"negative size", "!PAK" + Int32(1) + Entry(-1, 0, "a") + data},
      {"negative offset", "!PAK" + Int32(1) + Entry(3, -2, "a") + data},
      {"size past the end", "!PAK" + Int32(1) + Entry(7, 0, "a") + data},
      {"offset past the end", "!PAK" + Int32(1) + Entry(3, 4, "a") + data},
      {"huge offset", "!PAK" + Int32(1) + Entry(3, 0x7FFFFFFF, "a") + data},
  };
  for (const Case& c : cases) {
    WriteFile("Bad.pak", c.bytes);
    auto end = EndOf([] { DataPak = OpenPak("Bad.pak"); });
    EXPECT_EQ(end.message, "File corrupt Bad.pak") << c.what;
    EXPECT_NE(end.status, 0) << c.what;
    // A refused archive must not stay mounted, or later "pak::" paths would search it.
    EXPECT_TRUE(TPakFile::PakList.empty()) << c.what;
  }
  // A sound single-member archive next to them opens, so the cases fail for their fault only.
  WriteFile("Good.pak", "!PAK" + Int32(1) + Entry(6, 0, "a") + data);
  EXPECT_EQ(Bytes(*OpenPak("Good.pak")->GetFile("A")), data);
}

TEST_F(PakTest, MissingArchiveEnds) {
  auto end = EndOf([] { OpenPak("Nowhere.pak"); });
  EXPECT_EQ(end.message, "Pak file not load: Nowhere.pak");
  EXPECT_NE(end.status, 0);
}

TEST_F(PakTest, BuildRefusesEmptyListsAndMissingFilesAndSkipsDuplicates) {
  TPakFile builder;
  EXPECT_EQ(EndOf([&] { builder.Build("Out.pak"); }).message, "File list is empty");
  // Adding does not look at the disk, so the missing file comes to light only in Build.
  builder.AddFile("Data/absent.png");
  // Differs only in case and separator, so it counts as the same file and the first spelling
  // stays.
  builder.AddFile("data\\ABSENT.png");
  EXPECT_EQ(builder.FileList.size(), 1u);
  EXPECT_EQ(builder.FileList[0].Url, "Data\\absent.png");
  auto end = EndOf([&] { builder.Build("Out.pak"); });
  EXPECT_EQ(end.message, "File not found Data\\absent.png");
  EXPECT_EQ(end.status, 255);
}

TEST(PakName, ScramblingIsItsOwnInverseAndWrapsAt256) {
  // The 300 letters push the real name past position 255, where the position no longer fits in a
  // byte.
  const std::string name = std::string(300, 'x') + "Data\\Menu\\pause.png";
  EXPECT_EQ(DecodePakName(EncodePakName(name)), name);
  // Each byte is XORed with its position, so "abc" becomes "aca", and doing it twice restores the
  // name.
  EXPECT_EQ(EncodePakName("abc"), std::string("a") + char('b' ^ 1) + char('c' ^ 2));
  EXPECT_EQ(EncodePakName(name)[256], 'x');  // 256 XOR's low 8 bits are 0
}

TEST_F(PakTest, LoadXmlReadsDiskFilesAndArchiveMembers) {
  auto pak = BuildSample();
  // Without "::" the disk is read, even when the archive holds the same name.
  WriteFile("Data/Levels/Adventure.xml", "<disk/>");
  EXPECT_EQ(xml::Name(xml::Root(LoadXml("Data\\Levels\\Adventure.xml"))), "disk");
  // The protocol is matched without case, as the member name is.
  EXPECT_EQ(xml::Name(xml::Root(LoadXml("PAK::data/levels/adventure.xml"))), "root");
  EXPECT_EQ(LoadXml("absent.xml"), nullptr);
  WriteFile("broken.xml", "<a><b></a>");
  EXPECT_EQ(LoadXml("broken.xml"), nullptr);

  EXPECT_EQ(LoadXml("http::x.xml"), nullptr);
  // The absent and the broken file above gave no message; this one comes from the unknown
  // protocol.
  ASSERT_EQ(seams::Messages().size(), 1u);
  EXPECT_EQ(seams::Messages()[0], "Error load xml file ");

  auto end = EndOf([] { LoadXml("pak::Data/none.xml"); });
  // Here the message keeps the "pak::" prefix, which LoadBytes drops from its own.
  EXPECT_EQ(end.message, "File not contains in pak pak::Data/none.xml");
  EXPECT_EQ(end.status, 255);
}

TEST_F(PakTest, LoadXmlOfAPakPathWithNoArchiveIsNoDocument) {
  // With no archive mounted LoadXml reports and returns nullptr, where LoadBytes would end the
  // program.
  EXPECT_EQ(LoadXml("pak::Data/a.xml"), nullptr);
  EXPECT_EQ(seams::Messages().size(), 1u);
}

}  // namespace

// Game data that is there but damaged ends the game as a missing member does, with a message
// that names it and says what is wrong; nothing is silently drawn or played as nothing.
#include <gtest/gtest.h>
// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "DataFixture.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/PakFile.h"
#include "platform/AudioDevice.h"
#include "platform/Graphics.h"
#include "support/Pak.h"

namespace {

// The first call has no buffer and only reports the size needed; the second writes the file. A row
// stride of 0 means rows are packed without gaps.
std::string Png(int w, int h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(size_t(w) * h * 4, 200);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::string out(size, '\0');
  png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr);
  out.resize(size);
  return out;
}

// The CRC-32 that PNG chunks carry, worked out bit by bit. The term in brackets is a mask: all
// ones when the lowest bit is set, so the polynomial is applied, and zero otherwise.
uint32_t Crc32(const std::string& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    crc ^= b;
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

// A sound PNG whose header (with a correct checksum) claims w x h pixels.
std::string PngClaiming(uint32_t w, uint32_t h) {
  // Any sound picture will do as a base, since only its header is changed.
  std::string png = Png(4, 4);
  // Width and height are stored at bytes 16 and 20, highest byte first: 100000 becomes 00 01 86
  // A0.
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<char>(w >> (24 - 8 * i));
    png[20 + i] = static_cast<char>(h >> (24 - 8 * i));
  }
  // The checksum covers 4 bytes of type and 13 of data, from byte 12 to 28, and is stored right
  // behind them at 29. Without a new one the decoder could refuse the picture for its checksum,
  // and the size would go untested.
  const uint32_t crc = Crc32(png.substr(12, 17));  // chunk type and data of IHDR
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<char>(crc >> (24 - 8 * i));
  return png;
}

// Encodes a picture of one flat colour in memory. The error handler must be in place before the
// compressor is created, and the colour space before the defaults, which depend on it.
std::string Jpeg(int w, int h) {
  jpeg_compress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer, the library allocates one itself and leaves it to the caller to
  // free.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = static_cast<JDIMENSION>(w);
  info.image_height = static_cast<JDIMENSION>(h);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_start_compress(&info, TRUE);
  std::vector<uint8_t> row(size_t(w) * 3, 90);
  // The same row is handed over each time; writing it advances next_scanline, which ends the loop.
  while (info.next_scanline < info.image_height) {
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  // Finishing flushes the last data and sets out and size, so neither may be read earlier.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(out), size);
  free(out);
  return bytes;
}

std::vector<uint8_t> AsBytes(const std::string& s) {
  return {s.begin(), s.end()};
}

class DamagedDataTest : public DataTest {};

}  // namespace

TEST_F(DamagedDataTest, PicturesThatCannotBeDecodedSayWhy) {
  const std::string png = Png(16, 8), jpeg = Jpeg(16, 8);
  // Both helpers must yield pictures that decode; otherwise the refusals below would prove nothing
  // about the damage.
  ASSERT_NE(gfx::DecodePixmap(AsBytes(png)), nullptr);
  ASSERT_NE(gfx::DecodePixmap(AsBytes(jpeg)), nullptr);
  struct {
    const char* what;
    std::string bytes;
    const char* says;
  } cases[] = {
      {"empty", "", "empty"},
      {"garbage", "GIF89a garbage", "neither a PNG nor a JPEG"},
      {"PNG cut short", png.substr(0, png.size() / 2), ""},
      {"JPEG cut short", jpeg.substr(0, jpeg.size() / 2), ""},
      {"PNG of no pixels", PngClaiming(0, 4), ""},
      {"PNG claiming a huge size", PngClaiming(100000, 100000), "100000 x 100000"},
      {"PNG a little too wide", PngClaiming(gfx::MAX_PICTURE_SIDE + 1, 1), "claiming"},
  };
  // A refusal needs both a null result and a reason, as the reason is what ends up in front of the
  // player.
  for (const auto& c : cases) {
    std::string why;
    EXPECT_EQ(gfx::DecodePixmap(AsBytes(c.bytes), &why), nullptr) << c.what;
    EXPECT_FALSE(why.empty()) << c.what;
    EXPECT_NE(why.find(c.says), std::string::npos) << c.what << ": " << why;
  }
}

TEST_F(DamagedDataTest, DamagedArchiveMembersEndTheGameNamingThemAndTheFault) {
  WriteFile("Data/Fon/b1.xml", "<butterfly>\n  <frame x=\"1\">\n</butterfly>\n");
  WriteFile("Data/Languages/English/Text.xml", "");
  WriteFile("Data/Fonts/font.fnt", "<font><pages><page file=\"font_0.png\"/></font>");
  // Signature and header take 33 bytes, so 40 leave the size readable but cut the picture off in
  // the next chunk.
  WriteFile("Data/Menu/start.png", Png(8, 8).substr(0, 40));
  WriteFile("Data/Menu/huge.png", PngClaiming(60000, 60000));
  WriteFile("Data/Sound/click.ogg", "OggS and then nothing a decoder can use");
  // Well formed, but with the wrong root: RequireXml asks for book and must name the levels it
  // found.
  WriteFile("Data/Map/Book.xml", "<levels/>");
  WriteFile("Data/Levels/Adventure.xml", "<levels><stage>");
  auto pak = PackDataFolder("Test.pak");
  struct {
    std::function<void()> load;
    const char* member;
    const char* says;
  } cases[] = {
      {[] { LoadXml("pak::Data/Fon/b1.xml"); }, "Data/Fon/b1.xml", "line 4: Premature end"},
      {[] { GameText.Load("pak::Data/Languages/English/Text.xml"); },
       "Data/Languages/English/Text.xml", "empty"},
      {[] { TBitmapFont::Create("pak::Data/Fonts/font.fnt"); }, "Data/Fonts/font.fnt", "line 1"},
      {[] { gfx::LoadImage("pak::Data/Menu/start.png"); }, "Data/Menu/start.png", ""},
      {[] { gfx::LoadPixmap("pak::Data/Menu/huge.png"); }, "Data/Menu/huge.png", "60000"},
      {[] { audio::LoadSound("pak::Data/Sound/click.ogg", false); }, "Data/Sound/click.ogg",
       "Ogg Vorbis"},
      // The adventure and its book: without them no stage or piece could ever pay.
      {[] { RequireXml("pak::Data/Levels/Adventure.xml", "levels"); }, "Data/Levels/Adventure.xml",
       "not well-formed"},
      {[] { RequireXml("pak::Data/Map/Book.xml", "book"); }, "Data/Map/Book.xml", "<levels>"},
      {[] { RequireXml("pak::Data/Map/None.xml", "book"); }, "Data/Map/None.xml", "missing"},
  };
  for (const auto& c : cases) {
    // Messages pile up across cases, so the count of one below holds only after clearing.
    seams::Messages().clear();
    // EndOf runs the load and hands back the status and message of the program end, which the
    // fixture has turned into an exception.
    const seams::ProgramEnded end = EndOf(c.load);
    EXPECT_EQ(end.status, 255) << c.member;
    EXPECT_NE(end.message.find(c.member), std::string::npos) << end.message;
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
    ASSERT_EQ(seams::Messages().size(), 1u) << c.member;  // shown to the player, too
    EXPECT_EQ(seams::Messages()[0], end.message);
  }
}

// The folder must end with its separator because file names are appended to it directly, as in
// LanguageFolder + "Text.xml". A line break at the end is dropped, but one followed by more text
// is refused.
TEST_F(DamagedDataTest, TheLanguageFileMustNameAFolder) {
  struct {
    std::string text;
    const char* says;  // null: accepted
  } cases[] = {
      {"pak::Data/Languages/English/", nullptr},
      {"pak::Data/Languages/English/\r\n", nullptr},  // an editor's line break is dropped
      {"", "names no language folder"},
      {"pak::Data/Languages/English", "folder separator"},
      {std::string("pak::Data/\x01\x02/", 13), "control characters"},
      {"pak::Data/Languages/English/\n\nmore", "control characters"},
  };
  for (const auto& c : cases) {
    WriteFile("Data/Languages/Local.txt", c.text);
    // The archive is packed anew for each case, since the language file is read from there and not
    // from the folder.
    auto pak = PackDataFolder("Test.pak");
    // An accepted text must give the bare folder, whether or not a line break followed it.
    if (!c.says) {
      EXPECT_EQ(ReadLanguageFolder("pak::Data/Languages/Local.txt"),
                "pak::Data/Languages/English/");
      continue;
    }
    const seams::ProgramEnded end =
        EndOf([] { ReadLanguageFolder("pak::Data/Languages/Local.txt"); });
    EXPECT_EQ(end.status, 255) << c.text;
    EXPECT_NE(end.message.find("Data/Languages/Local.txt"), std::string::npos) << end.message;
    EXPECT_NE(end.message.find(c.says), std::string::npos) << end.message;
  }
}

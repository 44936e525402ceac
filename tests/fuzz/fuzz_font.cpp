// Bitmap font descriptions (".fnt" XML) and the text measured and laid out with them.
#include <png.h>

#include "FuzzSupport.h"
#include "data/BitmapFont.h"

namespace {

// The page picture a font may name as "page.png": 4 x 4 white pixels.
std::vector<uint8_t> PagePicture() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = image.height = 4;
  image.format = PNG_FORMAT_RGBA;
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  png_alloc_size_t size = 0;
  png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
  std::vector<uint8_t> png(size);
  png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr);
  return png;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::vector<uint8_t> page = PagePicture();
  fuzz::Run([&] {
    auto pak =
        fuzz::Mount({{"Fonts\\font.fnt", fuzz::Bytes(data, size)}, {"Fonts\\page.png", page}});
    auto font = TBitmapFont::Create("pak::Fonts/font.fnt");
    font->TextWidth("Palmora \xc3\xa9\n\xe2\x82\xac 1", -1);
    font->TextWidth("a\nbc", 2);
    font->TextHeight("a\nb");
  });
  return 0;
}

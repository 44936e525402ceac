// PNG and JPEG pictures as the game decodes them.
#include "FuzzSupport.h"
#include "platform/Graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Run([&] {
    std::string why;
    gfx::DecodePixmap(fuzz::Bytes(data, size), &why);
  });
  return 0;
}

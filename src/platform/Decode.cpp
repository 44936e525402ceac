// PNG and JPEG decoding into RGBA pixel maps.
#include <cstddef>
#include <cstdio>
// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "platform/Graphics.h"
#include "platform/Stream.h"

namespace gfx {

namespace {

PixmapRef DecodePng(const std::vector<uint8_t>& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  auto pm = std::make_shared<Pixmap>();
  pm->hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  pm->width = static_cast<int>(image.width);
  pm->height = static_cast<int>(image.height);
  pm->rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pm->rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return nullptr;
  }
  return pm;
}

struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
};

void JpegFail(j_common_ptr info) {
  longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

PixmapRef DecodeJpeg(const std::vector<uint8_t>& bytes) {
  jpeg_decompress_struct info;
  JpegError err;
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  auto pm = std::make_shared<Pixmap>();
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&info);
    return nullptr;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  pm->width = static_cast<int>(info.output_width);
  pm->height = static_cast<int>(info.output_height);
  pm->rgba.assign(size_t(pm->width) * pm->height * 4, 255);
  std::vector<uint8_t> row(size_t(pm->width) * 3);
  while (info.output_scanline < info.output_height) {
    uint8_t* rp = row.data();
    int y = static_cast<int>(info.output_scanline);
    jpeg_read_scanlines(&info, &rp, 1);
    uint8_t* out = pm->rgba.data() + size_t(y) * pm->width * 4;
    for (int x = 0; x < pm->width; ++x) std::memcpy(out + x * 4, rp + x * 3, 3);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return pm;
}

}  // namespace

uint32_t Pixmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

uint8_t Pixmap::Alpha(int x, int y) const {
  return static_cast<uint8_t>(Pixel(x, y) >> 24);
}

PixmapRef DecodePixmap(const std::vector<uint8_t>& bytes) {
  static const uint8_t pngSig[4] = {0x89, 'P', 'N', 'G'};
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), pngSig, 4) == 0) return DecodePng(bytes);
  if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8) return DecodeJpeg(bytes);
  return nullptr;
}

PixmapRef LoadPixmap(const std::string& url) {
  std::vector<uint8_t> bytes;
  if (!io::LoadBytes(url, bytes)) return nullptr;
  return DecodePixmap(bytes);
}

}  // namespace gfx

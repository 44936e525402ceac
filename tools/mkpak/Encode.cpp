// PNG (libpng) and JPEG (libjpeg) encoding to memory, with fixed settings so the bytes are stable.
// jpeglib.h needs size_t and FILE declared before it.
// clang-format off
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include "Mkpak.h"

namespace mkpak {

namespace {

// Turns a Picture into PNG or JPEG bytes in memory. Both encoders check the buffer size first,
// then feed their library row by row: libpng hands its output to a callback that appends to the
// result vector, while libjpeg fills a buffer of its own that is copied out at the end. Library
// errors become C++ exceptions, and the encoders release their library state before passing one
// on.
void PngAppend(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}

// libpng requires an error handler that does not return; throwing meets that and keeps the
// message.
void PngFail(png_structp, png_const_charp msg) {
  throw std::runtime_error(std::string("PNG: ") + msg);
}

// The encoders compute row pointers from w and h alone, so the buffer must match them: 3 x 2
// pixels need 24 bytes.
void CheckSize(const Picture& p) {
  if (p.w <= 0 || p.h <= 0 || p.rgba.size() != size_t(p.w) * p.h * 4)
    throw std::invalid_argument("picture has no pixels or a wrong buffer size");
}

}  // namespace

std::vector<uint8_t> EncodePng(const Picture& p) {
  CheckSize(p);
  std::vector<uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFail, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("PNG: out of memory");
  }
  try {
    png_set_write_fn(png, &out, PngAppend, nullptr);
    png_set_compression_level(png, 6);
    // Always RGBA: the game treats pure black as transparent in pictures without alpha.
    png_set_IHDR(png, info, png_uint_32(p.w), png_uint_32(p.h), 8, PNG_COLOR_TYPE_RGBA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < p.h; ++y)
      png_write_row(png, const_cast<png_bytep>(&p.rgba[size_t(y) * p.w * 4]));
    png_write_end(png, nullptr);
  } catch (...) {
    png_destroy_write_struct(&png, &info);
    throw;
  }
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<uint8_t> EncodeJpeg(const Picture& p, int quality) {
  CheckSize(p);
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr jerr{};
  cinfo.err = jpeg_std_error(&jerr);
  // The standard libjpeg handler ends the process; this one lets the caller handle the error.
  jerr.error_exit = [](j_common_ptr c) {
    char msg[JMSG_LENGTH_MAX];
    (*c->err->format_message)(c, msg);
    throw std::runtime_error(std::string("JPEG: ") + msg);
  };
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  std::vector<uint8_t> row(size_t(p.w) * 3);
  try {
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &mem, &size);
    cinfo.image_width = JDIMENSION(p.w);
    cinfo.image_height = JDIMENSION(p.h);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set before; they also reset the quality,
    // so that is set after.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
      const uint8_t* src = &p.rgba[size_t(cinfo.next_scanline) * p.w * 4];
      // Drops alpha: pixel 2 is read from bytes 8 to 10 and lands in bytes 6 to 8 of the row.
      for (int x = 0; x < p.w; ++x)
        for (int c = 0; c < 3; ++c) row[size_t(x) * 3 + c] = src[x * 4 + c];
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
  } catch (...) {
    jpeg_destroy_compress(&cinfo);
    free(mem);
    throw;
  }
  // mem and size describe the whole image only once jpeg_finish_compress has run.
  std::vector<uint8_t> out(mem, mem + size);
  jpeg_destroy_compress(&cinfo);
  free(mem);
  return out;
}

}  // namespace mkpak

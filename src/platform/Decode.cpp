// PNG and JPEG decoding into RGBA pixel maps.
#include <cstddef>
#include <cstdio>
// jpeglib needs size_t and FILE declared first.
#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstring>
#include <string>

#include "platform/Graphics.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace gfx {

namespace {

// Empty when a picture of this size can be made, otherwise why not.
std::string SizeProblem(uint32_t width, uint32_t height) {
  if (width == 0 || height == 0) return "a picture without pixels";
  // Both decoders ask this after reading the header and before sizing the pixel buffer, so an
  // absurd claimed size allocates no pixels.
  if (width > MAX_PICTURE_SIDE || height > MAX_PICTURE_SIDE)
    return "a picture claiming " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels";
  return "";
}

// Uses libpng's simplified interface in two steps: the first reads the header into `image`, the
// second converts the pixels to whatever `image.format` then says.
PixmapRef DecodePng(const std::vector<uint8_t>& bytes, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = image.message;
    return nullptr;
  }
  error = SizeProblem(image.width, image.height);
  if (!error.empty()) {
    // The first step succeeded and the second will not run, so libpng's read state has to be
    // released here.
    png_image_free(&image);
    return nullptr;
  }
  auto pm = std::make_shared<Pixmap>();
  // Must be read before the next line overwrites the file's own format; afterwards the alpha flag
  // would be set for every picture.
  pm->hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  pm->width = static_cast<int>(image.width);
  pm->height = static_cast<int>(image.height);
  // The size follows from the format and sides set above: 10 x 5 pixels in RGBA take 200 bytes.
  pm->rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pm->rgba.data(), 0, nullptr)) {
    error = image.message;
    png_image_free(&image);
    return nullptr;
  }
  return pm;
}

// `mgr` has to stay the first member: libjpeg hands back a pointer to it, which the handlers cast
// to the whole struct.
struct JpegError {
  jpeg_error_mgr mgr;
  jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// libjpeg does not allow its error_exit to return, so this stores the message and jumps back to
// the setjmp in ReadJpeg.
void JpegFail(j_common_ptr info) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  err->mgr.format_message(info, err->message);
  longjmp(err->jump, 1);
}

// libjpeg reports damage it can paper over (data cut short, for one) as warnings; a picture of
// this game's own has none, so any warning is taken as damage.
void JpegWarning(j_common_ptr info, int level) {
  auto* err = reinterpret_cast<JpegError*>(info->err);
  // Negative levels are warnings, others mere traces. Only the first warning's text is kept; the
  // count makes ReadJpeg fail at the end.
  if (level < 0 && err->mgr.num_warnings++ == 0) err->mgr.format_message(info, err->message);
}

// Nothing here may need a destructor between setjmp and the last libjpeg call: a longjmp
// skips them. The pixels and the row live in the caller's objects.
bool ReadJpeg(jpeg_decompress_struct& info, JpegError& err, const std::vector<uint8_t>& bytes,
              Pixmap& pm, std::vector<uint8_t>& row, std::string& error) {
  if (setjmp(err.jump)) {
    error = err.message;
    return false;
  }
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  error = SizeProblem(info.image_width, info.image_height);
  if (!error.empty()) return false;
  // Reading the header sets a default here, so the choice must come after it and before
  // decompression starts.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  pm.width = static_cast<int>(info.output_width);
  pm.height = static_cast<int>(info.output_height);
  // Filling with 255 makes each pixel opaque, since the loop below writes only red, green and
  // blue.
  pm.rgba.assign(size_t(pm.width) * pm.height * 4, 255);
  row.resize(size_t(pm.width) * 3);
  while (info.output_scanline < info.output_height) {
    uint8_t* rp = row.data();
    // Taken before the read, which advances output_scanline.
    int y = static_cast<int>(info.output_scanline);
    if (jpeg_read_scanlines(&info, &rp, 1) != 1) break;
    uint8_t* out = pm.rgba.data() + size_t(y) * pm.width * 4;
    // Pixel 2 goes from bytes 6-8 of the row to bytes 8-10 of the output; byte 11 keeps its 255.
    for (int x = 0; x < pm.width; ++x) std::memcpy(out + x * 4, rp + x * 3, 3);
  }
  jpeg_finish_decompress(&info);
  // Checked after finishing, so warnings raised by the last calls count too.
  if (err.mgr.num_warnings > 0) {
    error = err.message;
    return false;
  }
  return true;
}

// Owns everything ReadJpeg fills, so a longjmp there skips no destructor and the decompressor is
// destroyed on success and failure alike.
PixmapRef DecodeJpeg(const std::vector<uint8_t>& bytes, std::string& error) {
  jpeg_decompress_struct info;
  JpegError err{};
  info.err = jpeg_std_error(&err.mgr);
  err.mgr.error_exit = JpegFail;
  err.mgr.emit_message = JpegWarning;
  jpeg_create_decompress(&info);
  auto pm = std::make_shared<Pixmap>();
  std::vector<uint8_t> row;
  const bool ok = ReadJpeg(info, err, bytes, *pm, row, error);
  jpeg_destroy_decompress(&info);
  return ok ? pm : nullptr;
}

}  // namespace

// Packs the stored R, G, B, A bytes as 0xAARRGGBB: 10 20 30 FF (hex) gives 0xFF102030. Outside the
// picture it gives 0, fully clear.
uint32_t Pixmap::Pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* p = rgba.data() + (size_t(y) * width + x) * 4;
  return (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
}

uint8_t Pixmap::Alpha(int x, int y) const {
  return static_cast<uint8_t>(Pixel(x, y) >> 24);
}

// The leading bytes choose the decoder, not the file's name. `error` may be null and is written
// only on failure.
PixmapRef DecodePixmap(const std::vector<uint8_t>& bytes, std::string* error) {
  static const uint8_t pngSig[4] = {0x89, 'P', 'N', 'G'};
  std::string why;
  PixmapRef pm;
  if (bytes.empty())
    why = "an empty file";
  else if (bytes.size() >= 4 && std::memcmp(bytes.data(), pngSig, 4) == 0)
    pm = DecodePng(bytes, why);
  else if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8)
    pm = DecodeJpeg(bytes, why);
  else
    why = "neither a PNG nor a JPEG picture";
  if (!pm && error) *error = why.empty() ? "an undecodable picture" : why;
  return pm;
}

std::string TwinUrl(const std::string& url) {
  const size_t dot = url.rfind('.');
  const size_t slash = url.find_last_of("/:");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return url + "@2x";
  return url.substr(0, dot) + "@2x" + url.substr(dot);
}

// Bytes that cannot be loaded give null; bytes that load but do not decode are reported as
// damaged, with the reason.
PixmapRef LoadPixmap(const std::string& url) {
  std::vector<uint8_t> bytes;
  if (!io::LoadBytes(url, bytes)) return nullptr;
  std::string why;
  PixmapRef pm = DecodePixmap(bytes, &why);
  if (!pm) sys::FatalDamaged(url, why);
  return pm;
}

}  // namespace gfx

// SVG rendering with librsvg + cairo, strip assembly and picture compositing.
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "Mkpak.h"

namespace mkpak {

namespace {

// Renders SVG text to pictures and combines pictures into strips or over one another. Callers pass
// logical sizes and places, which are multiplied by ArtScale() on entry, while the pictures passed
// in must already be drawn at that scale. RenderSvg draws on a cairo surface and converts it to
// straight RGBA; Composite clips to the target and leaves the colour arithmetic to BlendPixel,
// which works in real pixels.
struct SurfaceFree {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextFree {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// cairo keeps premultiplied native-endian ARGB words; pictures are straight RGBA bytes.
Picture FromCairo(cairo_surface_t* surface, int w, int h) {
  // Pending drawing must reach the surface memory before it is read directly.
  cairo_surface_flush(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by cairo's stride, which may be wider than w * 4 bytes.
    const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
    uint8_t* out = &p.rgba[size_t(y) * w * 4];
    for (int x = 0; x < w; ++x, out += 4) {
      const uint32_t px = row[x];
      const uint32_t a = px >> 24;
      if (a == 0) continue;  // stays fully transparent black
      const uint32_t channel[3] = {(px >> 16) & 255, (px >> 8) & 255, px & 255};
      // Undoes the premultiplication, with a / 2 added to round to nearest: channel 64 at alpha
      // 128 gives (16320 + 64) / 128 = 128. The cap at 255 guards the byte against a channel
      // larger than its alpha.
      for (int c = 0; c < 3; ++c)
        out[c] = uint8_t(std::min<uint32_t>(255, (channel[c] * 255 + a / 2) / a));
      out[3] = uint8_t(a);
    }
  }
  return p;
}

}  // namespace

Picture RenderSvg(const std::string& svg, int w, int h) {
  if (w <= 0 || h <= 0) throw std::invalid_argument("RenderSvg: empty size");
  // Scaling the surface and viewport rather than the finished picture keeps the vector detail: 100
  // x 40 at scale 2 is drawn afresh at 200 x 80.
  w *= ArtScale(), h *= ArtScale();
  GError* error = nullptr;
  RsvgHandle* handle =
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
  if (!handle) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG does not parse: " + why);
  }
  std::unique_ptr<cairo_surface_t, SurfaceFree> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  std::unique_ptr<cairo_t, ContextFree> cr(cairo_create(surface.get()));
  const RsvgRectangle viewport{0, 0, double(w), double(h)};
  const bool ok = rsvg_handle_render_document(handle, cr.get(), &viewport, &error);
  // The handle has no owning wrapper, so it is released here, before the failure and success paths
  // part.
  g_object_unref(handle);
  if (!ok) {
    std::string why = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    throw std::runtime_error("SVG does not render: " + why);
  }
  return FromCairo(surface.get(), w, h);
}

Picture Blank(int w, int h) {
  return Picture(w * ArtScale(), h * ArtScale());
}

Picture AssembleStrip(const std::vector<Picture>& cells, int cw, int ch, int columns) {
  if (cells.empty()) throw std::invalid_argument("AssembleStrip: no cells");
  cw *= ArtScale(), ch *= ArtScale();
  const int cols = columns > 0 ? columns : int(cells.size());
  // Rounds up so that a part-filled last row gets its space: 5 cells in 2 columns make 3 rows.
  const int rows = (int(cells.size()) + cols - 1) / cols;
  Picture strip(cw * cols, ch * rows);
  for (size_t i = 0; i < cells.size(); ++i) {
    const Picture& cell = cells[i];
    const int ox = int(i % cols) * cw, oy = int(i / cols) * ch;
    // A cell larger than its slot is cut at the right and bottom, so it cannot spill into its
    // neighbour; a smaller one leaves the rest transparent.
    const int w = std::min(cw, cell.w), h = std::min(ch, cell.h);
    for (int y = 0; y < h; ++y)
      std::copy_n(&cell.rgba[size_t(y) * cell.w * 4], size_t(w) * 4,
                  &strip.rgba[(size_t(oy + y) * strip.w + ox) * 4]);
  }
  return strip;
}

void Composite(Picture& dst, const Picture& src, int x, int y) {
  // Only the place is scaled; src is copied pixel for pixel.
  x *= ArtScale(), y *= ArtScale();
  for (int sy = 0; sy < src.h; ++sy) {
    const int dy = y + sy;
    if (dy < 0 || dy >= dst.h) continue;
    for (int sx = 0; sx < src.w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst.w) continue;
      const uint8_t* s = &src.rgba[(size_t(sy) * src.w + sx) * 4];
      BlendPixel(dst, dx, dy, s[0], s[1], s[2], s[3] / 255.0f);
    }
  }
}

void BlendPixel(Picture& p, int x, int y, uint8_t r, uint8_t g, uint8_t b, float alpha) {
  // Beyond clipping, this keeps oa above zero for the division below.
  if (alpha <= 0 || x < 0 || y < 0 || x >= p.w || y >= p.h) return;
  uint8_t* d = &p.rgba[(size_t(y) * p.w + x) * 4];
  const float da = d[3] / 255.0f;
  const float oa = alpha + da * (1 - alpha);  // straight-alpha "over"
  const uint8_t src[3] = {r, g, b};
  // Each colour is weighted by its own alpha, then divided by the joint one. White at 0.5 over
  // opaque black gives oa = 1 and 127.5 + 0.5 = 128; over a clear pixel the source colour comes
  // through unchanged. d[3] is written last, though da already holds its old value.
  for (int c = 0; c < 3; ++c)
    d[c] =
        uint8_t(std::clamp((src[c] * alpha + d[c] * da * (1 - alpha)) / oa + 0.5f, 0.0f, 255.0f));
  d[3] = uint8_t(std::clamp(oa * 255 + 0.5f, 0.0f, 255.0f));
}

}  // namespace mkpak

/*
 * Builds island art in two stages, first as SVG text and then as pixels. SvgDoc calls append
 * gradients to defs and elements to body, and Svg joins the two strings into one document that
 * Render and RenderScaled pass to mkpak::RenderSvg. The remaining functions work on finished
 * pictures, four bytes per pixel with straight alpha. Gradient ids come from one counter shared by
 * all documents, so a document's text depends on what was built before it.
 */
#include "WorldArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace worldart {

namespace {
int nextId = 0;

// Both gradient kinds draw from the same counter, so l0 may be followed by r1. The number alone
// already makes an id unique.
std::string NewId(const char* prefix) {
  return prefix + std::to_string(nextId++);
}

double Clamp01(double v) {
  return std::min(1.0, std::max(0.0, v));
}
}  // namespace

Rgb Hex(const std::string& hex) {
  // Skips the leading '#', so "#f4d9a4" parses as 0xf4d9a4 and red becomes 244 / 255. An empty
  // string makes substr throw, and text without hex digits makes stoul throw.
  unsigned v = std::stoul(hex.substr(1), nullptr, 16);
  return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}

std::string Css(const Rgb& c) {
  // Exactly enough for '#', six digits and the terminator. Clamping in b keeps each channel within
  // two digits, even after a Mix that overshoots.
  char buf[8];
  auto b = [](double v) { return int(std::lround(Clamp01(v) * 255)); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", b(c.r), b(c.g), b(c.b));
  return buf;
}

// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate.
Rgb Mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

std::string Lighter(const std::string& hex, double t) {
  return Css(Mix(Hex(hex), {1, 1, 1}, t));
}
// Shadows lean a little towards warm brown rather than grey, as painted shadows do.
std::string Darker(const std::string& hex, double t) {
  // White darkened by 0.25 becomes (0.79, 0.77, 0.765), written as #c9c4c3.
  return Css(Mix(Hex(hex), {0.16, 0.08, 0.06}, t));
}
std::string Blend(const std::string& a, const std::string& b, double t) {
  return Css(Mix(Hex(a), Hex(b), t));
}

// Rounds to two decimals, then trims: 100 goes from "100.00" to "100", and 0.50 to "0.5". The
// decimal point stops the zero trimming, so the zeros of 100 itself survive. A tiny negative such
// as -0.001 ends as "-0" and is returned as "0".
std::string Num(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.2f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s == "-0" ? "0" : s;
}

std::string SvgDoc::Lin(const std::string& c1, const std::string& c2, double x1, double y1,
                        double x2, double y2) {
  return LinStops({{0, c1}, {1, c2}}, x1, y1, x2, y2);
}

namespace {
std::string StopList(const std::vector<SvgDoc::Stop>& stops) {
  std::string s;
  for (const SvgDoc::Stop& st : stops)
    s += "<stop offset='" + Num(st.at) + "' stop-color='" + st.colour + "' stop-opacity='" +
         Num(st.opacity) + "'/>";
  return s;
}
}  // namespace

std::string SvgDoc::LinStops(const std::vector<Stop>& stops, double x1, double y1, double x2,
                             double y2) {
  std::string id = NewId("l");
  defs += "<linearGradient id='" + id + "' x1='" + Num(x1) + "' y1='" + Num(y1) + "' x2='" +
          Num(x2) + "' y2='" + Num(y2) + "'>" + StopList(stops) + "</linearGradient>";
  // The definition is already in defs; callers put this reference into a fill attribute.
  return "url(#" + id + ")";
}

std::string SvgDoc::Rad(const std::vector<Stop>& stops, double cx, double cy, double r, double fx,
                        double fy) {
  std::string id = NewId("r");
  defs += "<radialGradient id='" + id + "' cx='" + Num(cx) + "' cy='" + Num(cy) + "' r='" + Num(r) +
          "'";
  // A negative fx means no focal point, and fy is then ignored too. SVG falls back to the centre
  // of the gradient.
  if (fx >= 0) defs += " fx='" + Num(fx) + "' fy='" + Num(fy) + "'";
  defs += ">" + StopList(stops) + "</radialGradient>";
  return "url(#" + id + ")";
}

std::string SvgDoc::Fill(const std::string& base, double light, double shade) {
  return Lin(Lighter(base, light), Darker(base, shade));
}

void SvgDoc::Shape(const std::string& d, const std::string& base, double outline, double light,
                   double shade) {
  // Fill adds a new gradient to defs for each shape, even when the base colour repeats.
  body += "<path d='" + d + "' fill='" + Fill(base, light, shade) + "'";
  if (outline > 0)
    body += " stroke='" + Darker(base, 0.55) + "' stroke-width='" + Num(outline) +
            "' stroke-linejoin='round' stroke-linecap='round'";
  body += "/>";
}

void SvgDoc::Ellipse(double cx, double cy, double rx, double ry, const std::string& base,
                     double outline) {
  // The gradient is centred up and left of the middle. Its radius of 0.75 just reaches the lower
  // right rim, so the darkest shade lands there.
  std::string fill =
      Rad({{0, Lighter(base, 0.45)}, {0.6, base}, {1, Darker(base, 0.25)}}, 0.35, 0.3, 0.75);
  body += "<ellipse cx='" + Num(cx) + "' cy='" + Num(cy) + "' rx='" + Num(rx) + "' ry='" + Num(ry) +
          "' fill='" + fill + "'";
  if (outline > 0)
    body += " stroke='" + Darker(base, 0.55) + "' stroke-width='" + Num(outline) + "'";
  body += "/>";
}

void SvgDoc::Sheen(const std::string& d, double opacity) {
  body += "<path d='" + d + "' fill='#ffffff' fill-opacity='" + Num(opacity) + "'/>";
}

void SvgDoc::GroundShadow(double cx, double cy, double rx, double ry, double opacity) {
  // Opacity falls to zero at the rim, so the shadow has no visible edge. The default 0.35 passes
  // through 0.21 at offset 0.6.
  std::string fill =
      Rad({{0, "#2a1a0e", opacity}, {0.6, "#2a1a0e", opacity * 0.6}, {1, "#2a1a0e", 0}});
  body += "<ellipse cx='" + Num(cx) + "' cy='" + Num(cy) + "' rx='" + Num(rx) + "' ry='" + Num(ry) +
          "' fill='" + fill + "'/>";
}

std::string SvgDoc::Svg(double vx, double vy, double vw, double vh) const {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + Num(vx) + " " + Num(vy) + " " +
         Num(vw) + " " + Num(vh) + "' width='" + Num(vw) + "' height='" + Num(vh) + "'><defs>" +
         defs + "</defs>" + body + "</svg>";
}

mkpak::Picture Render(const SvgDoc& doc, double vx, double vy, int w, int h) {
  // The view has the same size as the requested picture, so one SVG unit is one logical pixel.
  return mkpak::RenderSvg(doc.Svg(vx, vy, w, h), w, h);
}

mkpak::Picture RenderScaled(const SvgDoc& doc, double vx, double vy, double vw, double vh, int w,
                            int h) {
  return mkpak::RenderSvg(doc.Svg(vx, vy, vw, vh), w, h);
}

void Over(mkpak::Picture& dst, const mkpak::Picture& src, int ox, int oy, double opacity) {
  // Offsets are given in logical units, while the loops below walk stored pixels. They may be
  // negative; whatever falls outside dst is skipped.
  ox *= mkpak::ArtScale(), oy *= mkpak::ArtScale();
  for (int y = 0; y < src.h; ++y) {
    int dy = y + oy;
    if (dy < 0 || dy >= dst.h) continue;
    for (int x = 0; x < src.w; ++x) {
      int dx = x + ox;
      if (dx < 0 || dx >= dst.w) continue;
      const uint8_t* s = &src.rgba[(size_t(y) * src.w + x) * 4];
      uint8_t* d = &dst.rgba[(size_t(dy) * dst.w + dx) * 4];
      double sa = s[3] / 255.0 * opacity, da = d[3] / 255.0;
      // Source-over for straight alpha: colours are weighted by alpha, then divided by the
      // combined alpha. A value of 200 at half opacity over an opaque 100 gives 150; over a fully
      // transparent pixel it stays 200 with alpha 128.
      double oa = sa + da * (1 - sa);
      // Both pixels are transparent here, and the division below would be by zero.
      if (oa <= 0) continue;
      for (int c = 0; c < 3; ++c)
        d[c] = uint8_t(std::lround((s[c] * sa + d[c] * da * (1 - sa)) / oa));
      d[3] = uint8_t(std::lround(oa * 255));
    }
  }
}

mkpak::Picture BlurAlpha(const mkpak::Picture& src, int radius) {
  // Three box passes in each direction approximate a Gaussian; the radius is logical.
  radius *= mkpak::ArtScale();
  int w = src.w, h = src.h;
  // Alpha is kept as doubles between passes, so rounding errors do not build up over six of them.
  std::vector<double> a(size_t(w) * h), t(a.size());
  for (size_t i = 0; i < a.size(); ++i) a[i] = src.rgba[i * 4 + 3];
  auto pass = [&](bool horizontal) {
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
      auto at = [&](int i) -> double& {
        return horizontal ? a[size_t(l) * w + i] : a[size_t(i) * w + l];
      };
      // Results go to a separate line first, because later pixels still need the unblurred
      // neighbours.
      std::vector<double> line(n);
      for (int i = 0; i < n; ++i) {
        double sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          int j = i + k;
          if (j >= 0 && j < n) sum += at(j);
        }
        // Samples beyond the border count as zero but still share the divisor, so alpha fades at
        // the picture's edge. With radius 1, the end pixel of an opaque row gets 255 * 2 / 3 = 170
        // in one pass.
        line[i] = sum / (2 * radius + 1);
      }
      for (int i = 0; i < n; ++i) at(i) = line[i];
    }
  };
  for (int k = 0; k < 3; ++k) {
    pass(true);
    pass(false);
  }
  mkpak::Picture out(w, h);
  for (size_t i = 0; i < a.size(); ++i) {
    out.rgba[i * 4 + 0] = out.rgba[i * 4 + 1] = out.rgba[i * 4 + 2] = 255;
    out.rgba[i * 4 + 3] = uint8_t(std::min(255.0, a[i]));
  }
  return out;
}

mkpak::Picture LightOf(const mkpak::Picture& src, int radius) {
  mkpak::Picture glow = BlurAlpha(src, radius);
  mkpak::Picture out(src.w, src.h);
  for (size_t i = 0; i < size_t(src.w) * src.h; ++i) {
    double inner = src.rgba[i * 4 + 3] / 255.0, halo = glow.rgba[i * 4 + 3] / 255.0;
    // The stronger of body and halo wins. A solid pixel gets at least 0.78, while the halo alone
    // peaks at 0.62, reached once the blurred alpha passes 0.625.
    double a = Clamp01(std::max(inner * 0.78, std::min(1.0, halo * 1.6) * 0.62));
    // Warm white in the body, golden towards the rim of the halo.
    double core = inner;
    out.rgba[i * 4 + 0] = 255;
    // Colour runs from (255, 228, 150) where the source is empty to (255, 254, 240) where it is
    // solid.
    out.rgba[i * 4 + 1] = uint8_t(228 + 26 * core);
    out.rgba[i * 4 + 2] = uint8_t(150 + 90 * core);
    out.rgba[i * 4 + 3] = uint8_t(std::lround(a * 255));
  }
  return out;
}

mkpak::Picture MaskOf(const mkpak::Picture& src, int threshold) {
  mkpak::Picture out(src.w, src.h);
  for (size_t i = 0; i < size_t(src.w) * src.h; ++i) {
    // The threshold itself counts as solid: at 96, alpha 96 turns white and 95 black.
    uint8_t v = src.rgba[i * 4 + 3] >= threshold ? 255 : 0;
    out.rgba[i * 4 + 0] = out.rgba[i * 4 + 1] = out.rgba[i * 4 + 2] = v;
    out.rgba[i * 4 + 3] = 255;
  }
  return out;
}

mkpak::Picture Greyed(const mkpak::Picture& src, double amount, double darken) {
  mkpak::Picture out = src;
  for (size_t i = 0; i < size_t(src.w) * src.h; ++i) {
    uint8_t* p = &out.rgba[i * 4];
    // Taken before the loop overwrites the channels. The weights add up to 1, so greys keep their
    // level.
    double l = 0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2];
    // Pure red 200 has l = 60; with amount 1 and darken 0.5 each channel becomes 30. Both factors
    // must stay within 0..1 to keep the result in byte range. Alpha is left as copied.
    for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] + (l - p[c]) * amount) * (1 - darken));
  }
  return out;
}

double Jitter::Next() {
  // Xorshift step: the same seed repeats the same sequence. The state must not be zero, since zero
  // maps to itself.
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  // The low 24 bits divided by 2^24 can give 0 but never 1.
  return (s & 0xffffff) / double(0x1000000);
}

}  // namespace worldart

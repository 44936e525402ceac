/*
 * Draws the emblem as one string of SVG text and turns it into icon images. IconSvg appends shapes
 * from back to front and calls Frond for the palm leaves, with N formatting their numbers.
 * BuildWindowIcon puts a single raster into the stage, while WriteIcons saves the text itself and
 * a PNG per entry of kSizes to disk. Both start from the same drawing, so an edit there changes
 * every icon.
 */
#include "art/icon/Icon.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Mkpak.h"

namespace fs = std::filesystem;

namespace mkpak {

namespace {

// Pixel sizes for WriteIcons; each number sets both the raster size and the folder name, so 48
// ends up under 48x48.
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
const int kWindowIconSize = 128;

// Rounds to a tenth of a unit, which keeps the paths short: 18.72 becomes "18.7".
std::string N(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// One frond, drawn from the crown towards the right, its tip hanging by `droop`, then turned.
std::string Frond(double angle, bool mirrored, double length, double droop,
                  const std::string& fill) {
  // The width follows the length, so long and short fronds keep the same proportions.
  const double l = length, w = length * 0.24;
  // Out along the upper edge to the tip, then back along the lower one; y grows downwards, so -w
  // lies above. With length 82 and droop 26, w is 19.68, the first control point is 24.6,-19.7 and
  // the tip is 82,26.
  std::string d = "M0,0 C" + N(l * 0.3) + "," + N(-w) + " " + N(l * 0.75) + "," +
                  N(-w * 0.7 + droop * 0.4) + " " + N(l) + "," + N(droop) + " C" + N(l * 0.7) +
                  "," + N(w * 0.35 + droop * 0.6) + " " + N(l * 0.3) + "," + N(w * 0.45) + " 0,0Z";
  std::string rib = "M2,0 Q" + N(l * 0.55) + "," + N(-w * 0.35 + droop * 0.35) + " " + N(l * 0.95) +
                    "," + N(droop * 0.95);
  // SVG applies the rightmost transform first, so the flip happens before the turn. Fronds
  // pointing left need it, or their droop would bend upwards: at -150 degrees a tip at 78,22 lands
  // about 20 above the crown when mirrored, but 58 above it when not.
  std::string g =
      "<g transform='rotate(" + N(angle) + ")" + (mirrored ? " scale(1,-1)" : "") + "'>";
  g += "<path d='" + d + "' fill='" + fill +
       "' stroke='#1a4a22' stroke-width='3' stroke-linejoin='round'/>";
  g += "<path d='" + rib + "' fill='none' stroke='#1a4a22' stroke-width='2' opacity='0.55'/>";
  return g + "</g>";
}

}  // namespace

std::string IconSvg() {
  std::string s =
      "<?xml version='1.0' encoding='UTF-8'?>\n"
      "<svg xmlns='http://www.w3.org/2000/svg' width='256' height='256' viewBox='0 0 256 256'>\n"
      "<title>Palmora</title>\n<defs>\n"
      "<linearGradient id='sky' x1='0' y1='0' x2='0' y2='1'>"
      "<stop offset='0' stop-color='#5cc6ef'/><stop offset='0.55' stop-color='#bfeafb'/>"
      "<stop offset='1' stop-color='#e8f7ff'/></linearGradient>\n"
      "<linearGradient id='sea' x1='0' y1='0' x2='0' y2='1'>"
      "<stop offset='0' stop-color='#2ec4d6'/><stop offset='0.5' stop-color='#1b8fa6'/>"
      "<stop offset='1' stop-color='#0f5e78'/></linearGradient>\n"
      "<radialGradient id='sun' cx='0.5' cy='0.5' r='0.5'>"
      "<stop offset='0' stop-color='#fff6c4'/><stop offset='0.45' stop-color='#ffd54a'/>"
      "<stop offset='1' stop-color='#ffd54a' stop-opacity='0'/></radialGradient>\n"
      "<linearGradient id='sand' x1='0.2' y1='0' x2='0.8' y2='1'>"
      "<stop offset='0' stop-color='#fbe9c2'/><stop offset='0.6' stop-color='#f4d9a4'/>"
      "<stop offset='1' stop-color='#e0b56e'/></linearGradient>\n"
      "<linearGradient id='trunk' x1='0' y1='0' x2='1' y2='0'>"
      "<stop offset='0' stop-color='#c98d4f'/><stop offset='0.6' stop-color='#a0652f'/>"
      "<stop offset='1' stop-color='#6b3f1d'/></linearGradient>\n"
      "<linearGradient id='rim' x1='0.2' y1='0' x2='0.8' y2='1'>"
      "<stop offset='0' stop-color='#ffe98a'/><stop offset='0.5' stop-color='#ffd54a'/>"
      "<stop offset='1' stop-color='#c98400'/></linearGradient>\n"
      "<clipPath id='inside'><circle cx='128' cy='128' r='110'/></clipPath>\n"
      "</defs>\n";
  // The badge: sky, a low sun and the sea, cut to a circle.
  s += "<circle cx='131' cy='133' r='121' fill='#000000' opacity='0.22'/>\n";
  // Cuts the scenery at radius 110, an edge the rim later hides. The group must be closed before
  // the palm, which is drawn unclipped.
  s += "<g clip-path='url(#inside)'>\n";
  s += "<rect x='0' y='0' width='256' height='256' fill='url(#sky)'/>\n";
  s += "<circle cx='186' cy='146' r='50' fill='url(#sun)'/>\n";
  s += "<circle cx='186' cy='146' r='19' fill='#ffe27a'/>\n";
  // Painted after the sun, whose disc spans y 127 to 165, so the water hides everything below 150
  // and the sun sits on the horizon.
  s += "<rect x='0' y='150' width='256' height='106' fill='url(#sea)'/>\n";
  s += "<path d='M30,206 q12,-7 24,0 t24,0 M170,214 q12,-7 24,0 t24,0 M112,232 q10,-6 20,0 t20,0' "
       "fill='none' stroke='#e8f7ff' stroke-width='4' stroke-linecap='round' opacity='0.8'/>\n";
  // The island: a sand mound with a shadow in the water.
  s += "<ellipse cx='128' cy='188' rx='86' ry='14' fill='#0f5e78' opacity='0.45'/>\n";
  s += "<path d='M44,184 C62,160 96,150 130,150 C166,150 196,160 212,184 Z' fill='url(#sand)' "
       "stroke='#8a5a2b' stroke-width='3' stroke-linejoin='round'/>\n";
  s += "<path d='M66,170 C90,158 118,155 146,156' fill='none' stroke='#ffffff' stroke-width='4' "
       "stroke-linecap='round' opacity='0.5'/>\n";
  s += "</g>\n";
  // The palm: a leaning, banded trunk; fronds from its crown; three coconuts.
  s += "<path d='M112,160 C114,128 124,98 146,74 L156,80 C138,104 128,130 128,160 Z' "
       "fill='url(#trunk)' stroke='#4a2a12' stroke-width='3' stroke-linejoin='round'/>\n";
  s += "<path d='M114,146 l14,2 M116,130 l14,3 M121,115 l13,4 M128,101 l12,5 M136,88 l11,6' "
       "stroke='#5a3416' stroke-width='2.5' stroke-linecap='round' opacity='0.7'/>\n";
  // Moves the origin to the top of the trunk, because Frond and the coconuts draw around 0,0.
  s += "<g transform='translate(151,74)'>\n";
  // Angles are in degrees, negative ones turning upwards from the right. Table order is paint
  // order, so the last two fronds lie over the others. The one at -16 reaches about 121 units from
  // the badge's centre, where the rim covers its end.
  const struct {
    double angle;
    bool mirrored;
    double length, droop;
    const char* fill;
  } fronds[] = {
      {-150, true, 78, 22, "#3f8f3a"}, {-100, true, 62, 14, "#5fae3e"},
      {-62, false, 66, 14, "#5fae3e"}, {-16, false, 82, 26, "#3f8f3a"},
      {176, true, 80, 34, "#7cc242"},  {16, false, 76, 36, "#7cc242"},
  };
  for (const auto& f : fronds) s += Frond(f.angle, f.mirrored, f.length, f.droop, f.fill) + "\n";
  s += "<circle cx='-7' cy='8' r='7.5' fill='#7a4a22' stroke='#3a200c' stroke-width='2.5'/>"
       "<circle cx='6' cy='10' r='7.5' fill='#8b5a2b' stroke='#3a200c' stroke-width='2.5'/>"
       "<circle cx='-1' cy='-1' r='6.5' fill='#6b3f1d' stroke='#3a200c' stroke-width='2.5'/>\n";
  s += "</g>\n";
  // The gold rim with a dark outline, lit from the top left.
  s += "<circle cx='128' cy='128' r='114' fill='none' stroke='#6b3f1d' stroke-width='16'/>\n";
  // The brown ring spans radii 106 to 122 and this one 109 to 119, leaving 3 units of outline on
  // either side.
  s += "<circle cx='128' cy='128' r='114' fill='none' stroke='url(#rim)' stroke-width='10'/>\n";
  s += "<path d='M40,92 A96,96 0 0 1 92,38' fill='none' stroke='#ffffff' stroke-width='3' "
       "stroke-linecap='round' opacity='0.6'/>\n";
  s += "</svg>\n";
  return s;
}

// Existing files of the same name are overwritten. A failure throws and leaves the icons written
// so far in place.
void WriteIcons(const std::string& dir, const std::string& id) {
  const std::string svg = IconSvg();
  auto write = [](const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    // Binary mode keeps the PNG bytes from being altered by newline translation.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this one test covers it too.
    if (!out) throw std::runtime_error("cannot write " + path.string());
  };
  const fs::path hicolor = fs::path(dir) / "hicolor";
  write(hicolor / "scalable" / "apps" / (id + ".svg"), svg);
  for (int n : kSizes) {
    // Each size is rasterised from the vector drawing rather than scaled from a larger bitmap.
    const std::vector<uint8_t> png = EncodePng(RenderSvg(svg, n, n));
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    write(hicolor / size / "apps" / (id + ".png"), std::string(png.begin(), png.end()));
  }
}

namespace {

void BuildWindowIcon(Stage& stage) {
  stage.PutPng("Data/Icon/Palmora.png", RenderSvg(IconSvg(), kWindowIconSize, kWindowIconSize));
}

MKPAK_BUILDER("icon", BuildWindowIcon);

}  // namespace

}  // namespace mkpak

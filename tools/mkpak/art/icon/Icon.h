// The game's emblem: a palm island on a round sea-and-sky badge with a gold rim. One SVG
// drawing serves the window icon in the archive and the desktop icons of an install.
#pragma once
#include <string>

namespace mkpak {

std::string IconSvg();  // a self-contained SVG document, 256 x 256 units
// Writes <dir>/hicolor/<n>x<n>/apps/<id>.png at the usual sizes and
// <dir>/hicolor/scalable/apps/<id>.svg.
void WriteIcons(const std::string& dir, const std::string& id);

}  // namespace mkpak

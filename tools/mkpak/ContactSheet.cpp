// Contact sheets: every staged picture scaled into a labelled cell, on a checkerboard so
// transparency shows, a sheet at a time. For looking at all the art side by side.
#include "ContactSheet.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "Mkpak.h"
#include "platform/Graphics.h"

namespace fs = std::filesystem;

namespace mkpak {

namespace {

// A sheet is 1600 by 1068 pixels: ten cells across, and six rows of 178, each a 160-pixel picture
// square with its label strip below.
constexpr int CELL = 160, LABEL = 18, COLS = 10, ROWS = 6;
constexpr int SHEET_W = COLS * CELL, SHEET_H = ROWS * (CELL + LABEL);

// The extension match is case-sensitive, so a file ending in ".PNG" is passed over. A missing root
// makes the iterator throw.
std::vector<fs::path> Pictures(const fs::path& root) {
  std::vector<fs::path> out;
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string ext = e.path().extension().string();
    if (e.is_regular_file() && (ext == ".png" || ext == ".jpg")) out.push_back(e.path());
  }
  // Directory iteration has no set order; sorting keeps each picture's sheet and slot the same
  // between runs.
  std::sort(out.begin(), out.end());
  return out;
}

void Checkerboard(Picture& sheet) {
  for (int y = 0; y < sheet.h; ++y)
    for (int x = 0; x < sheet.w; ++x) {
      const uint8_t v = ((x / 8 + y / 8) % 2) ? 200 : 235;
      uint8_t* p = &sheet.rgba[(size_t(y) * sheet.w + x) * 4];
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
}

// The picture shrunk (never enlarged) to fit the cell, by nearest sampling.
Picture Fit(const gfx::Pixmap& pm) {
  // The 4 pixels taken off leave a margin of at least 2 on each side. A 312x100 picture gets scale
  // 0.5 and becomes 156x50.
  const float scale =
      std::min(1.0f, std::min(float(CELL - 4) / pm.width, float(CELL - 4) / pm.height));
  // A very thin picture would round down to zero pixels on one side, so each side is at least 1.
  Picture p(std::max(1, int(pm.width * scale)), std::max(1, int(pm.height * scale)));
  for (int y = 0; y < p.h; ++y)
    for (int x = 0; x < p.w; ++x) {
      // Float rounding in the division must not index past the last source column or row.
      const int sx = std::min(pm.width - 1, int(x / scale)),
                sy = std::min(pm.height - 1, int(y / scale));
      std::copy_n(&pm.rgba[(size_t(sy) * pm.width + sx) * 4], 4,
                  &p.rgba[(size_t(y) * p.w + x) * 4]);
    }
  return p;
}

// Slots fill row by row: slot 13 is column 3 of row 1, at x 480, y 178. A file that does not
// decode still gets its label, over an empty cell.
void Place(Picture& sheet, const fs::path& file, const fs::path& root, int slot) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const int cx = (slot % COLS) * CELL, cy = (slot / COLS) * (CELL + LABEL);
  if (auto pm = gfx::DecodePixmap(bytes)) {
    const Picture small = Fit(*pm);
    Composite(sheet, small, cx + (CELL - small.w) / 2, cy + (CELL - small.h) / 2);
  }
  TextStyle label;
  label.fontFile = GameFontFile("font_25");
  label.pixelSize = 11;
  label.fill = 0xff202020;
  label.outline = 0;
  label.shadow = 0;
  const std::string name = fs::relative(file, root).string();
  // A long path keeps its last 23 bytes, since the end holds the file name.
  DrawText(sheet, name.size() > 24 ? "…" + name.substr(name.size() - 23) : name, cx + CELL / 2,
           cy + CELL + LABEL / 2, label);
}

}  // namespace

int WriteContactSheets(const fs::path& game, const fs::path& out) {
  const fs::path root = game / ".stage";
  const auto files = Pictures(root / "Data");
  fs::create_directories(out);
  const int perSheet = COLS * ROWS;
  // With 130 pictures this makes three sheets, the last holding 10; with none, no sheet is
  // written.
  for (size_t first = 0; first < files.size(); first += perSheet) {
    Picture sheet(SHEET_W, SHEET_H);
    Checkerboard(sheet);
    for (size_t i = first; i < std::min(files.size(), first + perSheet); ++i)
      Place(sheet, files[i], root, static_cast<int>(i - first));
    char name[32];
    std::snprintf(name, sizeof name, "sheet%02zu.png", first / perSheet + 1);
    const auto png = EncodePng(sheet);
    std::ofstream(out / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), png.size());
  }
  std::printf("mkpak: %zu pictures on %zu sheets in %s\n", files.size(),
              (files.size() + perSheet - 1) / perSheet, out.string().c_str());
  return 0;
}

}  // namespace mkpak

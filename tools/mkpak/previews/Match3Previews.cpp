// The level pictures of the free-play selection for match3: each level's board drawn in
// miniature where it stands on the match3 screen, over the screen's background. The board
// pictures are taken from the staged match3 art; plain colours stand in where it is missing.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "Mkpak.h"
#include "boards/match3/Match3Board.h"
#include "boards/match3/Match3Level.h"
#include "platform/Graphics.h"
#include "platform/Stream.h"
#include "previews/PreviewKit.h"

namespace mkpak {

namespace {

constexpr int LEVEL_COUNT = 50;
// Turns lengths on the 800-wide game screen into preview pixels, for both axes.
constexpr float SCALE = PREVIEW_W / 800.0f;
// Width of one cell in the special pictures' strips, so that Piece draws the first cell and not
// the whole strip.
constexpr int SPECIAL_CELL = 46;

// The pictures a board is drawn with, each optional.
struct BoardArt {
  Pixels background, interface;
  std::array<Pixels, 4> floor;  // [1..3]
  std::array<Pixels, 3> stone;  // [1..2]
  // Indexed by colour number 1 to 8; entry 0 stays empty.
  std::array<Pixels, 9> gem, ice;
  std::array<Pixels, 4> box;
  std::array<Pixels, 3> special;  // bomb, dynamite, lightning: first cell of each strip
};

// The arrays are filled from index 1, so that level values can index them directly; only `special`
// starts at 0.
BoardArt LoadArt(const Stage& stage) {
  const std::string dir = "Data/Match3/";
  BoardArt art;
  art.background = Staged(stage, dir + "Fon/fon.png");
  art.interface = Staged(stage, dir + "Fon/interface.png");
  for (int n = 1; n <= 3; n++)
    art.floor[n] = Staged(stage, dir + "Tiles/tile" + std::to_string(n) + ".png");
  for (int n = 1; n <= 2; n++)
    art.stone[n] = Staged(stage, dir + "Tiles/stone" + std::to_string(n) + ".png");
  for (int n = 1; n <= 8; n++) {
    art.gem[n] = Staged(stage, dir + "Elements/gem" + std::to_string(n) + ".png");
    art.ice[n] = Staged(stage, dir + "Elements/ice" + std::to_string(n) + ".png");
  }
  for (int n = 1; n <= 3; n++)
    art.box[n] = Staged(stage, dir + "Elements/box" + std::to_string(n) + ".png");
  const char* specials[3] = {"Bomb.png", "Dynamite.png", "Flash.png"};
  for (int i = 0; i < 3; i++) art.special[i] = Staged(stage, dir + specials[i]);
  return art;
}

// The fallback colours of the gems, by colour number.
constexpr uint32_t kGemColour[9] = {0,        0xe53935, 0xfb8c00, 0xfdd835, 0x43a047,
                                    0x1e88e5, 0x8e24aa, 0xffffff, 0xf06292};

// The interface goes over the painting and is used only when the painting exists; otherwise the
// result is two plain bands, split at half height.
Picture Background(const BoardArt& art) {
  Picture p(PREVIEW_W, PREVIEW_H);
  if (art.background) {
    const gfx::Pixmap& bg = *art.background;
    DrawScaled(p, bg, bg.width, bg.height, 0, 0, PREVIEW_W, PREVIEW_H);
    if (art.interface)
      DrawScaled(p, *art.interface, art.interface->width, art.interface->height, 0, 0, PREVIEW_W,
                 PREVIEW_H);
    return p;
  }
  for (int y = 0; y < PREVIEW_H; y++)  // sky over sea
    FillRect(p, 0, static_cast<float>(y), PREVIEW_W, 1, y < PREVIEW_H / 2 ? 0x7cc8e8 : 0x2a8fb0,
             1.0f);
  return p;
}

// Zero is a hole that leaves the background visible, a positive tile is a floor and a negative one
// a stone.
void DrawFloor(Picture& p, const BoardArt& art, int x, int y) {
  const int floor = Match3Tile[x][y];
  if (floor == 0) return;
  const float left = (Match3BoardX + MATCH3_CELL * x) * SCALE;
  const float top = (Match3BoardY + MATCH3_CELL * y) * SCALE;
  const float size = MATCH3_CELL * SCALE;
  // Values beyond the last picture share it: tile -4 takes stone 2.
  const Pixels& image = floor > 0 ? art.floor[std::min(floor, 3)] : art.stone[std::min(-floor, 2)];
  if (image) {
    DrawScaled(p, *image, image->width, image->height, left, top, size, size);
    return;
  }
  static const uint32_t colours[4] = {0x8a8a80, 0xf4e2bb, 0xe2b466, 0xd9913c};
  FillRect(p, left, top, size, size, floor > 0 ? colours[floor] : colours[0], 1.0f);
}

// Items stand on floors only, so holes and stones are left out. Positions are cell centres, unlike
// the top left corners in DrawFloor.
void DrawItem(Picture& p, const BoardArt& art, int x, int y, int n) {
  if (Match3Tile[x][y] <= 0) return;
  const float cx = (Match3BoardX + MATCH3_CELL * x + MATCH3_CELL / 2) * SCALE;
  const float cy = (Match3BoardY + MATCH3_CELL * y + MATCH3_CELL / 2) * SCALE;
  int kind = Match3Kind[x][y];
  int value = static_cast<int>(Match3Value[x][y]);
  if (kind == CELL_EMPTY || kind == CELL_ICE) {
    // The board fills its empty cells with gems, and ice gets its colour, when the level starts.
    const size_t count = Match3Colours.size();
    // A fixed formula instead of a random choice keeps the picture the same on each run, while n
    // varies it between levels. For x 2, y 3, n 4 the sum is 14 + 9 + 4 = 27; with five colours
    // that picks index 2.
    value = Match3Colours[(size_t(x) * 7 + size_t(y) * 3 + size_t(n)) % count];
    // Ice keeps its kind, so the colour just chosen selects among the ice pictures.
    if (kind == CELL_EMPTY) kind = CELL_GEM;
  }
  // Keeps the index within the gem and ice pictures and the fallback colours; 0 becomes 1.
  value = std::clamp(value, 1, 8);
  switch (kind) {
    case CELL_GEM:
      Piece(p, art.gem[value], cx, cy, kGemColour[value], 36);
      break;
    case CELL_ICE:
      Piece(p, art.ice[value], cx, cy, 0xbfe8ff, 44);
      break;
    case CELL_BOX:
      // Boxes have three pictures, so a higher value shows the third.
      Piece(p, art.box[std::min(value, 3)], cx, cy, 0x9a6a2a, 44);
      break;
    default:
      // The offset from CELL_BOMB is the index into `special`, so the kinds from there on must
      // keep the order bomb, dynamite, lightning.
      Piece(p, art.special[kind - CELL_BOMB], cx, cy, 0x202020, 40, SPECIAL_CELL);
      break;
  }
}

// Floors and items take separate passes, so a neighbour's floor drawn later cannot cover the edge
// of an item. The shared background is copied, not painted on.
Picture Preview(const BoardArt& art, const Picture& background, int n) {
  Picture p = background;
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) DrawFloor(p, art, x, y);
  for (int x = 0; x < MATCH3_SIZE; x++)
    for (int y = 0; y < MATCH3_SIZE; y++) DrawItem(p, art, x, y, n);
  return p;
}

// Art and background are prepared once and reused for all levels.
void BuildMatch3Previews(Stage& stage) {
  const BoardArt art = LoadArt(stage);
  const Picture background = Background(art);
  for (int n = 1; n <= LEVEL_COUNT; n++) {
    const std::string source = "levels/match3/" + std::to_string(n) + ".txt";
    const std::vector<uint8_t> bytes = CompileMatch3Level(stage.ReadSource(source));
    io::MemoryStream in(bytes);
    // Reading the compiled bytes back fills the global board (Match3Tile, Match3Kind and the rest)
    // that the drawing functions use. It must therefore come before Preview, and each level has to
    // be drawn before the next is read.
    const std::string error = Match3ReadLevel(in);
    if (!error.empty()) throw std::runtime_error(source + ": " + error);
    stage.PutJpeg(std::string(kLanguageMember) + "Menu/LevelsMatch3/" + std::to_string(n) + ".jpg",
                  Preview(art, background, n), 88);
  }
}

MKPAK_BUILDER("previews-match3", BuildMatch3Previews);

}  // namespace

}  // namespace mkpak

/*
 * Loads, animates, draws and frees the pictures of the puzzle screen. Board pictures go into
 * shared variables that the drawing code reads, while the background is held privately behind one
 * pointer. Updating and drawing the background do nothing while that pointer is empty, so they may
 * run before loading or after freeing.
 */
#include "boards/puzzle/PuzzleResources.h"

#include <memory>
#include <string>

#include "adventure/Level.h"
#include "boards/puzzle/PuzzleBoard.h"
#include "data/HandleMode.h"
#include "frontend/FonAnim.h"
#include "frontend/FonSwing.h"

namespace {

const std::string kPuzzle = "pak::Data/Puzzle/";
const std::string kFon = "pak::Data\\Puzzle\\Fon\\";

gfx::ImageRef Strip(const std::string& name, int w, int h, int count) {
  return gfx::LoadAnimImage(kPuzzle + name, w, h, 0, count);
}

void LoadBoardPictures() {
  HandleMode centre(true);
  // PuzzleDrawTiles indexes this array by kind, so all four entries are filled. CheckRecord
  // refuses kind 0 in a level file, but Demand treats a tile on the board with it as finished.
  for (int kind = 0; kind < 4; kind++)
    PuzzleTileImage[kind] =
        Strip("Tiles/tiles" + std::to_string(kind) + ".png", TILE_W, TILE_H, PUZZLE_PICTURES);
  PuzzlePieceImage = Strip("Tiles/piece.png", TILE_W, TILE_H, PUZZLE_PICTURES);
  PuzzleBoardImage = Strip("Tiles/board.png", TILE_W, TILE_H, 1);
  PuzzleIceImage = gfx::LoadImage(kPuzzle + "Bonus/ice.png");
  PuzzleLightningImage = Strip("Bonus/Lightning.png", 32, 512, 3);
  // 16 is the middle of the 32-pixel width, and 493 lies 19 pixels above the bottom of the
  // 512-pixel frame.
  if (PuzzleLightningImage) PuzzleLightningImage->SetHandle(16, 493);
  PuzzleMagicWantImage = Strip("Bonus/magic_want.png", 50, 50, 32);
  PuzzleFlashImage = Strip("Bonus/flash.png", 46, 46, 32);
  PuzzleRoketImage = Strip("Bonus/roket.png", 50, 50, 32);
}

// ---- background ----

constexpr std::array<SwingSpec, 5> kLeaves = {{{"leaf1.png", 235, -36, 52, 1, 1, 42, 0},
                                               {"leaf2.png", 237, -35, 8, 1, 0.9f, 55, 0},
                                               {"leaf3.png", 267, -21, 335, 2, 0.8f, 55, 0},
                                               {"leaf4.png", 287, -25, 311, 2, 1, 45, 0},
                                               {"leaf5.png", 292, -19, 294, 2, 0.9f, 50, 0}}};
constexpr std::array<SwingSpec, 3> kGrass = {{{"grass1.png", 48, 630, -8, 3, 0.8f, 60, 250},
                                              {"grass2.png", 77, 615, 10, 3, 0.5f, 50, 190},
                                              {"grass3.png", 850, 588, 323, 2, 0.8f, 40, 208}}};

// The leaves and grass pair with kLeaves and kGrass, and DrawPuzzleFon names each by index, so a
// change in number must be made in all three places.
struct PuzzleFon {
  gfx::ImageRef fon, interface, water;
  std::shared_ptr<TWater> waterTex;
  std::shared_ptr<TCloud> cloud;
  std::array<FonAnimRef, 5> leaves;
  std::array<FonAnimRef, 3> grass;
  std::array<ButterflyRef, 2> butterflies;
};

std::unique_ptr<PuzzleFon> Background;

}  // namespace

void LoadPuzzleResources() {
  ShowLoading();
  LoadPuzzleFon();
  LoadBoardPictures();
  HandleMode topLeft(false);
  PuzzleBin = TBin::Create(Strip("Bin.png", 85, 96, 3), Strip("BinArrow.png", 32, 32, 2), 722, 479);
  PuzzleButtonImage = Strip("btnPiece.png", 80, 32, 3);
}

// A picture added to the loading code must be cleared here too. Drawing through DrawAt afterwards
// finds null and skips it.
void FreePuzzleResources() {
  FreePuzzleFon();
  PuzzleTileImage.fill(nullptr);
  PuzzlePieceImage = PuzzleBoardImage = PuzzleIceImage = PuzzleLightningImage = nullptr;
  PuzzleMagicWantImage = PuzzleFlashImage = PuzzleRoketImage = PuzzleButtonImage = nullptr;
  PuzzleBin = nullptr;
}

void LoadPuzzleFon() {
  HandleMode topLeft(false);
  // The set is built in a local object and installed last, so Background never points to a
  // half-loaded one, and an earlier background stays until then.
  auto fon = std::make_unique<PuzzleFon>();
  fon->fon = gfx::LoadImage(kFon + "fon.png");
  fon->interface = gfx::LoadImage(kFon + "interface.png");
  fon->water = gfx::LoadImage(kFon + "water.png");
  MakeSwings(fon->leaves, kLeaves, kFon);
  MakeSwings(fon->grass, kGrass, kFon);
  fon->waterTex = TWater::Create(kFon + "water_tex.png", 85, 405, 0.07f, 0.18f);
  fon->cloud = TCloud::Create(kFon + "cloud.png", 70, 0.2f);
  for (size_t i = 0; i < fon->butterflies.size(); i++)
    fon->butterflies[i] = TButterfly::LoadFromXML(kFon + "b" + std::to_string(i + 1) + ".xml");
  Background = std::move(fon);
}

void UpdatePuzzleFon() {
  if (!Background) return;
  for (auto& leaf : Background->leaves) leaf->Update();
  for (auto& tuft : Background->grass) tuft->Update();
  Background->waterTex->Update();
  Background->cloud->Update();
  for (auto& b : Background->butterflies) b->Update();
}

void DrawPuzzleFon() {
  if (!Background) return;
  const PuzzleFon& f = *Background;
  // Mask blending is meant for the still water alone; the layers after it need alpha blending, so
  // it is switched back at once.
  gfx::SetBlend(gfx::MASKBLEND);
  gfx::DrawImage(f.water, 85, 405);
  gfx::SetBlend(gfx::ALPHABLEND);
  f.waterTex->Draw();
  gfx::DrawImage(f.fon, 0, 0);
  f.cloud->Draw();
  // Later leaves cover earlier ones, so leaf1.png lies lowest and leaf2.png on top.
  for (int i : {0, 4, 3, 2, 1}) f.leaves[i]->Draw();
  for (int i : {1, 0, 2}) f.grass[i]->Draw();
  // Rotation is a drawing state that stays set, so it is cleared for the butterflies and the
  // interface, which goes last to cover everything else.
  gfx::SetRotation(0.0f);
  for (auto& b : f.butterflies) b->Draw();
  gfx::DrawImage(f.interface, 0, 0);
}

// Resetting an empty pointer does nothing, so a second call is harmless.
void FreePuzzleFon() {
  Background.reset();
}

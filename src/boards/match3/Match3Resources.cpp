/*
 * Fills the shared picture slots, time bar, hammer bar and hint of the screen, and owns its moving
 * background. Each group of pictures loads inside a HandleMode scope that matches how it is drawn
 * later: floors and panels from the corner, elements and markers from the centre. The background
 * lives in one local object, and its update and draw do nothing while that object is null. The
 * leaves are static to TLeaf, so loading and freeing handle them separately.
 */
#include "boards/match3/Match3Resources.h"

#include <string>

#include "adventure/Level.h"
#include "boards/frame/TimeBar.h"
#include "boards/match3/Match3Bonus.h"
#include "data/HandleMode.h"
#include "frontend/FonAnim.h"
#include "frontend/FonSwing.h"

namespace {

const std::string kMatch3 = "pak::Data/Match3/";
const std::string kFon = "pak::Data\\Match3\\Fon\\";
// Frames 0..31, the same range the level reader accepts as the value of a special element.
constexpr int SPECIAL_CELL = 46, SPECIAL_FRAMES = 32;

gfx::ImageRef Picture(const std::string& name) {
  return gfx::LoadImage(kMatch3 + name);
}
gfx::ImageRef Special(const std::string& name) {
  return gfx::LoadAnimImage(kMatch3 + name, SPECIAL_CELL, SPECIAL_CELL, 0, SPECIAL_FRAMES);
}
// Starts at 1 so that the index equals the colour, strength or floor number; slot 0 is not filled.
// With N = 4 and stem "Tiles/tile" it loads tile1.png to tile3.png.
template <size_t N>
void LoadNumbered(std::array<gfx::ImageRef, N>& out, const std::string& stem) {
  for (size_t n = 1; n < N; n++) out[n] = Picture(stem + std::to_string(n) + ".png");
}
template <size_t N>
void Empty(std::array<gfx::ImageRef, N>& images) {
  images.fill(nullptr);
}

void LoadBoardPictures() {
  {
    HandleMode topLeft(false);
    LoadNumbered(Match3FloorImage, "Tiles/tile");
    LoadNumbered(Match3StoneImage, "Tiles/stone");
  }
  HandleMode centre(true);
  LoadNumbered(Match3GemImage, "Elements/gem");
  LoadNumbered(Match3IceImage, "Elements/ice");
  LoadNumbered(Match3BoxImage, "Elements/box");
  Match3DynamiteImage = Special("Dynamite.png");
  Match3BombImage = Special("Bomb.png");
  Match3FlashImage = Special("Flash.png");
  Match3FlashAnimImage = gfx::LoadAnimImage(kMatch3 + "FlashAnim.png", 32, 512, 0, 3);
  Match3HoverImage = Picture("Tiles/select_tile1.png");
  Match3SelectImage = Picture("Tiles/select_tile2.png");
  Match3SelectGlowImage = Picture("Tiles/select_tile2_.png");
}

// The bar gets its pictures and position first and is published last, so Match3Bonus never points
// at a half-filled one.
void CreateHammerBar() {
  HandleMode topLeft(false);
  auto bonus = std::make_shared<TBonus_Match3>();
  bonus->BackImage = Picture("Bonus1.png");
  bonus->TopImage = Picture("Bonus2.png");
  bonus->CursorImage = gfx::LoadAnimImage(kMatch3 + "Cursor.png", 56, 56, 0, 5);
  bonus->LineImage = Picture("Line.png");
  bonus->LGlowImage = Picture("LineGlow.png");
  bonus->HGlowImage = Picture("HammerGlow.png");
  bonus->Init(720, 525);
  Match3Bonus = bonus;
}

// ---- background ----

constexpr std::array<SwingSpec, 3> kBranches = {{{"vetka1.png", 248, 0, -2, 3, 0.8f, 50, 0},
                                                 {"vetka2.png", 328, 0, -5, 5, 0.7f, 80, 10},
                                                 {"vetka3.png", 403, -20, 357, 2, 0.9f, 0, 0}}};
constexpr std::array<SwingSpec, 2> kGrass = {{{"grass1.png", -100, 595, 50, 3, 0.8f, 60, 270},
                                              {"grass2.png", 810, 600, 345, 3, 0.9f, 45, 170}}};

struct Match3Fon {
  gfx::ImageRef fon, interface;
  std::shared_ptr<TCloud> cloud;
  std::array<FonAnimRef, 3> branches;
  std::array<FonAnimRef, 2> grass;
};

std::unique_ptr<Match3Fon> Background;

}  // namespace

// Must run before Match3Reset, which uses the time bar, the hammer bar and the hint directly.
void LoadMatch3Resources() {
  ShowLoading();
  LoadMatch3Fon();
  LoadBoardPictures();
  {
    HandleMode topLeft(false);
    Match3TimeBar = CreateTimeBar(485, 573);
  }
  CreateHammerBar();
  HandleMode centre(true);
  Match3Hint = TNMMHelp_Match3::Create(Picture("Tiles/nmm_help.png"));
}

void FreeMatch3Resources() {
  FreeMatch3Fon();
  Empty(Match3FloorImage);
  Empty(Match3StoneImage);
  Empty(Match3GemImage);
  Empty(Match3IceImage);
  Empty(Match3BoxImage);
  Match3DynamiteImage = Match3BombImage = Match3FlashImage = Match3FlashAnimImage = nullptr;
  Match3HoverImage = Match3SelectImage = Match3SelectGlowImage = nullptr;
  Match3TimeBar = nullptr;
  Match3Bonus = nullptr;
  Match3Hint = nullptr;
}

// Builds the new background aside and swaps it in at the end; a background already loaded is
// released by that last move.
void LoadMatch3Fon() {
  auto fon = std::make_unique<Match3Fon>();
  {
    HandleMode topLeft(false);
    fon->fon = gfx::LoadImage(kFon + "fon.png");
    fon->interface = gfx::LoadImage(kFon + "interface.png");
    fon->cloud = TCloud::Create(kFon + "cloud.png", 50, 0.3f);
    MakeSwings(fon->branches, kBranches, kFon);
    MakeSwings(fon->grass, kGrass, kFon);
  }
  HandleMode centre(true);
  TLeaf::Image = gfx::LoadAnimImage(kFon + "leaf.png", 32, 32, 0, 2);
  TLeaf::Clear();
  Background = std::move(fon);
}

void UpdateMatch3Fon() {
  if (!Background) return;
  Background->cloud->Update();
  for (auto& branch : Background->branches) branch->Update();
  for (auto& tuft : Background->grass) tuft->Update();
  TLeaf::Update();
}

void DrawMatch3Fon() {
  if (!Background) return;
  const Match3Fon& f = *Background;
  // The full-screen picture goes down first with mask blending; the layers above it need alpha
  // blending. Cloud and leaves pass behind the interface picture, branches and grass hang in front
  // of it.
  gfx::SetBlend(gfx::MASKBLEND);
  gfx::DrawImage(f.fon, 0, 0);
  gfx::SetBlend(gfx::ALPHABLEND);
  f.cloud->Draw();
  TLeaf::Draw();
  gfx::DrawImage(f.interface, 0, 0);
  // The second branch is drawn last, so it lies over the third where they overlap.
  for (int i : {0, 2, 1}) f.branches[i]->Draw();
  for (auto& tuft : f.grass) tuft->Draw();
  // Rotation is shared drawing state, so it is put back to 0 for whatever is drawn next.
  gfx::SetRotation(0.0f);
}

void FreeMatch3Fon() {
  Background.reset();
  TLeaf::Clear();
  TLeaf::Image = nullptr;
}

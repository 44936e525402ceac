/*
 * Loads, animates, draws and frees the pictures of the collapse screen. The board pictures go into
 * the shared globals that the screen draws from, while the moving background is held privately in
 * one CollapseFon object. LoadCollapseResources must run before the board is drawn, and
 * FreeCollapseResources drops the same set again. Updating or drawing the background while none is
 * loaded does nothing.
 */
#include "boards/collapse/CollapseResources.h"

#include <string>

#include "adventure/Level.h"
#include "boards/frame/TimeBar.h"
#include "data/HandleMode.h"
#include "data/Resources.h"
#include "frontend/FonAnim.h"
#include "frontend/FonSwing.h"

namespace {

const std::string kCollapse = "pak::Data/Collapse/";
const std::string kFon = "pak::Data\\Collapse\\Fon\\";
constexpr int ITEM_CELL = 46, ITEM_FRAMES = 32;

gfx::ImageRef Picture(const std::string& name) {
  return gfx::LoadImage(kCollapse + name);
}
gfx::ImageRef Strip(const std::string& name, int w, int h, int count) {
  return gfx::LoadAnimImage(kCollapse + name, w, h, 0, count);
}
gfx::ImageRef Item(const std::string& name) {
  return Strip(name, ITEM_CELL, ITEM_CELL, ITEM_FRAMES);
}

void LoadBoardPictures() {
  // The screen draws these pictures at cell centres, so they are loaded in the centred handle
  // mode, unlike the background and the time bar.
  HandleMode centre(true);
  // The colour number is the index, so slot 0 stays empty.
  for (int n = 1; n <= 7; n++) CollGemImage[n] = Picture("Gems/gem" + std::to_string(n) + ".png");
  for (int n = 1; n <= 7; n++)
    CollGemLitImage[n] = Picture("Gems/gem" + std::to_string(n) + "l.png");
  CollIceImage = Picture("Blok/ice1.png");
  // Two frames in one strip: BlockImage in the screen code picks 1 for a whole board and 0 for one
  // already hit.
  CollBoardImage = Strip("Blok/ice2.png", ITEM_CELL, ITEM_CELL, 2);
  CollRoketLeftImage = Item("Bonus/roket_left.png");
  CollRoketRightImage = Item("Bonus/roket_right.png");
  CollBombImage = Item("Bonus/bomb.png");
  CollFlashImage = Item("Bonus/flash.png");
  CollLightImage = Strip("Bonus/light.png", 32, 512, 3);
  for (int n = 1; n <= 3; n++)
    CollFloorImage[n] = Picture("Tiles/tile" + std::to_string(n) + ".png");
  CollGroupLightImage = Picture("Tiles/Light.png");
}

// ---- background ----

constexpr std::array<SwingSpec, 5> kLeaves = {{{"leaf1.png", 151, -22, 315, 2, 0.8f, 50, 0},
                                               {"leaf2.png", 169, -24, 300, 1, 0.8f, 40, 0},
                                               {"leaf3.png", 782, -22, 70, 1, 0.8f, 20, 0},
                                               {"leaf4.png", 814, -24, 44, 2, 0.8f, 40, 0},
                                               {"leaf5.png", 820, -15, 31, 2, 0.7f, 40, 0}}};
constexpr std::array<SwingSpec, 1> kGrass = {{{"grass.png", -36, 637, 20, 2, 0.7f, 65, 246}}};

// The two arrays must be as long as kLeaves and kGrass, whose entries they are made from.
struct CollapseFon {
  gfx::ImageRef fon, water, interface, stone;
  std::shared_ptr<TWater> waterfall, lagoon;
  std::array<FonAnimRef, 5> leaves;
  std::array<FonAnimRef, 1> grass;
  std::shared_ptr<TBird> birds;
};

// Null while no background is loaded; the update and draw functions test for that.
std::unique_ptr<CollapseFon> Background;

}  // namespace

void LoadCollapseResources() {
  ShowLoading();
  LoadCollapseFon();
  LoadBoardPictures();
  HandleMode topLeft(false);
  CollTimeBar = CreateTimeBar(485, 573);
}

// Only these references are dropped here. The panel code uses CollTimeBar without a test, so it
// must not run after this.
void FreeCollapseResources() {
  FreeCollapseFon();
  CollGemImage.fill(nullptr);
  CollGemLitImage.fill(nullptr);
  CollFloorImage.fill(nullptr);
  CollIceImage = CollBoardImage = nullptr;
  CollRoketLeftImage = CollRoketRightImage = CollBombImage = CollFlashImage = nullptr;
  CollLightImage = CollGroupLightImage = nullptr;
  CollTimeBar = nullptr;
}

void LoadCollapseFon() {
  HandleMode topLeft(false);
  auto fon = std::make_unique<CollapseFon>();
  fon->fon = gfx::LoadImage(kFon + "fon.png");
  fon->water = gfx::LoadImage(kFon + "water.png");
  fon->interface = gfx::LoadImage(kFon + "interface.png");
  fon->stone = gfx::LoadImage(kFon + "stone.png");
  fon->waterfall = TWater::Create(kFon + "waterfall_tex.png", 0, 160, 1.0f, 0.2f);
  fon->lagoon = TWater::Create(kFon + "water_tex.png", 0, 482, 0.1f, 0.2f);
  MakeSwings(fon->leaves, kLeaves, kFon);
  MakeSwings(fon->grass, kGrass, kFon);
  fon->birds = TBird::Create(kFon + "birds.png", 64, 36, 0, 10, 320);
  // Handed over only when complete, so a half-loaded background is never visible to the other
  // functions. A second load replaces the previous set.
  Background = std::move(fon);
}

void UpdateCollapseFon() {
  if (!Background) return;
  CollapseFon& f = *Background;
  f.waterfall->Update();
  // This emitter belongs to no CollapseFon and may be missing, hence its own test here and when
  // drawing.
  if (WaterfallEmitter) WaterfallEmitter->Update();
  f.lagoon->Update();
  for (auto& leaf : f.leaves) leaf->Update();
  f.grass[0]->Update();
  f.birds->Update();
}

void DrawCollapseFon() {
  if (!Background) return;
  const CollapseFon& f = *Background;
  gfx::SetBlend(gfx::MASKBLEND);
  // The order is from back to front: water, waterfall and lagoon lie under the main picture, and
  // the leaves, grass and interface go over it.
  gfx::DrawImage(f.water, 0, 159);
  gfx::SetBlend(gfx::ALPHABLEND);
  f.waterfall->Draw();
  f.lagoon->Draw();
  gfx::DrawImage(f.fon, 0, 0);
  if (WaterfallEmitter) WaterfallEmitter->Draw();
  // Leaf 1 goes before leaf 0, so that leaf 0 covers it where the two overlap.
  for (int i : {1, 0, 2, 3, 4}) f.leaves[i]->Draw();
  f.grass[0]->Draw();
  // The interface and what follows must be drawn upright, whatever rotation is still set.
  gfx::SetRotation(0.0f);
  gfx::DrawImage(f.interface, 0, 0);
  // The birds are seen only in their band, and pass behind the stone.
  gfx::SetViewport(165, 320, 635, 36);
  f.birds->Draw();
  gfx::DrawImage(f.stone, 153, 261);
  gfx::ResetViewport();
}

void FreeCollapseFon() {
  Background.reset();
}

/*
 * Runs the purchase, build animation and drawing of the island's buildings. A constructor enters
 * the building in BuildingList and binds Active to its saved flag; Build() sets that flag and
 * starts the animation, Update() advances it frame by frame, and OnComplete() ends it and brings
 * the shop back. The two build emitters are shared, so a building places them either once in
 * BuildOver() or at each emission in its own CreateFx(). The steps of the house and the airplane
 * consult one another through the global pointers, to refuse a build out of order and, for the
 * house, to hide a replaced step.
 */
#include "adventure/Buildings.h"

#include <algorithm>
#include <cmath>

#include "adventure/GameMap.h"
#include "adventure/ScoreCoin.h"
#include "adventure/Shop.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"

namespace {

constexpr float kPi = 3.14159265f;

float SinDeg(float degrees) {
  return std::sin(degrees * kPi / 180.0f);
}

}  // namespace

// ---- TBuilding ----

TBuilding::TBuilding(int saveIndex, const std::string& textKey, int cost, int nx, int ny)
    : x(nx), y(ny), Info(GameText.Find(textKey)), Cost(cost), Active(BuildingBuilt[saveIndex]) {
  // The list holds bare pointers and owns nothing; the destructor has to take this one out again,
  // or UpdateAll() and DrawAll() would call a dead building.
  BuildingList.push_back(this);
}

TBuilding::~TBuilding() {
  BuildingList.remove(this);
}

void TBuilding::UpdateAll() {
  for (TBuilding* b : BuildingList) b->Update();
}

void TBuilding::DrawAll() {
  for (TBuilding* b : BuildingList) b->Draw();
}

void TBuilding::AnimStopAll() {
  for (TBuilding* b : BuildingList) b->AnimStop();
}

// Gives the number of running builds, not a plain 0 or 1: two builds at once return 2.
int TBuilding::IsOneAnim() {
  return BuildingsAnimating;
}

// Cuts a running build short with the same completion as one that ran its full time. Without a
// running build it does nothing, so the count in OnComplete() is not lowered twice.
void TBuilding::AnimStop() {
  if (!Animation) return;
  Animation = 0;
  OnComplete();
  Alpha = 1.0f;
}

// Runs once per build: both callers clear Animation first, and the count lowered here is the one
// StartBuild() raised. Without a map only the shop part is skipped.
void TBuilding::OnComplete() {
  if (GameMap) {
    if (GameMap->Shop && GameMap->Shop->IsComplete()) {
      GameMap->Shop->OnComplete();
      GameMap->RefreshShop();
    }
    // Shop is read again instead of being kept from above, so this holds even if RefreshShop() has
    // changed it.
    if (GameMap->Shop) GameMap->Shop->Show();
  }
  BuildingsAnimating -= 1;
  if (Build1Emitter) Build1Emitter->Clear();
  if (Build2Emitter) Build2Emitter->Clear();
}

// Having exactly the price is enough: 1500 coins buy the house frame.
int TBuilding::ReadyToBuy() const {
  return Coin::Get() >= Cost ? 1 : 0;
}

// Takes no coins and does not look at the price. It must not be called while this building's own
// build runs, as BuildingsAnimating would then go up twice but down only once.
int TBuilding::StartBuild() {
  Active = 1;
  Alpha = 0.0f;
  Alpha2 = 0.0f;
  AnimTimer = 0;
  Animation = 1;
  BuildingsAnimating += 1;
  Sound::Play(BuildSound);
  return 1;
}

int TBuilding::Build() {
  return StartBuild();
}

// The refusal comes before StartBuild(), so it leaves the saved flag and the counter untouched. A
// null `needs` means no condition, which is also what a step passes when the global pointer to its
// forerunner is empty.
int TBuilding::BuildOver(const gfx::PixmapRef& mask, const TBuilding* needs,
                         const std::string& errorKey) {
  if (needs && !needs->Active) {
    ShowBuildError(GameText.Find(errorKey));
    return 0;
  }
  StartBuild();
  // Placed once for the whole build: the base CreateFx() emits without a position, so its
  // particles keep coming from this mask unless another build moves the shared emitters.
  for (const EmitterRef& e : {Build1Emitter, Build2Emitter}) {
    if (!e) continue;
    e->SetPosition(x, y);
    e->SetBitmap(mask);
  }
  return 1;
}

// A negative px leaves both position and mask alone, even when a mask is passed. Zero is a real
// coordinate and does move the emitters.
void TBuilding::Emit(int n1, int n2, const gfx::PixmapRef& mask, int px, int py) {
  const std::pair<const EmitterRef&, int> both[] = {{Build1Emitter, n1}, {Build2Emitter, n2}};
  for (const auto& [e, n] : both) {
    if (!e) continue;
    if (px >= 0) {
      e->SetPosition(px, py);
      e->SetBitmap(mask);
    }
    e->CreateParticle(n);
  }
}

void TBuilding::CreateFx() {
  Emit(10, 5);
}

// With AnimTime at 300, particles come in frames 1 to 139, the fade runs from frame 51 to about
// frame 150, the light pulses start at frame 121 and the build ends at frame 300.
void TBuilding::Update() {
  if (!Active || !Animation) return;
  AnimTimer += 1;
  if (AnimTimer < 140) CreateFx();
  // The clamp yields exactly 1.0f, which the equality test ending the build relies on; summed
  // steps of 0.01f alone could miss it.
  if (AnimTimer > 50) Alpha = Alpha >= 1.0f ? 1.0f : std::min(1.0f, Alpha + 0.01f);
  // Three degrees per frame make a half sine wave of 60 frames. Frame 121 gives 363 % 180 = 3
  // degrees, frame 150 gives 90 and full light, frame 180 gives 0; the third wave ends dark at
  // frame 300.
  if (AnimTimer > AnimTime - 180) Alpha2 = SinDeg(static_cast<float>((AnimTimer * 3) % 180));
  if (AnimTimer >= AnimTime && Alpha == 1.0f) {
    Animation = 0;
    OnComplete();
  }
}

// Outside a build the picture takes whatever opacity is current, which is why these helpers put it
// back to 1 after changing it.
void TBuilding::DrawNew(const gfx::ImageRef& image, int px, int py) const {
  if (Animation) gfx::SetAlpha(Alpha);
  gfx::DrawImage(image, px, py);
  gfx::SetAlpha(1.0f);
}

void TBuilding::DrawLight(const gfx::ImageRef& image, int px, int py) const {
  if (!Animation) return;
  gfx::SetAlpha(Alpha2);
  gfx::DrawImage(image, px, py);
  gfx::SetAlpha(1.0f);
}

// With `fades` the two pictures cross: at Alpha 0.3 the old one is drawn at 0.7. Without it the
// old one stays solid, so the map does not show through it while the new picture is still half
// transparent.
void TBuilding::DrawOld(const gfx::ImageRef& image, int px, int py, bool fades) const {
  if (!Animation) return;
  gfx::SetAlpha(fades ? 1.0f - Alpha : 1.0f);
  gfx::DrawImage(image, px, py);
  gfx::SetAlpha(1.0f);
}

// ---- the house ----

namespace {
// Shared by the four steps of the house, so that their pictures lie over one another.
constexpr int kHouseX = 369, kHouseY = 323;
constexpr int kBoardX = 402, kBoardY = 403;
constexpr int kShadowX = 382, kShadowY = 414;
}  // namespace

TBuildingFrame::TBuildingFrame() : TBuilding(1, "BUILDING_FRAME", 1500, kHouseX, kHouseY) {}

int TBuildingFrame::Build() {
  return BuildOver(MaskHouse);
}

void TBuildingFrame::Draw() {
  if (!Active) {
    gfx::DrawImage(ImgHouseBoard, kBoardX, kBoardY);
    return;
  }
  // The walls are active from the first frame of their build, so the frame vanishes at once and
  // the walls' own DrawOld() has to show it until the fade is done.
  if (BuildingWalls && BuildingWalls->Active) return;
  DrawOld(ImgHouseBoard, kBoardX, kBoardY, true);
  DrawNew(ImgHouse[1]);
  DrawNew(ImgHouseShadow1, kShadowX, kShadowY);
  DrawLight(ImgHouseLight[1]);
}

TBuildingWalls::TBuildingWalls() : TBuilding(2, "BUILDING_WALLS", 2000, kHouseX, kHouseY) {}

int TBuildingWalls::Build() {
  return BuildOver(MaskHouse, BuildingFrame.get(), "BUILD_ERROR_1");
}

void TBuildingWalls::Draw() {
  if (!Active || (BuildingRoof && BuildingRoof->Active)) return;
  DrawOld(ImgHouse[1], x, y, false);
  DrawNew(ImgHouse[2]);
  DrawNew(ImgHouseShadow1, kShadowX, kShadowY);
  DrawLight(ImgHouseLight[2]);
}

TBuildingRoof::TBuildingRoof() : TBuilding(3, "BUILDING_ROOF", 2800, kHouseX, kHouseY) {}

int TBuildingRoof::Build() {
  return BuildOver(MaskHouse, BuildingWalls.get(), "BUILD_ERROR_2");
}

void TBuildingRoof::Draw() {
  if (!Active || (BuildingWindow && BuildingWindow->Active)) return;
  DrawOld(ImgHouse[2], x, y, false);
  DrawNew(ImgHouse[3]);
  DrawNew(ImgHouseShadow1, kShadowX, kShadowY);
  DrawLight(ImgHouseLight[3]);
}

TBuildingWindow::TBuildingWindow() : TBuilding(4, "BUILDING_WINDOW", 3500, kHouseX, kHouseY) {}

int TBuildingWindow::Build() {
  return BuildOver(MaskHouse, BuildingRoof.get(), "BUILD_ERROR_3");
}

void TBuildingWindow::Draw() {
  if (!Active) return;
  DrawOld(ImgHouse[3], x, y, false);
  DrawNew(ImgHouse[4]);
  DrawNew(ImgHouseShadow2, kShadowX, kShadowY);
  DrawLight(ImgHouseLight[4]);
}

// ---- palms and bushes: several spots each ----

namespace {

struct Spot {
  int x, y;
};
// Entry i goes with picture and mask i + 1. kPalmSpot places the particles, kPalmAt the palms and
// kPalmLightAt their light overlays.
constexpr Spot kPalmSpot[3] = {{272, 389}, {580, 428}, {750, 345}};
constexpr Spot kPalmAt[3] = {{274, 411}, {576, 454}, {770, 363}};
constexpr Spot kPalmLightAt[3] = {{272, 390}, {585, 428}, {751, 343}};
constexpr Spot kBushAt[2] = {{210, 465}, {647, 373}};

// A crown: picture, pivot position, amplitude, phase speed, handle.
struct CrownSpec {
  int x, y;
  float amplitude, speed;
  float hx, hy;
};
constexpr CrownSpec kCrowns[4] = {{286, 405, 6, 1.5f, 4, 12},
                                  {344, 411, 5, 1.3f, 31, 13},
                                  {617, 443, 6, 1.6f, 28, 13},
                                  {771, 359, 7, 1.7f, 19, 10}};

}  // namespace

TBuildingPalm::TBuildingPalm() : TBuilding(5, "BUILDING_PALM", 4300, 0, 0) {
  InitPalm();
}

// The pictures have to be loaded before the building is made, since a crown without its picture
// stays null. The methods that use the crowns test for that.
void TBuildingPalm::InitPalm() {
  FonAnimRef* crowns[4] = {&PalmLeaf1, &PalmLeaf2, &PalmLeaf3, &PalmLeaf4};
  for (int i = 0; i < 4; ++i) {
    const gfx::ImageRef& image = ImgPalmLeaf[i + 1];
    if (!image) continue;  // no pictures loaded (tests of the rules alone)
    const CrownSpec& c = kCrowns[i];
    image->SetHandle(c.hx, c.hy);
    *crowns[i] = TFonAnim::Create(image, c.x, c.y, 0, c.amplitude, c.speed);
  }
}

// Borrowed pointers, some possibly null; the PalmLeaf members keep the ownership.
std::array<TFonAnim*, 4> TBuildingPalm::Crowns() const {
  return {PalmLeaf1.get(), PalmLeaf2.get(), PalmLeaf3.get(), PalmLeaf4.get()};
}

void TBuildingPalm::ResetPalm() {
  for (TFonAnim* crown : Crowns()) {
    if (!crown) continue;
    crown->angle = crown->angle_start;
    crown->angle_sin = 0;
  }
}

// Does not use BuildOver(): one position set here could not serve three palms, so CreateFx() moves
// the emitters instead.
int TBuildingPalm::Build() {
  TBuilding::Build();
  ResetPalm();
  return 1;
}

void TBuildingPalm::CreateFx() {
  for (int i = 0; i < 3; ++i) Emit(2, 3, MaskPalm[i + 1], kPalmSpot[i].x, kPalmSpot[i].y);
}

void TBuildingPalm::Update() {
  if (!Active) return;
  TBuilding::Update();
  // The crowns stand still during the build and then sway from the angle ResetPalm() gave them. In
  // the frame that ends the build Animation is already 0 here, so they start at once.
  if (Animation) return;
  for (TFonAnim* crown : Crowns())
    if (crown) crown->Update();
}

void TBuildingPalm::Draw() {
  if (!Active) return;
  // Set by hand because DrawNew() would put the opacity back to 1 after the first palm, leaving
  // the others solid during the fade.
  if (Animation) gfx::SetAlpha(Alpha);
  for (int i = 0; i < 3; ++i) gfx::DrawImage(ImgPalm[i + 1], kPalmAt[i].x, kPalmAt[i].y);
  for (TFonAnim* crown : Crowns())
    if (crown) crown->Draw();
  // Rotation is shared drawing state, so it is cleared before the light overlays and the buildings
  // that follow.
  gfx::SetRotation(0.0f);
  gfx::SetAlpha(1.0f);
  for (int i = 0; i < 3; ++i) DrawLight(ImgPalmLight[i + 1], kPalmLightAt[i].x, kPalmLightAt[i].y);
}

TBuildingBush::TBuildingBush() : TBuilding(6, "BUILDING_BUSH", 4500, 0, 0) {}

// The bushes also have several places and keep the plain Build(), so the emitters are placed here
// on each frame.
void TBuildingBush::CreateFx() {
  Emit(2, 2, MaskBush1, kBushAt[0].x, kBushAt[0].y);
  Emit(1, 1, MaskBush2, kBushAt[1].x, kBushAt[1].y);
}

void TBuildingBush::Draw() {
  if (!Active) return;
  for (int i = 0; i < 2; ++i) DrawNew(ImgBush[i + 1], kBushAt[i].x, kBushAt[i].y);
  for (int i = 0; i < 2; ++i) DrawLight(ImgBushLight[i + 1], kBushAt[i].x, kBushAt[i].y);
}

// ---- the rest of the island ----

TBuildingWaterfall::TBuildingWaterfall() : TBuilding(7, "BUILDING_WATERFALL", 4700, 662, 209) {}

int TBuildingWaterfall::Build() {
  return BuildOver(MaskWaterfall);
}

// The cover of rocks and logs hides the falls until they are bought; once built the
// background's own waterfall shows.
void TBuildingWaterfall::Draw() {
  if (!Active) {
    gfx::DrawImage(ImgWaterfall, x, y);
    return;
  }
  // There is no DrawNew() to match: the fading cover is the whole change, drawn at 0.75 when Alpha
  // is 0.25.
  DrawOld(ImgWaterfall, x, y, true);
  DrawLight(ImgWaterfallLight);
}

TBuildingGrass::TBuildingGrass() : TBuilding(8, "BUILDING_GRASS", 5000, 258, 440) {}

int TBuildingGrass::Build() {
  return BuildOver(MaskGrass);
}

void TBuildingGrass::CreateFx() {
  Emit(10, 7);
}

void TBuildingGrass::Draw() {
  if (!Active) return;
  DrawNew(ImgGrass);
  DrawLight(ImgGrassLight);
}

TBuildingSettlement::TBuildingSettlement() : TBuilding(9, "BUILDING_SETTLEMENT", 6800, 573, 137) {}

int TBuildingSettlement::Build() {
  return BuildOver(MaskSettlement);
}

void TBuildingSettlement::CreateFx() {
  Emit(3, 3);
}

void TBuildingSettlement::Update() {
  // Comes first so that smoke and fire start moving in the very frame the build ends.
  TBuilding::Update();
  if (!Active || Animation) return;
  for (const EmitterRef& e :
       {SettlementSmoke1Emitter, SettlementSmoke2Emitter, SettlementFireEmitter})
    if (e) e->Update();
}

void TBuildingSettlement::Draw() {
  if (!Active) return;
  DrawNew(ImgSettlement);
  // The fire is drawn last of the three and so lies over both smokes.
  for (const EmitterRef& e :
       {SettlementSmoke2Emitter, SettlementSmoke1Emitter, SettlementFireEmitter})
    if (e) e->Draw();
  DrawLight(ImgSettlementLight);
}

TBuildingBoat::TBuildingBoat() : TBuilding(10, "BUILDING_BOAT", 7300, 525, 231) {}

int TBuildingBoat::Build() {
  return BuildOver(MaskBoat2);
}

void TBuildingBoat::CreateFx() {
  Emit(2, 2);
}

void TBuildingBoat::Draw() {
  // The wreck has its own corner, as x and y belong to the new boat.
  constexpr int kWreckX = 531, kWreckY = 242;
  if (!Active) {
    gfx::DrawImage(ImgBoat1, kWreckX, kWreckY);
    return;
  }
  DrawOld(ImgBoat1, kWreckX, kWreckY, true);
  DrawNew(ImgBoat2);
  DrawLight(ImgBoat2Light);
}

TBuildingLighthouse::TBuildingLighthouse() : TBuilding(11, "BUILDING_LIGHTHOUSE", 8000, 274, 36) {}

int TBuildingLighthouse::Build() {
  return BuildOver(MaskLighthouse);
}

void TBuildingLighthouse::CreateFx() {
  Emit(2, 3);
}

void TBuildingLighthouse::Draw() {
  if (!Active) return;
  DrawNew(ImgLighthouse);
  DrawLight(ImgLighthouseLight);
}

TBuildingTemple::TBuildingTemple() : TBuilding(12, "BUILDING_TEMPLE", 7500, 0, 133) {}

int TBuildingTemple::Build() {
  return BuildOver(MaskTemple);
}

void TBuildingTemple::Draw() {
  if (!Active) return;
  DrawNew(ImgTemple);
  DrawLight(ImgTempleLight);
}

// ---- the airplane ----

namespace {
constexpr int kPlaneX = 147, kPlaneY = 104;
}

TBuildingAirplane1::TBuildingAirplane1()
    : TBuilding(13, "BUILDING_AIRPLANE_1", 6000, kPlaneX, kPlaneY) {}

int TBuildingAirplane1::Build() {
  return BuildOver(MaskAirplane[2]);
}

void TBuildingAirplane1::CreateFx() {
  Emit(2, 3);
}

// Unlike a house step, this one goes on drawing after the next is bought; the later airplane steps
// are created after it and so cover it.
void TBuildingAirplane1::Draw() {
  if (!Active) {
    gfx::DrawImage(ImgAirplane[1], x, y);
    return;
  }
  DrawOld(ImgAirplane[1], x, y, false);
  DrawNew(ImgAirplane[2]);
  DrawLight(ImgAirplaneLight[2]);
}

TBuildingAirplane2::TBuildingAirplane2()
    : TBuilding(14, "BUILDING_AIRPLANE_2", 7500, kPlaneX, kPlaneY) {}

// Picture numbers run one ahead of the step: picture 1 shows before any repair, so this second
// step lays picture 3 over picture 2.
int TBuildingAirplane2::Build() {
  return BuildOver(MaskAirplane[3], BuildingAirplane1.get(), "BUILD_ERROR_4");
}

void TBuildingAirplane2::CreateFx() {
  Emit(2, 3);
}

void TBuildingAirplane2::Draw() {
  if (!Active) return;
  DrawOld(ImgAirplane[2], x, y, false);
  DrawNew(ImgAirplane[3]);
  DrawLight(ImgAirplaneLight[3]);
}

TBuildingAirplane3::TBuildingAirplane3()
    : TBuilding(15, "BUILDING_AIRPLANE_3", 9200, kPlaneX, kPlaneY) {}

int TBuildingAirplane3::Build() {
  return BuildOver(MaskAirplane[4], BuildingAirplane2.get(), "BUILD_ERROR_5");
}

void TBuildingAirplane3::CreateFx() {
  Emit(2, 3);
}

void TBuildingAirplane3::Draw() {
  if (!Active) return;
  DrawOld(ImgAirplane[3], x, y, false);
  DrawNew(ImgAirplane[4]);
  DrawLight(ImgAirplaneLight[4]);
}

// ---- global functions ----

void CreateBuildings() {
  // Dropping the old set first takes it out of the list and zeroes the count before the new
  // buildings register.
  FreeBuildings();
  // The order decides what covers what and is independent of the number in each constructor, which
  // picks the saved flag: the grass comes first but has number 8. Moving a line changes only the
  // overlap and update order, while changing a number ties the building to another flag.
  BuildingGrass = std::make_shared<TBuildingGrass>();
  BuildingWaterfall = std::make_shared<TBuildingWaterfall>();
  BuildingFrame = std::make_shared<TBuildingFrame>();
  BuildingWalls = std::make_shared<TBuildingWalls>();
  BuildingRoof = std::make_shared<TBuildingRoof>();
  BuildingWindow = std::make_shared<TBuildingWindow>();
  BuildingPalm = std::make_shared<TBuildingPalm>();
  BuildingBush = std::make_shared<TBuildingBush>();
  BuildingSettlement = std::make_shared<TBuildingSettlement>();
  BuildingBoat = std::make_shared<TBuildingBoat>();
  BuildingLighthouse = std::make_shared<TBuildingLighthouse>();
  BuildingTemple = std::make_shared<TBuildingTemple>();
  BuildingAirplane1 = std::make_shared<TBuildingAirplane1>();
  BuildingAirplane2 = std::make_shared<TBuildingAirplane2>();
  BuildingAirplane3 = std::make_shared<TBuildingAirplane3>();
}

void FreeBuildings() {
  BuildingGrass = nullptr;
  BuildingWaterfall = nullptr;
  BuildingFrame = nullptr;
  BuildingWalls = nullptr;
  BuildingRoof = nullptr;
  BuildingWindow = nullptr;
  BuildingPalm = nullptr;
  BuildingBush = nullptr;
  BuildingSettlement = nullptr;
  BuildingBoat = nullptr;
  BuildingLighthouse = nullptr;
  BuildingTemple = nullptr;
  BuildingAirplane1 = nullptr;
  BuildingAirplane2 = nullptr;
  BuildingAirplane3 = nullptr;
  // A building dropped in mid-build never reaches OnComplete(), so its share of the count is wiped
  // here.
  BuildingsAnimating = 0;
}

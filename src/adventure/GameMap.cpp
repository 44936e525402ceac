#include "adventure/GameMap.h"

#include <algorithm>
#include <vector>

#include "adventure/Buildings.h"
#include "adventure/Level.h"
#include "adventure/SceneHooks.h"
#include "adventure/ScoreCoin.h"
#include "adventure/Shop.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/BoardFX.h"
#include "frontend/MapFon.h"
#include "frontend/Menu.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

constexpr int kPlayX = 645, kBackX = 10;
constexpr int kButtonY = 495;      // where the buttons start to slide out
constexpr int kButtonRestY = 500;  // usable
constexpr int kButtonLowY = 605;   // where they start to slide in
constexpr int kButtonGoneY = 610;  // below the screen's edge

std::vector<EmitterRef> MapEmitters() {
  return {ArtPieceEmitter, Build1Emitter, Build2Emitter};
}

}  // namespace

void TGameMap::Init() {
  btnPlay = TButton::Create(ImgBtnSLPlay, kPlayX, kButtonY);
  btnBack = TButton::Create(ImgBtnSLBack, kBackX, kButtonY);
  Book = std::make_shared<TBook>();
  Book->LoadFromXml("pak::Data/Map/Book.xml");
  SceneList.clear();
  CreateBuildings();
  CreateShops();
}

void TGameMap::OnStart() {
  input::FlushKeys();
  input::FlushMouse();
  ClampProgress();
  RefreshShop();
  ShowInterface();
  if (StageCompleted == 0)
    Book->RefreshPage(0);
  else
    Arrive();
  QueueDueScenes();
}

void TGameMap::Arrive() {
  // The flag stays set until the piece is paid, so a game ended while it flies pays it later.
  if (!Book->OpenNewPiece()) StageCompleted = 0;
  if (Scene0Pending && BuildingFrame && !BuildingFrame->Active) AddScene(MakeShopTutorial());
}

void TGameMap::QueueDueScenes() {
  // A game ended during a shop's last build, its banner or its scene comes back to them.
  for (const ShopRef& shop : ShopList)
    if (shop->IsComplete() && shop->CompletionDue()) shop->OnComplete();
  if (TAdventure::IsComplete() && BuildingAirplane3 && BuildingAirplane3->Active)
    AddScene(MakeFinalScene());
}

void TGameMap::SettleBook() {
  if (Book && Book->IsAnim()) Book->AnimStop();
}

void TGameMap::OnExit() {
  for (const EmitterRef& e : MapEmitters())
    if (e) e->Clear();
  TCoinFX::Clear();
  TScoreFX::Clear();
  if (Coin::IsAnim()) Coin::AnimStop();
  if (Book->IsAnim()) Book->AnimStop();
}

void TGameMap::RefreshShop() {
  Shop = nullptr;
  for (const ShopRef& shop : ShopList) {
    if (shop->IsComplete()) continue;
    Shop = shop.get();
    return;
  }
}

void TGameMap::AddScene(SceneRef scene) {
  if (!scene) return;
  // A story scene is queued once, however many events find it due.
  if (scene->Pending >= 0 &&
      std::any_of(SceneList.begin(), SceneList.end(),
                  [&](const SceneRef& queued) { return queued->Pending == scene->Pending; }))
    return;
  SceneList.push_back(std::move(scene));
}

void TGameMap::RunScene() {
  const SceneRef scene = SceneList.front();
  if (scene->Update() == 0) return;
  SceneList.pop_front();
  if (scene->Pending < 0) return;
  ScenePending[scene->Pending] = 0;
  SaveProfile();
}

void TGameMap::Update() {
  if (QuitShown) return;
  // Read every frame, so an Escape pressed while the buttons are held is not acted on later.
  // Both latches are read every frame, Escape's and the back action's (a pad's B).
  EscapeHit = input::KeyHit(input::KEY_ESCAPE) + input::ActionHit(input::ACT_BACK) != 0;
  for (const EmitterRef& e : MapEmitters())
    if (e) e->Update();
  TCoinFX::UpdateAll();
  TScoreFX::UpdateAll();
  if (Dialog) {
    Dialog->Update();
    if (Dialog->Complete) Dialog = nullptr;
    return;
  }
  Coin::Update();
  UpdateMapFon();
  UpdateButtons();
  TBuilding::UpdateAll();
  Book->Update();
  if (!SceneList.empty() && !Book->IsAnim()) {
    RunScene();
  } else if (Shop) {
    Shop->Update();
  }
}

void TGameMap::Draw() {
  gfx::Cls();
  DrawMapFon(0);
  TBuilding::DrawAll();
  Book->Draw();
  DrawMapFon(1);
  if (Shop) Shop->Draw();
  Book->DrawAnim();
  btnBack->Draw();
  btnPlay->Draw();
  for (const EmitterRef& e : MapEmitters())
    if (e) e->Draw();
  TCoinFX::DrawAll();
  TScoreFX::DrawAll();
  Coin::Draw();
  if (!SceneList.empty()) SceneList.front()->Draw();
  if (Dialog) Dialog->Draw();
}

void TGameMap::PressPlay() {
  btnPlay->Reset();
  // What cannot be played is passed over, so the player is never held on the map by it.
  bool stageEnded = false;
  CurrentLevel = TAdventure::PlayableInStage(stageEnded);
  if (stageEnded) {
    // The stage is over: its piece and scenes come as after a win, once the last piece is paid.
    SettleBook();
    StageCompleted = 1;
    SaveProfile();
    Arrive();
    QueueDueScenes();
    return;
  }
  if (!CurrentLevel) return;
  PlayMode = PLAY_ADVENTURE;
  ChangeState(static_cast<uint8_t>(BoardStateOf(CurrentLevel->Game)), 1);
  HideInterface();
  Sound::Play(ClickSound);
}

void TGameMap::PressBack() {
  ChangeState(STATE_MENU, 0);
  ShowMenuTable();
  Sound::Play(ClickSound);
  btnBack->Reset();
  HideInterface();
}

void TGameMap::UpdateButtons() {
  ButtonRef both[] = {btnPlay, btnBack};
  if (btnState == BTN_SLIDING_IN) {
    for (auto& b : both) b->y = b->y > kButtonRestY ? b->y - 10 : kButtonRestY;
    if (btnPlay->y == kButtonRestY && btnBack->y == kButtonRestY) btnState = BTN_USABLE;
    return;
  }
  if (btnState == BTN_SLIDING_OUT) {
    for (auto& b : both) b->y = b->y < kButtonGoneY ? b->y + 10 : kButtonGoneY;
    return;
  }
  // Nor while a change of screen is under way: it must not be replaced by another.
  if (!SceneList.empty() || BuildingsAnimating != 0 || NextState != GameState) return;
  std::vector<TButton*> ring = {btnBack.get(), btnPlay.get()};
  if (Shop) Shop->AddToFocus(ring);
  Focus.Set(std::move(ring), nullptr, btnPlay.get());
  Focus.Update();
  btnPlay->Update();
  if (btnPlay->Pressed()) {
    PressPlay();
    return;
  }
  btnBack->Update();
  if (btnBack->Pressed() || EscapeHit) PressBack();
}

void TGameMap::HideInterface() {
  btnPlay->y = btnBack->y = kButtonY;
  btnState = BTN_SLIDING_OUT;
  if (Shop) Shop->Hide();
}

void TGameMap::ShowInterface() {
  btnPlay->y = btnBack->y = kButtonLowY;
  btnState = BTN_SLIDING_IN;
  if (Shop) Shop->Show();
}

// ---- global functions ----

void CreateGameMap() {
  GameMap = std::make_unique<TGameMap>();
  GameMap->Init();
}

void ClampProgress() {
  const int maxStage = TAdventure::GetMaxStage();
  int& stage = TAdventure::Stage;
  int& level = TAdventure::Level;
  const int oldStage = stage, oldLevel = level;
  stage = std::clamp(stage, 1, maxStage + 1);
  if (level < 1 || stage > maxStage || level > TAdventure::GetMaxLevel(stage)) level = 1;
  if (stage != oldStage || level != oldLevel)
    sys::DebugLog("saved position " + std::to_string(oldStage) + "-" + std::to_string(oldLevel) +
                  " is outside the adventure; now " + std::to_string(stage) + "-" +
                  std::to_string(level));
  for (int& built : BuildingBuilt) built = std::clamp(built, 0, 1);
  for (int& pending : ScenePending) pending = std::clamp(pending, 0, 1);
}

void MapLoop() {
  OpenMapPictures();
  StartFade(0);
  GameMap->OnStart();
  Music::ChangeVolume(1.0f, 500);
  Music::Play(MenuMusic, 500);
  while (GameState == STATE_MAP) {
    if (!Paused) {
      GameMap->Update();
      GameMap->Draw();
    }
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
  GameMap->OnExit();
  CloseMapPictures();
}

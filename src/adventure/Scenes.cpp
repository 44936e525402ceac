/*
 * Plays the island map's scenes as state machines: the map calls Update once a frame, and a
 * non-zero result takes the scene off the queue. Banners dim the map and launch fireworks until a
 * click or the title's own end. Dialogue scenes step Jess and the Shaman through a table of lines,
 * and tutorial tips follow the shop's bar. The map does not update the shop meanwhile, so scenes
 * that need the bar to move do it themselves.
 */
#include "adventure/Scenes.h"

#include <functional>

#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/SceneHooks.h"
#include "adventure/Shop.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Resources.h"
#include "effects/Emitter.h"
#include "effects/Text.h"
#include "platform/Random.h"
#include "side/ClickToContinue.h"
#include "side/Tips.h"

namespace {

constexpr float DIM_MAX = 0.5f, DIM_STEP = 0.01f;
constexpr int TITLE_TIMER = 500;
constexpr float BLIK_MAX = 0.3f, BLIK_STEP = 0.007f;
constexpr int HINT_X = 400, HINT_Y = 570;

// Null before the map is made and once no incomplete shop is left. Ask again each frame, because
// RefreshShop can switch to another shop.
TShop* MapShop() {
  return GameMap ? GameMap->Shop : nullptr;
}

// The tip's box is fitted to its words before `place` puts it beside what it explains.
void StartTip(TTip& tip, const char* key, const std::function<void()>& place) {
  tip.SetText(GameText.Find(key), TTip::TEXT_INSET, TTip::TEXT_INSET);
  place();
  tip.Start();
}

}  // namespace

// ---- TShopComplete ----

std::shared_ptr<TShopComplete> TShopComplete::Create(const std::string& title,
                                                     const std::string& line) {
  auto s = std::make_shared<TShopComplete>();
  s->text1 = title;
  s->text2 = line;
  s->Start();
  return s;
}

// Builds the title from text1, so the texts must be set first. Without StartFont there is no title
// and only a click ends the banner.
void TShopComplete::Start() {
  State = 1;
  if (!StartFont) return;
  Text = TText::Create(StartFont, text1, 400, 200, 0);
  Text->Timer = TITLE_TIMER;
  TText::TextList.clear();  // the banner runs its title itself
}

// State 1 darkens the map, 0 holds, 2 brightens it and 3 waits for the last letters and sparks.
// Darkening to 0.5 by 0.01 takes about 50 frames; a click meanwhile goes straight to 2 and fades
// from the alpha reached.
int TShopComplete::Update() {
  if (State == 1) {
    if (Alpha >= DIM_MAX) {
      Alpha = DIM_MAX;
      State = 0;
    } else {
      Alpha += DIM_STEP;
    }
  }
  if (State == 2) {
    if (Alpha > 0) {
      Alpha -= DIM_STEP;
    } else {
      Alpha = 0;
      State = 3;
    }
  }
  const bool fireworksGone = (!Firework1Emitter || Firework1Emitter->Particle_List.empty()) &&
                             (!Firework2Emitter || Firework2Emitter->Particle_List.empty());
  if (State == 3 && (!Text || Text->CharCount <= 0) && fireworksGone) {
    Text = nullptr;
    return 1;
  }
  if (State < 2) {
    if (ContinueHit() || (Text && Text->Destroy)) {
      State = 2;
      if (Text && !Text->Destroy) Text->Timer = 0;  // the title starts to leave
    }
    Fireworks();
  }
  // Still updated after the launches stop, so that the particle lists can empty, which state 3
  // waits for.
  if (Firework1Emitter) Firework1Emitter->Update();
  if (Firework2Emitter) Firework2Emitter->Update();
  if (Text) Text->UpdateChars();
  return 0;
}

void TShopComplete::Fireworks() {
  if (!Firework1Emitter || !Firework2Emitter) return;
  TEmitter& first = *Firework1Emitter;
  if (first.emmTimer > 0) {
    --first.emmTimer;
    return;
  }
  const int x = rnd::Rand(200, 600), y = rnd::Rand(150, 350);
  // The minimum is sometimes taken off for a quick follow-up: if the limits were 40 and 100, a
  // draw of 55 would become 15 frames.
  int h = rnd::Rand(first.emmTimerMin, first.emmTimerMax);
  if (rnd::Rand(0, 10) < 3) h -= first.emmTimerMin;
  for (TEmitter* e : {&first, Firework2Emitter.get()}) {
    e->SetPosition(x, y);
    e->CreateParticle(0);
  }
  first.emmTimer = h;
  Sound::Play(FireworkSound);
}

void TShopComplete::Draw() {
  gfx::SetColor(0, 0, 0);
  gfx::SetAlpha(Alpha);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(1);
  if (Firework1Emitter) Firework1Emitter->Draw();
  if (Firework2Emitter) Firework2Emitter->Draw();
  if (TutorialFont) {
    // Alpha peaks at 0.5, so doubling it makes the line fully opaque just as the dimming ends.
    gfx::SetAlpha(Alpha * 2);
    TutorialFont->Draw(text2, 400, 300 - TutorialFont->TextHeight(text2) / 2, 1);
  }
  gfx::SetAlpha(1);
  if (Text) Text->DrawChars();
}

// ---- TFinalScene ----

TFinalScene::TFinalScene() {
  text1 = UpperCase(GameText.Find("CONGRATULATIONS"));
  text2 = GameText.Find("SC_FINAL");
  Start();
}

// Asks for the final comic in the frame the banner ends. The constructor sets no Pending flag; the
// map queues this scene from the adventure's position and a building instead.
int TFinalScene::Update() {
  if (TShopComplete::Update() != 1) return 0;
  ChangeState(STATE_FINAL_COMIX, 1);
  return 1;
}

// ---- TShopTutorial ----

std::shared_ptr<TShopTutorial> TShopTutorial::Create() {
  return std::make_shared<TShopTutorial>();
}

TShopTutorial::TShopTutorial() {
  Pending = 0;
  Tip = std::make_shared<TTip>();
  Tip->Init2(ImgTipTable1, 200, 150, true, true);
  if (TShop* shop = MapShop(); shop && !shop->Items.empty()) Item = shop->Items.front();
}

bool TShopTutorial::ItemBought() const {
  return Item && Item->Building && Item->Building->Active;
}

// State 0 waits for the bar, 1 shows the first tip with the shop frozen so that nothing can be
// bought yet, and 2 points at the first item until the tip completes.
int TShopTutorial::Update() {
  TShop* shop = MapShop();
  // Queued only while the first shop is open; without a shop there is nothing to explain.
  if (!shop) return 1;
  if (State == 0) {
    if (shop->IsShow()) {
      StartTip(*Tip, "SHOP_TUTORIAL_1", [this] { Tip->SetPositionAroundArrow(110, 40, 10); });
      State = 1;
    }
  } else if (State == 1) {
    if (Tip->Complete) {
      // the first item of the shop
      StartTip(*Tip, "SHOP_TUTORIAL_2", [this] { Tip->SetPositionAroundArrow(330, 525, 10); });
      State = 2;
    }
  } else if (State == 2) {
    // The glow climbs to 0.3 and falls back, about 43 frames each way at 0.007. With no item, the
    // tip is closed without waiting for a purchase.
    if (Item && !ItemBought()) {
      BlikAlpha += BlikState == 0 ? BLIK_STEP : -BLIK_STEP;
      if (BlikState == 0 && BlikAlpha >= BLIK_MAX) BlikState = 1;
      if (BlikState == 1 && BlikAlpha <= 0) BlikState = 0;
    } else if (Tip->State != 2) {
      Tip->Close();  // bought: the tip has done its work
    }
    if (Tip->Complete) return 1;
  }
  if (State != 1) shop->Update();  // the bar rises, and the item can be bought meanwhile
  Tip->Update();
  return 0;
}

void TShopTutorial::Draw() {
  Tip->Draw();
  if (State != 2 || !Item || ItemBought() || !Item->Image) return;
  gfx::SetBlend(gfx::LIGHTBLEND);
  gfx::SetAlpha(BlikAlpha);
  gfx::DrawImage(*Item->Image, Item->x, Item->y, 0);
  gfx::SetBlend(gfx::ALPHABLEND);
  gfx::SetAlpha(1);
}

// ---- the dialogue scenes ----

TDialogScene::TDialogScene(std::vector<TLine> lines, bool withShaman)
    : Jess(TJess::Create()),
      Shaman(withShaman ? TShaman::Create() : nullptr),
      Click(TClickToContinue::Create(HINT_X, HINT_Y)),
      Lines(std::move(lines)) {}

// Null for a Shaman line in a scene made without him; Step does not check, so such scenes may hold
// only Jess lines.
TCharacter* TDialogScene::Speaker(size_t i) const {
  return Lines[i].jess ? static_cast<TCharacter*>(Jess.get()) : Shaman.get();
}

bool TDialogScene::Everyone(bool (TCharacter::*test)() const) const {
  return (Jess.get()->*test)() && (!Shaman || (Shaman.get()->*test)());
}

// With 4 lines, states 0 to 3 speak them, 4 sends the characters off, 5 waits until they are gone,
// and 6 onwards does nothing, leaving those states to the derived scene.
int TDialogScene::Step() {
  const size_t n = Lines.size();
  const size_t state = static_cast<size_t>(State);
  if (state == 0) {
    if (!Everyone(&TCharacter::IsShow)) return 0;
  } else if (state < n) {
    // the next line once the player has clicked the last one away
    if (!Speaker(state - 1)->DialogIsComplete()) return 0;
    Speaker(state - 1)->StopDialog();
  } else if (state == n) {
    if (!Speaker(n - 1)->DialogIsComplete()) return 0;
    // The Shaman may be out already, as in scene 1. Calling Hide again would put him back in
    // ST_HIDE, and the next state would wait for him to slide out once more.
    for (TCharacter* c :
         {static_cast<TCharacter*>(Jess.get()), static_cast<TCharacter*>(Shaman.get())})
      if (c && !c->IsHide()) c->Hide();
    Click->Hide();
    ++State;
    return 0;
  } else if (state == n + 1) {
    if (!Everyone(&TCharacter::IsHide)) return 0;
    ++State;
    return AfterLeaving();
  } else {
    return 0;
  }
  Speaker(state)->Say(GameText.Find(Lines[state].key));
  OnLine(state);
  ++State;
  return 0;
}

int TDialogScene::Update() {
  if (Step()) return 1;
  Jess->Update();
  if (Shaman) Shaman->Update();
  Click->Update();
  return 0;
}

void TDialogScene::Draw() {
  Jess->Draw();
  if (Shaman) Shaman->Draw();
  Click->Draw();
}

// ---- scene 1: the shop introduction ----

std::shared_ptr<TScene1> TScene1::Create() {
  return std::make_shared<TScene1>();
}

TScene1::TScene1()
    : TDialogScene({{false, "SC1_SHAMAN_1"},
                    {true, "SC1_JESS_1"},
                    {false, "SC1_SHAMAN_2"},
                    {true, "SC1_JESS_2"}},
                   true) {
  Pending = 1;
  Tip = std::make_shared<TTip>();
  Tip->Init2(ImgTipTable2, 200, 150, true, false);
}

void TScene1::OnLine(size_t i) {
  if (i == LineCount() - 1) Shaman->Hide();  // he leaves while Jess has the last word
}

int TScene1::Update() {
  // 4 lines + 2 = 6, the first state in which Step idles. The tips continue the same State
  // counter: 6 waits for the bar, 7 shows the first tip, 8 the second.
  const int afterDialogue = static_cast<int>(LineCount()) + 2;
  if (State == afterDialogue) {
    // The map does not serve the shop while a scene runs: the bar rises here.
    if (TShop* shop = MapShop()) {
      shop->Update();
      if (shop->IsShow()) {
        StartTip(*Tip, "SC1_TUTORIAL_1", [this] { Tip->SetCenterPosition(410, 280); });
        ++State;
      }
    } else {
      return 1;  // no shop to introduce: the tips about it have nothing to point at
    }
  } else if (State == afterDialogue + 1) {
    if (Tip->Complete) {
      Tip->Arrow = TAnimArrow::Create(ImgTipArrowBig, 400, 300, 0, 5, 10);
      StartTip(*Tip, "SC1_TUTORIAL_2", [this] { Tip->SetPositionAroundArrow(188, 428, 10); });
      ++State;
    }
  } else if (State == afterDialogue + 2) {
    if (Tip->Complete) return 1;
  }
  if (TDialogScene::Update()) return 1;
  Tip->Update();
  return 0;
}

void TScene1::Draw() {
  TDialogScene::Draw();
  Tip->Draw();
}

// ---- scenes 2 to 5 ----

std::shared_ptr<TScene2> TScene2::Create() {
  return std::make_shared<TScene2>();
}

// A single line gives the shortest run: state 0 speaks it, 1 sends Jess off, 2 waits until she is
// gone.
TScene2::TScene2() : TDialogScene({{true, "SC2_JESS_1"}}, false) {
  Pending = 2;
}

std::shared_ptr<TScene3> TScene3::Create() {
  return std::make_shared<TScene3>();
}

TScene3::TScene3()
    : TDialogScene({{true, "SC3_JESS_1"},
                    {false, "SC3_SHAMAN_1"},
                    {true, "SC3_JESS_2"},
                    {false, "SC3_SHAMAN_2"},
                    {true, "SC3_JESS_3"}},
                   true) {
  Pending = 3;
}

std::shared_ptr<TScene4> TScene4::Create() {
  return std::make_shared<TScene4>();
}

TScene4::TScene4()
    : TDialogScene({{true, "SC4_JESS_1"}, {false, "SC4_SHAMAN_1"}, {true, "SC4_JESS_2"}}, true) {
  Pending = 4;
}

std::shared_ptr<TScene5> TScene5::Create() {
  return std::make_shared<TScene5>();
}

// Pending is both the flag cleared at the end and the key by which AddScene refuses a second copy
// while this one is queued.
TScene5::TScene5() : TDialogScene({{true, "SC5_JESS_1"}}, false) {
  Pending = 5;
}

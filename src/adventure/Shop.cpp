/*
 * Runs the item bar of the island map and the purchases made through it. Show sends the items up
 * one after another; once an item rests in ST_SHOWN, UpdateItem opens its info box under the
 * pointer or focus and passes a click or key press to Buy. A purchase builds, takes the coins,
 * saves the profile and sends the map's current shop down again. The four shops differ in their
 * items and in the scenes they queue on the map, which they reach through the global GameMap.
 */
#include "adventure/Shop.h"

#include <algorithm>
#include <utility>

#include "adventure/Buildings.h"
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/SceneHooks.h"
#include "adventure/ScoreCoin.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "effects/BoardFX.h"
#include "platform/Input.h"

// ---- TShopDialog ----

void TShopDialog::Start() {
  TDialog::Start();
  Scale = 0.9f;
  // Cleared at each opening, so UpdateItem has to set Red after Start, not before it.
  Red = 0;
}

// State 1 fades and grows the box in, state 2 fades and shrinks it out. The clamps make the limits
// exact, which the equality tests rely on. From full size Alpha reaches zero after about ten
// frames, when Scale has only fallen to about 0.9, so the fade decides when the box is gone.
void TShopDialog::UpdateAnim() {
  if (State == 1) {
    Alpha = std::min(1.0f, Alpha + 0.1f);
    Scale = std::min(1.0f, Scale + 0.01f);
    if (Alpha == 1.0f && Scale == 1.0f) State = 0;
  } else if (State == 2) {
    Alpha = std::max(0.0f, Alpha - 0.1f);
    Scale = std::max(0.0f, Scale - 0.01f);
    if (Alpha == 0.0f || Scale == 0.0f) {
      Active = 0;
      Complete = 1;
    }
  }
}

// Positions are relative to the box's corner. The name is drawn at txt1_sc, so the wrap width is
// divided by it: a box 186 wide leaves 170 pixels, about 200 in font units. Name and price, 5
// pixels apart, are centred vertically as one block.
void TShopDialog::SetInfo(const std::string& name, const std::string& price) {
  // A long name takes two lines rather than run past the box's edges.
  const std::string title =
      Font ? WrapText(*Font, name, static_cast<int>((ImageW() - 16) / txt1_sc)) : name;
  const int h1 = Font ? static_cast<int>(Font->TextHeight(title) * txt1_sc) : 0;
  const int h2 = Font ? Font->TextHeight(price) : 0;
  const int w2 = Font ? Font->TextWidth(price) : 0;
  txt1 = title;
  txt1_x = ImageW() / 2;
  txt1_y = (ImageH() - h1 - h2 - 5) / 2;
  txt2 = price;
  txt2_x = ImageW() / 2 + 18;
  txt2_y = txt1_y + h1 + 5;
  // The price is centred on txt2_x, so half its width leads to its left edge; the coin goes 20
  // pixels further left.
  coin_x = txt2_x - w2 / 2 - 20;
  coin_y = txt2_y + 12;
}

void TShopDialog::Draw() {
  if (!Active) return;
  gfx::SetAlpha(Alpha);
  gfx::SetScale(Scale, Scale);
  // The shift keeps the handle point in place at any scale: with Handle_x 100 and Scale 0.9 the
  // corner moves 10 pixels right.
  const int dx = static_cast<int>(x + Handle_x * (1.0f - Scale));
  const int dy = static_cast<int>(y + Handle_y * (1.0f - Scale));
  if (Image) gfx::DrawImage(*Image, static_cast<float>(dx), static_cast<float>(dy));
  if (Font) {
    gfx::SetScale(Scale * txt1_sc, Scale * txt1_sc);
    Font->Draw(txt1, static_cast<int>(dx + txt1_x * Scale), static_cast<int>(dy + txt1_y * Scale),
               1);
    gfx::SetScale(Scale, Scale);
    if (Red) gfx::SetColor(240, 30, 30);
    Font->Draw(txt2, static_cast<int>(dx + txt2_x * Scale), static_cast<int>(dy + txt2_y * Scale),
               1);
    if (Red) gfx::SetColor(255, 255, 255);
  }
  if (ImgCoins) gfx::DrawImage(*ImgCoins, dx + coin_x * Scale, dy + coin_y * Scale);
  gfx::SetAlpha(1.0f);
  gfx::SetScale(1.0f, 1.0f);
}

// ---- TShopItem ----

std::shared_ptr<TShopItem> TShopItem::Create(TShop* shop, TBuilding* building, gfx::ImageRef image,
                                             int x, int delay) {
  auto item = std::make_shared<TShopItem>();
  item->Shop = shop;
  item->Building = building;
  item->Image = std::move(image);
  item->x = static_cast<float>(x);
  item->y = Hide_Y;
  item->Timer = delay;
  item->DelayTime = delay;
  item->Speed = StartSpeed;
  item->State = ST_HIDDEN;
  // Comes last because it reads x and Building, which must not be null.
  item->InitDialog();
  return item;
}

void TShopItem::InitDialog() {
  Dialog = std::make_shared<TShopDialog>();
  Dialog->Init(ImgShopTable, static_cast<int>(x - 80), 445, nullptr);
  Dialog->SetInfo(Building->Info, std::to_string(Building->Cost));
}

int TShopItem::IsComplete() const {
  return Building->Active;
}

// The box is updated before the timer check, so it can still fade while the item waits its turn. A
// rise from 657 moves 14, 13 and so on down to 1, 105 pixels in all, and overshoots to 552;
// settling then adds 2 a frame up to 566, and the next frame sets 565. Sinking starts at speed 0
// and gains 1 a frame.
void TShopItem::Update() {
  Dialog->Update();
  if (Timer > 0) {
    Timer -= 1;
    return;
  }
  switch (State) {
    case ST_RISING:
      if (Speed <= 0) {
        Speed = 2;
        State = ST_SETTLING;
      } else {
        y -= Speed;
        Speed -= 1;
      }
      break;
    case ST_SETTLING:
      if (y >= Show_Y) {
        y = Show_Y;
        Speed = 0;
        State = ST_SHOWN;
      } else {
        y += Speed;
      }
      break;
    case ST_SINKING:
      if (y >= Hide_Y) {
        y = Hide_Y;
        State = ST_HIDDEN;
      } else {
        y += Speed;
        Speed += 1;
      }
      break;
    case ST_SHOWN:
      UpdateItem();
      break;
    default:
      break;
  }
}

void TShopItem::Buy() {
  if (!Building->ReadyToBuy()) {
    Sound::Play(WrongSound);
    return;
  }
  if (Building->Build() != 1) return;  // refused: the building showed its error box
  // The total falls at once and only the displayed figure runs down over 60 frames, so the save
  // below comes after the payment.
  Coin::Plus(-Building->Cost, 60);
  SaveProfile();  // the building stands and the coins are gone, whatever ends the game
  TScoreFX::Create(TutorialFont, static_cast<int>(x), static_cast<int>(y - 50),
                   "-" + std::to_string(Building->Cost), 0.03f);
  if (GameMap && GameMap->Shop) GameMap->Shop->Hide();
}

// Called only in ST_SHOWN. The hover area stays at Show_Y while the icon lifts, so the icon's own
// movement cannot take it away from a resting pointer.
void TShopItem::UpdateItem() {
  const int w = Image ? Image->Width() : 0, h = Image ? Image->Height() : 0;
  // The hover area has its top-left corner at the icon's centre x and the resting height.
  const bool over =
      RectsOverlap(static_cast<int>(x), Show_Y, w, h, input::MouseX(), input::MouseY(), 1, 1, 0);
  PlaceKey(Key, static_cast<int>(x), Show_Y, w, h);
  MouseOver = PointedAt(Key, over) ? 1 : 0;
  // Taken and cleared every frame, so a press the item cannot use now does not buy something
  // later.
  const bool keyed = std::exchange(Key.KeyPress, 0) != 0;
  if (MouseOver && !Building->Active) {
    if (!Dialog->Active) {
      Dialog->Start();
      if (!Building->ReadyToBuy()) Dialog->Red = 1;
    }
    // A click needs the mouse on the item itself; an item reached by focus alone is bought with
    // the key.
    if ((over && GetMouseHit(1)) || keyed) Buy();
    // Half a pixel a frame: the lift from 565 to 560 takes ten frames.
    y = y <= Collision_Y ? Collision_Y : y - 0.5f;
    return;
  }
  y = y >= Show_Y ? Show_Y : y + 0.5f;
  if (Dialog->Active) Dialog->Close();
}

void TShopItem::Draw() {
  Dialog->Draw();
  if (Image) gfx::DrawImage(*Image, x, y, Building->Active ? 1 : 0);
}

void TShopItem::Hide() {
  MouseOver = 0;
  State = ST_SINKING;
  Speed = 0;
  Timer = DelayTime;
  Dialog->Close();
}

void TShopItem::Show() {
  y = Hide_Y;
  State = ST_RISING;
  Speed = StartSpeed;
  Timer = DelayTime;
}

// ---- TShop ----

ShopItemRef TShop::AddItem(gfx::ImageRef image, TBuilding* building) {
  // Counted before the item is added, so the first stands at pos_x without delay and the next 72
  // pixels to the right, 5 frames later.
  const int n = static_cast<int>(Items.size());
  auto item = TShopItem::Create(this, building, std::move(image), pos_x + 72 * n, 5 * n);
  Items.push_back(item);
  return item;
}

void TShop::Update() {
  for (auto& item : Items) item->Update();
}

// The ring receives plain pointers into the items, so it must not be used after the shop has let
// them go.
void TShop::AddToFocus(std::vector<TButton*>& ring) {
  for (auto& item : Items) {
    item->Key.Activ = item->State == TShopItem::ST_SHOWN && !item->Building->Active;
    ring.push_back(&item->Key);
  }
}

void TShop::Draw() {
  for (auto& item : Items) item->Draw();
}

// An empty shop counts as complete.
int TShop::IsComplete() const {
  return std::all_of(Items.begin(), Items.end(), [](const auto& i) { return i->IsComplete(); });
}

// The last item has the longest delay and arrives last, so it speaks for the whole bar. An empty
// shop is neither hidden nor shown.
int TShop::IsHide() const {
  return !Items.empty() && Items.back()->State == TShopItem::ST_HIDDEN;
}

int TShop::IsShow() const {
  return !Items.empty() && Items.back()->State == TShopItem::ST_SHOWN;
}

void TShop::Hide() {
  for (auto& item : Items) item->Hide();
}

void TShop::Show() {
  for (auto& item : Items) item->Show();
}

void TShop::QueueCompletion(const std::string& textKey) {
  if (!GameMap) return;
  GameMap->AddScene(
      MakeShopCompleteScene(UpperCase(GameText.Find("CONGRATULATIONS")), GameText.Find(textKey)));
}

// ---- the four shops ----

std::shared_ptr<TShop1> TShop1::Create() {
  auto shop = std::make_shared<TShop1>();
  shop->Init();
  return shop;
}

// The items keep plain pointers to the buildings and copy name and cost into their boxes here, so
// the buildings must exist first and outlive the shops.
void TShop1::Init() {
  AddItem(ImgItem[1], BuildingFrame.get());
  AddItem(ImgItem[2], BuildingWalls.get());
  AddItem(ImgItem[3], BuildingRoof.get());
  AddItem(ImgItem[4], BuildingWindow.get());
}

void TShop1::Show() {
  TShop::Show();
  if (Scene1Pending && GameMap) GameMap->AddScene(MakeStoryScene(1));
}

int TShop1::CompletionDue() const {
  return Scene2Pending;
}

void TShop1::OnComplete() {
  QueueCompletion("SC_SHOP1_COMPLETE");
  if (Scene2Pending && GameMap) GameMap->AddScene(MakeStoryScene(2));
}

std::shared_ptr<TShop2> TShop2::Create() {
  auto shop = std::make_shared<TShop2>();
  shop->Init();
  return shop;
}

void TShop2::Init() {
  AddItem(ImgItem[5], BuildingPalm.get());
  AddItem(ImgItem[6], BuildingBush.get());
  AddItem(ImgItem[7], BuildingWaterfall.get());
  AddItem(ImgItem[8], BuildingGrass.get());
}

int TShop2::CompletionDue() const {
  return Scene3Pending;
}

void TShop2::OnComplete() {
  QueueCompletion("SC_SHOP2_COMPLETE");
  if (Scene3Pending && GameMap) GameMap->AddScene(MakeStoryScene(3));
}

std::shared_ptr<TShop3> TShop3::Create() {
  auto shop = std::make_shared<TShop3>();
  shop->Init();
  return shop;
}

void TShop3::Init() {
  AddItem(ImgItem[9], BuildingSettlement.get());
  AddItem(ImgItem[10], BuildingBoat.get());
  AddItem(ImgItem[11], BuildingTemple.get());
  AddItem(ImgItem[12], BuildingLighthouse.get());
}

int TShop3::CompletionDue() const {
  return Scene4Pending;
}

void TShop3::OnComplete() {
  QueueCompletion("SC_SHOP3_COMPLETE");
  if (Scene4Pending && GameMap) GameMap->AddScene(MakeStoryScene(4));
}

std::shared_ptr<TShop4> TShop4::Create() {
  auto shop = std::make_shared<TShop4>();
  // Set before Init, because AddItem reads it. Three items from 341 to 485 have the same midpoint,
  // 413, as four from 305 to 521.
  shop->pos_x = 341;
  shop->Init();
  return shop;
}

void TShop4::Init() {
  AddItem(ImgItem[13], BuildingAirplane1.get());
  AddItem(ImgItem[14], BuildingAirplane2.get());
  AddItem(ImgItem[15], BuildingAirplane3.get());
}

int TShop4::CompletionDue() const {
  // With the adventure complete, the final scene follows instead; the map queues it.
  return !TAdventure::IsComplete() && Scene5Pending;
}

void TShop4::OnComplete() {
  QueueCompletion("SC_SHOP4_COMPLETE");
  if (!GameMap) return;
  GameMap->AddScene(TAdventure::IsComplete() ? MakeFinalScene() : MakeStoryScene(5));
}

// ---- global functions ----

void CreateShops() {
  // Emptied first, so a second call replaces the shops instead of adding four more.
  ShopList.clear();
  ShopList.push_back(TShop1::Create());
  ShopList.push_back(TShop2::Create());
  ShopList.push_back(TShop3::Create());
  ShopList.push_back(TShop4::Create());
}

void ShowBuildError(const std::string& text) {
  if (!GameMap) return;
  auto box = TDialogOk::Create(ImgTipTable1, 0, 0);
  box->SetText(text, 15, 15);
  box->SetButton(ImgBtnOk, 110, 110);
  box->SetCenterPosition(420, 280);
  GameMap->Dialog = box;
  if (!GameMap->Shop) return;
  // Switched off directly, without the fade of state 2, so no info box lingers beside the message.
  for (auto& item : GameMap->Shop->Items)
    if (item->Dialog->Active) item->Dialog->Active = 0;
}

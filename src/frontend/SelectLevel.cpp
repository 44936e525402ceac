/*
 * Runs the free-play screen in three phases: fade in, take input, fade out. TSelectLevel::Update
 * advances the photos and the preview before the current phase, so the phase sees clicks of the
 * same frame. The chosen game and level live in TFreePlay, not in the screen. Reset has to run
 * before the screen is shown again, because leaving ends with the photos and bottom buttons out of
 * sight. The dialog at the end stores the player's pace in the profile.
 */
#include "frontend/SelectLevel.h"

#include <algorithm>
#include <utility>

#include "adventure/Level.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Language.h"
#include "data/PakFile.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Dialogs.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "platform/Files.h"
#include "platform/Input.h"

namespace {

constexpr int REST_Y = 495;    // bottom buttons in place
constexpr int HIDDEN_Y = 605;  // bottom buttons below the screen
constexpr int FOTO_REST_Y = 510;

void Click() {
  Sound::Play(ClickSound);
}

// The active game; a number that names no game counts as match3.
uint8_t GameIndex() {
  return TFreePlay::ActiveGame < 3 ? TFreePlay::ActiveGame : 0;
}

// The free-play sequence of the active game: its current and its highest opened level.
int& CurrentLevelOfGame() {
  switch (GameIndex()) {
    case 1:
      return TFreePlay::ActiveLevel2;
    case 2:
      return TFreePlay::ActiveLevel3;
    default:
      return TFreePlay::ActiveLevel1;
  }
}

int MaxLevelOfGame() {
  switch (GameIndex()) {
    case 1:
      return TFreePlay::MaxLevel2;
    case 2:
      return TFreePlay::MaxLevel3;
    default:
      return TFreePlay::MaxLevel1;
  }
}

uint8_t BoardOf(const std::string& game) {
  if (game == "collapse") return STATE_COLLAPSE;
  if (game == "puzzle") return STATE_PUZZLE;
  return STATE_MATCH3;
}

// Whether a picture can be loaded without ending the program: archive members are looked
// up first, because asking the archive for a missing one is fatal.
bool PictureExists(const std::string& url) {
  // The prefix matches in any case, but the member name after it is looked up as written.
  const std::string prefix = "pak::";
  if (url.size() < prefix.size() || text::Lower(url.substr(0, prefix.size())) != prefix)
    return files::FileType(url) == files::FILETYPE_FILE;
  const std::string member = url.substr(prefix.size());
  return std::any_of(TPakFile::PakList.begin(), TPakFile::PakList.end(),
                     [&](TPakFile* pak) { return pak->Contains(member) == 1; });
}

ButtonRef MakeButton(const gfx::ImageRef& image, int x, int y, int cx, int cy, int cw, int ch) {
  auto b = TButton::Create(image, x, y);
  b->SetCollideRect(cx, cy, cw, ch);
  return b;
}

// Moves a bottom button 10 pixels per frame towards target; true once it is there.
bool SlideTo(TButton& b, int target) {
  // The clamp lands exactly on target, which the equality below needs. From 605 to 495 takes 11
  // calls; an odd distance ends with a shorter step.
  if (b.y > target) b.y = std::max(target, b.y - 10);
  if (b.y < target) b.y = std::min(target, b.y + 10);
  return b.y == target;
}

}  // namespace

// ---- TFoto ----

std::shared_ptr<TFoto> TFoto::Create(gfx::ImageRef image, int x, int delay) {
  auto f = std::make_shared<TFoto>();
  f->image = std::move(image);
  f->x = x;
  f->_delay = delay;
  f->Show();
  return f;
}

void TFoto::Show() {
  y = 700;
  state = 0;
  speed = 20;
  timer = _delay;
}

void TFoto::Hide() {
  y = FOTO_REST_Y;
  state = 3;
  speed = 3;
  timer = _delay;
}

void TFoto::Update() {
  // A delay of 9 skips eight updates and acts on the ninth; a delay of 0 acts at once. This
  // staggers the photos both coming and going.
  if (timer > 0 && --timer != 0) return;
  switch (state) {
    case 0:  // shoots up and slows down, overshooting
      // The steps 20, 19, ... 1 add up to 210, so the photo climbs from 700 to 490. It then sinks
      // by 3 a frame to 511 and is set to 510.
      if (speed <= 0) {
        speed = 3;
        state = 1;
      } else {
        y -= speed--;
      }
      break;
    case 1:  // settles back down
      if (y >= FOTO_REST_Y) {
        y = FOTO_REST_Y;
        state = 2;
      } else {
        y += speed;
      }
      break;
    case 2:
      ButtonUpdate();
      break;
    case 3:  // lifts a little before falling
      // Ten steps of 3 lead from 510 to 480. The fall starts at speed 0, gains 1 a frame and ends
      // at 711.
      if (y <= 480) {
        y = 480;
        speed = 0;
        state = 4;
      } else {
        y -= speed;
      }
      break;
    case 4:
      if (y >= 700)
        state = 5;
      else
        y += speed++;
      break;
    default:
      break;
  }
}

void TFoto::ButtonUpdate() {
  click = 0;
  click2 = 0;
  // The first click sets the counter to 20, and a click while it is above 0 is double, so the
  // second may come up to 19 frames later. A double click does not restart the counter, so a third
  // click in the same window is double too.
  if (ClickCounter > 0) --ClickCounter;
  const int w = image ? image->Width() : 0, h = image ? image->Height() : 0;
  PlaceKey(Key, x - w / 2, FOTO_REST_Y - h / 2, w, h);
  // The hit test always uses the resting height, so a lifted photo does not flicker.
  const bool over =
      RectsOverlapCentered(x, FOTO_REST_Y, w, h, input::MouseX(), input::MouseY(), 1, 1);
  if ((over && LeftClicked()) || std::exchange(Key.KeyPress, 0)) {
    click = 1;
    if (ClickCounter <= 0)
      ClickCounter = CLICK_TIME;
    else
      click2 = 1;
  }
  if (PointedAt(Key, over)) {  // lifted like a hovered button
    // The lift runs 510, 507, ... 495 and stops, since 495 is below 496. Sinking back by 2 can
    // reach 511, which the next frame sets to 510.
    if (y >= 496) y -= 3;
  } else if (y >= FOTO_REST_Y) {
    y = FOTO_REST_Y;
  } else {
    y += 2;
  }
}

void TFoto::Draw() {
  if (image) gfx::DrawImage(*image, x, y, 0);
}

// ---- TLevelImage ----

void TLevelImage::Update() {
  static const char* const folders[] = {"Menu/LevelsMatch3/", "Menu/LevelsCollapse/",
                                        "Menu/LevelsPuzzle/"};
  const uint8_t g = TFreePlay::ActiveGame;
  const int l = CurrentLevelOfGame();
  // Loads just on a change. Game and Level are stored before the load, so a missing picture is not
  // looked for again in every frame.
  if (static_cast<uint8_t>(l) == Level && g == Game) return;
  Game = g;
  Level = static_cast<uint8_t>(l);
  Image.reset();
  if (g > 2) return;
  const std::string url = LocalisedUrl(folders[g] + std::to_string(l) + ".jpg");
  // A missing or unreadable preview leaves the black rectangle.
  if (PictureExists(url)) Image = gfx::LoadImage(url);
  if (Image) Image->SetHandle(0.0f, 0.0f);
}

void TLevelImage::Draw() {
  if (Image) {
    gfx::DrawImage(*Image, 196, 56, 0);
    return;
  }
  // The colour is shared drawing state and is put back. The alpha stays as the screen set it, so
  // the rectangle fades with the table.
  int r, g, b;
  gfx::GetColor(r, g, b);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(190, 56, 428, 323);
  gfx::SetColor(r, g, b);
}

// ---- TSelectLevel ----

TSelectLevel::TSelectLevel() {
  // The photos stand in the order of the game numbers 0, 1, 2; UpdateInteractive and Draw use the
  // game as an index into them.
  Foto1 = TFoto::Create(ImgFoto[1], 240, 0);
  Foto2 = TFoto::Create(ImgFoto[2], 400, 9);
  Foto3 = TFoto::Create(ImgFoto[3], 560, 18);
  btnSLBack = MakeButton(ImgBtnSLBack, 0, REST_Y, 15, 15, 118, 57);
  btnSLPlay = MakeButton(ImgBtnSLPlay, 655, REST_Y, 12, 15, 118, 57);
  btnArrowL = MakeButton(ImgBtnArrowL, 298, 360, 2, 3, 27, 27);
  btnArrowR = MakeButton(ImgBtnArrowR, 470, 360, 4, 3, 27, 27);
  LevelImage = std::make_shared<TLevelImage>();
  Level_txt = GameText.Find("LEVEL");
}

void TSelectLevel::Reset() {
  // A damaged profile may name a game that does not exist; free play then opens on match3.
  TFreePlay::ActiveGame = GameIndex();
  for (auto* f : {Foto1.get(), Foto2.get(), Foto3.get()}) f->Show();
  SL_State = 0;
  FonAlpha = 0.0f;
  TableAlpha = 0.0f;
  btnSLBack->y = HIDDEN_Y;
  btnSLPlay->y = HIDDEN_Y;
}

void TSelectLevel::Update() {
  for (auto* f : {Foto1.get(), Foto2.get(), Foto3.get()}) f->Update();
  LevelImage->Update();
  switch (SL_State) {
    case 0:
      UpdateAppearing();
      break;
    case 1:
      UpdateInteractive();
      break;
    case 2:
      UpdateLeaving();
      break;
    default:
      break;
  }
}

void TSelectLevel::UpdateAppearing() {
  // min stops at exactly 0.5 and 1, so the equality tests below can hold. The photos are not
  // waited for: the third is still moving when input opens, and a photo takes clicks only in its
  // state 2.
  FonAlpha = std::min(FonAlpha + 0.02f, 0.5f);
  TableAlpha = std::min(TableAlpha + 0.05f, 1.0f);
  const bool back = SlideTo(*btnSLBack, REST_Y), play = SlideTo(*btnSLPlay, REST_Y);
  if (FonAlpha == 0.5f && TableAlpha == 1.0f && back && play) SL_State = 1;
}

void TSelectLevel::UpdateLeaving() {
  FonAlpha = std::max(FonAlpha - 0.02f, 0.0f);
  TableAlpha = std::max(TableAlpha - 0.04f, 0.0f);
  const bool back = SlideTo(*btnSLBack, HIDDEN_Y), play = SlideTo(*btnSLPlay, HIDDEN_Y);
  // The photos decide how long leaving takes: the third waits out its delay of 18 before lifting,
  // and lands after both fades are done.
  const bool gone = Foto1->state == 5 && Foto2->state == 5 && Foto3->state == 5;
  if (FonAlpha == 0.0f && gone && back && play) {
    ShowMenuTable();
    Complete = 1;
  }
}

void TSelectLevel::UpdateArrows(int c, int m) {
  int& current = CurrentLevelOfGame();
  const bool left = c > 1;
  // With 5 levels opened and more in the game, right leads from 5 to 6, which Draw shows as
  // closed, and is off at 6.
  const bool right = c <= m && c < TFreePlay::MaxLevel;  // one beyond the highest opened
  SetActivIfChanged(*btnArrowL, left);
  SetActivIfChanged(*btnArrowR, right);
  // A press counts only while its arrow is allowed, so the limits hold even when the
  // game changed in the frame before.
  if (btnArrowL->Pressed() && left) {
    Click();
    if (current > 1) --current;
  }
  if (btnArrowR->Pressed() && right) {
    Click();
    if (current < TFreePlay::MaxLevel) ++current;
  }
}

void TSelectLevel::StartLevel() {
  CurrentLevel = TFreePlay::GetLevel();
  ChangeState(BoardOf(CurrentLevel->Game), 1);
}

void TSelectLevel::UpdateInteractive() {
  // Read once, before any click is handled. A photo clicked below switches TFreePlay to another
  // game, while c, m and game still describe the old one for the rest of this frame.
  const uint8_t game = GameIndex();
  const int c = CurrentLevelOfGame(), m = MaxLevelOfGame();
  Focus.Set({&Foto1->Key, &Foto2->Key, &Foto3->Key, btnArrowL.get(), btnArrowR.get(),
             btnSLBack.get(), btnSLPlay.get()},
            btnSLBack.get(), btnSLPlay.get());
  Focus.Update();
  for (auto* b : {btnSLBack.get(), btnSLPlay.get(), btnArrowL.get(), btnArrowR.get()}) b->Update();
  UpdateArrows(c, m);

  TFoto* fotos[] = {Foto1.get(), Foto2.get(), Foto3.get()};
  for (uint8_t i = 0; i < 3; ++i)
    if (fotos[i]->Pressed() && TFreePlay::ActiveGame != i) {
      TFreePlay::ActiveGame = i;
      Click();
    }

  const bool opened = c >= 1 && c <= m;
  const bool noFade = GetFadeAlpha() == 0.0f;
  // Only the photo of the game whose level was checked above can start it.
  if (opened && noFade && fotos[game]->DoubleClick()) StartLevel();

  if (btnSLBack->Pressed()) {
    for (auto* f : fotos) f->Hide();
    SL_State = 2;
    Click();
    btnSLBack->Reset();
  }

  // The button had its Update before this line could switch it off, so the press is tested against
  // opened as well.
  SetActivIfChanged(*btnSLPlay, opened);
  if (btnSLPlay->Pressed() && opened && noFade) {
    StartLevel();
    Click();
  }
}

void TSelectLevel::Draw() {
  const int c = CurrentLevelOfGame(), m = MaxLevelOfGame();
  gfx::SetAlpha(FonAlpha);
  gfx::SetColor(0, 0, 0);
  gfx::DrawRect(0, 0, 800, 600);
  gfx::SetColor(255, 255, 255);
  gfx::SetAlpha(TableAlpha);

  LevelImage->Draw();
  // The order matters: the closed picture covers the preview, and the table is drawn over both.
  if (c > m && ImgLevelClose) gfx::DrawImage(*ImgLevelClose, 400, 215, 0);
  if (ImgSLTable) gfx::DrawImage(*ImgSLTable, 400, 220, 0);
  btnArrowL->Draw();
  btnArrowR->Draw();
  if (ProfileFont) ProfileFont->Draw(Level_txt + " " + std::to_string(c), 400, 364, 1);
  gfx::SetAlpha(1.0f);

  btnSLBack->Draw();
  btnSLPlay->Draw();
  TFoto* fotos[] = {Foto1.get(), Foto2.get(), Foto3.get()};
  for (auto* f : fotos) f->Draw();
  const uint8_t game = GameIndex();
  if (ImgFotoFrame) gfx::DrawImage(*ImgFotoFrame, fotos[game]->x, fotos[game]->y, game);
}

// ---- TRelaxModeDialog ----

TRelaxModeDialog::TRelaxModeDialog() {
  btnRelax = CreateDialogButton(ImgBtnRelax, 0, 0);
  btnTimed = CreateDialogButton(ImgBtnTimed, 0, 0);
  Text = GameText.Find("GAME_MODE_INFO");
  // The steps 35, 33.2, ... 0.8 add up to 358, so the panel comes to rest at y = 168. Show starts
  // from these values and has to come after Set.
  Set(230, -190, 35, 1);
  Focus.Set({btnRelax.get(), btnTimed.get()});  // no Escape: the pace must be chosen
  Show();
}

void TRelaxModeDialog::UpdateTable() {
  Focus.Update();
  btnRelax->Update();
  btnTimed->Update();
  if (btnRelax->Pressed())
    Choose(1);
  else if (btnTimed->Pressed())
    Choose(0);
}

void TRelaxModeDialog::Choose(int relax) {
  // Both values change before SaveProfile so that the saved profile has them. Clearing the mouse
  // hits keeps this click from being read again elsewhere.
  RelaxMode = relax;
  PaceDue = 0;
  SaveProfile();
  ClearMouseHits();
  Hide();
}

void TRelaxModeDialog::DrawTable() {
  if (ImgGameModeTable) gfx::DrawImage(*ImgGameModeTable, x, y, 0);
  gfx::DrawImage(ImgGameModeTitle, x, y);
  if (TutorialFont)
    TutorialFont->Draw(Text, static_cast<int>(x + 186), static_cast<int>(y + 70), 1);
  btnRelax->SetPosition(static_cast<int>(x + 41), static_cast<int>(y + 125));
  btnTimed->SetPosition(static_cast<int>(x + 194), static_cast<int>(y + 125));
  btnRelax->Draw();
  btnTimed->Draw();
}

void TRelaxModeDialog::ExitTable() {
  // This Complete hides the one in TTable_A that Update has just set, so code holding a
  // TRelaxModeDialog sees the end through this one.
  Complete = 1;
}

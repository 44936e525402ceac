// The main menu: background, title, greeting, text buttons and one table at a time.
#include "adventure/GameMap.h"
#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "app/ScreenLoops.h"
#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Backgrounds.h"
#include "frontend/Dialogs.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "frontend/Title.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

namespace {

void Click() {
  Sound::Play(ClickSound);
}

// The caption is looked up once, when the button is made, so the language cannot change under a
// living button. T supplies its own Draw; the set-up is the same for each.
template <typename T>
std::shared_ptr<T> TextButton(const gfx::ImageRef& image, int x, int y, const char* key) {
  auto b = std::make_shared<T>();
  b->Init(image, x, y);
  b->Text = GameText.Find(key);
  return b;
}

// The picture appears only while Alpha is above zero, but the words are drawn whenever the button
// is active. Scale and alpha are shared drawing state, so both go back to 1 before returning;
// otherwise whatever is drawn next would inherit them.
void DrawTextButton(TButton& b, const std::string& text, int tx, int ty, float scale) {
  if (!b.Activ) return;
  if (b.Alpha > 0.0f && b.image) {
    gfx::SetAlpha(b.Alpha);
    gfx::DrawImage(*b.image, b.x, b.y, 0);
  }
  if (TutorialFont) {  // at full strength at rest too: the words lie on a busy painting
    gfx::SetScale(scale, scale);
    TutorialFont->Draw(text, tx, ty, 1);
    gfx::SetScale(1.0f, 1.0f);
  }
  gfx::SetAlpha(1.0f);
}

void UpdateEmitters() {
  if (LoadingEmitter) LoadingEmitter->Update();
  if (Sunduk1Emitter) Sunduk1Emitter->Update();
}

void DrawEmitters() {
  if (LoadingEmitter) LoadingEmitter->Draw();
  if (Sunduk1Emitter) Sunduk1Emitter->Draw();
}

// The profile table opens over the menu table, which stays where it is. Trophies and records
// replace the menu table instead: it is told to hide, and Action notes where TMenuTable::ExitTable
// goes next.
void MenuUpdateButtons() {
  ChangePlayerButton->Update();
  TrophyButton->Update();
  RecordsButton->Update();
  if (Title) Title->Update();
  if (ChangePlayerButton->Pressed()) {
    ShowProfileTable();
    Click();
    ChangePlayerButton->Reset();
  }
  // No Reset here, unlike the button above: TTrophyTable::Show and TRecordsTable::Show reset the
  // button that led to them.
  if (TrophyButton->Pressed() && MenuTable) {
    MenuTable->Hide();
    MenuTable->Action = TROPHY;
    Click();
  }
  if (RecordsButton->Pressed() && MenuTable) {
    MenuTable->Hide();
    MenuTable->Action = RECORDS;
    Click();
  }
}

}  // namespace

// ---- TMenuTable ----

TMenuTable::TMenuTable() {
  // Created at (0, 0) because DrawTable gives the buttons their real places, following the panel.
  auto button = [](const gfx::ImageRef& img) {
    auto b = TButton::Create(img, 0, 0);
    b->SetCollideRect(0, 4, 256, 44);
    return b;
  };
  btnStart = button(ImgBtnStart);
  btnFreePlay = button(ImgBtnFreePlay);
  btnOptions = button(ImgBtnOptions);
  btnExit = button(ImgBtnExit);
}

void TMenuTable::DrawTable() {
  if (ImgMenuTable) gfx::DrawImage(*ImgMenuTable, x, y, 0);
  // Offsets from the table's top edge: with y at 38 the Start button sits at 56. The places set
  // while drawing are the ones the next UpdateTable works with.
  const int rows[] = {18, 84, 149, 210};
  TButton* buttons[] = {btnStart.get(), btnFreePlay.get(), btnOptions.get(), btnExit.get()};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->SetPosition(static_cast<int>(x + 42), static_cast<int>(y + rows[i]));
    buttons[i]->Draw();
  }
}

void TMenuTable::UpdateTable() {
  // The menu's text buttons share the table's focus; Escape asks whether to quit.
  Focus.Set({btnStart.get(), btnFreePlay.get(), btnOptions.get(), btnExit.get(),
             ChangePlayerButton.get(), TrophyButton.get(), RecordsButton.get()},
            btnExit.get());
  Focus.Update();
  // All four are updated before any press is read, and the chain below then carries out at most
  // one press a frame, Start first.
  for (auto* b : {btnStart.get(), btnFreePlay.get(), btnOptions.get(), btnExit.get()}) b->Update();
  if (btnStart->Pressed()) {
    Hide();
    // The opening comic stands before the map only at stage 1 with Comix set; otherwise Start
    // leads straight to the map.
    Action = (TAdventure::Stage == 1 && Comix) ? COMIX : START;
    PlayMode = PLAY_ADVENTURE;
    Click();
    btnStart->Reset();
  } else if (btnFreePlay->Pressed()) {
    Hide();
    Action = FREEPLAY;
    PlayMode = PLAY_FREEPLAY;
    Click();
    btnFreePlay->Reset();
  } else if (btnOptions->Pressed()) {
    Hide();
    Action = OPTIONS;
    Click();
    btnOptions->Reset();
  } else if (btnExit->Pressed()) {
    // The menu table is not hidden: the question opens over it, and QuitShown holds MenuUpdate
    // until it is answered.
    ShowQuitTable();
    Click();
    btnExit->Reset();
  }
}

// START and COMIX ask for another game state, which ends MenuLoop once GameState changes. The
// other choices open a table and the menu keeps running.
void TMenuTable::ExitTable() {
  switch (Action) {
    case START:
      ChangeState(STATE_MAP, 0);
      break;
    case FREEPLAY:
      ShowSelectLevel();
      break;
    case OPTIONS:
      ShowOptionsTable();
      break;
    case TROPHY:
      ShowTrophyTable();
      break;
    case RECORDS:
      ShowRecordsTable();
      break;
    case COMIX:
      ChangeState(STATE_START_COMIX, 0);
      break;
    default:
      break;
  }
}

void ShowMenuTable() {
  MenuTable = std::make_shared<TMenuTable>();
  MenuTable->Set(245, -280, 38, 0);
  MenuTable->Show();
}

// ---- TQuitTable ----

TQuitTable::TQuitTable() {
  btnYes = CreateDialogButton(ImgBtnYes, 0, 0);
  btnNo = CreateDialogButton(ImgBtnNo, 0, 0);
  // No is the button Escape presses, so backing out never quits the game.
  Focus.Set({btnYes.get(), btnNo.get()}, btnNo.get(), btnNo.get());
}

void TQuitTable::Show() {
  TTable_A::Show();
  QuitShown = 1;
}

void TQuitTable::DrawTable() {
  if (ImgExitTable) gfx::DrawImage(*ImgExitTable, x, y, 0);
  gfx::DrawImage(ImgExitTitle, x, y);
  btnYes->SetPosition(static_cast<int>(x + 27), static_cast<int>(y + 108));
  btnNo->SetPosition(static_cast<int>(x + 167), static_cast<int>(y + 108));
  btnYes->Draw();
  btnNo->Draw();
  // The black sheet covers the whole 800 by 600 screen, the table included, and grows denser as
  // UpdateTable raises Alpha.
  if (Quit) {
    gfx::SetAlpha(Alpha);
    gfx::SetColor(0, 0, 0);
    gfx::DrawRect(0, 0, 800, 600);
    gfx::SetColor(255, 255, 255);
    gfx::SetAlpha(1.0f);
  }
}

void TQuitTable::UpdateTable() {
  Focus.Update();
  btnYes->Update();
  btnNo->Update();
  if (btnYes->Pressed()) {
    // Yes only starts the fade. Both buttons go dead so the answer cannot be changed, and each
    // update, this one included, adds 0.07 to Alpha. Counted from 0, the 15th step reaches 1.05
    // and the update after it calls QuitGame.
    Quit = 1;
    btnYes->SetActiv(0);
    btnNo->SetActiv(0);
    Click();
    Music::ChangeVolume(0.0f, 100);
    btnYes->Reset();
    // Discards the click that gave the answer, so it is not taken for a second one.
    ClearMouseHits();
  }
  if (btnNo->Pressed()) {
    Hide();
    Click();
    btnNo->Reset();
    ClearMouseHits();
  }
  if (!Quit) return;
  if (Alpha < 1.0f) {
    Alpha += 0.07f;
    return;
  }
  QuitGame();
}

bool SaveForEnd() {
  if (GameMap) GameMap->SettleBook();
  // An abandoned level adds nothing to the score.
  if (GameState == STATE_MATCH3 || GameState == STATE_COLLAPSE || GameState == STATE_PUZZLE)
    Score::Set(Score::temp);
  // Both results are stored before they are combined: joining the calls with && would skip the
  // profile whenever the settings failed to save.
  const bool settingsSaved = SaveSettings();
  const bool profileSaved = SaveProfile();
  return settingsSaved && profileSaved;
}

void QuitGame() {
  // Saving comes before anything is shut down, and a failed save shows in the exit code: 1 instead
  // of 0.
  const bool saved = SaveForEnd();
  Music::Stop();
  Sound::Stop();
  sys::End(saved ? 0 : 1);
}

void TQuitTable::ExitTable() {
  // Lets MenuUpdate run again after a No.
  QuitShown = 0;
  Complete = 1;
}

void ShowQuitTable() {
  QuitTable = std::make_shared<TQuitTable>();
  QuitTable->Set(250, -180, 35, 1);
  QuitTable->Show();
}

// ---- text buttons ----

void TButtonTrophy::Draw() {
  // The words have fixed screen places of their own, independent of the picture's x and y.
  DrawTextButton(*this, Text, 105, 448, 0.9f);
}
void TButtonRecords::Draw() {
  DrawTextButton(*this, Text, 690, 460, 1.0f);
}

// ---- the loop ----

void MenuInit() {
  input::FlushKeys();
  input::FlushMouse();
  TrophyButton = TextButton<TButtonTrophy>(ImgBtnTrophy, 42, 465, "TROPHY");
  RecordsButton = TextButton<TButtonRecords>(ImgBtnRecords, 556, 443, "RECORDS");
  ChangePlayerButton = TButton::Create(ImgBtnChangePlayer, 7, 33);
  HelloText = GameText.Find("HELLO");
  // Music that is already the menu's plays on without starting over.
  if (Music::current != MenuMusic) Music::Play(MenuMusic, 100);
}

// One thing has control at a time: the quit question stops everything, then the intro, then an
// open table, and only then the menu table and the buttons around it. The background and emitters
// keep moving under all but the quit question.
void MenuUpdate() {
  if (QuitShown) return;
  UpdateMenuFon();
  UpdateEmitters();
  if (IntroScreen) {
    IntroScreen->Update();
    if (IntroScreen->Complete) IntroScreen.reset();
    return;
  }
  if (UpdateMenuTables()) return;
  if (!MenuTable) return;
  MenuTable->Update();
  // Complete is read before the holder is emptied, since the flag goes with the table. In that
  // frame the buttons are skipped too, or a press could open the profile table over the one just
  // chosen.
  bool done = MenuTable->Complete;
  if (done) MenuTable.reset();
  if (!done) MenuUpdateButtons();
}

// Drawn back to front. The second DrawMenuFon pass lies over the greeting and the buttons, and the
// tables come last, so they cover the rest.
void MenuDraw() {
  gfx::Cls();
  DrawMenuFon(0);
  if (!IntroScreen) {
    // No greeting until there is a name to greet.
    if (TutorialFont && !PlayerName.empty())
      TutorialFont->Draw(HelloText + ", " + PlayerName + "!", 7, 5, 0);
    ChangePlayerButton->Draw();
    TrophyButton->Draw();
    RecordsButton->Draw();
  }
  DrawMenuFon(1);
  if (Title) Title->Draw();
  DrawEmitters();
  if (IntroScreen) IntroScreen->Draw();
  if (MenuTable) MenuTable->Draw();
  DrawMenuTables();
}

void MenuFree() {
  TrophyButton.reset();
  RecordsButton.reset();
  ChangePlayerButton.reset();
  IntroScreen.reset();
  MenuTable.reset();
  FreeMenuTables();
}

// While paused the menu stands still, but the frame calls go on. MenuFree waits until the loop has
// ended because MenuDraw still runs, and uses the buttons, in the frame in which MenuUpdate
// changes the state.
void MenuLoop() {
  EnsureMenuFon();
  MenuInit();
  while (GameState == STATE_MENU) {
    if (!Paused) {
      MenuUpdate();
      MenuDraw();
    }
    UpdateFrame();
    DrawFrame();
    WaitFrame();
  }
  MenuFree();
  FreeMenuFon();
}

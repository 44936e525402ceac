#include "boards/frame/PauseTable.h"

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/Resources.h"
#include "frontend/MenuTables.h"
#include "frontend/OptionsTables.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {

ButtonRef TableButton(const gfx::ImageRef& image) {
  ButtonRef b = TButton::Create(image, 0, 0);
  b->SetCollideRect(0, 4, 256, 44);
  return b;
}

}  // namespace

void CreatePauseButton() {
  PauseButton = TButton::Create(ImgBtnMenu, 41, 508);
  PauseButton->SetCollideRect(-10, -5, 120, 58);
}

void UpdatePauseButton() {
  if (!PauseButton) return;
  PauseButton->Update();
  const bool key = input::KeyDown(input::KEY_ESCAPE) || input::ActionHit(input::ACT_BACK) ||
                   input::ActionHit(input::ACT_PAUSE);
  if (!PauseButton->Pressed() && !key) return;
  OpenPauseTable();
  PauseButton->Reset();
  Sound::Play(ClickSound);
  input::FlushKeys();
}

void DrawPauseButton() {
  if (PauseButton) PauseButton->Draw();
}

void OpenPauseTable() {
  PauseTable = std::make_shared<TPauseTable>();
  PauseTable->Set(245, -247, 37, 1);
  PauseTable->Show();
}

// ---- TPauseTable ----

TPauseTable::TPauseTable()
    : btnResume(TableButton(ImgBtnResume)),
      btnOptions(TableButton(ImgBtnOptions)),
      btnMenu(TableButton(ImgBtnMainMenu)) {
  Focus.Set({btnResume.get(), btnOptions.get(), btnMenu.get()}, btnResume.get());
}

void TPauseTable::ResetButtons() {
  btnResume->Reset();
  btnOptions->Reset();
  btnMenu->Reset();
}

// The level is abandoned: the points made in it are lost.
void TPauseTable::LeaveLevel() {
  Score::Set(Score::temp);
  ResetButtons();
  Sound::Play(ClickSound);
  if (PlayMode == PLAY_FREEPLAY) {
    ChangeState(STATE_MENU, 1);
    ShowSelectLevel();  // the menu opens on the level selection
  } else {
    ChangeState(STATE_MAP, 1);
  }
}

void TPauseTable::UpdateTable() {
  // The menu button was pressed: the table stays until the fade has taken the screen away,
  // and nothing on it acts any more.
  if (NextState != GameState) return;
  if (OptionsTable) {  // open over this table: only it runs
    OptionsTable->Update();
    if (OptionsTable->Complete) OptionsTable = nullptr;
    return;
  }
  Focus.Update();  // Escape resumes
  btnResume->Update();
  if (btnResume->Pressed()) {
    Hide();
    btnResume->Reset();
    input::FlushKeys();  // an Escape still held must not open the table again
    Sound::Play(ClickSound);
  }
  btnOptions->Update();
  if (btnOptions->Pressed()) {
    ShowOptionsTable();
    btnOptions->Reset();
    Sound::Play(ClickSound);
  }
  btnMenu->Update();
  if (btnMenu->Pressed()) LeaveLevel();
}

void TPauseTable::DrawTable() {
  if (ImgPauseTable) gfx::DrawImage(*ImgPauseTable, x, y);
  const int bx = static_cast<int>(x + 27);
  btnResume->SetPosition(bx, static_cast<int>(y + 34));
  btnOptions->SetPosition(bx, static_cast<int>(y + 104));
  btnMenu->SetPosition(bx, static_cast<int>(y + 176));
  btnResume->Draw();
  btnOptions->Draw();
  btnMenu->Draw();
  if (OptionsTable) OptionsTable->Draw();
}

void TPauseTable::ExitTable() {
  ResetButtons();
  Complete = 1;
}

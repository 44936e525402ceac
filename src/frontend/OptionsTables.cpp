/*
 * Lets the player change sound, display, pace and language, and shows the high scores and the
 * earned trophies. Each table opens with Show, handles input in UpdateTable, draws itself at its
 * moving x and y, and in ExitTable saves what it must and hands back to the menu table.
 * UpdateOkButton gives them a common way out. The score list is kept sorted in memory and written
 * to an ini file as soon as a score enters it.
 */
#include "frontend/OptionsTables.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "adventure/Level.h"
#include "app/Display.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/IniFile.h"
#include "data/Language.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Dialogs.h"
#include "frontend/Menu.h"
#include "platform/Display.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace {

void Click() {
  Sound::Play(ClickSound);
}

// The one OK button of these tables, last of the table's focus stops (Escape presses it too);
// true when it sent the table away this frame.
bool UpdateOkButton(TButton& btnOk, TTable_B& table, std::vector<TButton*> stops = {}) {
  // The stops are handed over anew on each call, with OK appended, so callers name only their own
  // widgets. The focus is updated before the button, which lets a key press reach OK in the same
  // frame.
  stops.push_back(&btnOk);
  table.Focus.Set(std::move(stops), &btnOk, &btnOk);
  table.Focus.Update();
  btnOk.Update();
  if (!btnOk.Pressed()) return false;
  Click();
  table.Hide();
  btnOk.Reset();
  return true;
}

void DrawOkButton(TButton& btnOk, float x, float y) {
  btnOk.SetPosition(static_cast<int>(x), static_cast<int>(y));
  btnOk.Draw();
}

// Puts the handle of a caption halfway down its left edge.
void HandleMidLeft(const gfx::ImageRef& image) {
  // The half is a whole number: a caption 33 high gets its handle at 16. Drawn at RowY, the
  // caption is then centred on its row.
  if (image) image->SetHandle(0.0f, static_cast<float>(image->Height() / 2));
}

std::string RecordsFile() {
  return SettingsFolder + "Records.ini";
}

// A folder with the same name does not count as the file.
bool IsFile(const std::string& path) {
  return files::FileType(path) == files::FILETYPE_FILE;
}

}  // namespace

// ---- TOptionsTable ----

TOptionsTable::TOptionsTable() {
  btnOk = CreateDialogButton(ImgBtnOk, 0, 0);
  SoundSlider = TSlider::Create(ImgSliderBack, ImgSlider, 0, 0, 18, 18, 0.0f);
  MusicSlider = TSlider::Create(ImgSliderBack, ImgSlider, 0, 0, 18, 18, 0.0f);
  FullScreenBox = TCheckBox::Create(ImgCheckBox, 0, 0);
  SharpPixelsBox = TCheckBox::Create(ImgCheckBox, 0, 0);
  RelaxModeBox = TCheckBox::Create(ImgCheckBox, 0, 0);
  btnLanguageL = TButton::Create(ImgBtnArrowL, 0, 0);
  btnLanguageR = TButton::Create(ImgBtnArrowR, 0, 0);
  for (const gfx::ImageRef& label : {ImgSoundText, ImgMusicText, ImgFullScreenText,
                                     ImgSharpPixelsText, ImgRelaxedModeText, ImgLanguageText})
    HandleMidLeft(label);
}

void TOptionsTable::Show() {
  TTable_B::Show();
  SoundSlider->SetValue(Sound::GetVolume());
  MusicSlider->SetValue(Music::GetVolume());
  FullScreenBox->SetChecked(FullScreen != 0);
  SharpPixelsBox->SetChecked(SharpPixels != 0);
  RelaxModeBox->SetChecked(RelaxMode != 0);
  const auto& languages = GameLanguages();
  // Languages are matched by folder. If none matches, Spoken keeps the value it had, 0 for a new
  // table.
  for (size_t i = 0; i < languages.size(); ++i)
    if (LanguageInUse == languages[i].folder) Spoken = i;
  Language = Spoken;
}

void TOptionsTable::UpdateTable() {
  // A running level keeps its mode, and its language: a new language starts the game anew.
  const uint8_t inMenu = GameState == STATE_MENU;
  // Set before the focus sees these widgets, and every frame, so the table serves both the menu
  // and a running level.
  RelaxModeBox->Key.Activ = btnLanguageL->Activ = btnLanguageR->Activ = inMenu;
  UpdateOkButton(*btnOk, *this,
                 {&SoundSlider->Key, &MusicSlider->Key, &FullScreenBox->Key, &SharpPixelsBox->Key,
                  &RelaxModeBox->Key, btnLanguageL.get(), btnLanguageR.get()});
  SoundSlider->Update();
  // Volumes take effect while the slider moves, not on OK; ExitTable only has them saved.
  if (SoundSlider->Activ) Sound::SetVolume(SoundSlider->GetValue());
  MusicSlider->Update();
  if (MusicSlider->Activ) Music::SetVolume(MusicSlider->GetValue());

  FullScreenBox->Update();
  // This overrides the tick the box has just given itself. If the mode does not change, the box
  // does not claim that it did.
  FullScreenBox->SetChecked(FullScreen != 0);  // the box always shows the real mode
  if (FullScreenBox->Activ) {
    Click();
    ToggleFullScreen();
  }
  SharpPixelsBox->Update();
  if (SharpPixelsBox->Activ) {
    Click();
    // Here the box is the source and the setting follows it, the reverse of the full-screen box.
    SharpPixels = SharpPixelsBox->state != 0;
    display::SetSharpPixels(SharpPixels != 0);
  }

  // Done before the return below, so a running level still shows its true mode in the box it
  // cannot change.
  RelaxModeBox->SetChecked(RelaxMode != 0);
  if (GameState != STATE_MENU) return;  // the mode of a running level stays as it is
  RelaxModeBox->Update();
  if (RelaxModeBox->Activ) {
    Click();
    RelaxMode = RelaxModeBox->state;
  }
  UpdateLanguage();
}

void TOptionsTable::UpdateLanguage() {
  btnLanguageL->Update();
  btnLanguageR->Update();
  // A step left is count - 1 steps right, which keeps the unsigned index from going below zero:
  // with 5 languages, left from 0 gives (0 + 4) % 5 = 4. The list must not be empty, as count is
  // the divisor.
  const size_t count = GameLanguages().size();
  for (const auto& [button, step] :
       {std::pair{btnLanguageL, count - 1}, std::pair{btnLanguageR, size_t{1}}})
    if (button->Pressed()) {
      Click();
      Language = (Language + step) % count;
      button->Reset();
    }
}

namespace {
constexpr int LABEL_X = 68, BOX_X = 110, BOX_LABEL_X = 158, CONTROL_X = 280;
// The language's name between two arrows, clear of the label on the left.
constexpr int LANGUAGE_X = 296, ARROW_SPREAD = 80;
// Measured from the centre of the last row: RowY(5) is 94 + 5 * 48 = 334, which puts OK at 390
// below the table's top. A new row moves it down by itself.
constexpr int OK_BELOW_LAST_ROW = 56;
}  // namespace

void TOptionsTable::PlaceWidgets() {
  // Turns an offset from the table's left edge and a row into screen coordinates. The sharp-pixels
  // box, row 3, lands at 94 + 144 - 16 = 222 below the top.
  auto at = [this](int dx, int row, int dy = 0) {
    return std::pair{static_cast<int>(x + dx), static_cast<int>(y + RowY(row) + dy)};
  };
  auto place = [](auto& widget, std::pair<int, int> p) { widget->SetPosition(p.first, p.second); };
  place(SoundSlider, at(CONTROL_X, ROW_SOUND));
  place(MusicSlider, at(CONTROL_X, ROW_MUSIC));
  // check boxes and arrows are placed by their top-left corner
  place(FullScreenBox, at(BOX_X, ROW_FULL_SCREEN, -16));
  place(SharpPixelsBox, at(BOX_X, ROW_SHARP_PIXELS, -16));
  place(RelaxModeBox, at(BOX_X, ROW_RELAXED, -16));
  // The arrows stand evenly about LANGUAGE_X: their left edges are at 200 and 360, so the points
  // 16 further in lie at 216 and 376, each 80 from 296.
  place(btnLanguageL, at(LANGUAGE_X - ARROW_SPREAD - 16, ROW_LANGUAGE, -16));
  place(btnLanguageR, at(LANGUAGE_X + ARROW_SPREAD - 16, ROW_LANGUAGE, -16));
}

namespace {

// The room between the language's arrows.
constexpr int LANGUAGE_ROOM = 2 * ARROW_SPREAD - 40;

// The size, at most `size`, at which the lines of `text` are no wider than `room`.
float FitScale(TBitmapFont& font, const std::string& text, int room, float size = 1.0f) {
  // A text 500 wide in a room of 350 gets 0.7; one that fits keeps the given size, since this
  // never enlarges. A width of 0 divides to infinity, and the minimum is again the given size.
  return std::min(size, static_cast<float>(room) / static_cast<float>(font.TextWidth(text)));
}

// The lines of `text` centred on (x, y), drawn at `scale`.
void DrawCentred(TBitmapFont& font, const std::string& text, float x, float y, float scale) {
  gfx::SetScale(scale, scale);
  // The height is scaled before it is halved, so the block stays centred on y at any scale. The
  // shared scale is put back afterwards.
  font.Draw(text, static_cast<int>(x), static_cast<int>(y - font.TextHeight(text) * scale / 2), 1);
  gfx::SetScale(1.0f, 1.0f);
}

}  // namespace

TLanguageName FitLanguageName(TBitmapFont& font, const std::string& name) {
  // Wrapping measures the font at full size, so the room is divided by the drawing size first: 120
  // / 0.75 = 160. A single word 240 wide still does not fit, and the next line brings it down to
  // 120 / 240 = 0.5.
  TLanguageName fitted{WrapText(font, name, static_cast<int>(LANGUAGE_ROOM / TLanguageName::SIZE))};
  fitted.scale = FitScale(font, fitted.text, LANGUAGE_ROOM, TLanguageName::SIZE);
  return fitted;
}

void TOptionsTable::DrawLanguage() {
  gfx::DrawImage(ImgLanguageText, x + LABEL_X, y + RowY(ROW_LANGUAGE));
  btnLanguageL->Draw();
  btnLanguageR->Draw();
  const int row = RowY(ROW_LANGUAGE);
  if (ProfileFont) {
    const TLanguageName name = FitLanguageName(*ProfileFont, GameLanguages()[Language].name);
    DrawCentred(*ProfileFont, name.text, x + LANGUAGE_X, y + row, name.scale);
  }
  // The note appears only while the choice differs from the language in use, so stepping back to
  // that one removes it.
  if (Language != Spoken && TutorialFont) {  // below a name on two lines
    const std::string& note = GameText.Find("LANGUAGE_RESTART");
    DrawCentred(*TutorialFont, note, x + 215, y + row + 35, FitScale(*TutorialFont, note, 350));
  }
}

void TOptionsTable::DrawTable() {
  gfx::DrawImage(ImgOptionsTable, x, y);
  gfx::DrawImage(ImgOptionsTitle, x, y);
  DrawOkButton(*btnOk, x + 150, y + RowY(ROW_COUNT - 1) + OK_BELOW_LAST_ROW);
  gfx::DrawImage(ImgSoundText, x + LABEL_X, y + RowY(ROW_SOUND));
  gfx::DrawImage(ImgMusicText, x + LABEL_X, y + RowY(ROW_MUSIC));
  gfx::DrawImage(ImgFullScreenText, x + BOX_LABEL_X, y + RowY(ROW_FULL_SCREEN));
  gfx::DrawImage(ImgSharpPixelsText, x + BOX_LABEL_X, y + RowY(ROW_SHARP_PIXELS));
  // The widgets are moved along with the table in every state but 1, in which they keep the place
  // they were last given.
  if (state != 1) PlaceWidgets();
  SoundSlider->Draw();
  MusicSlider->Draw();
  FullScreenBox->Draw();
  SharpPixelsBox->Draw();
  // Dims everything drawn from here on, the relaxed-mode and language rows, which cannot be
  // changed outside the menu. The full alpha is restored at the end.
  if (GameState != STATE_MENU) gfx::SetAlpha(0.5f);
  RelaxModeBox->Draw();
  gfx::DrawImage(ImgRelaxedModeText, x + BOX_LABEL_X, y + RowY(ROW_RELAXED));
  DrawLanguage();
  if (gfx::GetAlpha() != 1.0f) gfx::SetAlpha(1.0f);
}

void TOptionsTable::ExitTable() {
  // Confirmed options are kept at once: the volumes and the mode in the settings, the relaxed
  // mode in the player's profile.
  const bool newLanguage = GameState == STATE_MENU && Language != Spoken;
  // The choice must be set before SaveSettings, because the restarted game can learn of it only
  // from what was saved. For the same reason the profile is saved before the restart below.
  if (newLanguage) LanguageChoice = GameLanguages()[Language].folder;
  SaveSettings();
  if (GameState != STATE_MENU) {
    SaveProfileInLevel();
    return;  // from a level the pause table takes over again
  }
  SaveProfile();
  // Every word on screen is in the pictures and fonts loaded at the start: the game starts
  // anew, as the note in the table told.
  if (newLanguage) sys::Restart();
  ShowMenuTable();
}

// ---- TRecordsTable ----

TRecordsTable::TRecordsTable() {
  btnOk = CreateDialogButton(ImgBtnOk, 0, 0);
}

void TRecordsTable::Show() {
  TTable_B::Show();
  // Clears the press that brought the player here; MenuUpdateButtons leaves that to this table.
  // The button exists only while the menu does, hence the check.
  if (RecordsButton) RecordsButton->Reset();
}

void TRecordsTable::UpdateTable() {
  UpdateOkButton(*btnOk, *this);
}

void TRecordsTable::DrawTable() {
  gfx::DrawImage(ImgRecordsTable, x, y);
  gfx::DrawImage(ImgRecordsTitle, x, y);
  DrawOkButton(*btnOk, x + 160, y + 290);
  // Five rows 39 apart start at 83 and so end with one at 239, clear of the OK button at 290.
  Records.Draw(ProfileFont, static_cast<int>(x + 70), static_cast<int>(y + 83), 300, 39);
}

void TRecordsTable::ExitTable() {
  ShowMenuTable();
}

// ---- TTrophy ----

std::shared_ptr<TTrophy> TTrophy::Create(gfx::ImageRef image, int x, int y, const std::string& text,
                                         int stage) {
  auto t = std::make_shared<TTrophy>();
  t->image = std::move(image);
  t->x = x;
  t->y = y;
  t->text = text;
  t->stage = stage;
  return t;
}

bool TTrophy::Active() const {
  // The comparison is strict: a trophy with stage 3 appears once the player's stage is 4. A
  // finished game shows them all, whatever the stage.
  return TAdventure::Stage > stage || GameFinished > 0;
}

void TTrophy::Update(int tx, int ty) {
  Key.Activ = Active() ? 1 : 0;
  if (!Active()) return;
  const int w = image ? image->Width() : 0, h = image ? image->Height() : 0;
  // x and y are the trophy's centre, while the key is placed by its corner, hence the halves.
  PlaceKey(Key, tx + x - w / 2, ty + y - h / 2, w, h);
  Key.KeyPress = 0;  // a trophy only shows its name
  const bool over =
      RectsOverlapCentered(tx + x, ty + y, w, h, input::MouseX(), input::MouseY(), 1, 1) != 0;
  // Mouse and keyboard focus count alike. The name fades in or out by 0.05 an update, so a full
  // change takes about 20 of them, and leaving halfway turns it back from where it is.
  if (PointedAt(Key, over)) {
    if (alpha < 1.0f) alpha += 0.05f;
  } else if (alpha > 0.0f) {
    alpha -= 0.05f;
  }
}

void TTrophy::Draw(int tx, int ty) {
  if (!Active() || !image) return;
  gfx::DrawImage(*image, tx + x, ty + y, 0);
  if (alpha <= 0.0f || !TutorialFont) return;
  // The name has its own alpha, apart from the table's. The table's value is put back rather than
  // 1, so the trophies that follow are drawn like those before.
  const float tableAlpha = gfx::GetAlpha();
  gfx::SetAlpha(alpha);
  TutorialFont->Draw(text, tx + x, ty + y + image->Height() / 2, 1);
  gfx::SetAlpha(tableAlpha);
}

// ---- TTrophyTable ----

TTrophyTable::TTrophyTable() {
  btnOk = CreateDialogButton(ImgBtnOk, 0, 0);
  struct Place {
    int x, y, stage;
  };
  // Centre within the table and the stage that must be passed. Entry n - 1 belongs to ImgTrophy[n]
  // and the text TROPHY_n, so the order here must match the pictures and texts.
  static constexpr Place places[] = {{170, 110, 3},  {437, 223, 7},  {364, 110, 11}, {124, 358, 15},
                                     {416, 360, 20}, {111, 232, 25}, {272, 251, 28}};
  for (int n = 1; n <= 7; ++n) {
    const Place& p = places[n - 1];
    AddTrophy(ImgTrophy[n], p.x, p.y, GameText.Find("TROPHY_" + std::to_string(n)), p.stage);
  }
}

void TTrophyTable::AddTrophy(gfx::ImageRef image, int tx, int ty, const std::string& text,
                             int stage) {
  TrophyList.push_back(TTrophy::Create(std::move(image), tx, ty, text, stage));
}

void TTrophyTable::Show() {
  TTable_B::Show();
  if (TrophyButton) TrophyButton->Reset();
}

void TTrophyTable::UpdateTable() {
  std::vector<TButton*> trophies;
  for (auto& t : TrophyList) trophies.push_back(&t->Key);
  UpdateOkButton(*btnOk, *this, std::move(trophies));
  for (auto& t : TrophyList) t->Update(static_cast<int>(x), static_cast<int>(y));
}

void TTrophyTable::DrawTable() {
  gfx::DrawImage(ImgTrophyTable, x, y);
  gfx::DrawImage(ImgTrophyTitle, x, y);
  DrawOkButton(*btnOk, x + 210, y + 370);
  for (auto& t : TrophyList) t->Draw(static_cast<int>(x), static_cast<int>(y));
}

void TTrophyTable::ExitTable() {
  ShowMenuTable();
  // This class's own Complete hides the one from TTable_B, and UpdateMenuTables reads this one.
  // Without the line the finished table would stay in its holder and keep the menu from running.
  Complete = 1;
}

// ---- TRecords ----

void TRecords::Draw(const FontRef& font, int x, int y, int w, int h) {
  if (!font) return;
  // MAX_RECORDS is the last index, not the count, so the loops over the list run up to and
  // including it.
  for (int i = 0; i <= MAX_RECORDS; ++i) {
    font->Draw(std::to_string(i + 1) + ". " + Name[i], x, y + h * i, 0);
    font->Draw(std::to_string(Score[i]), x + w, y + h * i, 2);
  }
}

void TRecords::Clear() {
  for (int i = 0; i <= MAX_RECORDS; ++i) {
    Name[i] = GameText.Find("PLAYER");
    // Gives 5000, 4000, 3000, 2000 and 1000, already in the order the list must keep.
    Score[i] = 5000 - 1000 * i;
  }
}

void TRecords::Sort() {
  // Neighbours are swapped until the best score is first, names moving with their scores. Five
  // passes are enough for five entries. Equal scores are not swapped, so a newcomer stays below an
  // older entry with the same score.
  for (int pass = 0; pass <= MAX_RECORDS; ++pass)
    for (int j = 0; j < MAX_RECORDS; ++j)
      if (Score[j] < Score[j + 1]) {
        std::swap(Score[j], Score[j + 1]);
        std::swap(Name[j], Name[j + 1]);
      }
}

uint8_t TRecords::Add(const std::string& name, int score) {
  // Only the last entry needs checking because the list is sorted. With the default scores 1000 is
  // refused, as a tie does not enter; 3500 replaces 1000 and climbs to third place, leaving 2000
  // last.
  if (Score[MAX_RECORDS] >= score) return 0;
  Name[MAX_RECORDS] = name;
  Score[MAX_RECORDS] = score;
  Sort();
  Save();
  return 1;
}

void TRecords::Load() {
  file = RecordsFile();
  if (!IsFile(file)) {
    Clear();
    Save();
    return;
  }
  auto ini = TIniFile::Open(file, 0);
  // A file that exists but will not open is left as it is: the default list serves in memory and
  // is not written over it.
  if (!ini) {
    Clear();
    return;
  }
  for (int i = 0; i <= MAX_RECORDS; ++i) {
    const std::string section = std::to_string(i);
    // A missing entry reads as an empty name with score 0, which the sort below moves to the end.
    Name[i] = ini->ReadString(section, "Name", "");
    Score[i] = ini->ReadInt(section, "Score", 0);
  }
  ini->Close();
  // A hand-edited file may be out of order; Add relies on the last entry being the lowest.
  Sort();
}

void TRecords::Save() {
  file = RecordsFile();
  // The folder and an empty file are made first if needed, so there is a file to open. If any step
  // fails, Save returns quietly and the list lives on in memory only.
  if (!IsFile(file)) {
    if (files::FileType(SettingsFolder) != files::FILETYPE_DIR) files::CreateDir(SettingsFolder);
    if (!io::SaveText(file, "")) return;
  }
  auto ini = TIniFile::Open(file, 0);
  if (!ini) return;
  for (int i = 0; i <= MAX_RECORDS; ++i) {
    const std::string section = std::to_string(i);
    ini->WriteString(section, "Name", Name[i]);
    ini->WriteInt(section, "Score", Score[i]);
  }
  ini->Close();
}

/*
 * Lets the player choose, create or delete a profile. One panel serves all three through Mode,
 * which decides the buttons in focus, the input handled and the picture drawn; OK and Cancel are
 * updated in each mode and mean something different in each. The list mirrors the stored profile
 * names, and PlayerName is the profile in use. The old profile must be saved before PlayerName
 * changes, and the new one loaded or reset after it.
 */
#include "frontend/ProfileTable.h"

#include <algorithm>

#include "app/FrameLoop.h"
#include "audio/Audio.h"
#include "boards/frame/UpperCase.h"
#include "data/BitmapFont.h"
#include "data/GameText.h"
#include "data/Profile.h"
#include "data/Resources.h"
#include "frontend/Dialogs.h"
#include "frontend/Menu.h"
#include "frontend/MenuTables.h"
#include "platform/Input.h"

namespace {

void Click() {
  Sound::Play(ClickSound);
}

void DrawButtonAt(TButton& b, float x, float y) {
  b.SetPosition(static_cast<int>(x), static_cast<int>(y));
  b.Draw();
}

}  // namespace

// Counts the wider Unicode spaces as blanks too, so a name cannot look empty or seem to have
// nothing at its ends.
bool IsBlank(char32_t c) {
  return c == U' ' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 ||
         c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool NameCharAllowed(char32_t c) {
  const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
  // Square brackets and the equals sign are the marks of ini-file syntax, so they may not appear
  // in a name.
  return !control && c != U'[' && c != U']' && c != U'=';
}

bool IsSafeName(const std::string& name) {
  const std::u32string chars = text::Decode(name);
  // The test for empty must come first, as front and back need at least one character.
  if (chars.empty() || IsBlank(chars.front()) || IsBlank(chars.back())) return false;
  return std::all_of(chars.begin(), chars.end(), NameCharAllowed);
}

std::u32string UpperName(const std::string& name) {
  std::u32string chars = text::Decode(name);
  std::transform(chars.begin(), chars.end(), chars.begin(), UpperChar);
  return chars;
}

// ---- TNameField ----

void TNameField::Update() {
  const std::string before = text;
  const int caretBefore = carret;
  TTextField::Update();
  const std::u32string chars = text::Decode(text);
  // Typing is recognised by its effect: one character more and the caret one further. Deleting and
  // moving the caret are not checked. Sizes are counted in decoded characters, since one letter
  // may take several bytes.
  const bool typed = chars.size() == text::Decode(before).size() + 1 && carret == caretBefore + 1;
  if (!typed) return;
  // The new character stands where the caret was before the update.
  const char32_t c = chars[static_cast<size_t>(caretBefore)];
  const bool drawn = !font || font->Draws(c);
  // A leading blank is refused at once. A trailing one must be let through, or no name could have
  // two words; NameVerifi turns it down if nothing follows.
  if (drawn && NameCharAllowed(c) && !(caretBefore == 0 && IsBlank(c))) return;
  text = before;  // refused, with a sound, so the key press is not lost unnoticed
  carret = caretBefore;
  Sound::Play(WrongSound);
}

// ---- TProfileTable ----

TProfileTable::TProfileTable() {
  btnOk = CreateDialogButton(ImgBtnOk, 0, 0);
  btnNew = CreateDialogButton(ImgBtnNew, 0, 0);
  btnCancel = CreateDialogButton(ImgBtnCancel, 0, 0);
  btnDelete = CreateDialogButton(ImgBtnDelete, 0, 0);
  auto field = std::make_shared<TNameField>();
  field->font = ProfileFont;
  TextField = field;
  TextBox = TTextBox::Create(ProfileFont, 0, 0, 238, 34, MAX_PROFILES);
  FillList();
}

// Names that differ only in case count as the same, so "Ann" is refused when "ANN" is listed.
bool TProfileTable::NameVerifi() const {
  const std::string name = TextField->GetText();
  if (!IsSafeName(name)) return false;
  const std::u32string upper = UpperName(name);
  return std::none_of(TextBox->itemList.begin(), TextBox->itemList.end(),
                      [&](const std::string& item) { return UpperName(item) == upper; });
}

void TProfileTable::FillList() {
  TextBox->itemList.clear();
  TextBox->ActivItem.clear();
  for (const std::string& name : ProfileNames()) TextBox->AddItem(name);
  TextBox->SetItem(PlayerName);
}

void TProfileTable::UpdateTable() {
  // The focus goes before the buttons so that a key press reaches them in the same frame.
  UpdateFocus();
  btnOk->Update();
  btnCancel->Update();
  switch (Mode) {
    case Main:
      UpdateMain();
      break;
    case NEW_PROFILE:
      UpdateNewProfile();
      break;
    case CONFIRM_DELETE:
      UpdateConfirmDelete();
      break;
    default:
      break;
  }
}

// The list's Up and Down choose a player; a typed name keeps its Left, Right and Space.
void TProfileTable::UpdateFocus() {
  input::SpaceTypes(Mode == NEW_PROFILE);
  switch (Mode) {
    case Main:
      ChooseByKeys();
      Focus.Set({btnDelete.get(), btnNew.get(), btnCancel.get(), btnOk.get()}, btnCancel.get(),
                btnOk.get());
      break;
    case NEW_PROFILE:
      // Reading these hits uses them up, which leaves Left and Right to the caret instead of
      // moving the focus.
      input::ActionHit(input::ACT_LEFT);
      input::ActionHit(input::ACT_RIGHT);
      // A pad has no letters to type: OK on an empty name offers a free one to confirm.
      if (TextField->GetText().empty() && input::ActionHit(input::ACT_OK)) {
        input::KeyHit(input::KEY_ENTER);  // the Enter that asked must not also confirm it
        OfferFreeName();
      }
      Focus.Set({btnCancel.get(), btnOk.get()}, btnCancel.get(), btnOk.get());
      break;
    default:  // deleting asks: the safe answer comes first
      Focus.Set({btnCancel.get(), btnOk.get()}, btnCancel.get(), btnCancel.get());
      break;
  }
  Focus.Update();
}

void TProfileTable::ChooseByKeys() {
  // Up and Down in the same frame cancel each other out.
  const int step = input::ActionHit(input::ACT_DOWN) - input::ActionHit(input::ACT_UP);
  const auto& names = TextBox->itemList;
  if (!step || names.empty()) return;
  const auto it = std::find(names.begin(), names.end(), TextBox->GetItem());
  const int at = it == names.end() ? 0 : static_cast<int>(it - names.begin());
  // The selection stops at the ends instead of wrapping: with three names, Down from index 2 asks
  // for 3 and gets 2. A selection that is not in the list counts as index 0.
  TextBox->SetItem(names[static_cast<size_t>(std::clamp(at + step, 0, int(names.size()) - 1))]);
}

void TProfileTable::UpdateMain() {
  btnNew->Update();
  btnDelete->Update();
  TextBox->Update();
  // With no players at all OK, Cancel and Delete are off, and creating a player is the one way on.
  const bool any = TextBox->GetItemCount() > 0;
  SetActivIfChanged(*btnOk, any);
  SetActivIfChanged(*btnCancel, any);
  SetActivIfChanged(*btnDelete, any);
  SetActivIfChanged(*btnNew, TextBox->GetItemCount() < TextBox->max_item);

  if (btnNew->Pressed() && btnNew->GetActiv()) {
    input::FlushKeys();
    Mode = NEW_PROFILE;
    // An empty list has switched these two off just above; the new mode needs them at once, above
    // all Cancel as the way back.
    SetActivIfChanged(*btnCancel, true);
    SetActivIfChanged(*btnOk, true);
    Click();
    btnNew->Reset();
  } else if (btnDelete->Pressed() && any) {
    Mode = CONFIRM_DELETE;
    SetActivIfChanged(*btnCancel, true);
    SetActivIfChanged(*btnOk, true);
    Click();
    btnDelete->Reset();
  } else if (btnOk->Pressed() && any) {
    const std::string selected = TextBox->GetItem();
    if (selected != PlayerName) {
      // Saved while PlayerName still names the old player. The pace question comes after loading,
      // when it concerns the newly chosen one.
      SaveProfile();
      PlayerName = selected;
      LoadProfile();
      OfferPaceChoice();
    }
    Hide();
    Click();
    btnOk->Reset();
  } else if (btnCancel->Pressed() && any) {
    TextBox->SetItem(PlayerName);  // undoes a changed selection
    Hide();
    Click();
    btnCancel->Reset();
  }
}

void TProfileTable::UpdateNewProfile() {
  TextField->Update();
  if (btnCancel->Pressed()) {
    Mode = Main;
    TextField->SetText("");
    btnCancel->Reset();
    Click();
    return;
  }
  // Checked every frame, so OK follows the text as it is typed. Enter goes past the button and
  // therefore needs the same check.
  const bool valid = NameVerifi();
  SetActivIfChanged(*btnOk, valid);
  const bool enter = input::KeyHit(input::KEY_ENTER) > 0;  // read every frame: no stale hit
  if (valid && (btnOk->Pressed() || enter)) CreatePlayer();
}

void TProfileTable::OfferFreeName() {
  const std::u32string base = text::Decode(GameText.Find("PLAYER"));
  for (int n = 1; n < 100; ++n) {
    // The first try has no number, the later ones run from " 2" to " 99". The word is cut so that
    // the number still fits: if MAX_CHAR were 8, "Player" would become "Player 2", but "Playe 12".
    // If all are taken, the field is left empty.
    const std::u32string number = n > 1 ? text::Decode(" " + std::to_string(n)) : U"";
    const size_t room = MAX_CHAR > number.size() ? MAX_CHAR - number.size() : 0;
    TextField->SetText(text::Encode(base.substr(0, room) + number));
    if (NameVerifi()) return;
  }
  TextField->SetText("");
}

void TProfileTable::CreatePlayer() {
  // The previous player's progress since the last save point is kept, as on a change of
  // player; a current name the file does not list has no progress to keep.
  const auto& names = TextBox->itemList;
  if (std::find(names.begin(), names.end(), PlayerName) != names.end()) SaveProfile();
  PlayerName = TextField->GetText();
  // The order matters: the new name first, then a fresh profile saved under it, and only then
  // FillList, which reads the stored names and must find the new one.
  ResetProfile();
  SaveProfile();
  SaveSettings();
  FillList();
  OfferPaceChoice();
  TextField->SetText("");
  if (TextBox->GetItemCount() >= TextBox->max_item) btnNew->SetActiv(0);
  Click();
  Hide();
  btnOk->Reset();
}

void TProfileTable::UpdateConfirmDelete() {
  if (btnCancel->Pressed()) {
    Mode = Main;
    Click();
    btnCancel->Reset();
    return;
  }
  if (!btnOk->Pressed()) return;
  const std::string name = TextBox->GetItem();
  // An empty selection would stand for the current player in DeleteProfile.
  if (!name.empty()) {
    DeleteProfile(name);
    TextBox->DeleteItem(name);
    // Deleting the player in use passes the game to the name the list selects after the removal,
    // and that profile is loaded.
    if (name == PlayerName) {
      PlayerName = TextBox->GetItem();
      LoadProfile();
    }
  }
  // After another player's deletion the selection returns to the one in use.
  TextBox->SetItem(PlayerName);
  Mode = Main;
  Click();
  btnOk->Reset();
}

void TProfileTable::DrawTable() {
  if (ImgProfileTable) gfx::DrawImage(*ImgProfileTable, x, y, 0);
  gfx::DrawImage(ImgProfileTitle, x, y);
  DrawButtonAt(*btnCancel, x + 42, y + 294);
  DrawButtonAt(*btnOk, x + 200, y + 294);
  switch (Mode) {
    case Main:
      if (ImgTextBox) gfx::DrawImage(*ImgTextBox, x + 67, y + 67, 0);
      DrawButtonAt(*btnDelete, x + 42, y + 244);
      DrawButtonAt(*btnNew, x + 200, y + 244);
      // The list follows the panel, so it is placed again each time it is drawn.
      TextBox->SetPosition(static_cast<int>(x + 67), static_cast<int>(y + 67));
      TextBox->Draw();
      break;
    case NEW_PROFILE:
      if (ImgTextField) gfx::DrawImage(*ImgTextField, x + 189, y + 150, 0);
      TextField->SetPosition(static_cast<int>(x + 100), static_cast<int>(y + 167));
      TextField->Draw();
      break;
    case CONFIRM_DELETE:
      // At fixed screen heights: the question and the name stay put while the panel moves.
      if (ImgDeletePlayerText) gfx::DrawImage(*ImgDeletePlayerText, x + 187, 170, 0);
      if (ProfileFont) ProfileFont->Draw(TextBox->GetItem(), static_cast<int>(x + 187), 235, 1);
      break;
    default:
      break;
  }
}

void TProfileTable::ExitTable() {
  // Space must act as a key again after this table, even when it closes from the mode in which a
  // name is typed.
  input::SpaceTypes(false);
  // Opened from the menu, this table lies over a menu table that is still there; making another
  // would replace it and slide it in again.
  if (!MenuTable) ShowMenuTable();
  Complete = 1;
}

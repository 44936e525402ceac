/*
 * Opens, runs, draws and frees the tables reached from the main menu, each kept in a shared
 * holder. A Show function puts a fresh object into its holder, UpdateMenuTables runs the first one
 * found each frame and empties the holder on completion, and DrawMenuTables draws whatever is
 * held.
 */
#include "frontend/MenuTables.h"

#include "adventure/Level.h"
#include "data/Profile.h"
#include "frontend/OptionsTables.h"
#include "frontend/ProfileTable.h"
#include "frontend/SelectLevel.h"
#include "frontend/Widgets.h"
#include "platform/Input.h"

namespace {

// Runs the holder's object for one frame and drops it once it has completed.
template <typename T>
bool Run(std::shared_ptr<T>& holder) {
  if (!holder) return false;
  const std::shared_ptr<T> current = holder;  // kept alive while it runs
  current->Update();
  // Update may have put a new object into the holder; the comparison keeps that one from being
  // dropped in place of the finished one.
  if (current->Complete && holder == current) holder.reset();
  return true;
}

template <typename T>
void DrawIfAny(const std::shared_ptr<T>& holder) {
  if (holder) holder->Draw();
}

}  // namespace

void ShowProfileTable() {
  ProfileTable = std::make_shared<TProfileTable>();
  ProfileTable->Set(210, -300, 35, 1);
  ProfileTable->Show();
}

void ShowNewPlayerTable() {
  ShowProfileTable();
  input::FlushKeys();  // what was typed before the table opened is no name
  ProfileTable->Mode = TProfileTable::NEW_PROFILE;
}

void ShowOptionsTable() {
  OptionsTable = std::make_shared<TOptionsTable>();
  OptionsTable->Set(-450, 70, 49, 1);  // six rows: set higher than the other tables
  OptionsTable->Show();
}

void ShowRecordsTable() {
  RecordsTable = std::make_shared<TRecordsTable>();
  RecordsTable->Set(-455, 100, 49, 1);
  RecordsTable->Show();
}

void ShowTrophyTable() {
  TrophyTable = std::make_shared<TTrophyTable>();
  TrophyTable->Set(-550, 70, 51, 1);
  TrophyTable->Show();
}

void ShowSelectLevel() {
  // The old object is destroyed before the new one is built; assignment alone would let the two
  // overlap.
  SelectLevel.reset();
  SelectLevel = std::make_shared<TSelectLevel>();
  SelectLevel->Reset();
  PlayMode = PLAY_FREEPLAY;
}

void ShowRelaxModeDialog() {
  RelaxModeDialog = std::make_shared<TRelaxModeDialog>();
}

void OfferPaceChoice() {
  if (PaceDue && !PlayerName.empty()) ShowRelaxModeDialog();
}

bool UpdateMenuTables() {
  // The || stops at the first holder that is filled, so this order is the priority. A pace dialog
  // opened by the profile table waits until that table has gone.
  return Run(OptionsTable) || Run(RecordsTable) || Run(TrophyTable) || Run(ProfileTable) ||
         Run(SelectLevel) || Run(RelaxModeDialog);
}

void DrawMenuTables() {
  DrawIfAny(OptionsTable);
  DrawIfAny(RecordsTable);
  DrawIfAny(TrophyTable);
  DrawIfAny(ProfileTable);
  DrawIfAny(SelectLevel);
  DrawIfAny(RelaxModeDialog);
}

void SetActivIfChanged(TButton& button, bool on) {
  if ((button.GetActiv() != 0) != on) button.SetActiv(on ? 1 : 0);
}

void FreeMenuTables() {
  OptionsTable.reset();
  RecordsTable.reset();
  TrophyTable.reset();
  ProfileTable.reset();
  SelectLevel.reset();
  RelaxModeDialog.reset();
}

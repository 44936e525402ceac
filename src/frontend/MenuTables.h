// The tables the main menu leads to: profiles, options, records, trophies, level selection
// and the relaxed/timed choice. Each lives in its holder; its Show function makes it.
#pragma once
#include <memory>

class TProfileTable;
class TOptionsTable;
class TRecordsTable;
class TTrophyTable;
class TSelectLevel;
class TRelaxModeDialog;
class TButton;

inline std::shared_ptr<TProfileTable> ProfileTable;
inline std::shared_ptr<TOptionsTable> OptionsTable;
inline std::shared_ptr<TRecordsTable> RecordsTable;
inline std::shared_ptr<TTrophyTable> TrophyTable;
inline std::shared_ptr<TSelectLevel> SelectLevel;
inline std::shared_ptr<TRelaxModeDialog> RelaxModeDialog;

void ShowProfileTable();
void ShowNewPlayerTable();  // the profile table, opened in new-player mode
void ShowOptionsTable();
void ShowRecordsTable();
void ShowTrophyTable();
void ShowSelectLevel();
void ShowRelaxModeDialog();
// The choice of relaxed or timed play, while the current player has not made it.
void OfferPaceChoice();

// The menu runs exactly one of them at a time, the first that exists in the menu's order;
// true when one ran. Dropped on completion.
bool UpdateMenuTables();
// All existing ones, in the menu's drawing order (after the menu table).
void DrawMenuTables();
void FreeMenuTables();

// Enables or disables a button only when that changes, so its highlight is not reset every
// frame.
void SetActivIfChanged(TButton& button, bool on);

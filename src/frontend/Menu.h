// The main menu screen: its tables, text buttons and the quit confirmation.
#pragma once
#include <memory>
#include <string>

#include "frontend/Tables.h"
#include "frontend/Widgets.h"

// Together with RECORDS these codes fill 1 to 6 without a repeat, leaving 0, the value Action
// starts with, to mean none of them.
constexpr uint8_t START = 1, FREEPLAY = 2, OPTIONS = 3, TROPHY = 4, COMIX = 6;
constexpr int RECORDS = 5;

class TMenuTable : public TTable_A {
 public:
  uint8_t Action = 0;
  ButtonRef btnStart, btnFreePlay, btnOptions, btnExit;

  TMenuTable();
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;
};

class TQuitTable : public TTable_A {
 public:
  ButtonRef btnYes, btnNo;
  uint8_t Quit = 0;
  float Alpha = 0.0f;  // the closing black-out

  TQuitTable();
  // The quit table replaces Show as well, while the menu table keeps the inherited one.
  void Show() override;
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;
};

// Glowing text buttons of the menu.
class TButtonTrophy : public TButton {
 public:
  std::string Text;
  void Draw() override;
};

class TButtonRecords : public TButton {
 public:
  std::string Text;
  void Draw() override;
};

// Being inline, these are single objects shared by every source that includes the header. The
// pointers are null until something assigns them, so code running earlier must test them.
inline std::shared_ptr<TMenuTable> MenuTable;
inline ButtonRef ChangePlayerButton;
inline std::shared_ptr<TButtonTrophy> TrophyButton;
inline std::shared_ptr<TButtonRecords> RecordsButton;
inline std::string HelloText;

void ShowMenuTable();
void MenuInit();
void MenuUpdate();
void MenuDraw();
void MenuFree();

// The pause button of the level panel and the sliding pause table it opens.
#pragma once
#include <memory>

#include "frontend/Tables.h"
#include "frontend/Widgets.h"

// Resume, options, and back to the map (or, in free play, to the menu's level selection).
class TPauseTable : public TTable_A {
 public:
  ButtonRef btnResume, btnOptions, btnMenu;

  TPauseTable();
  void UpdateTable() override;
  void DrawTable() override;
  void ExitTable() override;

 private:
  void ResetButtons();
  void LeaveLevel();
};

inline ButtonRef PauseButton;                    // made once at start-up
inline std::shared_ptr<TPauseTable> PauseTable;  // the open pause table, or null

void CreatePauseButton();
// Once per logic frame of a board (and of the minigame): the button or Escape opens the table.
void UpdatePauseButton();
void DrawPauseButton();
void OpenPauseTable();

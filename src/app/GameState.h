// Game states, the dispatcher and start-up.
#pragma once
#include <cstdint>
#include <string>

enum : uint8_t {
  STATE_MENU = 0,
  STATE_MAP = 1,
  STATE_MATCH3 = 2,
  STATE_COLLAPSE = 3,
  STATE_PUZZLE = 4,
  STATE_MINIGAME = 5,
  STATE_START_COMIX = 6,
  STATE_FINAL_COMIX = 7,
};

inline uint8_t GameState = STATE_MENU;
inline uint8_t NextState = STATE_MENU;
inline std::string SettingsFolder;
inline std::string ProfileFile;
inline std::string SettingFile;

void ChangeState(uint8_t state, int fadeMusic);
void SetState(uint8_t state);
void CheckSingleInstance(const std::string& name);

// Start-up in its fixed order, then the dispatcher; never returns.
[[noreturn]] void RunGame();
// The start-up steps alone (tests run them, then drive the loops).
void StartUp();
// One pass of the dispatcher: runs the loop of GameState until it changes.
void DispatchOnce();

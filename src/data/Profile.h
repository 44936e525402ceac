// What the game remembers between runs: settings, each player's progress, the records.
#pragma once
#include <array>
#include <string>
#include <vector>

inline std::string PlayerName;
inline int RelaxMode = 0;

// Progress flags kept in the profile for the parts of the game that own them.
inline int Comix = 1;                        // 1 until the intro comic has been shown
inline std::array<int, 30> TipValue{};       // [1..29], no 14: 1 while a tip is still to show
inline std::array<int, 16> BuildingBuilt{};  // [1..15]: 1 once built
inline std::array<int, 6> ScenePending{};    // [0..5]: 1 while a story scene is still to show
inline int PaceDue = 0;                      // 1 until the player has chosen relaxed or timed play

// Display mode asked for on the command line (-1 none, 0 window, 1 full screen). It holds for
// this run only: while the game stays in that mode, saving keeps the mode read from the file.
inline int CommandLineFullScreen = -1;

void LoadSettings();
void LoadProfile();
void ResetProfile();
// The saves return false, after telling the player why, when the files could not be written;
// the files on disk then stay as they were.
bool SaveSettings();
bool SaveProfile();
// Saves what a level in play has changed (a tip seen) without the level's own points, which
// come only with its win, as a quit would leave them.
bool SaveProfileInLevel();
bool DeleteProfile(const std::string& name);
// Section names of the profile file, in file order.
std::vector<std::string> ProfileNames();

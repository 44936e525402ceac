// What the game remembers between runs: settings, each player's progress, the records.
#pragma once
#include <array>
#include <string>
#include <vector>

inline std::string PlayerName;
inline int RelaxMode = 0;

// Progress flags kept in the profile for the parts of the game that own them.
inline int Comix = 1;                  // 1 until the intro comic has been shown
inline std::array<int, 30> TipValue{};  // [1..29], no 14: 1 while a tip is still to show
inline std::array<int, 16> BuildingBuilt{};  // [1..15]: 1 once built
inline std::array<int, 5> ScenePending{};    // [0..4]: 1 while a story scene is still to show

// Display mode asked for on the command line (-1 none, 0 window, 1 full screen). It holds for
// this run only: while the game stays in that mode, saving keeps the mode read from the file.
inline int CommandLineFullScreen = -1;

void LoadSettings();
void SaveSettings();
void LoadProfile();
void SaveProfile();
void ResetProfile();
void DeleteProfile(const std::string& name);
// Section names of the profile file, in file order.
std::vector<std::string> ProfileNames();

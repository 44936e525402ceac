// A settings folder of the test's own: APPDATA points at a fresh temporary folder and the
// settings, profile and records go where the game puts them below it. Undone on destruction.
#pragma once
#include <cstdlib>
#include <string>

#include "adventure/ScoreCoin.h"
#include "app/GameState.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "platform/System.h"
#include "support/TempDir.h"

class TempAppData : public TempDir {
 public:
  TempAppData() : TempDir("appdata") {
    setenv("APPDATA", Path().c_str(), 1);
    SettingsFolder = sys::SettingsFolder("Palmora");
    ProfileFile = SettingsFolder + "Profile.ini";
    SettingFile = SettingsFolder + "Setting.ini";
  }
  ~TempAppData() {
    unsetenv("APPDATA");
    SettingsFolder = ProfileFile = SettingFile = "";
  }
};

// A stored player with a score of its own. The profile file exists first, as after start-up:
// the save that creates it starts from the new-player values.
inline void MakePlayer(const std::string& name, int score) {
  PlayerName.clear();
  SaveProfile();
  PlayerName = name;
  ResetProfile();
  Score::Set(score);
  SaveProfile();
}

inline int StoredScore(const std::string& name) {
  return TIniFile::Open(ProfileFile, 1)->ReadInt(name, "Score", -1);
}

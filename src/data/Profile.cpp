#include "data/Profile.h"

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/IniFile.h"
#include "platform/Files.h"
#include "platform/Stream.h"

namespace {

bool Exists(const std::string& path) { return files::FileType(path) == files::FILETYPE_FILE; }

// Creates the folder and an empty file when missing; false when that is impossible.
bool EnsureFile(const std::string& path) {
  if (Exists(path)) return true;
  files::CreateDir(SettingsFolder);
  return io::SaveText(path, "");
}

int SavedFullScreen = 1;  // the mode in the settings file

// The mode written for the current one: the file's own while the command line's mode stands.
int FullScreenToSave() {
  if (CommandLineFullScreen >= 0 && FullScreen == CommandLineFullScreen) return SavedFullScreen;
  return FullScreen;
}

void ApplyCommandLineMode() {
  SavedFullScreen = FullScreen;
  if (CommandLineFullScreen >= 0) FullScreen = static_cast<uint8_t>(CommandLineFullScreen);
}

bool IsTipKey(int n) { return n >= 1 && n <= 29 && n != 14; }

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Values whose owners keep them in other forms; copied in and out around a visit.
struct Loose {
  int score = Score::value;
  int coins = Coin::Get();
  int activeGame = TFreePlay::ActiveGame;
};

// Every profile value with its key, in the order the keys are written.
template <typename Visit>
void ForEachValue(Loose& loose, Visit visit) {
  int& score = loose.score;
  int& coins = loose.coins;
  int& activeGame = loose.activeGame;
  visit("RelaxMode", RelaxMode);
  visit("Score", score);
  visit("Coin", coins);
  visit("Comix", Comix);
  visit("Stage", TAdventure::Stage);
  visit("Level", TAdventure::Level);
  visit("ActiveGame", activeGame);
  visit("MaxLevel1", TFreePlay::MaxLevel1);
  visit("MaxLevel2", TFreePlay::MaxLevel2);
  visit("MaxLevel3", TFreePlay::MaxLevel3);
  visit("ActiveLevel1", TFreePlay::ActiveLevel1);
  visit("ActiveLevel2", TFreePlay::ActiveLevel2);
  visit("ActiveLevel3", TFreePlay::ActiveLevel3);
  visit("GameFinished", GameFinished);
  for (int n = 1; n <= 29; ++n)
    if (IsTipKey(n)) visit("Value" + std::to_string(n), TipValue[n]);
  for (int n = 1; n <= 15; ++n) visit("Building" + std::to_string(n), BuildingBuilt[n]);
  for (int n = 0; n <= 4; ++n) visit("Scene" + std::to_string(n), ScenePending[n]);
}

}  // namespace

void SaveSettings() {
  if (!EnsureFile(SettingFile)) return;
  auto ini = TIniFile::Open(SettingFile, 0);
  if (!ini) return;
  ini->WriteString("Setting", "Player", PlayerName);
  SavedFullScreen = FullScreenToSave();
  ini->WriteInt("Setting", "FullScreen", SavedFullScreen);
  ini->WriteFloat("Setting", "Sound", Sound::GetVolume());
  ini->WriteFloat("Setting", "Music", Music::GetVolume());
  ini->Close();
}

void LoadSettings() {
  auto ini = Exists(SettingFile) ? TIniFile::Open(SettingFile, 0) : nullptr;
  if (!ini) {
    PlayerName.clear();
    FullScreen = 1;
    Sound::SetVolume(0.8f);
    Music::SetVolume(0.8f);
    ApplyCommandLineMode();
    SaveSettings();
    return;
  }
  PlayerName = ini->ReadString("Setting", "Player", "");
  FullScreen = static_cast<uint8_t>(ini->ReadInt("Setting", "FullScreen", 0) & 0xFF);
  Sound::SetVolume(ini->ReadFloat("Setting", "Sound", 0.0f));
  Music::SetVolume(ini->ReadFloat("Setting", "Music", 0.0f));
  ini->Close();
  ApplyCommandLineMode();
}

void ResetProfile() {
  RelaxMode = 0;
  Score::Set(0);
  Coin::Set(100);
  Comix = 1;
  TAdventure::Stage = 1;
  TAdventure::Level = 1;
  TFreePlay::ActiveGame = 0;
  TFreePlay::MaxLevel1 = TFreePlay::MaxLevel2 = TFreePlay::MaxLevel3 = 1;
  TFreePlay::ActiveLevel1 = TFreePlay::ActiveLevel2 = TFreePlay::ActiveLevel3 = 1;
  GameFinished = 0;
  for (int n = 1; n <= 29; ++n) TipValue[n] = IsTipKey(n) ? 1 : 0;
  BuildingBuilt.fill(0);
  ScenePending.fill(1);
}

void LoadProfile() {
  auto ini = Exists(ProfileFile) ? TIniFile::Open(ProfileFile, 1) : nullptr;
  if (!ini) {
    SaveProfile();
    return;
  }
  Loose loose;
  ForEachValue(loose, [&](const std::string& key, int& value) {
    value = ini->ReadInt(PlayerName, key, 0);
  });
  ini->Close();
  TFreePlay::ActiveGame = static_cast<uint8_t>(loose.activeGame);
  Score::Set(loose.score);
  Coin::Set(loose.coins);
}

void SaveProfile() {
  if (!Exists(ProfileFile)) {
    if (!EnsureFile(ProfileFile)) return;
    ResetProfile();
  }
  if (Trim(PlayerName).empty()) return;
  auto ini = TIniFile::Open(ProfileFile, 1);
  if (!ini) return;
  Loose loose;
  ForEachValue(loose,
               [&](const std::string& key, int& value) { ini->WriteInt(PlayerName, key, value); });
  ini->Close();
}

void DeleteProfile(const std::string& name) {
  if (!Exists(ProfileFile)) return;
  auto ini = TIniFile::Open(ProfileFile, 1);
  if (!ini) return;
  ini->DeleteSection(name.empty() ? PlayerName : name);
  ini->Close();
}

std::vector<std::string> ProfileNames() {
  auto ini = Exists(ProfileFile) ? TIniFile::Open(ProfileFile, 1) : nullptr;
  if (!ini) return {};
  auto names = ini->GetSectionList();
  ini->Close();
  return names;
}

#include "data/Profile.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/GameText.h"
#include "data/IniFile.h"
#include "data/Language.h"
#include "frontend/Widgets.h"
#include "platform/Files.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace {

bool Exists(const std::string& path) {
  return files::FileType(path) == files::FILETYPE_FILE;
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

bool IsTipKey(int n) {
  return n >= 1 && n <= 29 && n != 14;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

// Values whose owners keep them in other forms; copied in and out around a visit.
struct Loose {
  int score = Score::value;
  int coins = Coin::Get();
  int activeGame = TFreePlay::ActiveGame;
  int pieceDue = StageCompleted;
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
  // Keys added later read as 0 from older files: nothing due, nothing to choose.
  visit("Scene5", ScenePending[5]);
  visit("PieceDue", loose.pieceDue);
  visit("PaceDue", PaceDue);
}

constexpr float DEFAULT_VOLUME = 0.8f;

// Volumes outside 0..1 are clamped; a value that is no number at all takes the default.
float ReadVolume(TIniFile& ini, const std::string& key) {
  const float volume = ini.ReadFloat("Setting", key, DEFAULT_VOLUME);
  return std::isnan(volume) ? DEFAULT_VOLUME : std::clamp(volume, 0.0f, 1.0f);
}

// A name as long as the name field takes; longer ones come only from edited or damaged files.
std::string FieldName(const std::string& name) {
  std::u32string chars = text::Decode(name);
  if (chars.size() > MAX_CHAR) chars.resize(MAX_CHAR);
  return text::Encode(chars);
}

constexpr const char* PROGRESS = "Your progress";
constexpr const char* SETTINGS = "Your settings";

// What the player was told could not be saved: progress is saved at every step, and a full
// disk must not stop the game with the same box at each of them, only until a save works again.
std::set<std::string> told;

bool Unsaved(const std::string& what, const std::string& path, const std::string& why) {
  const std::string text = what + " could not be saved.\n" + path + ": " + why;
  if (told.insert(what).second)
    sys::Message(text);
  else
    sys::DebugLog(text);
  return false;
}

bool Saved(const std::string& what) {
  told.erase(what);
  return true;
}

std::string BackupFile() {
  return ProfileFile + ".bak";
}

// The profile file as read, with the bytes it was read from (the next backup).
struct ProfileDoc {
  std::shared_ptr<TIniFile> ini;
  std::vector<uint8_t> bytes;
  explicit operator bool() const { return ini != nullptr; }
};

ProfileDoc ReadOwn(const std::string& path) {
  ProfileDoc doc;
  if (!Exists(path) || !io::LoadBytes(path, doc.bytes)) return {};
  doc.ini = TIniFile::Parse(ProfileFile, doc.bytes, 1);
  if (!doc.ini->WellFormed()) doc.ini = nullptr;
  return doc;
}

// Moves a damaged file out of the way under a name of its own; empty when it cannot.
std::string SetAside(const std::string& path) {
  for (int n = 1; n < 1000; ++n) {
    std::string aside = path + ".damaged";
    if (n > 1) aside += '-' + std::to_string(n);
    if (files::FileType(aside) != files::FILETYPE_NONE) continue;
    if (std::rename(files::Native(path).c_str(), files::Native(aside).c_str()) != 0) return "";
    return aside;
  }
  return "";
}

// A profile file that does not read as the game's own is never written over: it is set aside,
// the last good copy takes its place when there is one, and the player is told.
ProfileDoc Recover() {
  const std::string aside = SetAside(ProfileFile);
  if (aside.empty()) {
    sys::Message("The player profiles in " + ProfileFile +
                 " are damaged and could not be moved aside; progress will not be saved.");
    return {};
  }
  std::string why;
  if (ProfileDoc backup = ReadOwn(BackupFile());
      backup && io::SaveBytes(ProfileFile, backup.bytes, &why)) {
    sys::Message("The player profiles were damaged and have been set aside as " + aside +
                 ".\nThe last good copy of them has been restored.");
    return backup;
  }
  if (!io::SaveBytes(ProfileFile, {}, &why)) {
    Unsaved(PROGRESS, ProfileFile, why);
    return {};
  }
  sys::Message("The player profiles were damaged and have been set aside as " + aside +
               ".\nThere was no good copy of them to restore: the profiles start anew.");
  return ReadOwn(ProfileFile);
}

// The profile file, recovered first when it is damaged; empty when there is none to use. An
// empty file is the first run's, unless the backup still holds players.
ProfileDoc OpenProfile() {
  if (!Exists(ProfileFile)) return {};
  ProfileDoc doc = ReadOwn(ProfileFile);
  if (doc) {
    if (!doc.bytes.empty()) return doc;
    const ProfileDoc backup = ReadOwn(BackupFile());
    if (!backup || backup.ini->GetSectionList().empty()) return doc;
  } else if (doc.bytes.empty()) {  // there, but not readable at all: leave it alone
    sys::Message("The player profiles in " + ProfileFile + " could not be read.");
    return {};
  }
  return Recover();
}

// Keeps the file as it was as the backup, then saves the changes; false (and the player told)
// when they could not be saved.
bool Store(ProfileDoc& doc) {
  if (doc.ini->Modified != 1) return Saved(PROGRESS);
  std::string why;
  if (!io::SaveBytes(BackupFile(), doc.bytes, &why))
    sys::DebugLog("Profile backup not written: " + why);
  if (doc.ini->Close() == 0) return Unsaved(PROGRESS, ProfileFile, doc.ini->SaveError);
  return Saved(PROGRESS);
}

// Values read from a file are brought into the ranges the game can play with.
void ClampProgress(Loose& loose) {
  auto flag = [](int& v) { v = std::clamp(v, 0, 1); };
  flag(RelaxMode);
  flag(Comix);
  flag(PaceDue);
  flag(loose.pieceDue);
  for (int n = 1; n <= 29; ++n) TipValue[n] = IsTipKey(n) ? std::clamp(TipValue[n], 0, 1) : 0;
  std::for_each(BuildingBuilt.begin() + 1, BuildingBuilt.end(), flag);
  std::for_each(ScenePending.begin(), ScenePending.end(), flag);
  loose.score = std::max(loose.score, 0);
  loose.coins = std::max(loose.coins, 0);
  GameFinished = std::max(GameFinished, 0);
  loose.activeGame = std::clamp(loose.activeGame, 0, 2);
  for (auto [active, highest] : {std::pair{&TFreePlay::ActiveLevel1, &TFreePlay::MaxLevel1},
                                 std::pair{&TFreePlay::ActiveLevel2, &TFreePlay::MaxLevel2},
                                 std::pair{&TFreePlay::ActiveLevel3, &TFreePlay::MaxLevel3}}) {
    *highest = std::clamp(*highest, 1, int{TFreePlay::MaxLevel});
    *active = std::clamp(*active, 1, *highest);
  }
  TAdventure::Stage = std::max(TAdventure::Stage, 1);
  TAdventure::Level = std::max(TAdventure::Level, 1);
  if (TAdventure::GetMaxStage() == 0) return;  // no catalogue to hold the position against
  // One stage past the last is where a finished adventure waits for its final comic.
  TAdventure::Stage = std::min(TAdventure::Stage, TAdventure::GetMaxStage() + 1);
  TAdventure::Level =
      std::min(TAdventure::Level, std::max(TAdventure::GetMaxLevel(TAdventure::Stage), 1));
}

}  // namespace

bool SaveSettings() {
  std::string why;
  if (!Exists(SettingFile) && !io::SaveText(SettingFile, "", &why))
    return Unsaved(SETTINGS, SettingFile, why);
  auto ini = TIniFile::Open(SettingFile, 0);
  if (!ini) return Unsaved(SETTINGS, SettingFile, "the file could not be read");
  SavedFullScreen = FullScreenToSave();
  char volume[2][64];
  std::snprintf(volume[0], sizeof volume[0], "%#.9g", static_cast<double>(Sound::GetVolume()));
  std::snprintf(volume[1], sizeof volume[1], "%#.9g", static_cast<double>(Music::GetVolume()));
  ini->WriteStrings("Setting", {{"Player", PlayerName},
                                {"FullScreen", std::to_string(SavedFullScreen)},
                                {"SharpPixels", std::to_string(int(SharpPixels))},
                                {"Sound", volume[0]},
                                {"Music", volume[1]},
                                {"Language", LanguageChoice}});
  if (ini->Close() == 0) return Unsaved(SETTINGS, SettingFile, ini->SaveError);
  return Saved(SETTINGS);
}

void LoadSettings() {
  auto ini = Exists(SettingFile) ? TIniFile::Open(SettingFile, 0) : nullptr;
  if (!ini) {
    PlayerName.clear();
    FullScreen = 1;
    SharpPixels = 0;
    Sound::SetVolume(DEFAULT_VOLUME);
    Music::SetVolume(DEFAULT_VOLUME);
    ApplyCommandLineMode();
    SaveSettings();
    return;
  }
  // A key that is missing (a file cut short) takes its first-run value.
  PlayerName = FieldName(ini->ReadString("Setting", "Player", ""));
  FullScreen = static_cast<uint8_t>(std::clamp(ini->ReadInt("Setting", "FullScreen", 1), 0, 1));
  SharpPixels = static_cast<uint8_t>(std::clamp(ini->ReadInt("Setting", "SharpPixels", 0), 0, 1));
  Sound::SetVolume(ReadVolume(*ini, "Sound"));
  Music::SetVolume(ReadVolume(*ini, "Music"));
  LanguageChoice = ini->ReadString("Setting", "Language", "");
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
  StageCompleted = 0;
  PaceDue = 1;
}

void LoadProfile() {
  if (!Exists(ProfileFile)) {
    // The first run. A file gone later is made anew by the next save with the progress in play.
    ResetProfile();
    SaveProfile();
    return;
  }
  const ProfileDoc doc = OpenProfile();
  // A player the file does not hold, or a key it lacks, starts from the new-player value.
  ResetProfile();
  Loose loose;
  if (doc) {
    std::vector<std::string> keys;
    std::vector<int*> slots;
    ForEachValue(loose, [&](const std::string& key, int& value) {
      keys.push_back(key);
      slots.push_back(&value);
    });
    const std::vector<std::string> values = doc.ini->ReadStrings(PlayerName, keys);
    for (size_t k = 0; k < keys.size(); ++k)
      if (!values[k].empty()) *slots[k] = text::ToInt(values[k]);
  }
  ClampProgress(loose);
  TFreePlay::ActiveGame = static_cast<uint8_t>(loose.activeGame);
  StageCompleted = static_cast<uint8_t>(loose.pieceDue);
  Score::Set(loose.score);
  Coin::Set(loose.coins);
}

namespace {

bool Save(Loose loose) {
  if (!Exists(ProfileFile)) {
    std::string why;
    if (!io::SaveText(ProfileFile, "", &why)) return Unsaved(PROGRESS, ProfileFile, why);
  }
  if (Trim(PlayerName).empty()) return true;
  ProfileDoc doc = OpenProfile();
  if (!doc) return false;
  TIniFile::KeyValues values;
  ForEachValue(loose, [&](const std::string& key, int& value) {
    values.emplace_back(key, std::to_string(value));
  });
  doc.ini->WriteStrings(PlayerName, values);
  return Store(doc);
}

}  // namespace

bool SaveProfile() {
  return Save(Loose{});
}

bool SaveProfileInLevel() {
  Loose loose;
  loose.score = Score::temp;
  return Save(loose);
}

bool DeleteProfile(const std::string& name) {
  ProfileDoc doc = OpenProfile();
  if (!doc) return true;
  doc.ini->DeleteSection(name.empty() ? PlayerName : name);
  return Store(doc);
}

std::vector<std::string> ProfileNames() {
  const ProfileDoc doc = OpenProfile();
  return doc ? doc.ini->GetSectionList() : std::vector<std::string>{};
}

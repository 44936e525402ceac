// Saving and loading one player in a profile file that holds 5,000 players (about 4 MB of
// scrambled text): both stay a few passes over the file, whatever the number of keys.
// Run: ./bench_profiles
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameState.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "platform/System.h"

namespace {

constexpr int PLAYERS = 5000;

// A settings folder of its own with the profile file written once, as the game writes it.
struct Folder {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "palmora-bench-profiles";
  Folder() {
    std::filesystem::remove_all(dir);
    setenv("APPDATA", dir.c_str(), 1);
    SettingsFolder = sys::SettingsFolder("Palmora");
    ProfileFile = SettingsFolder + "Profile.ini";
    TIniFile ini;
    ini.FileName = ProfileFile;
    ini.Code = 1;
    ResetProfile();
    std::u16string text;
    for (int n = 0; n < PLAYERS; ++n) {
      std::string section = "[Player" + std::to_string(n) + "]\r\n";
      for (const char* key : {"RelaxMode=0", "Score=1234", "Coin=100", "Comix=0", "Stage=3",
                              "Level=2", "ActiveGame=0"})
        section += std::string(key) + "\r\n";
      for (int v = 1; v <= 29; ++v) section += "Value" + std::to_string(v) + "=1\r\n";
      for (int b = 1; b <= 15; ++b) section += "Building" + std::to_string(b) + "=0\r\n";
      for (int s = 0; s <= 4; ++s) section += "Scene" + std::to_string(s) + "=1\r\n";
      text += std::u16string(section.begin(), section.end()) + u"\r\n";
    }
    ini.Contents = text;
    ini.Modified = 1;
    ini.Close();
    PlayerName = "Player2500";
  }
  ~Folder() { std::filesystem::remove_all(dir); }
};

void BM_SaveOnePlayerOf5000(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) SaveProfile();
}
BENCHMARK(BM_SaveOnePlayerOf5000)->Unit(benchmark::kMillisecond);

void BM_LoadOnePlayerOf5000(benchmark::State& state) {
  Folder folder;
  for (auto _ : state) LoadProfile();
}
BENCHMARK(BM_LoadOnePlayerOf5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

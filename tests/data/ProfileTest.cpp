/*
 * Follows settings and player progress from globals to disk and back. SaveProfile stores the
 * current values under PlayerName in a scrambled file, and LoadProfile fetches them, correcting
 * values that are out of range. The tests spoil the files in several ways and check that progress
 * comes back from the backup copy, that damaged files are put aside and that the player is told.
 * Because the values are globals, tests reset or overwrite them before loading, so that a result
 * can only come from disk.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "adventure/Level.h"
#include "adventure/ScoreCoin.h"
#include "app/FrameLoop.h"
#include "app/GameState.h"
#include "audio/Audio.h"
#include "data/DataFixture.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "support/ProgramEnd.h"
#include "support/TempAppData.h"

namespace {

class ProfileTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Name and progress are globals that outlive a test, so both are cleared before the next one.
    PlayerName.clear();
    ResetProfile();
  }

  TempAppData appData;
};

}  // namespace

TEST_F(ProfileTest, FirstRunWritesDefaultSettingsAndAnEmptyProfileFile) {
  LoadSettings();
  const std::string settings = ReadFile(SettingFile);
  for (auto line : {"[Setting]\r\n", "Player=\r\n", "FullScreen=1\r\n", "Sound=0.800000012\r\n",
                    "Music=0.800000012\r\n"})
    EXPECT_NE(settings.find(line), std::string::npos) << line << " in\n" << settings;
  EXPECT_EQ(FullScreen, 1);
  EXPECT_FLOAT_EQ(Sound::GetVolume(), 0.8f);

  // The empty file gives later calls something to open.
  LoadProfile();  // no player yet: the file appears, with no section
  EXPECT_EQ(files::FileType(ProfileFile), files::FILETYPE_FILE);
  EXPECT_EQ(ReadFile(ProfileFile), "");
  EXPECT_EQ(Coin::Get(), 100);
}

TEST_F(ProfileTest, EveryValueSurvivesSaveAndLoadInItsKeyOrder) {
  MakePlayer("Ann", 0);
  // The values from here on differ from those of a new player, so one that is not saved or loaded
  // shows up.
  RelaxMode = 1;
  Score::Set(1234);
  Coin::Set(56);
  Comix = 0;
  TAdventure::Stage = 7;
  TAdventure::Level = 3;
  TFreePlay::ActiveGame = 2;
  TFreePlay::MaxLevel3 = 12;
  TFreePlay::ActiveLevel3 = 11;
  GameFinished = 2;
  // Two-digit numbers are used because keys match by prefix, which could mix up Value1 and
  // Value10.
  TipValue[10] = 0;
  BuildingBuilt[12] = 1;
  ScenePending[4] = 0;
  SaveProfile();
  // Wipes the values in memory but not the player's name, which LoadProfile needs to find the
  // section.
  ResetProfile();
  LoadProfile();
  EXPECT_EQ(RelaxMode, 1);
  EXPECT_EQ(Score::value, 1234);
  EXPECT_EQ(Coin::Get(), 56);
  EXPECT_EQ(Comix, 0);
  EXPECT_EQ(TAdventure::Stage, 7);
  EXPECT_EQ(TAdventure::Level, 3);
  EXPECT_EQ(TFreePlay::ActiveGame, 2);
  EXPECT_EQ(TFreePlay::MaxLevel3, 12);
  EXPECT_EQ(TFreePlay::ActiveLevel3, 11);
  EXPECT_EQ(GameFinished, 2);
  EXPECT_EQ(TipValue[10], 0);
  // Tip 10 was switched off, and tip 1 must not have picked up its value.
  EXPECT_EQ(TipValue[1], 1);
  EXPECT_EQ(BuildingBuilt[12], 1);
  EXPECT_EQ(BuildingBuilt[1], 0);
  EXPECT_EQ(ScenePending[4], 0);

  const std::string text = TIniFile::Open(ProfileFile, 1)->Text();
  EXPECT_EQ(text.find("Value14="), std::string::npos);
  // The order matters, since a key matches the first line it begins. With Value10 first, reading
  // Value1 would return the value of tip 10.
  EXPECT_LT(text.find("Value1="), text.find("Value10="));
  EXPECT_LT(text.find("Building1="), text.find("Building10="));
  EXPECT_LT(text.find("RelaxMode="), text.find("Scene4="));
}

TEST_F(ProfileTest, DeletingOnePlayerKeepsTheOthers) {
  MakePlayer("Ann", 100);
  MakePlayer("Bob", 200);
  MakePlayer("Cy", 300);
  // Nothing is removed, because DeleteSection respects case.
  DeleteProfile("bob");  // sections are removed by their exact name
  EXPECT_EQ(ProfileNames().size(), 3u);
  DeleteProfile("Bob");
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Cy"}));
  EXPECT_EQ(StoredScore("Ann"), 100);
  EXPECT_EQ(StoredScore("Cy"), 300);
  // An empty name stands for the player in use, here Cy, who was made last.
  DeleteProfile("");  // the current player
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Ann"});
}

TEST_F(ProfileTest, SettingsOutOfRangeOrMissingTakeSafeValuesAndAreWrittenBackSo) {
  // Missing keys and "nan" take the defaults, 1 and 0.8. Other values go to the nearest limit: 999
  // becomes 1, -0.5 becomes 0, and 1e40, too large for a float, becomes 1.
  struct {
    const char* text;
    int fullScreen;
    float sound, music;
  } cases[] = {
      {"[Setting]\r\nPlayer=Ann\r\nMusic=0.5\r\n", 1, 0.8f, 0.5f},  // cut short
      {"[Setting]\r\nFullScreen=999\r\nSound=nan\r\nMusic=1e40\r\n", 1, 0.8f, 1.0f},
      {"[Setting]\r\nFullScreen=-3\r\nSound=-0.5\r\nMusic=inf\r\n", 0, 0.0f, 1.0f},
      {"[Setting]\r\nFullScreen=0\r\nSound=0.25\r\nMusic=0\r\n", 0, 0.25f, 0.0f},
  };
  for (const auto& c : cases) {
    WriteFile(SettingFile, c.text);
    LoadSettings();
    EXPECT_EQ(FullScreen, c.fullScreen) << c.text;
    EXPECT_FLOAT_EQ(Sound::GetVolume(), c.sound) << c.text;
    EXPECT_FLOAT_EQ(Music::GetVolume(), c.music) << c.text;
    // Stores the corrected values, so the second load starts from a file that is in range.
    ASSERT_TRUE(SaveSettings());
    LoadSettings();  // what was written reads back the same
    EXPECT_EQ(FullScreen, c.fullScreen) << c.text;
    EXPECT_FLOAT_EQ(Sound::GetVolume(), c.sound) << c.text;
    EXPECT_FLOAT_EQ(Music::GetVolume(), c.music) << c.text;
  }
}

TEST_F(ProfileTest, APlayerTheFileDoesNotHoldStartsAsANewPlayer) {
  MakePlayer("Ann", 100);
  // Named in the settings, but never saved (or lost with a damaged section).
  WriteFile(ProfileFile, TIniFile::Open(ProfileFile, 1)->Text() + "\r\n[Bob]\r\nScore=7\r\n");
  // Zed has no section at all and Bob's holds just a score, yet both count as new players.
  for (const char* name : {"Zed", "Bob"}) {
    PlayerName = name;
    // Values no new player has, so the checks below fail if LoadProfile leaves the old ones in
    // place.
    Coin::Set(0);
    TAdventure::Stage = TAdventure::Level = 0;
    LoadProfile();
    EXPECT_EQ(Coin::Get(), 100) << name;
    EXPECT_EQ(TAdventure::Stage, 1) << name;
    EXPECT_EQ(TAdventure::Level, 1) << name;
    EXPECT_EQ(Comix, 1) << name;
    EXPECT_EQ(TipValue[1], 1) << name;
    EXPECT_EQ(ScenePending[2], 1) << name;
    ASSERT_TRUE(SaveProfile());
    EXPECT_EQ(TIniFile::Open(ProfileFile, 1)->ReadInt(name, "Coin", -1), 100) << name;
  }
  EXPECT_EQ(StoredScore("Bob"), 7);  // what the section did hold is kept
}

TEST_F(ProfileTest, ProgressOutOfRangeIsClampedOnLoad) {
  TAdventure::Stages.clear();
  // Stage 1 gets three levels and stage 2 gets two, which are the limits for the cases below.
  for (int count : {3, 2}) {
    auto stage = std::make_shared<TStage>();
    for (int n = 0; n < count; ++n) stage->AddLevel(std::make_shared<TLevel>());
    TAdventure::Stages.push_back(stage);
  }
  // Stage may go one past the last, so 9 becomes 3 with level 1, while level 99 of stage 2 becomes
  // 2. ActiveGame stays within 0 to 2. MaxLevel1 stops at 50, and ActiveLevel1 lies between 1 and
  // that maximum, so 600 becomes 50 and 0 becomes 1. A missing Coin gives 100, a negative one 0.
  struct {
    const char* keys;
    int stage, level, game, coins, max1, active1;
  } cases[] = {
      {"Stage=-4\r\nLevel=-1\r\nActiveGame=7\r\nCoin=-5\r\n", 1, 1, 2, 0, 1, 1},
      {"Stage=2\r\nLevel=99\r\nActiveGame=-1\r\nMaxLevel1=500\r\nActiveLevel1=600\r\n", 2, 2, 0,
       100, 50, 50},
      {"Stage=9\r\nLevel=3\r\nMaxLevel1=4\r\nActiveLevel1=0\r\n", 3, 1, 0, 100, 4, 1},
      {"Stage=1\r\nLevel=3\r\nActiveGame=1\r\nCoin=250\r\n", 1, 3, 1, 250, 1, 1},
  };
  PlayerName = "Ann";
  for (const auto& c : cases) {
    // Filled by hand rather than opened, so that the file holds just the keys of this case.
    TIniFile ini;
    ini.FileName = ProfileFile;
    ini.Code = 1;
    ini.Contents = TIniFile::FromBytes(std::vector<uint8_t>(c.keys, c.keys + strlen(c.keys)));
    ini.Contents = u"[Ann]\r\n" + ini.Contents;
    // Without this Close would find nothing to save and the file would keep the previous case.
    ini.Modified = 1;
    ini.Close();
    LoadProfile();
    EXPECT_EQ(TAdventure::Stage, c.stage) << c.keys;
    EXPECT_EQ(TAdventure::Level, c.level) << c.keys;
    EXPECT_EQ(TFreePlay::ActiveGame, c.game) << c.keys;
    EXPECT_EQ(Coin::Get(), c.coins) << c.keys;
    EXPECT_EQ(TFreePlay::MaxLevel1, c.max1) << c.keys;
    EXPECT_EQ(TFreePlay::ActiveLevel1, c.active1) << c.keys;
  }
  // The list is shared, and later tests would have their progress clamped to these two stages.
  TAdventure::Stages.clear();
}

TEST_F(ProfileTest, ADamagedProfileFileIsSetAsideAndTheLastGoodCopyRestored) {
  const std::string aside = ProfileFile + ".damaged";
  struct {
    const char* what;
    // Works on the scrambled bytes as they lie on disk. Strings with zero bytes carry their
    // length, or they would be cut at the first one.
    std::function<std::string(std::string)> damage;
  } cases[] = {
      {"one byte of the prefix", [](std::string s) { return s.replace(1, 1, "x"); }},
      {"cut short", [](std::string s) { return s.substr(0, s.size() - 5); }},
      {"garbage appended", [](std::string s) { return s + std::string("\x00\xff[[=\r\n\x01", 9); }},
      {"garbage", [](std::string) { return std::string("\xff\xfe\x00\xd8\x41\x00[\x00", 8); }},
      {"empty", [](std::string) { return std::string(); }},
  };
  for (const auto& c : cases) {
    // Also removes the damaged file put aside by the case before; otherwise this one would get the
    // name ending in "-2".
    std::filesystem::remove_all(SettingsFolder);
    MakePlayer("Ann", 100);
    MakePlayer("Bob", 200);
    // Bob is the player in use, so 250 goes to his section in the new file, while the backup keeps
    // his 200.
    Score::Set(250);
    ASSERT_TRUE(SaveProfile());  // the copy before this save holds Ann 100 and Bob 200
    const std::string damaged = c.damage(ReadFile(ProfileFile));
    WriteFile(ProfileFile, damaged);
    seams::Messages().clear();

    // Loading as Ann gives 100, a score that cannot be left over from Bob's 250 in memory.
    PlayerName = "Ann";
    LoadProfile();
    EXPECT_EQ(Score::value, 100) << c.what;
    EXPECT_EQ(ReadFile(aside), damaged) << c.what;  // kept as it was, for a look later
    ASSERT_EQ(seams::Messages().size(), 1u) << c.what;
    EXPECT_NE(seams::Messages()[0].find(aside), std::string::npos) << c.what;
    EXPECT_NE(seams::Messages()[0].find("restored"), std::string::npos) << c.what;
    EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Bob"})) << c.what;
    // 200 and not 250 shows that the backup was used, at the price of the last save.
    EXPECT_EQ(StoredScore("Bob"), 200) << c.what;
    EXPECT_EQ(seams::Messages().size(), 1u) << c.what;  // told once
  }
}

TEST_F(ProfileTest, ADamagedProfileWithoutAGoodCopyIsKeptAsideAndNeverWrittenOver) {
  MakePlayer("Ann", 100);
  // One letter off the right prefix, so it is taken for damage.
  const std::string garbage("prg\x01\x02garbage\r\n", 14);
  WriteFile(ProfileFile, garbage);
  // With the backup in place Ann would be restored, as in the test above.
  std::filesystem::remove(ProfileFile + ".bak");
  PlayerName = "Ann";
  LoadProfile();
  // No score and 100 coins are the values of a new player.
  EXPECT_EQ(Score::value, 0);
  EXPECT_EQ(Coin::Get(), 100);
  Score::Set(40);
  ASSERT_TRUE(SaveProfile());
  EXPECT_EQ(ReadFile(ProfileFile + ".damaged"), garbage);
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Ann"});
  // The save went into a fresh file, while the damaged one kept its bytes under the other name.
  EXPECT_EQ(StoredScore("Ann"), 40);
  ASSERT_EQ(seams::Messages().size(), 1u);
  EXPECT_NE(seams::Messages()[0].find("start anew"), std::string::npos);

  // A second damage finds a name of its own; the first damaged file stays.
  ASSERT_TRUE(SaveProfile());  // the copy before this save holds Ann
  // Too short to hold any section, but this time a backup exists.
  WriteFile(ProfileFile, "junk");
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Ann"});  // from the backup
  EXPECT_EQ(ReadFile(ProfileFile + ".damaged"), garbage);
  EXPECT_EQ(ReadFile(ProfileFile + ".damaged-2"), "junk");
}

TEST_F(ProfileTest, ASaveThatFailsTellsThePlayerWhyAndLeavesTheFilesAsTheyWere) {
  LoadSettings();
  MakePlayer("Ann", 100);
  // Taken before the saves are blocked, to compare with at the end.
  const std::string profile = ReadFile(ProfileFile), settings = ReadFile(SettingFile);
  // A folder where the save writes its temporary copy: the save fails as on a full disk.
  std::filesystem::create_directory(ProfileFile + ".tmp");
  std::filesystem::create_directory(SettingFile + ".tmp");
  seams::Messages().clear();
  Score::Set(999);
  // Changes the settings too, so that a save that did get through would alter the file.
  Sound::SetVolume(0.1f);
  EXPECT_FALSE(SaveProfile());
  EXPECT_FALSE(SaveSettings());
  ASSERT_EQ(seams::Messages().size(), 2u);
  // Each says what could not be saved.
  EXPECT_EQ(seams::Messages()[0].rfind("Your progress could not be saved", 0), 0u);
  EXPECT_EQ(seams::Messages()[1].rfind("Your settings could not be saved", 0), 0u);
  // Told once, not at every save that fails the same way.
  Score::Set(1000);
  EXPECT_FALSE(SaveProfile());
  EXPECT_EQ(seams::Messages().size(), 2u);
  for (const std::string& message : seams::Messages()) {
    // The system's own reason is passed on to the player, here for a folder in the place of a
    // file.
    EXPECT_NE(message.find("Is a directory"), std::string::npos) << message;
  }
  EXPECT_EQ(ReadFile(ProfileFile), profile);
  EXPECT_EQ(ReadFile(SettingFile), settings);

  // Leaving through the quit table then ends with a failure status, not a success.
  const seams::ProgramEnded end = EndOf([] { QuitGame(); });
  // QuitGame meets the same blocked save, and the exit status passes the failure on.
  EXPECT_EQ(end.status, 1);
  EXPECT_EQ(ReadFile(ProfileFile), profile);
}

TEST_F(ProfileTest, AHugeNameIsCutToTheNameFieldOnLoad) {
  WriteFile(SettingFile, "[Setting]\r\nPlayer=Ann" + std::string(10'000'000, 'x') + "\r\n");
  LoadSettings();
  // The limit is nine characters: "Ann" and six of the ten million x.
  EXPECT_EQ(PlayerName, "Annxxxxxx");
  // UTF-8 (marked as such): the cut counts characters, not bytes.
  WriteFile(SettingFile,
            "\xef\xbb\xbf[Setting]\r\nPlayer=\xc3\xa9" + std::string(50, 'y') + "\r\n");
  LoadSettings();
  // Nine characters again, but ten bytes, because the first letter takes two in UTF-8.
  EXPECT_EQ(PlayerName, "\xc3\xa9yyyyyyyy");
}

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
#include "support/TempAppData.h"

namespace {

class ProfileTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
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

  LoadProfile();  // no player yet: the file appears, with no section
  EXPECT_EQ(files::FileType(ProfileFile), files::FILETYPE_FILE);
  EXPECT_EQ(ReadFile(ProfileFile), "");
  EXPECT_EQ(Coin::Get(), 100);
}

TEST_F(ProfileTest, EveryValueSurvivesSaveAndLoadInItsKeyOrder) {
  MakePlayer("Ann", 0);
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
  TipValue[10] = 0;
  BuildingBuilt[12] = 1;
  ScenePending[4] = 0;
  SaveProfile();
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
  EXPECT_EQ(TipValue[1], 1);
  EXPECT_EQ(BuildingBuilt[12], 1);
  EXPECT_EQ(BuildingBuilt[1], 0);
  EXPECT_EQ(ScenePending[4], 0);

  const std::string text = TIniFile::Open(ProfileFile, 1)->Text();
  EXPECT_EQ(text.find("Value14="), std::string::npos);
  EXPECT_LT(text.find("Value1="), text.find("Value10="));
  EXPECT_LT(text.find("Building1="), text.find("Building10="));
  EXPECT_LT(text.find("RelaxMode="), text.find("Scene4="));
}

TEST_F(ProfileTest, DeletingOnePlayerKeepsTheOthers) {
  MakePlayer("Ann", 100);
  MakePlayer("Bob", 200);
  MakePlayer("Cy", 300);
  DeleteProfile("bob");  // sections are removed by their exact name
  EXPECT_EQ(ProfileNames().size(), 3u);
  DeleteProfile("Bob");
  EXPECT_EQ(ProfileNames(), (std::vector<std::string>{"Ann", "Cy"}));
  EXPECT_EQ(StoredScore("Ann"), 100);
  EXPECT_EQ(StoredScore("Cy"), 300);
  DeleteProfile("");  // the current player
  EXPECT_EQ(ProfileNames(), std::vector<std::string>{"Ann"});
}

TEST_F(ProfileTest, MissingSettingKeysReadAsZero) {
  WriteFile(SettingFile, "[Setting]\r\nPlayer=Ann\r\nMusic=0.5\r\n");
  LoadSettings();
  EXPECT_EQ(PlayerName, "Ann");
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(Sound::GetVolume(), 0.0f);
  EXPECT_FLOAT_EQ(Music::GetVolume(), 0.5f);
}

TEST_F(ProfileTest, DamagedFilesNeverEndTheGameNorLoseOtherPlayers) {
  MakePlayer("Ann", 100);
  MakePlayer("Bob", 200);
  const std::string good = ReadFile(ProfileFile);
  struct {
    const char* what;
    std::string bytes;
    bool annSurvives;
  } cases[] = {
      {"cut short", good.substr(0, good.size() - 40), true},
      {"garbage appended", good + std::string("\x00\xff[[=\r\n\x01", 9), true},
      {"garbage", std::string("\xff\xfe\x00\xd8\x41\x00[\x00", 8), false},
      {"empty", "", false},
  };
  for (auto& c : cases) {
    WriteFile(ProfileFile, c.bytes);
    PlayerName = "Bob";
    LoadProfile();  // reads what it can
    MakePlayer("Cy", 300);
    const auto names = ProfileNames();
    EXPECT_EQ(StoredScore("Cy"), 300) << c.what;
    if (c.annSurvives) EXPECT_EQ(StoredScore("Ann"), 100) << c.what;
  }

  for (std::string settings : {std::string("\xff\xfe\x01", 3), std::string("[Setting]\r\nSou"),
                               std::string("\xc3\x28garbage=\xa0")}) {
    WriteFile(SettingFile, settings);
    LoadSettings();
    SaveSettings();
    EXPECT_NE(ReadFile(SettingFile).find("FullScreen="), std::string::npos);
  }
}

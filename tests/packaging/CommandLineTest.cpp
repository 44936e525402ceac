// The command line, and how its display mode holds for one run only.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "data/IniFile.h"
#include "data/Profile.h"
#include "platform/Files.h"
#include "support/TempAppData.h"

namespace {

TEST(CommandLineTest, ArgumentsGiveTheActionAndTheModeOfThisRun) {
  const std::string kBothModes = "--window and --fullscreen exclude each other";
  using Args = std::vector<std::string>;
  const struct {
    Args args;
    CommandLine::Action action;
    int fullScreen;
    std::string error;
  } cases[] = {
      {{}, CommandLine::RUN, -1, ""},
      {{"--window"}, CommandLine::RUN, 0, ""},
      {{"--fullscreen"}, CommandLine::RUN, 1, ""},
      {{"--window", "--window"}, CommandLine::RUN, 0, ""},  // the same mode twice is no conflict
      {{"--window", "--fullscreen"}, CommandLine::REFUSE, -1, kBothModes},
      {{"--fullscreen", "--help", "--window"}, CommandLine::REFUSE, -1, kBothModes},
      {{"--help"}, CommandLine::HELP, -1, ""},
      {{"-h", "--window"}, CommandLine::HELP, 0, ""},
      {{"--version"}, CommandLine::VERSION, -1, ""},
      {{"--version", "--help"}, CommandLine::HELP, -1, ""},  // help before version
      {{"--help", "--version"}, CommandLine::HELP, -1, ""},
      {{"--windowed"}, CommandLine::REFUSE, -1, "unknown option '--windowed'"},
      {{"-w"}, CommandLine::REFUSE, -1, "unknown option '-w'"},
      {{"--help", "--bogus"}, CommandLine::REFUSE, -1, "unknown option '--bogus'"},
      {{"level1"}, CommandLine::REFUSE, -1, "unexpected argument 'level1'"},
      {{""}, CommandLine::REFUSE, -1, "unexpected argument ''"},
  };
  for (const auto& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += "[" + a + "]";
    SCOPED_TRACE(shown);
    const CommandLine cl = ParseCommandLine(c.args);
    EXPECT_EQ(cl.action, c.action);
    if (c.action == CommandLine::REFUSE) {
      EXPECT_EQ(cl.error, c.error);
    } else {
      EXPECT_EQ(cl.fullScreen, c.fullScreen);
    }
  }
}

TEST(CommandLineTest, HelpNamesEveryOptionAndVersionTheGame) {
  const std::string help = UsageText("palmora");
  for (const char* option : {"--window", "--fullscreen", "--help", "--version"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
  EXPECT_EQ(VersionText().rfind("Palmora ", 0), 0u);
  EXPECT_NE(VersionText().find_first_of("0123456789"), std::string::npos);
}

// A mode asked for on the command line is used for the run, but the settings file keeps the
// player's own choice unless the player switches the mode during the run.
class RunModeTest : public ::testing::Test {
 protected:
  void TearDown() override { CommandLineFullScreen = -1; }

  int StoredMode() { return TIniFile::Open(SettingFile, 0)->ReadInt("Setting", "FullScreen", -1); }
  void StoreMode(int mode) {
    files::CreateDir(SettingsFolder);
    std::ofstream(SettingFile) << "[Setting]\r\nFullScreen=" << mode << "\r\n";
  }

  TempAppData appData;
};

TEST_F(RunModeTest, CommandLineModeHoldsForThisRunOnly) {
  const struct {
    int saved, commandLine;
    bool toggled;
    int running, stored;
  } cases[] = {
      {1, -1, false, 1, 1},  // no option: the saved mode
      {1, 0, false, 0, 1},   // --window over a saved full screen
      {0, 1, false, 1, 0},   // --fullscreen over a saved window
      {1, 1, false, 1, 1},   // asking for the saved mode changes nothing
      {1, 0, true, 1, 1},    // --window, then switched to full screen: the player's choice
      {0, 1, true, 0, 0},    // --fullscreen, then switched to a window
      {0, -1, true, 1, 1},   // no option, switched: saved as always
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("saved " + std::to_string(c.saved) + ", asked " + std::to_string(c.commandLine) +
                 (c.toggled ? ", switched" : ""));
    StoreMode(c.saved);
    CommandLineFullScreen = c.commandLine;
    LoadSettings();
    if (c.toggled) FullScreen = FullScreen ? 0 : 1;  // what Alt+Enter does to the flag
    EXPECT_EQ(FullScreen, c.running);
    SaveSettings();
    EXPECT_EQ(StoredMode(), c.stored);
  }
}

TEST_F(RunModeTest, FirstRunWithAModeStillSavesTheDefaultFullScreen) {
  CommandLineFullScreen = 0;
  LoadSettings();
  EXPECT_EQ(FullScreen, 0);
  EXPECT_EQ(StoredMode(), 1);
  SaveSettings();
  EXPECT_EQ(StoredMode(), 1);
}

}  // namespace

/*
 * Answers options that only print text, and otherwise sets the process up and runs the game, which
 * never returns here.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DataPath.h"
#include "app/GameState.h"
#include "data/Profile.h"
#include "platform/System.h"

int main(int argc, char** argv) {
  // A result of zero or more becomes the exit status before any argument is read.
  if (const int box = sys::RunMessageBox(); box >= 0) return box;
  const std::string program = "palmora";
  const CommandLine cl = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (cl.action) {
    case CommandLine::HELP:
      std::fputs(UsageText(program).c_str(), stdout);
      return 0;
    case CommandLine::VERSION:
      std::fputs(VersionText().c_str(), stdout);
      return 0;
    case CommandLine::REFUSE:
      std::fprintf(stderr, "%s: %s\nUsage: %s [--window | --fullscreen | --help | --version]\n",
                   program.c_str(), cl.error.c_str(), program.c_str());
      return 2;
    case CommandLine::RUN:
      break;
  }
  CommandLineFullScreen = cl.fullScreen;
  sys::ReturnFreedPictureMemory();
  // Must precede RunGame, whose start-up opens Data.pak by a relative name.
  EnterDataFolder();
  RunGame();
}

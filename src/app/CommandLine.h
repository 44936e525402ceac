// The command line: help, version, and the display mode of this run.
#pragma once
#include <string>
#include <vector>

struct CommandLine {
  enum Action { RUN, HELP, VERSION, REFUSE } action = RUN;
  int fullScreen = -1;  // -1: the saved setting; 0 window, 1 full screen for this run only
  std::string error;    // what was refused
};

// Reads the arguments after the program name. Anything it cannot take, --window together with
// --fullscreen among them, is refused whatever else was asked.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

std::string UsageText(const std::string& program);
std::string VersionText();

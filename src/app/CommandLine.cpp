#include "app/CommandLine.h"

#ifndef PALMORA_VERSION
#define PALMORA_VERSION "0"
#endif

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      cl.action = CommandLine::HELP;
    } else if (arg == "--version") {
      if (cl.action != CommandLine::HELP) cl.action = CommandLine::VERSION;
    } else if (arg == "--window") {
      cl.fullScreen = 0;
    } else if (arg == "--fullscreen") {
      cl.fullScreen = 1;
    } else {
      cl.action = CommandLine::REFUSE;
      cl.error = arg.starts_with("-") ? "unknown option '" + arg + "'"
                                      : "unexpected argument '" + arg + "'";
      return cl;
    }
  }
  return cl;
}

std::string UsageText(const std::string& program) {
  return "Usage: " + program +
         " [--window | --fullscreen]\n"
         "A puzzle adventure on a tropical island.\n"
         "\n"
         "  --window      play in a window this time\n"
         "  --fullscreen  play in full screen this time\n"
         "  -h, --help    show this help and exit\n"
         "  --version     show the version and exit\n"
         "\n"
         "Without an option the game opens as it was last left (Alt+Enter switches).\n";
}

std::string VersionText() {
  return std::string("Palmora ") + PALMORA_VERSION + "\n";
}

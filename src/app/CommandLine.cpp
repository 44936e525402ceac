/*
 * Turns the arguments into a CommandLine record and supplies the help and version texts; nothing
 * is printed or carried out here. Parsing goes on after a help or version request, and the first
 * bad argument ends it with a refusal.
 */
#include "app/CommandLine.h"

#ifndef PALMORA_VERSION
#define PALMORA_VERSION "0"
#endif

namespace {

CommandLine Refused(const std::string& error) {
  // A fresh record, so nothing read before the bad argument survives.
  CommandLine cl;
  cl.action = CommandLine::REFUSE;
  cl.error = error;
  return cl;
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
  CommandLine cl;
  for (const std::string& arg : args) {
    if (arg == "--help" || arg == "-h") {
      cl.action = CommandLine::HELP;
    } else if (arg == "--version") {
      // Help wins over version, whichever comes first.
      if (cl.action != CommandLine::HELP) cl.action = CommandLine::VERSION;
    } else if (arg == "--window" || arg == "--fullscreen") {
      const int fullScreen = arg == "--fullscreen" ? 1 : 0;
      // The initial -1 equals neither 0 nor 1, so a first option passes, as does its repetition;
      // only the opposite one is refused.
      if (cl.fullScreen == 1 - fullScreen)
        return Refused("--window and --fullscreen exclude each other");
      cl.fullScreen = fullScreen;
    } else {
      return Refused(arg.starts_with("-") ? "unknown option '" + arg + "'"
                                          : "unexpected argument '" + arg + "'");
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

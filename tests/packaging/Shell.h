// Running the tools a packager runs, from the packaging tests.
#pragma once
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/TempDir.h"

struct Outcome {
  int status;
  std::string output;  // standard output and error together
};

// Runs a shell command; its output passes through a file in `temp`.
inline Outcome Shell(const std::string& command, const TempDir& temp) {
  const std::string log = temp.Path("command.log");
  const int raw = std::system((command + " >'" + log + "' 2>&1").c_str());
  std::stringstream out;
  out << std::ifstream(log).rdbuf();
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out.str()};
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::stringstream s;
  s << std::ifstream(path, std::ios::binary).rdbuf();
  return s.str();
}

// Whether a program is on PATH.
inline bool Installed(const std::string& program) {
  return std::system(("command -v '" + program + "' >/dev/null 2>&1").c_str()) == 0;
}

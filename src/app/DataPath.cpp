/*
 * Finds the folder holding Data.pak and makes it the working folder, which has to happen before
 * files are opened by relative name.
 */
#include "app/DataPath.h"

#include <filesystem>
#include <system_error>

#include "platform/System.h"

namespace fs = std::filesystem;

std::vector<std::string> DataFolderCandidates(const std::string& exeFolder) {
  const fs::path exe(exeFolder);
  // Works on the text alone, without touching the disk: /opt/game gives /opt/game and
  // /opt/share/palmora.
  return {exe.lexically_normal().string(),
          (exe / ".." / "share" / "palmora").lexically_normal().string()};
}

std::string FindDataFolder(const std::string& exeFolder) {
  std::error_code ec;
  for (const std::string& folder : DataFolderCandidates(exeFolder))
    if (fs::is_regular_file(fs::path(folder) / "Data.pak", ec)) return folder;
  return "";
}

std::string ExecutableFolder() {
  std::error_code ec;
  // Linux links this to the running program's file; if it cannot be read, the current folder is
  // used.
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::current_path(ec).string() : exe.parent_path().string();
}

void EnterDataFolder() {
  const std::string exeFolder = ExecutableFolder();
  const std::string folder = FindDataFolder(exeFolder);
  std::error_code ec;
  if (!folder.empty()) fs::current_path(folder, ec);
  // An error here means the folder was found but could not be entered.
  if (folder.empty() || ec) {
    std::string text = "Data.pak not found. The game looked in:";
    for (const std::string& place : DataFolderCandidates(exeFolder)) text += "\n  " + place;
    sys::MessageAndEnd(text);
  }
}

// Where the game's data (Data.pak and the Logo folder) lives: beside the executable, as in the
// build folder, or in ../share/palmora relative to it, as installed. Relative, so an installed
// tree can be moved as a whole.
#pragma once
#include <string>
#include <vector>

std::vector<std::string> DataFolderCandidates(const std::string& exeFolder);
// The first candidate that holds Data.pak, or "" when none does.
std::string FindDataFolder(const std::string& exeFolder);
// The folder of the running executable.
std::string ExecutableFolder();
// Makes the data folder the working folder, so the archive and the logo files open by their
// plain names; ends the program with a message naming every place searched when none has it.
void EnterDataFolder();

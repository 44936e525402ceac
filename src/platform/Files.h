// Disk files and folders. Paths may use "\" or "/".
#pragma once
#include <string>
#include <vector>

namespace files {

enum Type : int { FILETYPE_NONE = 0, FILETYPE_FILE = 1, FILETYPE_DIR = 2 };

std::string Native(const std::string& path);  // "\" -> "/"
int FileType(const std::string& path);
bool CreateFile(const std::string& path);
bool CreateDir(const std::string& path, bool recurse = true);
bool DeleteFile(const std::string& path);
std::vector<std::string> ReadDir(const std::string& path);  // names, no "." or "..", sorted
std::string ExtractDir(const std::string& path);  // folder part without trailing separator
std::string StripDir(const std::string& path);

}  // namespace files

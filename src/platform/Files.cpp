/*
 * Wraps std::filesystem and C stdio so that callers can pass paths with either slash: each
 * function runs its path through Native first, and failures come back as false, FILETYPE_NONE or a
 * short list.
 */
#include "platform/Files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace files {

std::string Native(const std::string& path) {
  std::string p = path;
  std::replace(p.begin(), p.end(), '\\', '/');
  return p;
}

int FileType(const std::string& path) {
  std::error_code ec;
  auto st = fs::status(Native(path), ec);
  if (ec) return FILETYPE_NONE;
  if (fs::is_regular_file(st)) return FILETYPE_FILE;
  if (fs::is_directory(st)) return FILETYPE_DIR;
  return FILETYPE_NONE;
}

bool CreateFile(const std::string& path) {
  // Mode "wb" empties a file that already exists.
  FILE* f = std::fopen(Native(path).c_str(), "wb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

bool CreateDir(const std::string& path, bool recurse) {
  std::error_code ec;
  fs::path p(Native(path));
  if (recurse)
    fs::create_directories(p, ec);
  else
    fs::create_directory(p, ec);
  // Asks the disk, since the create calls return false for a folder that is already there, which
  // counts as success here.
  return fs::is_directory(p, ec);
}

bool DeleteFile(const std::string& path) {
  std::error_code ec;
  // False also when nothing was there to remove; a folder goes only if empty.
  return fs::remove(Native(path), ec);
}

std::vector<std::string> ReadDir(const std::string& path) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(Native(path), ec); !ec && it != fs::directory_iterator();
       it.increment(ec))
    names.push_back(it->path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string ExtractDir(const std::string& path) {
  std::string p = Native(path);
  auto slash = p.find_last_of('/');
  // "a\b\c.png" gives "a/b"; "/c.png" gives an empty string, just as "c.png" does.
  return slash == std::string::npos ? std::string() : p.substr(0, slash);
}

std::string StripDir(const std::string& path) {
  std::string p = Native(path);
  auto slash = p.find_last_of('/');
  return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace files

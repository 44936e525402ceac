// Staging folder for archive members, and the builder registry.
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>

#include "Mkpak.h"

namespace fs = std::filesystem;

namespace mkpak {

namespace {
// Writes archive members below a root folder, reads sources from the content folder and keeps the
// named builders. The global art scale decides what a put does: at 1 every member is written and
// picture sizes are noted, at a larger scale only pictures that match their noted size are
// written, under their twin name. The pass at scale 1 must therefore come first, on the same
// Stage, and the scale must not change while a builder runs.
int artScale = 1;
}

int ArtScale() {
  return artScale;
}

void SetArtScale(int scale) {
  artScale = scale;
}

// A dot counts as an extension only after the last slash: "a.b/c" becomes "a.b/c@2x".
std::string TwinMember(const std::string& member) {
  const size_t dot = member.rfind('.'), slash = member.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    return member + "@2x";
  return member.substr(0, dot) + "@2x" + member.substr(dot);
}

Stage::Stage(std::string root_) : root(std::move(root_)) {}

// The twin pass writes pictures only: texts, sounds and levels are the logical pass's.
void Stage::Put(const std::string& member, const std::vector<uint8_t>& bytes) {
  if (ArtScale() == 1) Write(member, bytes);
}

void Stage::Write(const std::string& member, const std::vector<uint8_t>& bytes) {
  fs::path path = fs::path(root) / member;
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

void Stage::PutText(const std::string& member, const std::string& text) {
  Put(member, std::vector<uint8_t>(text.begin(), text.end()));
}

std::string Stage::PictureMember(const std::string& member, const Picture& p) {
  if (ArtScale() == 1) {
    logicalSizes[member] = {p.w, p.h};
    return member;
  }
  // A picture noted as 100 x 40 must now be 200 x 80 at scale 2. One that was never put at scale 1
  // has no noted size and is listed as untwinned too.
  const auto found = logicalSizes.find(member);
  if (found == logicalSizes.end() || p.w != found->second.first * ArtScale() ||
      p.h != found->second.second * ArtScale()) {
    untwinned.push_back(member);
    return "";
  }
  ++twins;
  return TwinMember(member);
}

void Stage::PutPng(const std::string& member, const Picture& p) {
  if (const std::string to = PictureMember(member, p); !to.empty()) Write(to, EncodePng(p));
}

void Stage::PutJpeg(const std::string& member, const Picture& p, int quality) {
  if (const std::string to = PictureMember(member, p); !to.empty())
    Write(to, EncodeJpeg(p, quality));
}

// SetContentDir must have been called before, as the constructor sets only the root. An empty file
// gives an empty string, not an error.
std::string Stage::ReadSource(const std::string& relative) const {
  fs::path path = fs::path(content) / relative;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A function-local map, so builders may register from any translation unit's static init.
static std::map<std::string, Builder>& Registry() {
  static std::map<std::string, Builder> builders;
  return builders;
}

// Returns true so that MKPAK_BUILDER can run it as the initialiser of a static. emplace keeps the
// first builder of a name, and the throw makes a clash visible.
bool RegisterBuilder(const std::string& name, Builder b) {
  if (!Registry().emplace(name, std::move(b)).second)
    throw std::logic_error("builder registered twice: " + name);
  return true;
}

std::vector<std::string> BuilderNames() {
  std::vector<std::string> names;
  for (const auto& [name, b] : Registry()) names.push_back(name);
  return names;
}

// An unknown name throws std::out_of_range from at().
void RunBuilder(const std::string& name, Stage& stage) {
  Registry().at(name)(stage);
}

}  // namespace mkpak

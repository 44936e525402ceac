// Every content/fx/<name>.fx becomes the member "Data/FX/<name>.p".
#include <algorithm>
#include <filesystem>

#include "Mkpak.h"
#include "fx/EmitterSource.h"

namespace {

namespace fs = std::filesystem;

void BuildEmitters(mkpak::Stage& stage) {
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(fs::path(stage.ContentDir()) / "fx"))
    if (entry.path().extension() == ".fx") sources.push_back(entry.path());
  // Directory order is unspecified; sorting makes the members go into the stage in the same order
  // on each run.
  std::sort(sources.begin(), sources.end());
  for (const fs::path& src : sources) {
    const std::string rel = "fx/" + src.filename().string();
    // The relative path serves both to read the text and to name it in errors. A bad source
    // throws, which ends this builder before the later effects.
    const fxc::EmitterFile e = fxc::Parse(stage.ReadSource(rel), rel);
    stage.Put("Data/FX/" + src.stem().string() + ".p", fxc::Serialise(e));
  }
}

MKPAK_BUILDER("fx", BuildEmitters);

}  // namespace

// mkpak <content dir> <game dir>: runs every registered builder into a staging folder, packs
// the staged "Data/" tree into <game dir>/Data.pak and writes the on-disk logo beside it.
// mkpak --contact-sheets <game dir> <out dir>: sheets of every staged picture, for review.
// mkpak --icons <out dir> <app id>: the desktop icons of an install, in the hicolor layout.
// mkpak --desktop <desktop> <metainfo> <lang dir> <out desktop> <out metainfo>: both files with
// every translation of the lang dir.
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "ContactSheet.h"
#include "DesktopFiles.h"
#include "Mkpak.h"
#include "art/icon/Icon.h"
#include "data/PakFile.h"

namespace fs = std::filesystem;

namespace {

// Members are added in sorted folder order, so the archive's table is the same on every run.
void Pack(const fs::path& stageRoot, const fs::path& pakPath) {
  const fs::path previous = fs::current_path();
  const fs::path temp = fs::absolute(pakPath).concat(".tmp");
  fs::current_path(stageRoot);
  {
    TPakFile pak;
    pak.AddDirectory("Data/");
    pak.Build(temp.string());
    pak.Free();
  }
  fs::current_path(previous);
  fs::rename(temp, pakPath);  // a reader never sees a half-written archive
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs the builders, counting the failures; gives back the names of those that put pictures.
std::vector<std::string> RunBuilders(const std::vector<std::string>& names, mkpak::Stage& stage,
                                     int& failures) {
  std::vector<std::string> drawing;
  for (const std::string& name : names) {
    const auto t = std::chrono::steady_clock::now();
    const int pictures = stage.Pictures();
    try {
      mkpak::RunBuilder(name, stage);
      std::printf("mkpak: %-24s %dx %6.2f s\n", name.c_str(), mkpak::ArtScale(), Seconds(t));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "mkpak: builder %s failed at %dx: %s\n", name.c_str(), mkpak::ArtScale(),
                   e.what());
      ++failures;
    }
    if (stage.Pictures() > pictures) drawing.push_back(name);
  }
  return drawing;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--contact-sheets")
    return mkpak::WriteContactSheets(fs::absolute(argv[2]), fs::absolute(argv[3]));
  if (argc == 4 && std::string(argv[1]) == "--icons") {
    try {
      mkpak::WriteIcons(argv[2], argv[3]);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "mkpak: %s\n", e.what());
      return 1;
    }
  }
  if (argc == 7 && std::string(argv[1]) == "--desktop") {
    try {
      mkpak::WriteDesktopFiles(argv[2], argv[3], argv[4], argv[5], argv[6]);
      return 0;
    } catch (const std::exception& e) {
      std::fprintf(stderr, "mkpak: %s\n", e.what());
      return 1;
    }
  }
  if (argc != 3) {
    std::fprintf(stderr,
                 "usage: mkpak <content dir> <game dir>\n"
                 "       mkpak --contact-sheets <game dir> <out dir>\n"
                 "       mkpak --icons <out dir> <app id>\n"
                 "       mkpak --desktop <desktop> <metainfo> <lang dir> <out desktop> "
                 "<out metainfo>\n");
    return 2;
  }
  try {
    const auto start = std::chrono::steady_clock::now();
    const fs::path content = fs::absolute(argv[1]), game = fs::absolute(argv[2]);
    const fs::path stageRoot = game / ".stage";
    fs::remove_all(stageRoot);  // members of builders that are gone must not linger
    fs::create_directories(stageRoot / "Data");
    mkpak::Stage stage(stageRoot.string());
    stage.SetContentDir(content.string());
    // A failing builder does not stop the others: every failure is listed, the archive is
    // still packed from what was built, and the run ends with an error status.
    int failures = 0;
    const std::vector<std::string> drawing = RunBuilders(mkpak::BuilderNames(), stage, failures);
    // The twin pass: only the builders that drew pictures, at twice the pixels.
    mkpak::SetArtScale(2);
    RunBuilders(drawing, stage, failures);
    mkpak::SetArtScale(1);
    std::printf("mkpak: %d pictures, %d with a fine twin\n", stage.Pictures(), stage.Twins());
    for (const std::string& member : stage.Untwinned())
      std::printf("mkpak: no fine twin for %s\n", member.c_str());
    mkpak::WriteLogo(content.string(), game.string());
    Pack(stageRoot, game / "Data.pak");
    std::printf("mkpak: Data.pak done in %.2f s\n", Seconds(start));
    if (failures) {
      // Dated in the past, the archive counts as stale, so the next build runs mkpak again.
      const fs::path pak = game / "Data.pak";
      fs::last_write_time(pak, fs::last_write_time(pak) - std::chrono::hours(24 * 365 * 20));
      std::fprintf(stderr, "mkpak: %d builder(s) failed\n", failures);
    }
    return failures ? 1 : 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mkpak: %s\n", e.what());
    return 1;
  }
}

// Where the game looks for its data: beside the executable, then in ../share/palmora.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DataPath.h"
#include "support/TempDir.h"

namespace {

TEST(DataPathTest, BesideTheExecutableComesFirstThenTheShareFolder) {
  EXPECT_EQ(DataFolderCandidates("/opt/palmora/bin"),
            (std::vector<std::string>{"/opt/palmora/bin", "/opt/palmora/share/palmora"}));
  EXPECT_EQ(DataFolderCandidates("/usr/games/"),
            (std::vector<std::string>{"/usr/games/", "/usr/share/palmora"}));
}

TEST(DataPathTest, TheFirstFolderHoldingTheArchiveIsChosen) {
  const struct {
    std::vector<std::string> files;
    std::string found;  // below the temporary folder; "" for none
  } cases[] = {
      {{"bin/Data.pak", "share/palmora/Data.pak"}, "bin"},
      {{"share/palmora/Data.pak"}, "share/palmora"},
      {{"share/palmora/Logo/logo.xml", "bin/data.pak"}, ""},  // names are case-sensitive
      {{"share/palmora/Data.pak/readme"}, ""},                // a folder is not the archive
      {{}, ""},
  };
  for (const auto& c : cases) {
    TempDir root("datapath");
    for (const auto& f : c.files) root.Write(f, "x");
    std::filesystem::create_directories(root.Path() / "bin");
    const std::string bin = root.Path("bin");
    SCOPED_TRACE(c.found.empty() ? "none" : c.found);
    const std::string expected = c.found.empty() ? "" : root.Path(c.found);
    EXPECT_EQ(FindDataFolder(bin), expected);
  }
}

}  // namespace

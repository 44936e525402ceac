// The Debian packages as a packager checks them: cpack builds palmora and palmora-data from
// this build, and lintian must find nothing beyond what the packages' overrides explain.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "packaging/Shell.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

std::string Trimmed(const std::string& s) {
  const size_t end = s.find_last_not_of(" \n");
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}

class PackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
#ifndef PALMORA_PACKAGED_BUILD
    GTEST_SKIP() << "packages are made from the release build (make package), not this one";
#endif
    if (!fs::exists(fs::path(PALMORA_BUILD_DIR) / "game" / "Data.pak"))
      GTEST_SKIP() << "no Data.pak in the build";
    for (const char* tool : {"lintian", "dpkg-shlibdeps", "readelf"})
      if (!Installed(tool)) GTEST_SKIP() << tool << " is not installed: tools/setup.sh installs it";
    const Outcome cpack = Shell(std::string("cpack -G DEB --config '") + PALMORA_BUILD_DIR +
                                    "/CPackConfig.cmake' -B '" + temp.Path().string() + "'",
                                temp);
    ASSERT_EQ(cpack.status, 0) << cpack.output;
    version = Trimmed(Shell("dpkg-deb -f '" + Deb("palmora", "*") + "' Version", temp).output);
    arch = Trimmed(Shell("dpkg --print-architecture", temp).output);
  }

  // The one package file of that name and architecture ("*" for any).
  std::string Deb(const std::string& name, const std::string& architecture) {
    return Trimmed(
        Shell("ls " + temp.Path().string() + "/" + name + "_*_" + architecture + ".deb", temp)
            .output);
  }
  std::string Field(const std::string& deb, const std::string& field) {
    return Trimmed(Shell("dpkg-deb -f '" + deb + "' " + field, temp).output);
  }
  std::string Contents(const std::string& deb) {
    return Shell("dpkg-deb -c '" + deb + "'", temp).output;
  }
  std::string BuildId(const std::string& elf) {
    std::smatch m;
    const std::string notes = Shell("readelf -n '" + elf + "'", temp).output;
    return std::regex_search(notes, m, std::regex("Build ID: ([0-9a-f]+)")) ? m[1].str() : "";
  }

  TempDir temp{"package"};
  std::string version, arch;
};

TEST_F(PackageTest, ProgramAndDataPackagesPassLintian) {
  const std::string program = Deb("palmora", arch);
  const std::string data = Deb("palmora-data", "all");
  ASSERT_TRUE(fs::is_regular_file(program)) << program;
  ASSERT_TRUE(fs::is_regular_file(data)) << data;

  // The program needs its data of exactly its own version.
  EXPECT_NE(Field(program, "Depends").find("palmora-data (= " + version + ")"), std::string::npos)
      << Field(program, "Depends");
  EXPECT_EQ(Field(data, "Version"), version);

  // The game in /usr/games, the data only in the data package, each with its own papers.
  const std::string programFiles = Contents(program);
  const std::string dataFiles = Contents(data);
  EXPECT_NE(programFiles.find(" ./usr/games/palmora\n"), std::string::npos) << programFiles;
  EXPECT_EQ(programFiles.find("./usr/bin/"), std::string::npos) << programFiles;
  EXPECT_EQ(programFiles.find("Data.pak"), std::string::npos) << programFiles;
  EXPECT_NE(dataFiles.find(" ./usr/share/palmora/Data.pak\n"), std::string::npos) << dataFiles;
  EXPECT_NE(dataFiles.find(" ./usr/share/palmora/Logo/logo.xml\n"), std::string::npos);
  for (const auto& [name, files] :
       {std::pair{"palmora", programFiles}, {"palmora-data", dataFiles}})
    for (const char* paper : {"copyright", "changelog.Debian.gz"})
      EXPECT_NE(files.find(std::string("./usr/share/doc/") + name + "/" + paper + "\n"),
                std::string::npos)
          << name << " " << paper;

  // The packaged game is stripped and links to the debug file made beside the packages.
  const Outcome unpacked = Shell("dpkg-deb -x '" + program + "' '" + temp.Path("root") + "'", temp);
  ASSERT_EQ(unpacked.status, 0) << unpacked.output;
  const std::string game = temp.Path("root/usr/games/palmora");
  const std::string sections = Shell("readelf -S '" + game + "'", temp).output;
  EXPECT_NE(sections.find(".gnu_debuglink"), std::string::npos);
  EXPECT_EQ(sections.find(".debug_info"), std::string::npos);
  const std::string debug = temp.Path("palmora.debug");
  EXPECT_NE(Shell("readelf -S '" + debug + "'", temp).output.find(".debug_info"),
            std::string::npos);
  EXPECT_FALSE(BuildId(game).empty());
  EXPECT_EQ(BuildId(debug), BuildId(game));

  // Hardened as Debian's flags make it: a position-independent executable, relocations bound
  // at start-up and made read-only, fortified C library calls and a stack protector. (lintian
  // reports missing bindnow or fortified calls only as information, which passes below.)
  const std::string elf = Shell("readelf -h -l -d --dyn-syms -W '" + game + "'", temp).output;
  for (const char* mark :
       {"Position-Independent Executable", "GNU_RELRO", "BIND_NOW", "_chk@", "__stack_chk_fail@"})
    EXPECT_NE(elf.find(mark), std::string::npos) << mark;

  // No error and no warning, the overridden ones aside (each with its reason in the package).
  const Outcome lint =
      Shell("lintian --fail-on error,warning '" + program + "' '" + data + "'", temp);
  EXPECT_EQ(lint.status, 0) << lint.output;
  EXPECT_FALSE(std::regex_search(lint.output, std::regex("^[EW]:", std::regex::multiline)))
      << lint.output;
}

}  // namespace

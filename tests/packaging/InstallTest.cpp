// `cmake --install` into a temporary prefix, checked the way a desktop, a software centre and a
// packager look at it; then the tree is moved and the game must still find its data.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "packaging/Shell.h"
#include "platform/Display.h"
#include "platform/System.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

const std::string kId = display::kAppId;

// Width and height from a PNG's header; 0 x 0 when it is no PNG.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string b = ReadFile(path);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
  auto be32 = [&](size_t at) {
    return int(uint8_t(b[at])) << 24 | int(uint8_t(b[at + 1])) << 16 |
           int(uint8_t(b[at + 2])) << 8 | int(uint8_t(b[at + 3]));
  };
  return {be32(16), be32(20)};
}

std::string DesktopKey(const std::string& entry, const std::string& key) {
  std::smatch m;
  return std::regex_search(entry, m, std::regex("\\n" + key + "=([^\\n]*)")) ? m[1].str() : "";
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!fs::exists(fs::path(PALMORA_BUILD_DIR) / "game" / "Data.pak"))
      GTEST_SKIP() << "no Data.pak in the build";
    const Outcome install = Shell(std::string("cmake --install '") + PALMORA_BUILD_DIR +
                                      "' --prefix '" + prefix.string() + "'",
                                  temp);
    ASSERT_EQ(install.status, 0) << install.output;
  }

  // Runs an installed game until its single-instance guard: a copy of the game that finds its
  // data ends there silently, because this test holds the guard.
  Outcome StartGuarded(const fs::path& exe) {
    const std::string appdata = temp.Path("appdata");
    // The guard is a lock inside the settings folder the game will use.
    EXPECT_TRUE(sys::AcquireInstanceLock(appdata + "/Palmora/", "Palmora"));
    const Outcome run = Shell("cd / && APPDATA='" + appdata + "' '" + exe.string() + "'", temp);
    sys::ReleaseInstanceLock();
    return run;
  }

  TempDir temp{"install"};
  fs::path prefix = temp.Path() / "usr";
};

TEST_F(InstallTest, TreeIsCompleteValidAndMovable) {
  const fs::path share = prefix / "share";
  const fs::path data = share / "palmora";
  EXPECT_TRUE(fs::is_regular_file(data / "Data.pak"));

  // The logo files beside the data, with the picture logo.xml names.
  const std::string logo = ReadFile(data / "Logo" / "logo.xml");
  std::smatch image;
  ASSERT_TRUE(std::regex_search(logo, image, std::regex("image=\"([^\"]+)\""))) << logo;
  EXPECT_GT(PngSize(data / image[1].str()).first, 0) << image[1];

  // Icons at the usual sizes, each the size its folder says, and the scalable one.
  for (int n : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string size = std::to_string(n) + "x" + std::to_string(n);
    EXPECT_EQ(PngSize(share / "icons/hicolor" / size / "apps" / (kId + ".png")),
              std::make_pair(n, n))
        << size;
  }
  EXPECT_NE(ReadFile(share / "icons/hicolor/scalable/apps" / (kId + ".svg")).find("<svg"),
            std::string::npos);

  // The desktop entry: valid, starting the installed game with its icon and window class.
  const fs::path desktop = share / "applications" / (kId + ".desktop");
  const Outcome validDesktop = Shell("desktop-file-validate '" + desktop.string() + "'", temp);
  EXPECT_EQ(validDesktop.status, 0) << validDesktop.output;
  const std::string entry = ReadFile(desktop);
  EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / DesktopKey(entry, "Exec")));
  EXPECT_EQ(DesktopKey(entry, "Icon"), kId);
  EXPECT_EQ(DesktopKey(entry, "StartupWMClass"), kId);
  // every language the game speaks, in the menus of a desktop set to it
  for (const char* key : {"GenericName[de]=", "Comment[pt_BR]=", "Keywords[uk]=", "Name[ru]="})
    EXPECT_NE(entry.find(key), std::string::npos) << key;

  // The metainfo: valid without a single warning.
  const fs::path metainfo = share / "metainfo" / (kId + ".metainfo.xml");
  const Outcome validMeta =
      Shell("appstreamcli validate --no-net '" + metainfo.string() + "'", temp);
  EXPECT_EQ(validMeta.status, 0) << validMeta.output;
  EXPECT_FALSE(std::regex_search(validMeta.output, std::regex("^[EW]:", std::regex::multiline)))
      << validMeta.output;
  EXPECT_NE(ReadFile(metainfo).find("<launchable type=\"desktop-id\">" + kId + ".desktop<"),
            std::string::npos);
  for (const char* element :
       {"<summary xml:lang=\"fr\">", "<p xml:lang=\"cs\">", "<li xml:lang=\"nl\">"})
    EXPECT_NE(ReadFile(metainfo).find(element), std::string::npos) << element;

  // What only the Debian packages carry stays out of other prefixes.
  for (const char* debianOnly : {"games", "share/doc", "share/lintian"})
    EXPECT_FALSE(fs::exists(prefix / debianOnly)) << debianOnly;

  // The manual page, compressed, in section 6.
  const Outcome man = Shell("gzip -dc '" + (share / "man/man6/palmora.6.gz").string() + "'", temp);
  EXPECT_EQ(man.status, 0);
  EXPECT_EQ(man.output.rfind(".TH PALMORA 6", 0), 0u) << man.output.substr(0, 80);

  const Outcome version = Shell("'" + (prefix / "bin/palmora").string() + "' --version", temp);
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.output.rfind("Palmora ", 0), 0u) << version.output;
  const Outcome both =
      Shell("'" + (prefix / "bin/palmora").string() + "' --window --fullscreen", temp);
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.output.find("Usage: palmora"), std::string::npos) << both.output;

  // Moved as a whole, the tree still works; the executable alone names where it looked.
  const fs::path moved = temp.Path() / "elsewhere" / "palmora";
  fs::create_directories(moved.parent_path());
  fs::rename(prefix, moved);
  const Outcome started = StartGuarded(moved / "bin" / "palmora");
  EXPECT_EQ(started.status, 0) << started.output;
  EXPECT_EQ(started.output, "Palmora is already running\n");

  const fs::path alone = temp.Path() / "alone" / "palmora";
  fs::create_directories(alone.parent_path());
  fs::copy_file(moved / "bin" / "palmora", alone);
  const Outcome lost = StartGuarded(alone);
  EXPECT_EQ(lost.status, 1);
  EXPECT_NE(lost.output.find("Data.pak not found"), std::string::npos) << lost.output;
  EXPECT_NE(lost.output.find(alone.parent_path().string()), std::string::npos) << lost.output;
  EXPECT_NE(lost.output.find((alone.parent_path().parent_path() / "share/palmora").string()),
            std::string::npos)
      << lost.output;
}

}  // namespace

// Language files (Local.txt, the text table, the title layout) and the studio logo on disk.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "Mkpak.h"

namespace fs = std::filesystem;

namespace mkpak {

namespace {

// Every file below content/lang/ goes to Data/Languages/ under the same relative path,
// in sorted order so the staging is the same on every run.
void CopyLanguageTree(Stage& stage) {
  const fs::path root = fs::path(stage.ContentDir()) / "lang";
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files)
    if (file.filename() != "captions.txt")  // drawn into the pictures, not read by the game
      stage.PutText("Data/Languages/" + file.generic_string(),
                    stage.ReadSource("lang/" + file.generic_string()));
}

}  // namespace

std::vector<std::string> Languages(const Stage& stage) {
  static std::vector<std::string> languages;
  if (!languages.empty()) return languages;
  const fs::path root = fs::path(stage.ContentDir()) / "lang";
  for (const auto& entry : fs::directory_iterator(root))
    if (fs::is_regular_file(entry.path() / "Text.xml"))
      languages.push_back(entry.path().filename().string());
  std::sort(languages.begin(), languages.end(), [](const std::string& a, const std::string& b) {
    return (a == kDefaultLanguage) != (b == kDefaultLanguage) ? a == kDefaultLanguage : a < b;
  });
  if (languages.empty() || languages.front() != kDefaultLanguage)
    throw std::runtime_error("content/lang/" + std::string(kDefaultLanguage) + " is missing");
  return languages;
}

namespace {

void BuildTexts(Stage& stage) {
  // The whole file is the prefix the game puts before localised paths: no line break.
  stage.PutText("Data/Languages/Local.txt", kLanguageFolder);
  CopyLanguageTree(stage);
}

MKPAK_BUILDER("texts", BuildTexts);

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Picture RenderLogo(const std::string& contentDir) {
  std::ifstream in(fs::path(contentDir) / "logo" / "logo.svg", std::ios::binary);
  if (!in) throw std::runtime_error("missing content/logo/logo.svg");
  const std::string svg(std::istreambuf_iterator<char>(in), {});
  Picture logo = RenderSvg(svg, kLogoWidth, kLogoHeight);
  TextStyle title = GameFontStyle("StartFont");
  title.pixelSize = 64;
  title.fill = 0xffffe9b0, title.fillBottom = 0xfff0a830;
  title.outline = 0xff5a3212, title.outlineWidth = 4;
  title.shadow = 0x90000000, title.shadowDx = title.shadowDy = 4;
  DrawText(logo, "Palmora Games", kLogoWidth / 2, 318, title);
  return logo;
}

void WriteLogo(const std::string& contentDir, const std::string& gameDir) {
  const fs::path folder = fs::path(gameDir) / "Logo";
  fs::create_directories(folder);
  WriteFile(folder / "PalmoraGames.png", EncodePng(RenderLogo(contentDir)));
  const std::string xml =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<root>\n"
      "  <logo image=\"Logo/PalmoraGames.png\" time=\"2500\"/>\n"
      "</root>\n";
  WriteFile(folder / "logo.xml", std::vector<uint8_t>(xml.begin(), xml.end()));
}

}  // namespace mkpak

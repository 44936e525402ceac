// Every XML document the game reads. The first byte picks the reader; the rest is the
// document, served from the archive under the name that reader loads.
#include <functional>

#include "FuzzSupport.h"
#include "adventure/Book.h"
#include "adventure/Level.h"
#include "data/GameText.h"
#include "frontend/FonAnim.h"
#include "frontend/Title.h"
#include "side/Minigame.h"

namespace {

struct Reader {
  const char* member;
  std::function<void(const std::string& url)> read;
};

const Reader kReaders[] = {
    {"Data\\Levels\\Adventure.xml", [](const std::string& url) { TAdventure::LoadData(url); }},
    {"Data\\Languages\\English\\Text.xml",
     [](const std::string& url) {
       TGameText text;
       text.Load(url);
     }},
    {"Data\\Languages\\Local.txt", [](const std::string& url) { ReadLanguageFolder(url); }},
    {"Menu\\Title.xml",
     [](const std::string& url) {
       TPmTitle title;
       title.InitFromXml(url);
     }},
    {"Data\\Fon\\b1.xml", [](const std::string& url) { TButterfly::LoadFromXML(url); }},
    {"Data\\Map\\Book.xml",
     [](const std::string& url) {
       // Pieces are checked against the adventure's stages: thirty, whatever came before.
       TAdventure::Stages.assign(30, std::make_shared<TStage>());
       TBook book;
       book.LoadFromXml(url);
       book.RefreshPage(0);
       for (int frame = 0; frame < 5; ++frame) book.Update();
     }},
    {"Data\\Minigame\\levels.xml",
     [](const std::string&) {
       auto level = std::make_shared<TLevel>();
       level->MiniGame = "1";
       Minigame.Level = level;
       Minigame.LoadLevel();
       Minigame.Level = nullptr;
     }},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const Reader& reader = kReaders[data[0] % std::size(kReaders)];
  fuzz::Run([&] {
    auto pak = fuzz::Mount({{reader.member, fuzz::Bytes(data + 1, size - 1)}});
    std::string url = std::string("pak::") + reader.member;
    reader.read(url);
  });
  return 0;
}

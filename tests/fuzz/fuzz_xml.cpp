// Every XML document the game reads. The first byte picks the reader; the rest is the
// document, served from the archive under the name that reader loads.
#include <functional>

#include "FuzzSupport.h"
#include "adventure/Level.h"
#include "data/GameText.h"
#include "frontend/FonAnim.h"
#include "frontend/Title.h"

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

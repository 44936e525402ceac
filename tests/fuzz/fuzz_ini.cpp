// INI text, plain and scrambled: the reads, writes and checks the profile and settings use.
#include "FuzzSupport.h"
#include "data/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const int code = data[0] & 1;  // the first byte picks plain or scrambled
  fuzz::Run([&] {
    auto ini = TIniFile::Parse("fuzz.ini", fuzz::Bytes(data + 1, size - 1), code);
    ini->WellFormed();
    const std::vector<std::string> sections = ini->GetSectionList();
    const std::string section = sections.empty() ? "Setting" : sections.front();
    ini->ReadStrings(section, {"Player", "Value1", "Value10", "Sound"});
    ini->ReadInt(section, "Stage", 1);
    ini->ReadFloat(section, "Music", 0.8f);
    ini->KeyExists(section, "Coin");
    ini->WriteStrings(section, {{"Coin", "100"}, {"Value1", "1"}});
    ini->WriteString("New", "Key", "Value");
    ini->DeleteSection(section);
    ini->CodeContents();
    TIniFile::FromBytes(TIniFile::ToBytes(ini->Contents));
  });
  return 0;
}

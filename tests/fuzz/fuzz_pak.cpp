// The archive's table and members, as read from a damaged or hostile Data.pak.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bytes = fuzz::Bytes(data, size);
  io::ClearStreamFactories();
  io::RegisterStreamFactory([&bytes](const std::string& protocol, const std::string&) {
    return protocol == "fuzz" ? std::make_unique<io::MemoryStream>(bytes) : nullptr;
  });
  fuzz::Run([] {
    TPakFile pak;
    pak.Load("fuzz::Data.pak");
    for (const TFileInfo& info : std::vector<TFileInfo>(pak.FileList)) {
      pak.Contains(info.Url);
      pak.GetFile(info.Url);
    }
  });
  return 0;
}

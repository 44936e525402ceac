// The resource archive: a table of scrambled member names followed by the members' bytes.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/Xml.h"
#include "platform/Stream.h"

struct TFileInfo {
  int Size = 0;
  int Offset = 0;  // from the start of the data area
  std::string Url;
};

class TPakFile {
 public:
  // Mounted archives, searched in creation order. An archive joins on creation, leaves on Free.
  // Never destroyed, so archives held by globals can still leave it at program exit.
  static inline std::vector<TPakFile*>& PakList = *new std::vector<TPakFile*>;

  std::vector<TFileInfo> FileList;
  io::StreamRef Stream;
  int DataOffset = 0;

  TPakFile();
  virtual ~TPakFile();
  TPakFile(const TPakFile&) = delete;
  TPakFile& operator=(const TPakFile&) = delete;

  // Reads the table; a missing or damaged archive ends the program.
  virtual void Load(const std::string& url);
  // A copy of a member's bytes, or nothing when no member has that name.
  virtual std::optional<std::vector<uint8_t>> GetFile(const std::string& url);
  virtual io::StreamRef GetFileStream(const std::string& url);
  virtual void AddFile(const std::string& url);
  virtual void AddDirectory(const std::string& url);
  virtual int Contains(const std::string& url);
  virtual void Build(const std::string& url);
  virtual void Clear();
  virtual void Free();

 private:
  std::string PakUrl;
  const TFileInfo* FindMember(const std::string& url) const;
  [[noreturn]] void Corrupt();
};

// The game's one archive, "Data.pak".
inline std::shared_ptr<TPakFile> DataPak;

std::shared_ptr<TPakFile> OpenPak(const std::string& url);
std::string EncodePakName(const std::string& name);
std::string DecodePakName(const std::string& name);
// An XML document from disk, or from the archive for "pak::" paths; null when there is none.
xml::Doc LoadXml(const std::string& path);
// For optional files the game plays on without: null, with the reason logged, when the
// archive member is missing or not well-formed, where LoadXml would end the program.
xml::Doc LoadOptionalXml(const std::string& path);
// Game data the game cannot go on without: a document whose root element is `root` (any case),
// or the end of the program with a message that names the member.
void RequireXml(const std::string& path, const std::string& root);

// The stream factory serving "pak::" URLs from the mounted archives.
class MyStream {
 public:
  static io::StreamRef CreateStream(const std::string& protocol, const std::string& path);
  static void Register();  // once per program; later calls do nothing
};

/*
 * Reads, searches and builds the archive, and serves its members to the rest of the program. The
 * layout is a magic word and a count, then a table of sizes, offsets and names, then the members'
 * bytes in table order. Constructing a TPakFile puts it in PakList, Load fills FileList and
 * DataOffset from the table, and GetFile uses them to copy a member out. The XML loaders and
 * MyStream go through PakList and take the first archive that has the name. For writing, AddFile
 * and AddDirectory gather names and Build writes them out.
 */
#include "data/PakFile.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include "data/GameText.h"
#include "platform/Files.h"
#include "platform/System.h"

namespace {

constexpr char MAGIC[] = "!PAK";
constexpr int64_t HEADER_SIZE = 8;
constexpr int64_t MIN_ENTRY_SIZE = 12;  // size, offset and name length, with an empty name

// Names are held with backslashes, so lookups written with either slash match.
std::string Normalise(std::string name) {
  std::replace(name.begin(), name.end(), '/', '\\');
  return name;
}

bool SameName(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           // The cast keeps bytes above 127 from reaching tolower as negative values, which would
           // be undefined.
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

TPakFile::TPakFile() {
  MyStream::Register();
  PakList.push_back(this);
}

TPakFile::~TPakFile() {
  std::erase(PakList, this);
}

void TPakFile::Corrupt() {
  FileList.clear();
  Stream.reset();
  sys::MessageAndEnd("File corrupt " + PakUrl);
}

void TPakFile::Load(const std::string& url) {
  PakUrl = url;
  FileList.clear();
  Stream = io::ReadStream(url);
  if (!Stream) sys::MessageAndEnd("Pak file not load: " + url);
  if (Stream->ReadString(4) != MAGIC) Corrupt();

  // The table is checked against the file's real size before anything is allocated for it.
  const int64_t fileSize = Stream->Size();
  const int32_t count = Stream->ReadInt();
  // An entry takes at least 12 bytes, so a 44-byte file can hold (44 - 8) / 12 = 3 members, and a
  // count of 4 is refused before reserve sees it.
  if (Stream->Failed() || count < 0 || count > (fileSize - HEADER_SIZE) / MIN_ENTRY_SIZE) Corrupt();
  FileList.reserve(static_cast<size_t>(count));
  for (int32_t i = 0; i < count; ++i) {
    TFileInfo info;
    info.Size = Stream->ReadInt();
    info.Offset = Stream->ReadInt();
    const int32_t length = Stream->ReadInt();
    if (Stream->Failed() || length < 0 || length > fileSize - Stream->Pos()) Corrupt();
    info.Url = DecodePakName(Stream->ReadString(static_cast<size_t>(length)));
    if (Stream->Failed()) Corrupt();
    FileList.push_back(std::move(info));
  }
  if (Stream->Pos() > INT_MAX) Corrupt();
  // Offsets count from here, the byte after the last name, so the members' ranges can be checked
  // only once the whole table is read. The check adds in 64 bits because the sum of three ints
  // could overflow.
  DataOffset = static_cast<int>(Stream->Pos());
  for (const TFileInfo& info : FileList)
    if (info.Size < 0 || info.Offset < 0 ||
        int64_t{DataOffset} + info.Offset + info.Size > fileSize)
      Corrupt();
}

// The first match in table order wins, and the pointer is good only until FileList changes.
const TFileInfo* TPakFile::FindMember(const std::string& url) const {
  const std::string name = Normalise(url);
  for (const TFileInfo& info : FileList)
    if (SameName(info.Url, name)) return &info;
  return nullptr;
}

std::optional<std::vector<uint8_t>> TPakFile::GetFile(const std::string& url) {
  const TFileInfo* info = FindMember(url);
  // After Free the table still lists the members but the stream is gone, so nothing is returned; a
  // member of size 0 gives an empty vector instead.
  if (!info || !Stream) return std::nullopt;
  std::vector<uint8_t> bank(static_cast<size_t>(info->Size));
  // The table was checked on loading, so a short read means the file changed under us.
  if (!Stream->Seek(int64_t{DataOffset} + info->Offset) ||
      Stream->Read(bank.data(), bank.size()) != bank.size())
    Corrupt();
  return bank;
}

io::StreamRef TPakFile::GetFileStream(const std::string& url) {
  auto bank = GetFile(url);
  if (!bank) return nullptr;
  return std::make_unique<io::MemoryStream>(std::move(*bank));
}

void TPakFile::AddFile(const std::string& url) {
  const std::string name = Normalise(url);
  if (Contains(name)) {
    sys::DebugLog("Warning: duplicate file " + name);
    return;
  }
  // Size and offset stay 0 until Build reads the file, which must still exist then.
  FileList.push_back(TFileInfo{0, 0, name});
}

// The path must end in a slash, since entries are appended to it directly; the recursive call adds
// one for the same reason.
void TPakFile::AddDirectory(const std::string& url) {
  const std::string folder = Normalise(url);
  for (const std::string& entry : files::ReadDir(folder)) {
    const std::string path = folder + entry;
    const int type = files::FileType(path);
    if (type == files::FILETYPE_FILE) AddFile(path);
    if (type == files::FILETYPE_DIR) AddDirectory(path + "/");
  }
}

int TPakFile::Contains(const std::string& url) {
  return FindMember(url) ? 1 : 0;
}

void TPakFile::Build(const std::string& url) {
  if (FileList.empty()) sys::Fatal("File list is empty");
  io::MemoryStream out({}, true);
  out.WriteString(MAGIC);
  out.WriteInt(static_cast<int32_t>(FileList.size()));
  std::vector<std::vector<uint8_t>> contents;
  contents.reserve(FileList.size());
  int64_t offset = 0;
  // Offsets are running totals: sizes 10, 5 and 7 give 0, 10 and 15. The bytes wait in contents
  // because the whole table has to precede them.
  for (TFileInfo& info : FileList) {
    std::vector<uint8_t> bytes;
    if (files::FileType(info.Url) != files::FILETYPE_FILE || !io::LoadBytes(info.Url, bytes))
      sys::Fatal("File not found " + info.Url);
    if (offset + static_cast<int64_t>(bytes.size()) > INT_MAX)
      sys::Fatal("Pak file too large at " + info.Url);
    info.Size = static_cast<int>(bytes.size());
    info.Offset = static_cast<int>(offset);
    out.WriteInt(info.Size);
    out.WriteInt(info.Offset);
    out.WriteInt(static_cast<int32_t>(info.Url.size()));
    out.WriteString(EncodePakName(info.Url));
    offset += info.Size;
    sys::DebugLog("Build file: " + info.Url);
    contents.push_back(std::move(bytes));
  }
  for (const auto& bytes : contents) out.Write(bytes.data(), bytes.size());
  // Saved atomically: an interrupted build never leaves a half-written archive behind.
  if (!io::SaveBytes(url, out.Bytes())) sys::Fatal("Pak file not written: " + url);
}

void TPakFile::Clear() {
  FileList.clear();
}

void TPakFile::Free() {
  std::erase(PakList, this);
  Stream.reset();
}

std::shared_ptr<TPakFile> OpenPak(const std::string& url) {
  auto pak = std::make_shared<TPakFile>();
  pak->Load(url);
  return pak;
}

// Each byte is XORed with the low byte of its index, so the length is kept and a second pass
// undoes the first: "aaa" becomes "a`c" and then "aaa" again.
std::string EncodePakName(const std::string& name) {
  std::string out = name;
  for (size_t k = 0; k < out.size(); ++k)
    out[k] = static_cast<char>(static_cast<uint8_t>(out[k]) ^ static_cast<uint8_t>(k & 0xFF));
  return out;
}

std::string DecodePakName(const std::string& name) {
  return EncodePakName(name);
}

xml::Doc LoadXml(const std::string& path) {
  const size_t sep = path.find("::");
  if (sep == std::string::npos) {
    std::vector<uint8_t> bytes;
    return io::LoadBytes(path, bytes) ? xml::Parse(bytes) : nullptr;
  }
  const std::string protocol = text::Lower(path.substr(0, sep));
  const std::string member = path.substr(sep + 2);
  if (protocol == "pak" && !TPakFile::PakList.empty()) {
    for (TPakFile* pak : TPakFile::PakList) {
      // The first archive with the name settles it: a damaged copy there ends the program, and
      // later archives are not tried.
      if (!pak->Contains(member)) continue;
      auto bytes = pak->GetFile(member);
      if (!bytes) return nullptr;
      std::string why;
      xml::Doc doc = xml::Parse(*bytes, &why);
      if (!doc) sys::FatalDamaged(member, why);  // as fatal as a missing member, and named
      return doc;
    }
    sys::Fatal("File not contains in pak " + path);
  }
  sys::Message("Error load xml file ");
  return nullptr;
}

xml::Doc LoadOptionalXml(const std::string& path) {
  const size_t sep = path.find("::");
  if (sep == std::string::npos || text::Lower(path.substr(0, sep)) != "pak") return LoadXml(path);
  const std::string member = path.substr(sep + 2);
  for (TPakFile* pak : TPakFile::PakList) {
    if (!pak->Contains(member)) continue;
    auto bytes = pak->GetFile(member);
    std::string why;
    xml::Doc doc = bytes ? xml::Parse(*bytes, &why) : nullptr;
    if (!doc) sys::DebugLog(member + ": " + why);
    return doc;
  }
  sys::DebugLog(member + ": not in the archive");
  return nullptr;
}

// The root argument must be lower case, since only the document's own element name is lowered
// before the comparison.
void RequireXml(const std::string& path, const std::string& root) {
  const xml::Doc doc = LoadOptionalXml(path);
  const xmlNode* top = doc ? xml::Root(doc) : nullptr;
  if (!top)
    sys::FatalDamaged(path, "missing from the game data, or not well-formed XML");
  else if (text::Lower(xml::Name(top)) != root)
    sys::FatalDamaged(path, "its root element is <" + xml::Name(top) + ">, not <" + root + ">");
}

io::StreamRef MyStream::CreateStream(const std::string& protocol, const std::string& path) {
  if (protocol != "pak") return nullptr;
  if (TPakFile::PakList.empty()) sys::MessageAndEnd("Pak list empty\nFile not load: " + path);
  for (TPakFile* pak : TPakFile::PakList)
    if (pak->Contains(path)) return pak->GetFileStream(path);
  sys::Fatal("File not contains in pak: " + path);
}

void MyStream::Register() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  io::RegisterStreamFactory(&MyStream::CreateStream);
  // Answers whether a member exists without opening it, where CreateStream would end the program
  // over a missing one. The list is read at each call, so archives created later count too.
  io::RegisterMemberCheck([](const std::string& protocol, const std::string& path) {
    return protocol == "pak" && std::any_of(TPakFile::PakList.begin(), TPakFile::PakList.end(),
                                            [&](TPakFile* pak) { return pak->Contains(path); });
  });
}

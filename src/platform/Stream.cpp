/*
 * Opens byte streams by name and moves typed values or whole contents through them. A name with
 * "::" is offered to the factories in the order they were registered, and the first stream
 * returned wins; other names open as C files. The typed helpers rest on the virtual Read and
 * Write, so they serve every kind of stream. Saving bypasses streams and uses a file descriptor,
 * which fsync needs.
 */
#include "platform/Stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/Files.h"

namespace io {

namespace {

std::vector<StreamFactory>& Factories() {
  static std::vector<StreamFactory> list;
  return list;
}

// Owns the FILE handle and closes it on destruction. The size is measured once by seeking to the
// end, then kept up to date by Write.
class FileStream : public Stream {
 public:
  FileStream(FILE* f, bool writable) : file(f), writable(writable) {
    std::fseek(file, 0, SEEK_END);
    size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
  }
  ~FileStream() override { std::fclose(file); }
  size_t Read(void* buf, size_t n) override {
    size_t got = std::fread(buf, 1, n, file);
    pos += static_cast<int64_t>(got);
    return got;
  }
  size_t Write(const void* buf, size_t n) override {
    if (!writable) return 0;
    size_t put = std::fwrite(buf, 1, n, file);
    pos += static_cast<int64_t>(put);
    // Overwriting inside the file leaves the size alone; only passing the end raises it.
    if (pos > size) size = pos;
    return put;
  }
  bool Seek(int64_t p) override {
    if (p < 0 || std::fseek(file, static_cast<long>(p), SEEK_SET) != 0) return false;
    pos = p;
    return true;
  }
  int64_t Pos() const override { return pos; }
  int64_t Size() const override { return size; }

 private:
  FILE* file;
  bool writable;
  int64_t pos = 0;
  int64_t size = 0;
};

template <typename T>
T ReadLE(Stream& s, bool& failed) {
  uint8_t b[sizeof(T)];
  // A short read has already consumed the bytes it got, so the position moves although the value
  // is 0.
  if (s.Read(b, sizeof(T)) != sizeof(T)) {
    failed = true;
    return T{};
  }
  // The bytes are joined in an unsigned type of the same width: 34 12 gives 0x1234 on any host.
  // The memcpy then carries the bits into T, which suits floats as well as integers.
  typename std::conditional<
      sizeof(T) == 4, uint32_t,
      typename std::conditional<sizeof(T) == 2, uint16_t, uint8_t>::type>::type u = 0;
  for (size_t i = 0; i < sizeof(T); ++i) u |= static_cast<decltype(u)>(b[i]) << (8 * i);
  T v;
  std::memcpy(&v, &u, sizeof(T));
  return v;
}

template <typename T>
void WriteLE(Stream& s, T v) {
  uint8_t b[sizeof(T)];
  typename std::conditional<
      sizeof(T) == 4, uint32_t,
      typename std::conditional<sizeof(T) == 2, uint16_t, uint8_t>::type>::type u;
  std::memcpy(&u, &v, sizeof(T));
  for (size_t i = 0; i < sizeof(T); ++i) b[i] = static_cast<uint8_t>(u >> (8 * i));
  s.Write(b, sizeof(T));
}

}  // namespace

int32_t Stream::ReadInt() {
  return ReadLE<int32_t>(*this, failed);
}
float Stream::ReadFloat() {
  return ReadLE<float>(*this, failed);
}
uint8_t Stream::ReadByte() {
  return ReadLE<uint8_t>(*this, failed);
}
uint16_t Stream::ReadShort() {
  return ReadLE<uint16_t>(*this, failed);
}

std::string Stream::ReadString(size_t n) {
  // Never trust a length from a file further than the bytes that are there.
  int64_t left = Size() - Pos();
  // A length of 1000 with 12 bytes left sets failed and cuts the string to those 12 at most.
  if (left < 0 || static_cast<int64_t>(n) > left) {
    failed = true;
    n = left > 0 ? static_cast<size_t>(left) : 0;
  }
  std::string s(n, '\0');
  if (n) s.resize(Read(s.data(), n));
  return s;
}

std::vector<uint8_t> Stream::ReadAll() {
  int64_t left = Size() - Pos();
  // Nothing left gives an empty vector and does not set failed.
  std::vector<uint8_t> out(left > 0 ? static_cast<size_t>(left) : 0);
  if (!out.empty()) out.resize(Read(out.data(), out.size()));
  return out;
}

void Stream::WriteInt(int32_t v) {
  WriteLE(*this, v);
}
void Stream::WriteFloat(float v) {
  WriteLE(*this, v);
}
void Stream::WriteByte(uint8_t v) {
  WriteLE(*this, v);
}
void Stream::WriteShort(uint16_t v) {
  WriteLE(*this, v);
}
void Stream::WriteString(const std::string& s) {
  Write(s.data(), s.size());
}

MemoryStream::MemoryStream(std::vector<uint8_t> bytes, bool writable)
    : data(std::move(bytes)), writable(writable) {}

size_t MemoryStream::Read(void* buf, size_t n) {
  int64_t left = Size() - pos;
  if (left <= 0 || n == 0) return 0;
  if (static_cast<int64_t>(n) > left) n = static_cast<size_t>(left);
  std::memcpy(buf, data.data() + pos, n);
  pos += static_cast<int64_t>(n);
  return n;
}

size_t MemoryStream::Write(const void* buf, size_t n) {
  // An empty write may come with no buffer at all (an empty member's bytes): copy nothing.
  if (!writable || n == 0) return 0;
  // Only the part past the end grows the data: with 10 bytes, pos 8 and n 4, it becomes 12, and
  // bytes 8 and 9 are overwritten.
  if (pos + static_cast<int64_t>(n) > Size()) data.resize(static_cast<size_t>(pos) + n);
  std::memcpy(data.data() + pos, buf, n);
  pos += static_cast<int64_t>(n);
  return n;
}

bool MemoryStream::Seek(int64_t p) {
  // The end is allowed, so a write can append there; beyond it is refused, so no gap can form.
  if (p < 0 || p > Size()) return false;
  pos = p;
  return true;
}

void RegisterStreamFactory(StreamFactory factory) {
  Factories().push_back(std::move(factory));
}
void ClearStreamFactories() {
  Factories().clear();
}

namespace {

std::vector<MemberCheck>& Checks() {
  static std::vector<MemberCheck> checks;
  return checks;
}

// The protocol of "proto::path" in lower case; false for a disk path.
bool SplitUrl(const std::string& url, std::string& proto, std::string& path) {
  // Splits at the first separator, so "PAK::a::b" gives "pak" and "a::b".
  const auto sep = url.find("::");
  if (sep == std::string::npos) return false;
  proto = url.substr(0, sep);
  for (auto& c : proto) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  path = url.substr(sep + 2);
  return true;
}

}  // namespace

void RegisterMemberCheck(MemberCheck check) {
  Checks().push_back(std::move(check));
}

bool Exists(const std::string& url) {
  std::string proto, path;
  if (!SplitUrl(url, proto, path))
    return files::FileType(files::Native(url)) == files::FILETYPE_FILE;
  // One check saying yes is enough; with none registered the answer is false.
  return std::any_of(Checks().begin(), Checks().end(),
                     [&](const MemberCheck& check) { return check(proto, path); });
}

StreamRef OpenStream(const std::string& url, bool write) {
  std::string proto, path;
  if (SplitUrl(url, proto, path)) {
    for (auto& f : Factories())
      if (auto s = f(proto, path)) return s;
    return nullptr;
  }
  std::string native = files::Native(url);
  // Tested before opening, since fopen can succeed in read mode on a directory.
  if (!write && files::FileType(native) != files::FILETYPE_FILE) return nullptr;
  FILE* f = std::fopen(native.c_str(), write ? "wb" : "rb");
  if (!f) return nullptr;
  return std::make_unique<FileStream>(f, write);
}

StreamRef ReadStream(const std::string& url) {
  return OpenStream(url, false);
}
StreamRef WriteStream(const std::string& path) {
  return OpenStream(path, true);
}

bool LoadBytes(const std::string& url, std::vector<uint8_t>& out) {
  auto s = ReadStream(url);
  // On failure out keeps its former content.
  if (!s) return false;
  out = s->ReadAll();
  return true;
}

std::string LoadText(const std::string& url) {
  std::vector<uint8_t> bytes;
  if (!LoadBytes(url, bytes)) return {};
  return std::string(bytes.begin(), bytes.end());
}

bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error) {
  std::string native = files::Native(path);
  std::string dir = files::ExtractDir(native);
  if (!dir.empty()) files::CreateDir(dir);
  // Beside the target, so the rename stays within one folder and can replace the old file in a
  // single step.
  std::string tmp = native + ".tmp";
  // The error number arrives by value, so unlink cannot change it before it becomes text; 0 is
  // reported as EIO.
  auto fail = [&](int err) {
    ::unlink(tmp.c_str());  // a file only: whatever else stands there is not ours
    if (error) *error = std::strerror(err != 0 ? err : EIO);
    return false;
  };
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(errno);
  size_t done = 0;
  int err = 0;
  // A write may take only part of the data, so each round resumes at done. An interrupted call is
  // retried; a return of 0 ends the loop as a full disk instead of spinning.
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      err = n < 0 ? errno : ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  // The data must reach the disk before the rename, or a crash could leave the final name on
  // incomplete content.
  if (err == 0 && ::fsync(fd) != 0) err = errno;
  // Closed even after an error, so the descriptor is released; the first error is the one kept.
  if (::close(fd) != 0 && err == 0) err = errno;
  // Only a complete copy replaces the old file.
  if (err != 0) return fail(err);
  if (std::rename(tmp.c_str(), native.c_str()) != 0) return fail(errno);
  return true;
}

bool SaveText(const std::string& path, const std::string& text, std::string* error) {
  return SaveBytes(path, std::vector<uint8_t>(text.begin(), text.end()), error);
}

}  // namespace io

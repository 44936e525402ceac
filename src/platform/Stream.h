// Byte streams opened by URL through protocol factories; little-endian helpers.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace io {

class Stream {
 public:
  virtual ~Stream() = default;
  virtual size_t Read(void* buf, size_t n) = 0;  // bytes read, short at the end
  virtual size_t Write(const void* buf, size_t n) = 0;
  virtual bool Seek(int64_t pos) = 0;
  virtual int64_t Pos() const = 0;
  virtual int64_t Size() const = 0;
  bool Eof() const { return Pos() >= Size(); }
  // Little-endian reads; a short read sets Failed() and yields 0.
  int32_t ReadInt();
  float ReadFloat();
  uint8_t ReadByte();
  uint16_t ReadShort();
  std::string ReadString(size_t n);
  std::vector<uint8_t> ReadAll();  // from the current position to the end
  void WriteInt(int32_t v);
  void WriteFloat(float v);
  void WriteByte(uint8_t v);
  void WriteShort(uint16_t v);
  void WriteString(const std::string& s);
  bool Failed() const { return failed; }

 protected:
  bool failed = false;
};
using StreamRef = std::unique_ptr<Stream>;

// In-memory stream (a "bank" opened as a stream); grows on write.
class MemoryStream : public Stream {
 public:
  explicit MemoryStream(std::vector<uint8_t> bytes = {}, bool writable = false);
  size_t Read(void* buf, size_t n) override;
  size_t Write(const void* buf, size_t n) override;
  bool Seek(int64_t pos) override;
  int64_t Pos() const override { return pos; }
  int64_t Size() const override { return static_cast<int64_t>(data.size()); }
  const std::vector<uint8_t>& Bytes() const { return data; }

 private:
  std::vector<uint8_t> data;
  int64_t pos = 0;
  bool writable;
};

// A factory gets (protocol in lower case, path after "::") and returns a stream or null.
using StreamFactory =
    std::function<StreamRef(const std::string& protocol, const std::string& path)>;
void RegisterStreamFactory(StreamFactory factory);
void ClearStreamFactories();
// Whether "proto::path" is there, asked without opening it (a factory may end the program on a
// member it lacks); a disk file, whether it is a file.
using MemberCheck = std::function<bool(const std::string& protocol, const std::string& path)>;
void RegisterMemberCheck(MemberCheck check);
bool Exists(const std::string& url);

// "proto::path" goes to the factories; anything else is a disk file.
StreamRef OpenStream(const std::string& url, bool write = false);
StreamRef ReadStream(const std::string& url);
StreamRef WriteStream(const std::string& path);  // disk only, truncates

// Whole-content helpers; empty optional-like result signalled by ok flag.
bool LoadBytes(const std::string& url, std::vector<uint8_t>& out);
std::string LoadText(const std::string& url);  // bytes as they are; "" when missing
// Atomic save of a disk file: temp file, fsync, rename. On failure the old file is intact and
// error (when given) says why.
bool SaveBytes(const std::string& path, const std::vector<uint8_t>& bytes,
               std::string* error = nullptr);
bool SaveText(const std::string& path, const std::string& text, std::string* error = nullptr);

}  // namespace io

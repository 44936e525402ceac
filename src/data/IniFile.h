// INI-style text files kept whole in memory, optionally stored scrambled.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The text is held as UTF-16 code units, the characters of the stored file, so scrambling
// can shift any character to any code and still come back exactly. The methods take and
// return UTF-8.
class TIniFile {
 public:
  // Scrambling key of every scrambled file; files written with it read back only with it.
  static constexpr char16_t PASSWORD[] = u"K7mQ2xTr9vLp4W";

  std::string FileName;
  uint8_t Modified = 0;
  std::u16string Contents;
  std::u16string Password = PASSWORD;
  int Code = 0;

  // Why the last Close could not save, empty when it did.
  std::string SaveError;

  // Loads a file; null when it cannot be read. Code non-zero means it is stored scrambled.
  static std::shared_ptr<TIniFile> Open(const std::string& path, int code);
  // The same from bytes already read, kept as the text of path.
  static std::shared_ptr<TIniFile> Parse(const std::string& path, const std::vector<uint8_t>& bytes,
                                         int code);
  virtual ~TIniFile() = default;

  virtual void AddSection(const std::string& line);
  virtual uint8_t AddKey(const std::string& key, const std::string& value);
  virtual void CodeContents();
  virtual void DecodeContents();
  virtual std::string ReadString(const std::string& section, const std::string& key,
                                 const std::string& def);
  virtual uint8_t ReadByte(const std::string& section, const std::string& key, uint8_t def);
  virtual uint16_t ReadShort(const std::string& section, const std::string& key, uint16_t def);
  virtual int ReadInt(const std::string& section, const std::string& key, int def);
  virtual float ReadFloat(const std::string& section, const std::string& key, float def);
  virtual uint8_t WriteString(const std::string& section, const std::string& key,
                              const std::string& value);
  virtual uint8_t WriteInt(const std::string& section, const std::string& key, int value);
  virtual uint8_t WriteFloat(const std::string& section, const std::string& key, float value);
  virtual uint8_t CreateSection(const std::string& name);
  virtual uint8_t CreateKey(const std::string& section, const std::string& key);
  virtual uint8_t SectionExists(const std::string& name);
  virtual uint8_t KeyExists(const std::string& section, const std::string& key);
  virtual uint8_t ValueExists(const std::string& section, const std::string& key);
  // Saves when something changed; 0 when the save failed.
  virtual int Close();
  virtual void DeleteSection(const std::string& name);
  virtual std::vector<std::string> GetSectionList();

  // Many keys of one section in one pass over the text, with the results of ReadString and
  // WriteString for each key in turn; a large file costs one pass, not one per key.
  using KeyValues = std::vector<std::pair<std::string, std::string>>;
  std::vector<std::string> ReadStrings(const std::string& section,
                                       const std::vector<std::string>& keys);
  void WriteStrings(const std::string& section, const KeyValues& values);

  std::string Text() const;  // Contents as UTF-8
  // True for a text this class could have written: every line blank, a section header or a
  // key line inside a section, and the last line ended. Damage and foreign files fail.
  bool WellFormed() const;

  // Disk form: one byte per character, or UTF-16LE with a byte-order mark when a code is
  // above 255. Reading also accepts UTF-16BE and UTF-8 byte-order marks.
  static std::u16string FromBytes(const std::vector<uint8_t>& bytes);
  static std::vector<uint8_t> ToBytes(const std::u16string& text);

 private:
  void AppendSection(const std::u16string& line);
  void AppendKey(const std::u16string& key, const std::u16string& value);
  std::u16string Scramble(const std::u16string& text, int direction) const;
};

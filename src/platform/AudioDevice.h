// Audio channels over the platform mixer. The device is replaceable so tests
// can record what the game asks of it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// A sound: either decoded (16-bit stereo at the device rate) or a stream, kept compressed and
// decoded while it plays. A device plays one stream at a time.
struct SoundData {
  std::vector<int16_t> samples;  // interleaved; empty for a stream
  std::vector<uint8_t> encoded;  // the Ogg Vorbis bytes of a stream
  int rate = 44100;
  int channels = 2;
  bool loop = false;
  void* chunk = nullptr;  // device-private
  ~SoundData();
  bool Streamed() const { return !encoded.empty(); }
};
using SoundRef = std::shared_ptr<SoundData>;
using Channel = int;  // -1 = none
constexpr Channel NO_CHANNEL = -1;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Open(const std::string& driver) = 0;  // true when sound can play
  virtual bool IsOpen() const = 0;
  virtual Channel AllocChannel() = 0;
  virtual void Cue(Channel ch, const SoundRef& sound) = 0;  // loaded, paused
  virtual void Resume(Channel ch) = 0;
  virtual void Pause(Channel ch) = 0;
  virtual void Stop(Channel ch) = 0;
  virtual void SetVolume(Channel ch, float v) = 0;
  virtual bool Playing(Channel ch) const = 0;
};

// The current device (the SDL mixer unless a test installed another).
AudioDevice& Device();
void InstallDevice(std::unique_ptr<AudioDevice> dev);  // null restores the default

// Decodes Ogg Vorbis from a URL; null when the file cannot be decoded.
SoundRef LoadSound(const std::string& url, bool loop);
SoundRef DecodeOgg(const std::vector<uint8_t>& bytes, bool loop);
// Ogg Vorbis from a URL kept compressed, to be decoded while it plays; null when the file is
// not a readable Vorbis stream.
SoundRef LoadStream(const std::string& url, bool loop);
SoundRef StreamOgg(std::vector<uint8_t> bytes, bool loop);

}  // namespace audio

// An audio device that plays nothing and records what the game asks of it.
#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

struct DeviceCall {
  std::string op;  // "cue", "resume", "pause", "stop", "volume"
  audio::Channel ch;
  const audio::SoundData* sound = nullptr;
  float volume = 0.0f;
  bool operator==(const DeviceCall&) const = default;
};

class FakeDevice : public audio::AudioDevice {
 public:
  explicit FakeDevice(bool opens = true) : opens(opens) {}
  bool Open(const std::string&) override { return open = opens; }
  bool IsOpen() const override { return open; }
  audio::Channel AllocChannel() override { return allocated++; }
  void Cue(audio::Channel ch, const audio::SoundRef& s) override {
    calls.push_back({"cue", ch, s.get()});
  }
  void Resume(audio::Channel ch) override { calls.push_back({"resume", ch}); }
  void Pause(audio::Channel ch) override { calls.push_back({"pause", ch}); }
  void Stop(audio::Channel ch) override { calls.push_back({"stop", ch}); }
  void SetVolume(audio::Channel ch, float v) override {
    calls.push_back({"volume", ch, nullptr, v});
  }
  bool Playing(audio::Channel) const override { return false; }

  // The volume last given to a channel, or -1 when none was.
  float VolumeOf(audio::Channel ch) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
      if (it->op == "volume" && it->ch == ch) return it->volume;
    return -1.0f;
  }

  // How many calls of one kind ("cue", "pause", ...) were made.
  int Count(const std::string& op) const {
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const DeviceCall& c) { return c.op == op; }));
  }
  // How often the sound was started.
  int Cues(const audio::SoundRef& sound) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const DeviceCall& c) {
      return c.op == "cue" && c.sound == sound.get();
    }));
  }

  bool opens;
  bool open = false;
  int allocated = 0;
  std::vector<DeviceCall> calls;
};

// Installs a fresh fake as the game's audio device and returns it (owned by the audio layer).
inline FakeDevice* InstallFakeDevice() {
  auto fake = std::make_unique<FakeDevice>();
  FakeDevice* dev = fake.get();
  audio::InstallDevice(std::move(fake));
  return dev;
}

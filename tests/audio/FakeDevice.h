// An audio device that plays nothing and records what the game asks of it.
#pragma once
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

  bool opens;
  bool open = false;
  int allocated = 0;
  std::vector<DeviceCall> calls;
};

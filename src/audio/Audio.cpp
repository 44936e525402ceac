#include "audio/Audio.h"

using audio::Device;

int Audio::Init(const std::string& driver) {
  int started = Device().Open(driver) ? 1 : 0;
  Music::Init();
  Sound::Init();
  return started;
}

// The volumes may be set (from the settings) before the device opens.
void Music::Init() {
  channel = Device().AllocChannel();
  Device().SetVolume(channel, volume);
}

// Tracks stay compressed and are decoded while they play: decoded, each would hold minutes of
// raw samples in memory.
audio::SoundRef Music::Load(const std::string& url) {
  return audio::LoadStream(url, true);
}

void Music::Play(const audio::SoundRef& sound, int fadeMs) {
  if (!sound || sound == current) return;
  current = sound;
  // The one music channel is stopped and reused, so track changes never grow the mixer.
  if (channel == audio::NO_CHANNEL) {
    channel = Device().AllocChannel();
  } else {
    Device().Stop(channel);
  }
  Device().Cue(channel, sound);
  Device().SetVolume(channel, volume);
  if (fadeMs > 0) ChangeVolume2(0.0f, 1.0f, fadeMs);
  Device().Resume(channel);
}

void Music::SetVolume(float v) {
  volume = v;
  Device().SetVolume(channel, v);
}

float Music::GetVolume() {
  return volume;
}

void Music::ChangeVolume(float newTarget, int ms) {
  if (newTarget == factor) return;
  target = newTarget;
  step = (target - factor) / (60.0f * static_cast<float>(ms) / 1000.0f);
  fading = 1;
  Update();
}

void Music::ChangeVolume2(float start, float newTarget, int ms) {
  factor = start;
  ChangeVolume(newTarget, ms);
}

void Music::Update() {
  if (!fading) return;
  factor += step;
  // Float steps drift by a few ulps over a fade; ending within half a step of the target
  // keeps a fade of ms milliseconds exactly ms x 60 / 1000 frames long.
  float end = target - step / 2;
  if ((step > 0 && factor >= end) || (step < 0 && factor <= end)) {
    factor = target;
    fading = 0;
  }
  Device().SetVolume(channel, volume * factor);
}

void Music::Pause() {
  Device().Pause(channel);
}

void Music::Resume() {
  Device().Resume(channel);
}

void Music::Stop() {
  Device().Stop(channel);
  channel = audio::NO_CHANNEL;
  current = nullptr;
}

void Sound::Init() {
  for (auto& ch : channels) {
    ch = Device().AllocChannel();
    Device().SetVolume(ch, volume);
  }
  next = 0;
}

audio::SoundRef Sound::Load(const std::string& url) {
  return audio::LoadSound(url, false);
}

void Sound::Play(const audio::SoundRef& sound) {
  if (!sound) return;
  Device().Cue(channels[next], sound);
  Device().Resume(channels[next]);
  next = static_cast<uint8_t>((next + 1) % MAX_CHANNELS);
}

void Sound::SetVolume(float v) {
  volume = v;
  for (auto ch : channels) Device().SetVolume(ch, v);
}

float Sound::GetVolume() {
  return volume;
}

void Sound::Pause() {
  for (auto ch : channels) Device().Pause(ch);
}

void Sound::Resume() {
  for (auto ch : channels) Device().Resume(ch);
}

void Sound::Stop() {
  for (auto ch : channels) Device().Stop(ch);
}

// Sound effects on a ring of channels and one looping music track whose loudness can slide
// over a given time. Volumes run from 0.0 (silent) to 1.0 (full).
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/AudioDevice.h"

inline constexpr uint8_t MAX_CHANNELS = 10;

class Audio {
 public:
  // Starts the named driver; 1 on success, 0 when the game stays silent. The channels of
  // Music and Sound are prepared either way.
  static int Init(const std::string& driver);
};

class Music {
 public:
  static void Init();
  static audio::SoundRef Load(const std::string& url);
  static void Play(const audio::SoundRef& sound, int fadeMs);
  static void SetVolume(float v);
  static float GetVolume();
  static void ChangeVolume(float target, int ms);
  static void ChangeVolume2(float start, float target, int ms);
  static void Update();  // once per frame: advances a running fade
  static void Pause();
  static void Resume();
  static void Stop();

  static inline audio::Channel channel = audio::NO_CHANNEL;
  static inline float volume = 1.0f;
  static inline audio::SoundRef current;
  static inline float factor = 1.0f;  // the channel plays at volume x factor while fading
  static inline float target = 0.0f;
  static inline float step = 0.0f;  // factor change per frame
  static inline uint8_t fading = 0;
};

class Sound {
 public:
  static void Init();
  static audio::SoundRef Load(const std::string& url);
  static void Play(const audio::SoundRef& sound);
  static void SetVolume(float v);
  static float GetVolume();
  static void Pause();
  static void Resume();
  static void Stop();

  static inline std::array<audio::Channel, MAX_CHANNELS> channels = [] {
    std::array<audio::Channel, MAX_CHANNELS> none;
    none.fill(audio::NO_CHANNEL);
    return none;
  }();
  static inline uint8_t next = 0;
  static inline float volume = 1.0f;
};

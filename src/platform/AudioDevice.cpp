/*
 * Plays game sounds through SDL_mixer behind a replaceable device. Loading gives either samples
 * converted to the output format or compressed bytes for streaming; cueing ties such a sound to a
 * channel, and Resume starts it. The cue table is shared state: its index is the mixer's channel
 * number, and each entry holds a reference to its sound so that the memory outlives playback. The
 * mixer has a single music slot, so cueing a second stream ends the first and empties the channel
 * it was on.
 */
#include "platform/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Ogg.h"
#include "platform/Stream.h"
#include "platform/System.h"

namespace audio {

namespace {

constexpr int OUT_RATE = 44100;
constexpr int OUT_CHANNELS = 2;
constexpr int OUT_BUFFER = 1024;  // samples per callback: about 23 ms of latency

bool SameName(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// Brings decoded samples to the mixer's format; false when SDL cannot convert them.
bool ToMixFormat(Pcm& pcm) {
  SDL_AudioCVT cvt;
  int built = SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate,
                                AUDIO_S16SYS, OUT_CHANNELS, OUT_RATE);
  if (built < 0) return false;
  // Zero means the samples already have the output format and can stay as they are.
  if (built == 0) return true;
  size_t bytes = pcm.samples.size() * sizeof(int16_t);
  // SDL takes lengths as int, so input whose enlarged size would overflow is refused.
  if (bytes > static_cast<size_t>(INT32_MAX / cvt.len_mult)) return false;
  // SDL converts in place, so the buffer needs room for the largest intermediate size. 1000 bytes
  // of 22050 Hz mono end as about 4000; len_cvt gives the real length for the resize below.
  std::vector<int16_t> buf((bytes * static_cast<size_t>(cvt.len_mult) + 1) / sizeof(int16_t));
  std::memcpy(buf.data(), pcm.samples.data(), bytes);
  cvt.buf = reinterpret_cast<Uint8*>(buf.data());
  cvt.len = static_cast<int>(bytes);
  if (SDL_ConvertAudio(&cvt) != 0) return false;
  buf.resize(static_cast<size_t>(cvt.len_cvt) / sizeof(int16_t));
  pcm.samples = std::move(buf);
  pcm.rate = OUT_RATE;
  pcm.channels = OUT_CHANNELS;
  return !pcm.samples.empty();
}

// Channels of SDL_mixer. A cued sound waits here until Resume starts it, so nothing of it can
// be mixed before the game lets it play. A streamed sound plays as the mixer's music, decoded
// as it goes; the channel it was cued on stands for it.
class MixerDevice : public AudioDevice {
 public:
  ~MixerDevice() override { Close(); }

  bool Open(const std::string& driver) override {
    if (open) return true;
    if (!StartDriver(driver)) return false;
    if (Mix_OpenAudioDevice(OUT_RATE, AUDIO_S16SYS, OUT_CHANNELS, OUT_BUFFER, nullptr, 0) != 0) {
      sys::DebugLog(std::string("Audio device not opened: ") + Mix_GetError());
      // Undoes the start in StartDriver, so a later Open begins from a clean state.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    // Drops the mixer's default channels; AllocChannel then grows both the mixer and the cue table
    // by one, which keeps their indexes equal.
    Mix_AllocateChannels(0);
    open = true;
    return true;
  }

  bool IsOpen() const override { return open; }

  Channel AllocChannel() override {
    if (!open) return NO_CHANNEL;
    Channel ch = static_cast<Channel>(cues.size());
    cues.emplace_back();
    Mix_AllocateChannels(static_cast<int>(cues.size()));
    return ch;
  }

  void Cue(Channel ch, const SoundRef& sound) override {
    if (!Valid(ch)) return;
    // Playback stops first, since overwriting the cue may release the last reference to the sound.
    Halt(ch);
    if (sound && sound->Streamed()) {
      // Must come before streamChannel is set, because EndStream resets it and clears the cue of
      // the channel it named.
      EndStream();
      streamChannel = ch;
      cues[ch] = {sound, OpenStream(*sound)};
    } else {
      // A null or unplayable sound leaves pending false, so a later Resume finds nothing to start.
      cues[ch] = {sound, sound && MakeChunk(*sound)};
    }
  }

  void Resume(Channel ch) override {
    if (!Valid(ch)) return;
    ChannelCue& cue = cues[ch];
    // Nothing pending means the channel was already started, or is empty, so this only lifts a
    // pause.
    if (!cue.pending) {
      if (ch == streamChannel)
        Mix_ResumeMusic();
      else
        Mix_Resume(ch);
      return;
    }
    cue.pending = false;
    // The mixer reads -1 as endless and 0 as once through. The sound is non-null here, because
    // pending is set only after its chunk or stream was made.
    const int loops = cue.sound->loop ? -1 : 0;
    if (ch == streamChannel)
      Mix_PlayMusic(stream, loops);
    else
      Mix_PlayChannel(ch, static_cast<Mix_Chunk*>(cue.sound->chunk), loops);
  }

  void Pause(Channel ch) override {
    if (!Valid(ch)) return;
    if (ch == streamChannel)
      Mix_PauseMusic();
    else
      Mix_Pause(ch);
  }

  void Stop(Channel ch) override {
    if (!Valid(ch)) return;
    Halt(ch);
    // Dropping the cue as well means Resume cannot start the sound again; it has to be cued anew.
    cues[ch] = {};
  }

  void SetVolume(Channel ch, float v) override {
    if (!Valid(ch)) return;
    // Scales 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
    const int volume = static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
    Mix_Volume(ch, volume);
    if (ch == streamChannel) Mix_VolumeMusic(volume);
  }

  bool Playing(Channel ch) const override {
    if (!Valid(ch)) return false;
    // A cued sound counts as playing, so a caller that polls does not take it for finished before
    // it began.
    if (cues[ch].pending) return true;
    return ch == streamChannel ? Mix_PlayingMusic() != 0 : Mix_Playing(ch) != 0;
  }

 private:
  struct ChannelCue {
    SoundRef sound;  // kept alive while its channel may play it
    bool pending = false;
  };

  // "DirectSound" stands for the system's default output; an SDL driver may also be named.
  static bool StartDriver(const std::string& driver) {
    const char* chosen = nullptr;
    if (!SameName(driver, "DirectSound")) {
      for (int i = 0; i < SDL_GetNumAudioDrivers() && !chosen; ++i)
        if (SameName(driver, SDL_GetAudioDriver(i))) chosen = SDL_GetAudioDriver(i);
      if (!chosen) return false;
      // Override priority lets this choice win over an environment variable. The hint is reset
      // after the start so it does not bind later ones.
      SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, chosen, SDL_HINT_OVERRIDE);
    }
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (chosen) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) sys::DebugLog(std::string("No audio driver: ") + SDL_GetError());
    return ok;
  }

  static bool MakeChunk(SoundData& sound) {
    if (sound.chunk) return true;
    // The raw loader takes the bytes as they are, with no conversion, so another rate or channel
    // count would play wrongly.
    if (sound.samples.empty() || sound.rate != OUT_RATE || sound.channels != OUT_CHANNELS)
      return false;
    // The chunk points into samples without copying, so the vector must not be resized while the
    // chunk exists. It is kept on the sound and reused by later cues.
    sound.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound.samples.data()),
                                    static_cast<Uint32>(sound.samples.size() * sizeof(int16_t)));
    return sound.chunk != nullptr;
  }

  // The mixer reads the stream straight from the sound's bytes, which the cue keeps alive.
  bool OpenStream(const SoundData& sound) {
    SDL_RWops* rw =
        SDL_RWFromConstMem(sound.encoded.data(), static_cast<int>(sound.encoded.size()));
    // The last argument hands rw to the mixer, which closes it together with the music.
    stream = rw ? Mix_LoadMUSType_RW(rw, MUS_OGG, 1) : nullptr;
    if (!stream) sys::DebugLog(std::string("Stream not opened: ") + Mix_GetError());
    return stream != nullptr;
  }

  void Halt(Channel ch) {
    if (ch == streamChannel)
      EndStream();
    else
      Mix_HaltChannel(ch);
  }

  void EndStream() {
    if (stream) {
      // The music is halted and freed before the cue is cleared, because the cue may hold the last
      // reference to the bytes it reads.
      Mix_HaltMusic();
      Mix_FreeMusic(stream);
      stream = nullptr;
    }
    if (streamChannel != NO_CHANNEL) cues[streamChannel] = {};
    streamChannel = NO_CHANNEL;
  }

  bool Valid(Channel ch) const { return open && ch >= 0 && ch < static_cast<int>(cues.size()); }

  void Close() {
    if (!open) return;
    EndStream();
    // Channel -1 means all of them. Clearing the cues afterwards can free chunks, which is done
    // while the mixer is still open.
    Mix_HaltChannel(-1);
    cues.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open = false;
  }

  bool open = false;
  std::vector<ChannelCue> cues;
  Channel streamChannel = NO_CHANNEL;  // the channel that stands for the mixer's music
  Mix_Music* stream = nullptr;
};

std::unique_ptr<AudioDevice>& Current() {
  static std::unique_ptr<AudioDevice> device;
  return device;
}

}  // namespace

SoundData::~SoundData() {
  // The destructor body runs before the members are destroyed, so the chunk goes before the
  // samples it points into.
  if (chunk) Mix_FreeChunk(static_cast<Mix_Chunk*>(chunk));
}

AudioDevice& Device() {
  auto& device = Current();
  // Created on first use, which is also how a null passed to InstallDevice brings the mixer back.
  if (!device) device = std::make_unique<MixerDevice>();
  return *device;
}

void InstallDevice(std::unique_ptr<AudioDevice> dev) {
  Current() = std::move(dev);
}

SoundRef DecodeOgg(const std::vector<uint8_t>& bytes, bool loop) {
  Pcm pcm;
  if (!DecodeVorbis(bytes, pcm) || !ToMixFormat(pcm)) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->samples = std::move(pcm.samples);
  sound->rate = pcm.rate;
  sound->channels = pcm.channels;
  sound->loop = loop;
  return sound;
}

SoundRef StreamOgg(std::vector<uint8_t> bytes, bool loop) {
  // Checks only that the data is Vorbis; decoding waits for playback. The bytes stored in encoded
  // are what makes Streamed return true.
  if (!IsVorbis(bytes)) return nullptr;
  auto sound = std::make_shared<SoundData>();
  sound->encoded = std::move(bytes);
  sound->loop = loop;
  return sound;
}

SoundRef LoadStream(const std::string& url, bool loop) {
  std::vector<uint8_t> bytes;
  SoundRef sound = io::LoadBytes(url, bytes) ? StreamOgg(std::move(bytes), loop) : nullptr;
  if (!sound) sys::DebugLog("Stream not loaded: " + url);
  return sound;
}

SoundRef LoadSound(const std::string& url, bool loop) {
  std::vector<uint8_t> bytes;
  if (!io::LoadBytes(url, bytes)) {
    sys::DebugLog("Sound not loaded: " + url);
    return nullptr;
  }
  SoundRef sound = DecodeOgg(bytes, loop);
  // A sound that is there but does not decode is damaged game data, named like a missing one.
  if (!sound) sys::FatalDamaged(url, "not a decodable Ogg Vorbis sound");
  return sound;
}

}  // namespace audio

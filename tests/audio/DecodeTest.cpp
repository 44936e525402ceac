#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/AudioDevice.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(DecodeOgg, UndecodableBytesGiveNoSound) {
  std::vector<uint8_t> noise(4096);
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  std::vector<uint8_t> oggHeaderThenNoise = Bytes("OggS");
  oggHeaderThenNoise.insert(oggHeaderThenNoise.end(), noise.begin(), noise.end());
  for (const auto& bytes : {std::vector<uint8_t>{}, Bytes("OggS"), noise, oggHeaderThenNoise,
                            Bytes("RIFF\x24\0\0\0WAVEfmt ")}) {
    EXPECT_EQ(audio::DecodeOgg(bytes, false), nullptr) << bytes.size();
  }
}

TEST(DecodeOgg, MissingFileGivesNoSound) {
  EXPECT_EQ(audio::LoadSound("no/such/sound.ogg", true), nullptr);
}

// Real SDL mixer on the dummy driver: nothing is heard, but every call goes through.
TEST(MixerDevice, PlaysAGeneratedChunkOnTheDummyDriver) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::InstallDevice(nullptr);
  audio::AudioDevice& dev = audio::Device();
  ASSERT_TRUE(dev.Open("directsound"));

  auto tone = std::make_shared<audio::SoundData>();
  for (int i = 0; i < 4410; ++i) {
    auto s = static_cast<int16_t>(8000 * std::sin(i * 0.0627));
    tone->samples.insert(tone->samples.end(), {s, s});
  }
  tone->loop = true;
  std::vector<audio::Channel> channels;
  for (int i = 0; i < 12; ++i) channels.push_back(dev.AllocChannel());
  EXPECT_EQ(channels.back(), 11);

  audio::Channel ch = channels.back();
  dev.SetVolume(ch, 2.0f);  // clamped
  dev.Cue(ch, tone);
  EXPECT_TRUE(dev.Playing(ch));
  dev.Resume(ch);
  dev.Pause(ch);
  EXPECT_TRUE(dev.Playing(ch));
  dev.Resume(ch);
  dev.Stop(ch);
  EXPECT_FALSE(dev.Playing(ch));

  // A sound not in the mixer's format stays silent instead of playing garbage.
  auto odd = std::make_shared<audio::SoundData>();
  odd->samples.assign(100, 0);
  odd->rate = 22050;
  dev.Cue(channels[0], odd);
  dev.Resume(channels[0]);
  EXPECT_FALSE(dev.Playing(channels[0]));

  tone.reset();  // frees its chunk while the device is open
  audio::InstallDevice(nullptr);
}

TEST(MixerDevice, UnknownDriverLeavesEveryChannelCallHarmless) {
  audio::InstallDevice(nullptr);
  audio::AudioDevice& dev = audio::Device();
  EXPECT_FALSE(dev.Open("NoSuchDriver"));
  EXPECT_FALSE(dev.IsOpen());
  audio::Channel ch = dev.AllocChannel();
  EXPECT_EQ(ch, audio::NO_CHANNEL);
  auto sound = std::make_shared<audio::SoundData>();
  dev.Cue(ch, sound);
  dev.SetVolume(ch, 1.0f);
  dev.Resume(ch);
  dev.Pause(ch);
  dev.Stop(ch);
  dev.Cue(5, sound);
  dev.Resume(5);
  EXPECT_FALSE(dev.Playing(ch));
}

}  // namespace

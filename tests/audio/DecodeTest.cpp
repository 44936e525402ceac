/*
 * Feeds the Ogg decoders bytes they cannot use, then drives the mixer device with a generated
 * tone, with two compressed music tracks and with a driver name it cannot open. The device is one
 * global object behind audio::Device(), so the device tests install null before they ask for it. A
 * sound takes the same path in them: a channel from AllocChannel, then Cue, Resume, Pause and
 * Stop.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/AudioDevice.h"
#include "support/Pak.h"

namespace {

std::vector<uint8_t> Bytes(const std::string& s) {
  return {s.begin(), s.end()};
}

TEST(DecodeOgg, UndecodableBytesGiveNoSound) {
  std::vector<uint8_t> noise(4096);
  // 131 is odd, so 256 bytes in a row hold each value once, the same in every run: 7, 138, 13 and
  // so on.
  for (size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<uint8_t>(i * 131 + 7);
  std::vector<uint8_t> oggHeaderThenNoise = Bytes("OggS");
  oggHeaderThenNoise.insert(oggHeaderThenNoise.end(), noise.begin(), noise.end());
  for (const auto& bytes : {std::vector<uint8_t>{}, Bytes("OggS"), noise, oggHeaderThenNoise,
                            Bytes("RIFF\x24\0\0\0WAVEfmt ")}) {
    // The size printed on a failure tells the inputs apart: 0 is the empty one, 4100 the header
    // with noise behind it.
    EXPECT_EQ(audio::DecodeOgg(bytes, false), nullptr) << bytes.size();
    EXPECT_EQ(audio::StreamOgg(bytes, true), nullptr) << bytes.size();
  }
}

TEST(DecodeOgg, MissingFileGivesNoSound) {
  EXPECT_EQ(audio::LoadSound("no/such/sound.ogg", true), nullptr);
}

// Real SDL mixer on the dummy driver: nothing is heard, but every call goes through.
TEST(MixerDevice, PlaysAGeneratedChunkOnTheDummyDriver) {
  // Must come before Open, since SDL reads the variable when its audio starts.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::InstallDevice(nullptr);
  audio::AudioDevice& dev = audio::Device();
  ASSERT_TRUE(dev.Open("directsound"));

  auto tone = std::make_shared<audio::SoundData>();
  for (int i = 0; i < 4410; ++i) {
    auto s = static_cast<int16_t>(8000 * std::sin(i * 0.0627));
    // One value for each ear, so 4410 steps give 8820 samples.
    tone->samples.insert(tone->samples.end(), {s, s});
  }
  // Without the loop the short tone could run out before the Playing checks below.
  tone->loop = true;
  std::vector<audio::Channel> channels;
  // SDL mixer starts with 8 channels, so a twelfth one, numbered 11 from 0, needs the device to
  // make room.
  for (int i = 0; i < 12; ++i) channels.push_back(dev.AllocChannel());
  EXPECT_EQ(channels.back(), 11);

  audio::Channel ch = channels.back();
  dev.SetVolume(ch, 2.0f);  // clamped
  dev.Cue(ch, tone);
  // Playing is already true before Resume, and stays true through Pause; Stop ends it.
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

// Music stays compressed: the mixer decodes it while it plays, one stream at a time.
class StreamedMusic : public DataPakTest {};

TEST_F(StreamedMusic, PlaysCompressedOnItsChannelOneStreamAtATime) {
  const audio::SoundRef track = audio::LoadStream("pak::Data/Music/menu.ogg", true);
  ASSERT_TRUE(track);
  EXPECT_TRUE(track->Streamed());
  EXPECT_TRUE(track->samples.empty());
  EXPECT_TRUE(track->loop);
  const audio::SoundRef other = audio::LoadStream("pak::Data/Music/game1.ogg", true);
  ASSERT_TRUE(other);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  audio::InstallDevice(nullptr);
  audio::AudioDevice& dev = audio::Device();
  ASSERT_TRUE(dev.Open("directsound"));
  const audio::Channel music = dev.AllocChannel(), next = dev.AllocChannel();

  dev.Cue(music, track);
  dev.SetVolume(music, 0.5f);
  dev.Resume(music);
  EXPECT_TRUE(dev.Playing(music));
  dev.Pause(music);
  dev.Resume(music);
  EXPECT_TRUE(dev.Playing(music));

  // A second stream takes over; the first channel falls silent.
  dev.Cue(next, other);
  dev.Resume(next);
  EXPECT_TRUE(dev.Playing(next));
  EXPECT_FALSE(dev.Playing(music));

  // An effect cued on the stream's channel ends the stream there.
  auto click = std::make_shared<audio::SoundData>();
  click->samples.assign(882, 0);
  dev.Cue(next, click);
  dev.Resume(next);
  // After this neither the effect nor the stream it pushed out may still count as playing here.
  dev.Stop(next);
  EXPECT_FALSE(dev.Playing(next));

  // A track that another stream pushed out can be cued again from the same reference.
  dev.Cue(music, track);
  dev.Resume(music);
  dev.Stop(music);
  EXPECT_FALSE(dev.Playing(music));
  click.reset();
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
  // Channel 5 looks valid but was never handed out, so the calls must cope with more than
  // NO_CHANNEL.
  dev.Cue(5, sound);
  dev.Resume(5);
  EXPECT_FALSE(dev.Playing(ch));
}

}  // namespace

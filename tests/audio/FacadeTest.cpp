/*
 * Pins down how Music and Sound turn game calls into device calls, using a fake device that logs
 * them in order. Music has one channel, whose volume during a fade is Music::volume times
 * Music::factor; ChangeVolume takes the first step of a fade and Music::Update one more per frame.
 * Sound hands its effects round a ring of ten other channels. Both keep their state in statics,
 * which outlast a test.
 */
#include <gtest/gtest.h>

#include "audio/Audio.h"
#include "support/FakeAudioDevice.h"

namespace {

audio::SoundRef MakeSound() {
  return std::make_shared<audio::SoundData>();
}

// Gives each test a fresh fake device and the same idle, full-volume state. The order in SetUp
// matters: the device goes in before Init opens it, the volumes are reset before Init passes them
// to the channels, and the log is cleared last so that it holds only the test's own calls. dev is
// a borrowed pointer, not to be used after TearDown replaces the device.
class AudioFacade : public ::testing::Test {
 protected:
  void SetUp() override {
    dev = InstallFakeDevice();
    Music::current = nullptr;
    Music::factor = 1.0f;
    Music::target = 0.0f;
    Music::step = 0.0f;
    Music::fading = 0;
    Music::volume = 1.0f;
    Sound::volume = 1.0f;
    ASSERT_EQ(Audio::Init("DirectSound"), 1);
    dev->calls.clear();
  }
  void TearDown() override {
    Music::current = nullptr;
    audio::InstallDevice(nullptr);
  }

  // Frames until the running fade stops, counting the one ChangeVolume applies at once.
  static int FramesToFinish() {
    int frames = 1;
    // The cap turns a fade that never ends into a failed count instead of a hang; the longest fade
    // tested takes 300 frames.
    while (Music::fading && frames < 1000) {
      Music::Update();
      ++frames;
    }
    return frames;
  }

  FakeDevice* dev = nullptr;
};

TEST_F(AudioFacade, FadeTakesMsTimesSixtyOverThousandFrames) {
  struct Case {
    float from, to;
    int ms, frames;
  };
  // 350 ms is 350 * 60 / 1000 = 21 frames. 0 ms still counts as 1, the step taken at once.
  for (Case c :
       {Case{1, 0, 350, 21}, Case{0, 1, 500, 30}, Case{1, 0, 100, 6}, Case{1, 0.5f, 700, 42},
        Case{0, 1, 5000, 300}, Case{0, 1, 0, 1}, Case{1, 0, 0, 1}}) {
    SCOPED_TRACE(::testing::Message() << c.from << "->" << c.to << " over " << c.ms << " ms");
    Music::fading = 0;
    Music::ChangeVolume2(c.from, c.to, c.ms);
    EXPECT_EQ(FramesToFinish(), c.frames);
    // Compared exactly: the last step must land on the target, with no rounding left over from
    // adding up the steps.
    EXPECT_EQ(Music::factor, c.to);
  }
}

TEST_F(AudioFacade, SilentThenBackToFullFollowsTheFactorOnTheChannel) {
  Music::SetVolume(0.8f);
  Music::Play(MakeSound(), 0);
  audio::Channel ch = Music::channel;

  Music::ChangeVolume(0.0f, 350);
  // Starts at 2 because ChangeVolume has already taken the first of the 21 steps; the fade must
  // still be running before each of the other 20.
  for (int frame = 2; frame <= 21; ++frame) {
    EXPECT_EQ(Music::fading, 1) << frame;
    Music::Update();
  }
  EXPECT_EQ(Music::fading, 0);
  EXPECT_EQ(dev->VolumeOf(ch), 0.0f);

  Music::ChangeVolume(1.0f, 500);
  // The first of 30 steps up from silence, scaled by the set volume: 0.8 / 30, about 0.027.
  EXPECT_FLOAT_EQ(dev->VolumeOf(ch), 0.8f / 30);
  EXPECT_EQ(FramesToFinish(), 30);
  EXPECT_EQ(dev->VolumeOf(ch), 0.8f);

  // An idle fade leaves the channel alone.
  dev->calls.clear();
  Music::Update();
  EXPECT_TRUE(dev->calls.empty());
}

TEST_F(AudioFacade, PlayCuesPausedSetsVolumeStartsFadeThenResumes) {
  auto track = MakeSound();
  Music::SetVolume(0.6f);
  audio::Channel ch = Music::channel;
  dev->calls.clear();

  Music::Play(track, 500);
  // The full 0.6 is sent first, then the fade starts from 0 and its first step lowers it to 0.02.
  // Both come before the resume, so the track is never heard at full volume before it fades in.
  std::vector<DeviceCall> expected = {{"stop", ch},
                                      {"cue", ch, track.get()},
                                      {"volume", ch, nullptr, 0.6f},
                                      {"volume", ch, nullptr, 0.6f * (1.0f / 30)},
                                      {"resume", ch}};
  EXPECT_EQ(dev->calls, expected);
  EXPECT_EQ(Music::fading, 1);
  EXPECT_EQ(Music::current, track);
}

TEST_F(AudioFacade, PlayWithoutFadeKeepsARunningFade) {
  Music::ChangeVolume(0.0f, 350);
  // One step of 21 is done, so this is 20/21, about 0.95.
  float factor = Music::factor;
  Music::Play(MakeSound(), 0);
  EXPECT_EQ(Music::factor, factor);
  EXPECT_EQ(Music::fading, 1);
  EXPECT_EQ(dev->VolumeOf(Music::channel), 1.0f);  // the factor returns with the next frame
  Music::Update();
  EXPECT_FLOAT_EQ(dev->VolumeOf(Music::channel), Music::factor);
}

TEST_F(AudioFacade, SameTrackAgainNeitherRestartsNorFades) {
  auto track = MakeSound();
  Music::Play(track, 500);
  // More than the 29 updates the fade still needs, so it is over and the factor is 1.
  for (int i = 0; i < 40; ++i) Music::Update();
  dev->calls.clear();

  Music::Play(track, 500);
  // Null is ignored like a repeated track; it does not stop the music.
  Music::Play(nullptr, 500);
  EXPECT_TRUE(dev->calls.empty());
  EXPECT_EQ(Music::fading, 0);
  EXPECT_EQ(Music::factor, 1.0f);
  EXPECT_EQ(Music::current, track);
}

TEST_F(AudioFacade, AnotherTrackReplacesTheOldOnTheMusicChannel) {
  auto first = MakeSound(), second = MakeSound();
  Music::Play(first, 0);
  audio::Channel ch = Music::channel;
  dev->calls.clear();
  Music::Play(second, 0);
  ASSERT_GE(dev->calls.size(), 2u);
  EXPECT_EQ(dev->calls[0], (DeviceCall{"stop", ch}));
  EXPECT_EQ(dev->calls[1], (DeviceCall{"cue", ch, second.get()}));
  EXPECT_EQ(dev->calls.back(), (DeviceCall{"resume", ch}));
}

TEST_F(AudioFacade, ChangeVolumeToTheCurrentFactorIsIgnoredEvenWhileFading) {
  Music::ChangeVolume(0.0f, 500);
  Music::Update();
  float factor = Music::factor, step = Music::step;
  dev->calls.clear();

  // The request is compared with the factor reached so far, 28/30 here, and not with the target.
  // The fade to 0 therefore runs on instead of halting at this value.
  Music::ChangeVolume(factor, 100);
  EXPECT_TRUE(dev->calls.empty());
  EXPECT_EQ(Music::target, 0.0f);
  EXPECT_EQ(Music::step, step);
  EXPECT_EQ(Music::fading, 1);
  EXPECT_EQ(Music::factor, factor);
}

TEST_F(AudioFacade, SetVolumeDuringAFadeAppliesAtOnceAndScalesLaterSteps) {
  Music::Play(MakeSound(), 0);
  audio::Channel ch = Music::channel;
  Music::ChangeVolume(0.0f, 500);
  for (int i = 0; i < 5; ++i) Music::Update();

  Music::SetVolume(0.5f);
  EXPECT_EQ(dev->VolumeOf(ch), 0.5f);  // the factor is not applied here
  Music::Update();
  EXPECT_FLOAT_EQ(dev->VolumeOf(ch), 0.5f * Music::factor);
  // Seven steps so far: one in ChangeVolume, five in the loop and one after SetVolume. SetVolume
  // itself took none.
  EXPECT_FLOAT_EQ(Music::factor, 1.0f - 7.0f / 30);
}

TEST_F(AudioFacade, StopForgetsChannelAndTrackSoTheSameTrackPlaysAgain) {
  auto track = MakeSound();
  Music::Play(track, 0);
  // Kept because Stop resets Music::channel.
  audio::Channel old = Music::channel;
  Music::Stop();
  EXPECT_EQ(Music::channel, audio::NO_CHANNEL);
  EXPECT_EQ(Music::current, nullptr);
  EXPECT_EQ(dev->calls.back(), (DeviceCall{"stop", old}));

  // Had Stop left the track in Music::current, this call would be ignored as a repeat.
  Music::Play(track, 0);
  EXPECT_NE(Music::channel, audio::NO_CHANNEL);
  EXPECT_EQ(Music::current, track);
  EXPECT_EQ(dev->calls.back(), (DeviceCall{"resume", Music::channel}));
}

TEST_F(AudioFacade, EleventhEffectCutsTheFirst) {
  std::vector<audio::SoundRef> effects;
  for (int i = 0; i < 11; ++i) effects.push_back(MakeSound());
  std::vector<audio::Channel> used;
  for (auto& effect : effects) {
    // If null did take a place, the ring would move two places per round and channels would repeat
    // after five effects, which the check for doubles below would catch.
    Sound::Play(nullptr);  // ignored: takes no place in the ring
    Sound::Play(effect);
    // The cue is the last call but one, directly followed by its resume; an effect sends no volume
    // of its own.
    const DeviceCall& cue = dev->calls[dev->calls.size() - 2];
    ASSERT_EQ(cue.op, "cue");
    EXPECT_EQ(cue.sound, effect.get());
    EXPECT_EQ(dev->calls.back(), (DeviceCall{"resume", cue.ch}));
    used.push_back(cue.ch);
  }
  std::vector<audio::Channel> firstTen(used.begin(), used.begin() + 10);
  std::sort(firstTen.begin(), firstTen.end());
  // Once sorted, equal channels would be neighbours, so finding none proves the ten differ.
  EXPECT_EQ(std::adjacent_find(firstTen.begin(), firstTen.end()), firstTen.end());
  EXPECT_EQ(std::count(firstTen.begin(), firstTen.end(), Music::channel), 0);
  EXPECT_EQ(used[10], used[0]);
}

TEST_F(AudioFacade, EffectVolumePauseResumeStopReachAllTenChannels) {
  Sound::SetVolume(0.3f);
  Sound::Pause();
  Sound::Resume();
  Sound::Stop();
  EXPECT_EQ(Sound::GetVolume(), 0.3f);
  for (const char* op : {"volume", "pause", "resume", "stop"}) {
    std::vector<audio::Channel> chans;
    for (auto& c : dev->calls)
      if (c.op == op) chans.push_back(c.ch);
    // Equal lists mean that each channel got the call exactly once, in ring order, and that the
    // music channel got none.
    EXPECT_EQ(chans, std::vector<audio::Channel>(Sound::channels.begin(), Sound::channels.end()))
        << op;
  }
  for (auto& c : dev->calls) {
    if (c.op != "volume") continue;
    EXPECT_EQ(c.volume, 0.3f);
  }
}

TEST(AudioInit, FailedDriverStillPreparesChannels) {
  auto fake = std::make_unique<FakeDevice>(false);
  // Taken before the move, which hands the fake over to the audio code.
  FakeDevice* dev = fake.get();
  audio::InstallDevice(std::move(fake));
  EXPECT_EQ(Audio::Init("DirectSound"), 0);
  // One channel for the music and MAX_CHANNELS for the effects, although opening failed.
  EXPECT_EQ(dev->allocated, 1 + MAX_CHANNELS);
  audio::InstallDevice(nullptr);
}

// The settings are read before the sound device opens: their volumes reach the channels.
TEST(AudioInit, VolumesSetBeforeTheDeviceOpensReachItsChannels) {
  FakeDevice* dev = InstallFakeDevice();
  Music::SetVolume(0.6f);
  Sound::SetVolume(0.3f);
  ASSERT_EQ(Audio::Init("DirectSound"), 1);
  EXPECT_EQ(dev->VolumeOf(Music::channel), 0.6f);
  for (audio::Channel ch : Sound::channels) EXPECT_EQ(dev->VolumeOf(ch), 0.3f);
  // No fixture resets the statics here, so the test puts the volumes back itself.
  Music::volume = Sound::volume = 1.0f;
  audio::InstallDevice(nullptr);
}

}  // namespace

// The sounds, music loops and effect files as the content builder put them into Data.pak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "effects/Emitter.h"
#include "platform/AudioDevice.h"
#include "platform/Random.h"
#include "support/Manifest.h"
#include "support/Pak.h"

namespace {

class BuiltContent : public DataPakTest {
 protected:
  static audio::SoundRef Decode(const std::string& path, bool loop) {
    if (!Has(path)) return nullptr;
    return audio::DecodeOgg(Bytes(path), loop);
  }
};

// Decoded samples as floats, both channels interleaved.
struct Signal {
  std::vector<float> x;
  explicit Signal(const audio::SoundData& s) {
    for (int16_t v : s.samples) x.push_back(v / 32768.f);
  }
  double Seconds() const { return x.size() / 2 / 44100.0; }
  float PeakDb() const {
    float p = 0;
    for (float v : x) p = std::max(p, std::fabs(v));
    return 20 * std::log10(p);
  }
  // Loudest sample within the first or last `ms` milliseconds.
  float EdgeDb(double ms, bool end) const {
    const size_t n = std::min(x.size(), size_t(ms * 44.1) * 2);
    float p = 1e-9f;
    for (size_t i = 0; i < n; ++i) p = std::max(p, std::fabs(x[end ? x.size() - 1 - i : i]));
    return 20 * std::log10(p);
  }
};

TEST_F(BuiltContent, EffectsAreShortLevelledAndStartAndEndSoftly) {
  for (const std::string& name : kSounds) {
    SCOPED_TRACE(name);
    const auto sound = Decode("pak::Data/Sound/" + name + ".ogg", false);
    ASSERT_NE(sound, nullptr);
    ASSERT_EQ(sound->channels, 2);
    const Signal s(*sound);
    EXPECT_GE(s.Seconds(), 0.05);
    EXPECT_LE(s.Seconds(), 1.5);
    // Peak about -3 dBFS (the lossy coding moves it a little), never clipping.
    EXPECT_GT(s.PeakDb(), -4.5f);
    EXPECT_LT(s.PeakDb(), -1.5f);
    // No click at either end: the first samples rise from silence, the last ones return to it.
    EXPECT_LT(s.EdgeDb(0.1, false), -30.f);
    EXPECT_LT(s.EdgeDb(2, true), -40.f);
  }
}

// A loop is heard as one endless piece: the step from the last sample back to the first must
// be no bigger than the ordinary steps inside the track.
TEST_F(BuiltContent, MusicLoopsAreLongQuieterThanEffectsAndJoinWithoutAClick) {
  for (const std::string& name : kMusic) {
    SCOPED_TRACE(name);
    const auto sound = Decode("pak::Data/Music/" + name + ".ogg", true);
    ASSERT_NE(sound, nullptr);
    const Signal s(*sound);
    EXPECT_GE(s.Seconds(), 60.0);
    EXPECT_LE(s.Seconds(), 120.0);
    EXPECT_LT(s.PeakDb(), -5.f);
    EXPECT_GT(s.PeakDb(), -12.f);
    std::vector<float> steps;
    for (size_t i = 2; i < s.x.size(); ++i) steps.push_back(std::fabs(s.x[i] - s.x[i - 2]));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
    const float usual = steps[steps.size() * 999 / 1000];
    const size_t n = s.x.size();
    EXPECT_LE(std::fabs(s.x[0] - s.x[n - 2]), usual);  // left channel across the seam
    EXPECT_LE(std::fabs(s.x[1] - s.x[n - 1]), usual);  // right channel
    // The seam is not a quiet gap either: the reverb of the end carries into the start.
    EXPECT_GT(s.EdgeDb(20, false), -40.f);
    EXPECT_GT(s.EdgeDb(20, true), -40.f);
  }
}

struct Watch {
  int frames = 0, most = 0;
  float lowestAlpha = 1, highestAlpha = 0, smallestScale = 1e9f;
  float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
};

// Runs an emitter for `frames` frames, recording what would be drawn after each update.
Watch RunFor(TEmitter& e, int frames) {
  Watch w;
  for (; w.frames < frames &&
         (w.frames == 0 || e.ParticleCounter > 0 || (e.emmFlag & TEmitter::ADDPAR));
       ++w.frames) {
    e.Update();
    w.most = std::max(w.most, e.ParticleCounter);
    for (const TParticle& p : e.Particle_List) {
      w.lowestAlpha = std::min(w.lowestAlpha, p.Alpha);
      w.highestAlpha = std::max(w.highestAlpha, p.Alpha);
      w.smallestScale = std::min(w.smallestScale, p.Scale);
      w.left = std::min(w.left, p.Pos.x), w.right = std::max(w.right, p.Pos.x);
      w.top = std::min(w.top, p.Pos.y), w.bottom = std::max(w.bottom, p.Pos.y);
    }
  }
  return w;
}

TEST_F(BuiltContent, EveryEmitterLoadsAndBehaves) {
  rnd::Seed(7);
  for (const std::string& name : kEmitters) {
    SCOPED_TRACE(name);
    const std::string url = "pak::Data/FX/" + name + ".p";
    ASSERT_EQ(Bytes(url).size(), 140u);
    TEmitter e;
    ASSERT_EQ(e.LoadFromFile(url), 1);
    const bool automatic = e.emmFlag & TEmitter::ADDPAR;
    float x0 = e.emmPos.x, y0 = e.emmPos.y;
    if (!automatic) {
      // Fired by the game where the effect happens, as a burst.
      e.SetPosition(400, 300);
      x0 = 400, y0 = 300;
      e.CreateParticle(0);
      ASSERT_GT(e.ParticleCounter, 0);
    }
    const Watch w = RunFor(e, 1200);
    if (automatic) {
      // Background effects keep going, at a steady modest count.
      EXPECT_GT(e.ParticleCounter, 0);
      EXPECT_LT(w.most, 200);
    } else {
      // Bursts are over within a couple of seconds and leave nothing behind.
      EXPECT_EQ(e.ParticleCounter, 0);
      EXPECT_LE(w.frames, 200);
    }
    if (e.emmFlag & TEmitter::ALPHA) {
      EXPECT_GE(w.lowestAlpha, -0.02f);
      EXPECT_LE(w.highestAlpha, 1.02f);
    }
    if (e.emmFlag & TEmitter::SCALE) EXPECT_GT(w.smallestScale, 0.f);  // never flipped
    // Particles stay near where they were made (the zone plus a modest flight).
    const float reach = 260;
    EXPECT_GT(w.left, x0 - reach);
    EXPECT_LT(w.right, x0 + e.parZone.x + reach);
    EXPECT_GT(w.top, y0 - reach);
    EXPECT_LT(w.bottom, y0 + e.parZone.y + reach);
    if (automatic) {  // on screen, where the backgrounds are
      EXPECT_GE(w.left, -40.f);
      EXPECT_LE(w.right, 840.f);
      EXPECT_GE(w.top, -40.f);
      EXPECT_LE(w.bottom, 640.f);
    }
  }
}

}  // namespace

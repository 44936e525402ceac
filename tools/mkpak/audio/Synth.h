// A small offline synthesiser for the game's sound effects and music: oscillators, noise,
// envelopes, filters, a room reverb and the mixing and finishing steps. Everything is
// deterministic: the same calls give the same samples.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Mono = std::vector<float>;

// Two channels of equal length.
struct Stereo {
  Mono l, r;
  explicit Stereo(size_t frames = 0) : l(frames), r(frames) {}
  size_t Frames() const { return l.size(); }
  void Resize(size_t frames) {
    l.resize(frames);
    r.resize(frames);
  }
};

size_t Frames(double seconds);
double MidiToHz(double note);

// Deterministic generator for noise and for composing (xorshift32).
class Rng {
 public:
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
  uint32_t Next();
  float White() { return Uniform(-1.f, 1.f); }
  float Uniform(float lo, float hi);
  int Int(int lo, int hi);  // inclusive
  bool Chance(float p) { return Uniform(0.f, 1.f) < p; }

 private:
  uint32_t s;
};

enum class Wave { Sine, Triangle, Square, Saw };
// One cycle of a waveform; `phase` in cycles (only the fraction counts).
float Osc(Wave w, double phase);

// Attack-decay-sustain-release level at time t of a note held for `gate` seconds.
struct Adsr {
  float attack = 0.005f, decay = 0.1f, sustain = 1.f, release = 0.05f;
  float Level(float t, float gate) const;
  float Length(float gate) const { return gate + release; }
};

// Percussive envelope: a short linear attack, then exponential decay reaching -60 dB
// after `decay60` seconds.
float Perc(float t, float attack, float decay60);

// One-pole low-pass.
class OnePole {
 public:
  explicit OnePole(float hz = 1000.f) { Set(hz); }
  void Set(float hz);
  float Low(float x) { return y += a * (x - y); }

 private:
  float a = 0, y = 0;
};

// RBJ biquad filter.
class Biquad {
 public:
  enum Type { LowPass, HighPass, BandPass };
  Biquad(Type t, float hz, float q) { Set(t, hz, q); }
  void Set(Type t, float hz, float q);
  float Process(float x);

 private:
  Type type = LowPass;
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
};

// Sine partial with a fixed frequency and exponential decay, computed by a rotating
// recursion (cheap and exact enough for long notes). Adds into `out` from `at`.
void AddPartial(Mono& out, size_t at, float hz, float amp, float decay60, float attack = 0.002f);

// Tone with a frequency glide (exponential from hz to hzEnd over its length), an optional
// FM modulator (ratio to the carrier, index decaying to indexEnd) and an ADSR envelope.
struct Tone {
  Wave wave = Wave::Sine;
  float hz = 440.f, hzEnd = 0.f;  // hzEnd 0: no glide
  float seconds = 0.2f;           // gate length; the release follows it
  Adsr env;
  float fmRatio = 0.f, fmIndex = 0.f, fmIndexEnd = -1.f;  // fmIndexEnd < 0: constant index
  float vibratoHz = 0.f, vibratoCents = 0.f;
};
Mono Render(const Tone& t);

// Noise through a band-pass (or low/high-pass) whose centre glides from hz to hzEnd.
struct NoiseBurst {
  Biquad::Type filter = Biquad::BandPass;
  float hz = 2000.f, hzEnd = 0.f, q = 1.f;
  float seconds = 0.1f;
  float attack = 0.001f, decay60 = 0.1f;  // percussive envelope
  uint32_t seed = 1;
};
Mono Render(const NoiseBurst& n);

// Mixing: adds `m` into `out` at `atSeconds`, growing `out` when needed; pan -1 left .. 1 right.
void Mix(Stereo& out, const Mono& m, double atSeconds, float gain, float pan = 0.f);
void MixAt(Stereo& out, const Mono& m, size_t atFrame, float gain, float pan = 0.f);

// Room reverb (parallel damped combs into all-passes per channel); `wet` is added to the dry
// signal. The signal is extended by `tailSeconds` so the reverb can ring out.
void Reverb(Stereo& s, float wet, float roomSize, float damping, double tailSeconds);
// Feedback echo; the signal grows by the echo tail.
void Echo(Stereo& s, double delaySeconds, float feedback, float wet, float spread);

float Peak(const Stereo& s);
void Gain(Stereo& s, float g);
// Scales so that the peak is at `dbfs` (a silent signal stays silent).
void Normalise(Stereo& s, float dbfs);
// Raised-cosine fades at both ends so a sound never starts or stops with a click.
void FadeEdges(Stereo& s, double inSeconds, double outSeconds);
// Drops the near-silent end (below -60 dB of the peak), keeping a short margin.
void TrimTail(Stereo& s);

}  // namespace snd

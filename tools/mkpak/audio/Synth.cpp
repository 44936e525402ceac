/*
 * Generates, filters and mixes sound as plain float buffers. The Render functions and AddPartial
 * produce mono notes, MixAt places them in a stereo buffer that grows to fit, and Reverb and Echo
 * work on that buffer in place and lengthen it. The finishing functions then set its level, fade
 * its edges or trim its end. Randomness comes from explicitly seeded generators, so no state is
 * shared between calls.
 */
#include "audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace snd {

size_t Frames(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kRate));
}

// Note 69 is 440 Hz and twelve notes double it, so note 81 gives 880 Hz.
double MidiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A nonzero state never becomes zero under these shifts, while zero would stay zero for good; the
// constructor therefore replaces a zero seed.
uint32_t Rng::Next() {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

float Rng::Uniform(float lo, float hi) {
  // Keeps the top 24 bits, which a float holds exactly, giving a fraction from 0 to just below 1.
  return lo + (hi - lo) * static_cast<float>((Next() >> 8) * (1.0 / 16777216.0));
}

int Rng::Int(int lo, int hi) {
  return lo + static_cast<int>(Next() % uint32_t(hi - lo + 1));
}

float Osc(Wave w, double phase) {
  // Using floor keeps the fraction positive for negative phases too, which frequency modulation
  // can produce: -0.25 becomes 0.75.
  const float p = static_cast<float>(phase - std::floor(phase));
  switch (w) {
    case Wave::Sine:
      return std::sin(static_cast<float>(2 * kPi) * p);
    case Wave::Triangle:
      return p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
    case Wave::Square:
      return p < 0.5f ? 1.f : -1.f;
    case Wave::Saw:
      return 2.f * p - 1.f;
  }
  return 0.f;
}

float Adsr::Level(float t, float gate) const {
  // Level before release. A zero attack or decay fails its comparison, so nothing is divided by
  // zero.
  auto held = [&](float u) {
    if (u < attack) return u / attack;
    u -= attack;
    if (u < decay) return 1.f - (1.f - sustain) * (u / decay);
    return sustain;
  };
  if (t < 0) return 0.f;
  if (t < gate) return held(t);
  const float r = t - gate;
  // The release starts from the level reached at the gate's end, not from the sustain level: with
  // an attack of 0.1 s and a gate of 0.05 s it falls from 0.5, without a jump.
  return r >= release ? 0.f : held(gate) * (1.f - r / release);
}

float Perc(float t, float attack, float decay60) {
  if (t < 0) return 0.f;
  if (t < attack) return t / attack;
  // exp(-6.9078) is about 0.001, which is -60 dB.
  return std::exp(-6.9078f * (t - attack) / decay60);
}

void OnePole::Set(float hz) {
  a = 1.f - std::exp(static_cast<float>(-2 * kPi) * std::min(hz, kRate * 0.49f) / kRate);
}

// Changes the coefficients but not the stored filter state, so a running filter can be retuned
// mid-sound. The cutoff is held between 10 Hz and 0.45 of the sample rate, and q must not be zero.
void Biquad::Set(Type t, float hz, float q) {
  type = t;
  const double w0 = 2 * kPi * std::clamp(hz, 10.f, kRate * 0.45f) / kRate;
  const double c = std::cos(w0), alpha = std::sin(w0) / (2 * q);
  double nb0, nb1, nb2;
  switch (t) {
    case LowPass:
      nb0 = (1 - c) / 2, nb1 = 1 - c, nb2 = (1 - c) / 2;
      break;
    case HighPass:
      nb0 = (1 + c) / 2, nb1 = -(1 + c), nb2 = (1 + c) / 2;
      break;
    default:
      nb0 = alpha, nb1 = 0, nb2 = -alpha;
      break;
  }
  const double a0 = 1 + alpha;
  b0 = float(nb0 / a0), b1 = float(nb1 / a0), b2 = float(nb2 / a0);
  a1 = float(-2 * c / a0), a2 = float((1 - alpha) / a0);
}

float Biquad::Process(float x) {
  const float y = b0 * x + z1;
  // z1 must take the old z2 before the next line overwrites it.
  z1 = b1 * x - a1 * y + z2;
  z2 = b2 * x - a2 * y;
  return y;
}

void AddPartial(Mono& out, size_t at, float hz, float amp, float decay60, float attack) {
  // Partials too close to half the sample rate are dropped, so high notes lose overtones instead
  // of aliasing.
  if (hz <= 0 || hz >= kRate * 0.45f) return;
  // Runs on to -80 dB so the cut-off end is not heard: a decay60 of 0.6 s gives 0.8 s plus the
  // attack.
  const size_t n = Frames(decay60 * 80.0 / 60.0 + attack);
  if (out.size() < at + n) out.resize(at + n);
  const double w = 2 * kPi * hz / kRate, k2 = 2 * std::cos(w);
  const float fall = std::exp(-6.9078f / (decay60 * kRate));
  const size_t rise = std::max<size_t>(1, Frames(attack));
  // Each sine value follows from the two before it. Seeding with the values at -1 and -2 samples
  // makes the first output sin(0), so the partial starts at zero.
  double y1 = std::sin(-w), y2 = std::sin(-2 * w);
  float env = amp;
  for (size_t i = 0; i < n; ++i) {
    const double y = k2 * y1 - y2;
    y2 = y1, y1 = y;
    const float a = i < rise ? amp * float(i) / rise : (env *= fall);
    out[at + i] += a * static_cast<float>(y);
  }
}

namespace {

// Band-limited step correction for the saw and square waves.
float PolyBlep(float p, float dt) {
  // Nonzero only within one sample of the waveform's jump. For the saw it pulls both sides to 0:
  // at phase 0 the raw value -1 is corrected by +1, and just before phase 1 the raw value +1 by
  // -1.
  if (p < dt) {
    p /= dt;
    return p + p - p * p - 1.f;
  }
  if (p > 1.f - dt) {
    p = (p - 1.f) / dt;
    return p * p + p + p + 1.f;
  }
  return 0.f;
}

float BandLimited(Wave w, double phase, float dt) {
  const float p = static_cast<float>(phase - std::floor(phase));
  if (w == Wave::Saw) return 2.f * p - 1.f - PolyBlep(p, dt);
  if (w == Wave::Square) {
    // The square also falls at half a cycle, so the phase is shifted by half to apply the same
    // correction there with the opposite sign.
    const float q = p + 0.5f >= 1.f ? p - 0.5f : p + 0.5f;
    return (p < 0.5f ? 1.f : -1.f) + PolyBlep(p, dt) - PolyBlep(q, dt);
  }
  return Osc(w, phase);
}

}  // namespace

Mono Render(const Tone& t) {
  const float total = t.env.Length(t.seconds);
  Mono out(Frames(total));
  // A constant rate in log frequency, so equal times give equal musical intervals: from 440 to 880
  // Hz, the halfway point is about 622 Hz.
  const float glide = t.hzEnd > 0 ? std::log(t.hzEnd / t.hz) / total : 0.f;
  const float idxEnd = t.fmIndexEnd < 0 ? t.fmIndex : t.fmIndexEnd;
  double phase = 0, modPhase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float time = float(i) / kRate;
    float hz = t.hz * std::exp(glide * time);
    if (t.vibratoHz > 0)
      hz *= std::exp2(t.vibratoCents / 1200.f * std::sin(float(2 * kPi) * t.vibratoHz * time));
    double ph = phase;
    if (t.fmRatio > 0) {
      const float idx = t.fmIndex + (idxEnd - t.fmIndex) * (time / total);
      // The index is in radians while phases are counted in cycles, hence the division by 2 pi.
      ph += idx / (2 * kPi) * std::sin(2 * kPi * modPhase);
      modPhase += hz * t.fmRatio / kRate;
    }
    out[i] = t.env.Level(time, t.seconds) * BandLimited(t.wave, ph, hz / kRate);
    // Phase is summed sample by sample, because multiplying a changing frequency by the time would
    // bend the pitch wrongly.
    phase += double(hz) / kRate;
  }
  return out;
}

Mono Render(const NoiseBurst& n) {
  Mono out(Frames(n.seconds));
  Rng rng(n.seed);
  Biquad f(n.filter, n.hz, n.q);
  const float end = n.hzEnd > 0 ? n.hzEnd : n.hz;
  for (size_t i = 0; i < out.size(); ++i) {
    const float time = float(i) / kRate;
    // A gliding filter is retuned every 32 samples, under a millisecond, to save computing the
    // coefficients for each sample.
    if (end != n.hz && i % 32 == 0)
      f.Set(n.filter, n.hz * std::pow(end / n.hz, time / n.seconds), n.q);
    out[i] = f.Process(rng.White()) * Perc(time, n.attack, n.decay60);
  }
  return out;
}

void MixAt(Stereo& out, const Mono& m, size_t at, float gain, float pan) {
  if (out.Frames() < at + m.size()) out.Resize(at + m.size());
  // Equal-power panning scaled so the centre leaves both sides at the plain gain; hard left gives
  // about 1.41 on the left and 0 on the right.
  const float angle = float(kPi / 4) * (std::clamp(pan, -1.f, 1.f) + 1.f);
  const float gl = gain * std::sqrt(2.f) * std::cos(angle);
  const float gr = gain * std::sqrt(2.f) * std::sin(angle);
  for (size_t i = 0; i < m.size(); ++i) {
    out.l[at + i] += gl * m[i];
    out.r[at + i] += gr * m[i];
  }
}

void Mix(Stereo& out, const Mono& m, double atSeconds, float gain, float pan) {
  MixAt(out, m, Frames(atSeconds), gain, pan);
}

namespace {

class Comb {
 public:
  Comb(size_t len, float feedback, float damp) : buf(len), fb(feedback), d(damp) {}
  float Process(float x) {
    const float y = buf[pos];
    // Low-passes the signal that is fed back, so high frequencies die away sooner than low ones on
    // each round.
    store = y * (1 - d) + store * d;
    buf[pos] = x + store * fb;
    if (++pos == buf.size()) pos = 0;
    return y;
  }

 private:
  Mono buf;
  size_t pos = 0;
  float fb, d, store = 0;
};

class AllPass {
 public:
  explicit AllPass(size_t len) : buf(len) {}
  float Process(float x) {
    const float b = buf[pos];
    buf[pos] = x + b * 0.5f;
    if (++pos == buf.size()) pos = 0;
    return b - x;
  }

 private:
  Mono buf;
  size_t pos = 0;
};

Mono ReverbChannel(const Mono& in, int spread, float roomSize, float damping) {
  static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static const int kAllPasses[] = {556, 441, 341, 225};
  std::vector<Comb> combs;
  // The feedback must stay below 1 or the combs would never die away; a room size of 0.72 gives
  // about 0.90.
  for (int len : kCombs) combs.emplace_back(len + spread, 0.7f + 0.28f * roomSize, damping * 0.4f);
  std::vector<AllPass> passes;
  for (int len : kAllPasses) passes.emplace_back(len + spread);
  Mono out(in.size());
  for (size_t i = 0; i < in.size(); ++i) {
    const float x = in[i] * 0.015f;
    float acc = 0;
    for (Comb& c : combs) acc += c.Process(x);
    for (AllPass& a : passes) acc = a.Process(acc);
    out[i] = acc;
  }
  return out;
}

}  // namespace

void Reverb(Stereo& s, float wet, float roomSize, float damping, double tailSeconds) {
  // Extended first, so the reverb has silent input frames to ring out over.
  s.Resize(s.Frames() + Frames(tailSeconds));
  Mono mid(s.Frames());
  for (size_t i = 0; i < mid.size(); ++i) mid[i] = s.l[i] + s.r[i];
  const Mono l = ReverbChannel(mid, 0, roomSize, damping);
  // The right channel's delays are 23 samples longer, so the two sides differ and the reverb
  // sounds wide although both are fed the same mono sum.
  const Mono r = ReverbChannel(mid, 23, roomSize, damping);
  const float g = wet * 3.f;
  for (size_t i = 0; i < mid.size(); ++i) {
    s.l[i] += g * l[i];
    s.r[i] += g * r[i];
  }
}

void Echo(Stereo& s, double delaySeconds, float feedback, float wet, float spread) {
  const size_t d = Frames(delaySeconds), n = s.Frames();
  int repeats = 1;
  // Counts repeats until they fall to 1 percent, so feedback must be below 1 for the loop to end.
  // With 0.3 the levels 0.3, 0.09 and 0.027 count and 0.0081 stops it, making four repeats.
  for (float level = feedback; level > 0.01f; level *= feedback) ++repeats;
  // The echoes live in their own line so the dry signal is delayed once and then only fed
  // back; `spread` crosses each repeat towards the other side (ping-pong).
  Stereo e(n + d * repeats);
  for (size_t i = d; i < e.Frames(); ++i) {
    const size_t j = i - d;
    const float l = (j < n ? wet * s.l[j] : 0.f) + feedback * e.l[j];
    const float r = (j < n ? wet * s.r[j] : 0.f) + feedback * e.r[j];
    e.l[i] = l * (1 - spread) + r * spread;
    e.r[i] = r * (1 - spread) + l * spread;
  }
  s.Resize(e.Frames());
  for (size_t i = 0; i < e.Frames(); ++i) s.l[i] += e.l[i], s.r[i] += e.r[i];
}

float Peak(const Stereo& s) {
  float p = 0;
  for (size_t i = 0; i < s.Frames(); ++i) p = std::max({p, std::fabs(s.l[i]), std::fabs(s.r[i])});
  return p;
}

void Gain(Stereo& s, float g) {
  for (float& x : s.l) x *= g;
  for (float& x : s.r) x *= g;
}

// One gain for both channels, taken from the louder, keeps the stereo balance. At -7 dB the peak
// becomes about 0.447.
void Normalise(Stereo& s, float dbfs) {
  const float p = Peak(s);
  if (p > 0) Gain(s, std::pow(10.f, dbfs / 20.f) / p);
}

void FadeEdges(Stereo& s, double inSeconds, double outSeconds) {
  const size_t n = s.Frames();
  // Fades are limited to the sound's length; in a very short sound they may overlap, and both
  // gains then apply.
  const size_t fi = std::min(n, Frames(inSeconds)), fo = std::min(n, Frames(outSeconds));
  for (size_t i = 0; i < fi; ++i) {
    const float g = 0.5f - 0.5f * std::cos(float(kPi) * i / fi);
    s.l[i] *= g, s.r[i] *= g;
  }
  for (size_t i = 0; i < fo; ++i) {
    const float g = 0.5f - 0.5f * std::cos(float(kPi) * i / fo);
    s.l[n - 1 - i] *= g, s.r[n - 1 - i] *= g;
  }
}

void TrimTail(Stereo& s) {
  const float floor = Peak(s) * 1e-3f;  // -60 dB
  // A frame is dropped only if both channels are below the floor. In a silent signal the floor is
  // 0 and nothing lies below it, so its length stays as it was.
  size_t last = s.Frames();
  while (last > 0 && std::fabs(s.l[last - 1]) < floor && std::fabs(s.r[last - 1]) < floor) --last;
  s.Resize(std::min(s.Frames(), last + Frames(0.01)));
}

}  // namespace snd

/*
 * Synthesises single notes and hits as mono buffers. Struck voices stack partials with AddPartial,
 * the others render a Tone, and several mix in a filtered noise burst through Add. Bell, Conga and
 * Kick then multiply by a Perc curve, while Pad and Bass run through low-pass filters. Levels are
 * only balanced within a voice; the final gain is up to the caller.
 */
#include "audio/Instruments.h"

#include <algorithm>
#include <cmath>

namespace snd {

namespace {

// Grows out to the longer of the two and never shortens it, so a brief noise burst leaves a long
// ring intact.
void Add(Mono& out, const Mono& m, float gain) {
  if (out.size() < m.size()) out.resize(m.size());
  for (size_t i = 0; i < m.size(); ++i) out[i] += gain * m[i];
}

}  // namespace

// The decay factor is 1.1 at 262 Hz and 0.55 two octaves higher, at 1048 Hz. The clamp stops very
// low notes from droning and very high ones from vanishing.
Mono Marimba(float hz, float brightness, float ring) {
  // Low bars ring longer; the tuned overtone near 4x gives the wooden colour.
  const float decay = ring * std::clamp(1.1f * std::sqrt(262.f / hz), 0.25f, 1.6f);
  Mono out;
  AddPartial(out, 0, hz, 1.0f, decay, 0.003f);
  AddPartial(out, 0, hz * 3.93f, 0.28f * brightness, decay * 0.22f, 0.001f);
  AddPartial(out, 0, hz * 9.2f, 0.07f * brightness, 0.04f, 0.0005f);
  // The mallet strike follows the pitch at six times hz, capped at 9000 from 1500 Hz upwards.
  NoiseBurst tick{
      Biquad::BandPass, std::min(hz * 6.f, 9000.f), 0, 1.5f, 0.012f, 0.0003f, 0.008f, 11};
  Add(out, Render(tick), 0.35f * brightness);
  return out;
}

Mono SteelDrum(float hz) {
  Mono out;
  AddPartial(out, 0, hz, 0.8f, 1.3f, 0.004f);
  // At 500 Hz this partial sits at 502 Hz, which beats twice a second.
  AddPartial(out, 0, hz * 1.004f, 0.3f, 1.1f, 0.004f);  // slight beating shimmer
  AddPartial(out, 0, hz * 2.0f, 0.55f, 0.9f, 0.003f);
  AddPartial(out, 0, hz * 3.0f, 0.22f, 0.45f, 0.002f);
  AddPartial(out, 0, hz * 4.02f, 0.12f, 0.2f, 0.002f);
  AddPartial(out, 0, hz * 5.1f, 0.06f, 0.08f, 0.001f);
  return out;
}

// The overtones are not whole multiples of hz, which gives the glassy colour. ring stretches the
// decays but leaves the attacks sharp.
Mono Glass(float hz, float ring) {
  Mono out;
  AddPartial(out, 0, hz, 0.7f, 0.9f * ring, 0.001f);
  AddPartial(out, 0, hz * 2.32f, 0.35f, 0.55f * ring, 0.001f);
  AddPartial(out, 0, hz * 4.25f, 0.2f, 0.3f * ring, 0.0008f);
  AddPartial(out, 0, hz * 6.63f, 0.1f, 0.15f * ring, 0.0005f);
  return out;
}

Mono Bell(float hz, float ring) {
  Tone t;
  t.hz = hz;
  // The note is held only briefly, so nearly all of the sound is the release.
  t.seconds = 0.01f;
  t.env = {0.002f, 0.0f, 1.f, 1.4f * ring};
  t.fmRatio = 3.5f;
  t.fmIndex = 2.2f;
  t.fmIndexEnd = 0.1f;
  Mono out = Render(t);
  // The release above is linear; shape it towards an exponential ring.
  for (size_t i = 0; i < out.size(); ++i) out[i] *= Perc(float(i) / kRate, 0.f, 1.2f * ring);
  return out;
}

Mono Pad(float hz, float seconds, float cutoff) {
  Mono out;
  const float detune[] = {0.995f, 1.0f, 1.006f};
  for (float d : detune) {
    Tone t;
    t.wave = Wave::Saw;
    t.hz = hz * d;
    t.seconds = seconds;
    // Short notes spend 40% of their length fading in: 1 second gives 0.4, and from 1.5 seconds on
    // it stays at 0.6.
    t.env = {std::min(0.6f, seconds * 0.4f), 0.3f, 0.8f, 0.9f};
    // Each detuned voice wobbles at a slightly different rate, so the three do not move in step.
    t.vibratoHz = 4.2f + d;
    t.vibratoCents = 4.f;
    Add(out, Render(t), 0.33f);
  }
  // The filters carry state from sample to sample, so they must run once, in order, over the
  // finished sum.
  Biquad lp(Biquad::LowPass, cutoff, 0.6f), lp2(Biquad::LowPass, cutoff * 1.5f, 0.6f);
  for (float& x : out) x = lp2.Process(lp.Process(x));
  return out;
}

Mono Bass(float hz, float seconds) {
  Tone t;
  t.wave = Wave::Triangle;
  t.hz = hz;
  t.seconds = seconds;
  t.env = {0.006f, 0.25f, 0.45f, 0.12f};
  Mono out = Render(t);
  // A sine copy with the same pitch and envelope strengthens the fundamental under the triangle.
  Tone s = t;
  s.wave = Wave::Sine;
  Add(out, Render(s), 0.8f);
  OnePole lp(700.f);
  for (float& x : out) x = lp.Low(x);
  return out;
}

Mono WoodBlock(float hz, uint32_t seed) {
  Mono out;
  AddPartial(out, 0, hz, 1.0f, 0.07f, 0.0005f);
  AddPartial(out, 0, hz * 2.71f, 0.35f, 0.035f, 0.0003f);
  NoiseBurst n{Biquad::BandPass, hz * 3.f, 0, 2.f, 0.02f, 0.0002f, 0.012f, seed};
  Add(out, Render(n), 0.5f);
  return out;
}

Mono Shaker(float seconds, uint32_t seed) {
  // Both envelope times scale with the length, so short and long shakes keep the same contour.
  NoiseBurst n{Biquad::HighPass, 6000.f, 0, 0.7f, seconds, seconds * 0.35f, seconds * 0.9f, seed};
  return Render(n);
}

Mono Conga(float hz, uint32_t seed) {
  Tone t;
  // The pitch starts a quarter high and drops to hz, as from 175 to 140, like a struck skin.
  t.hz = hz * 1.25f;
  t.hzEnd = hz;
  t.seconds = 0.02f;
  t.env = {0.002f, 0.f, 1.f, 0.35f};
  Mono out = Render(t);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= Perc(float(i) / kRate, 0.f, 0.35f);
  NoiseBurst slap{Biquad::BandPass, 1800.f, 900.f, 1.2f, 0.04f, 0.0005f, 0.03f, seed};
  Add(out, Render(slap), 0.35f);
  return out;
}

Mono Kick(float hz) {
  Tone t;
  // The pitch falls past the given value: 48 starts at 105.6 and ends at 38.4.
  t.hz = hz * 2.2f;
  t.hzEnd = hz * 0.8f;
  t.seconds = 0.02f;
  t.env = {0.002f, 0.f, 1.f, 0.3f};
  Mono out = Render(t);
  for (size_t i = 0; i < out.size(); ++i) out[i] *= Perc(float(i) / kRate, 0.f, 0.3f);
  return out;
}

Mono Crack(float seconds, float hz, uint32_t seed) {
  // Sparse random clicks through a resonant band: the grain of splintering ice or wood.
  Rng rng(seed);
  Mono out(Frames(seconds));
  Biquad bp(Biquad::BandPass, hz, 3.f);
  float density = 0.25f;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = float(i) / kRate;
    // White is drawn only when a click occurs, so changing these calls alters the sound of every
    // seed.
    const float x = rng.Chance(density) ? rng.White() * 3.f : 0.f;
    // Clicks thin out from about one sample in four to one in a hundred, at a pace set by the
    // total length.
    density = 0.25f * std::exp(-t * 6.f / seconds) + 0.01f;
    // Silent samples pass through the filter too, which lets it ring on between clicks.
    out[i] = bp.Process(x) * Perc(t, 0.0005f, seconds);
  }
  return out;
}

}  // namespace snd

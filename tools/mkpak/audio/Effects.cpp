#include "audio/Effects.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "audio/Instruments.h"

namespace snd {

namespace {

float Hz(double midi) {
  return static_cast<float>(MidiToHz(midi));
}

// Notes of an arpeggio, `step` seconds apart, alternating slightly left and right.
template <class Voice>
void Arpeggio(Stereo& out, Voice voice, const std::vector<int>& notes, double start, double step,
              float gain) {
  for (size_t i = 0; i < notes.size(); ++i)
    Mix(out, voice(Hz(notes[i])), start + step * i, gain, (i % 2 ? 0.25f : -0.25f));
}

auto GlassVoice(float ring) {
  return [ring](float hz) { return Glass(hz, ring); };
}
Mono MarimbaVoice(float hz) {
  return Marimba(hz);
}

Mono Tick(float hz, float seconds) {
  Tone t;
  t.hz = hz;
  t.hzEnd = hz * 2.f;
  t.seconds = seconds;
  t.env = {0.001f, seconds, 0.f, 0.01f};
  return Render(t);
}

// UI: a dry wooden knock.
Stereo Click() {
  Stereo s;
  Mix(s, WoodBlock(1250.f, 3), 0, 1.f);
  Mix(s, WoodBlock(2600.f, 4), 0.004, 0.25f, 0.2f);
  return s;
}

// Match3 gems bursting: a bright two-note glass chime with a pop.
Stereo Piece1() {
  Stereo s;
  Mix(s, Tick(700.f, 0.03f), 0, 0.4f);
  Mix(s, Glass(Hz(91), 0.7f), 0.005, 0.8f, -0.3f);  // G6
  Mix(s, Glass(Hz(96), 0.6f), 0.05, 0.6f, 0.3f);    // C7
  return s;
}

// Collapse group: a quick bubbly cascade of glass notes.
Stereo Piece2() {
  Stereo s;
  Mix(s, Tick(500.f, 0.04f), 0, 0.45f);
  Arpeggio(s, GlassVoice(0.55f), {88, 91, 95}, 0.01, 0.04, 0.6f);
  return s;
}

// Puzzle piece set on its tile: a soft wooden tock with a small chime.
Stereo Piece3() {
  Stereo s;
  Mix(s, WoodBlock(820.f, 5), 0, 0.8f);
  Mix(s, Marimba(Hz(79)), 0.01, 0.7f, 0.2f);  // G5
  Mix(s, Glass(Hz(91), 0.4f), 0.03, 0.25f, -0.2f);
  return s;
}

// Golden finish: the same tock, then a glittering major arpeggio.
Stereo Piece3gold() {
  Stereo s;
  Mix(s, WoodBlock(820.f, 5), 0, 0.7f);
  Arpeggio(s, MarimbaVoice, {84, 88, 91, 96}, 0.02, 0.06, 0.6f);
  Arpeggio(s, GlassVoice(0.8f), {96, 100, 103}, 0.22, 0.05, 0.35f);
  return s;
}

// Book piece found: a rising magical shimmer ending on a bell.
Stereo NewPiece() {
  Stereo s;
  Arpeggio(s, GlassVoice(0.6f), {79, 81, 84, 86, 88, 91, 93, 96}, 0, 0.05, 0.35f);
  Mix(s, Bell(Hz(84), 0.8f), 0.42, 0.5f);
  Mix(s, Bell(Hz(91), 0.8f), 0.42, 0.3f, 0.3f);
  return s;
}

// Piece thrown away: a falling whoosh into a hollow basket.
Stereo Bin() {
  Stereo s;
  NoiseBurst whoosh{Biquad::BandPass, 2500.f, 450.f, 2.f, 0.26f, 0.1f, 0.3f, 21};
  Mix(s, Render(whoosh), 0, 0.8f);
  Mix(s, Conga(140.f, 22), 0.2, 0.9f);
  Mix(s, WoodBlock(420.f, 23), 0.21, 0.4f);
  return s;
}

// Level start: a short steel-drum fanfare over a shaker.
Stereo StartLevel() {
  Stereo s;
  Arpeggio(s, SteelDrum, {79, 84, 88}, 0, 0.1, 0.6f);
  Mix(s, SteelDrum(Hz(91)), 0.3, 0.7f);
  for (int i = 0; i < 4; ++i) Mix(s, Shaker(0.07f, 30 + i), 0.1 * i, 0.15f, 0.5f);
  return s;
}

// Level complete: a bright rising arpeggio landing on a shimmering chord.
Stereo LevelComplete() {
  Stereo s;
  Arpeggio(s, MarimbaVoice, {72, 76, 79, 84, 88, 91}, 0, 0.07, 0.55f);
  Arpeggio(s, SteelDrum, {72, 76, 79, 84, 88, 91}, 0.0, 0.07, 0.3f);
  for (int n : {84, 88, 91, 96}) Mix(s, SteelDrum(Hz(n)), 0.45, 0.3f, (n % 2 ? 0.3f : -0.3f));
  Mix(s, Glass(Hz(103), 0.9f), 0.47, 0.2f);
  return s;
}

// Result line pops in: a small marimba ding.
Stereo StatisticsItem() {
  Stereo s;
  Mix(s, Tick(900.f, 0.02f), 0, 0.3f);
  Mix(s, Marimba(Hz(88)), 0.005, 0.8f);  // E6
  return s;
}

// Ice breaks: a crunchy crack with glassy splinters.
Stereo Ice() {
  Stereo s;
  Mix(s, Crack(0.3f, 3800.f, 41), 0, 0.9f, -0.2f);
  Mix(s, Crack(0.25f, 6000.f, 42), 0.01, 0.6f, 0.3f);
  Rng rng(43);
  for (int i = 0; i < 4; ++i)
    Mix(s, Glass(rng.Uniform(2400.f, 4200.f), 0.25f), 0.02 + 0.035 * i, 0.22f,
        rng.Uniform(-0.6f, 0.6f));
  return s;
}

// Board or box breaks: splintering wood with low knocks.
Stereo Board() {
  Stereo s;
  Mix(s, Crack(0.35f, 1100.f, 51), 0, 1.f);
  Mix(s, WoodBlock(310.f, 52), 0, 0.7f, -0.2f);
  Mix(s, WoodBlock(240.f, 53), 0.07, 0.5f, 0.3f);
  Mix(s, WoodBlock(380.f, 54), 0.15, 0.3f, -0.1f);
  return s;
}

// Lightning: a sharp electric zap and a short rumble.
Stereo Lightning() {
  Stereo s;
  Tone zap;
  zap.wave = Wave::Saw;
  zap.hz = 1400.f;
  zap.hzEnd = 90.f;
  zap.seconds = 0.25f;
  zap.env = {0.001f, 0.25f, 0.2f, 0.1f};
  zap.fmRatio = 0.51f;
  zap.fmIndex = 6.f;
  Mono z = Render(zap);
  Biquad lp(Biquad::LowPass, 5000.f, 0.7f);
  for (float& x : z) x = lp.Process(x);
  Mix(s, z, 0, 0.5f);
  Mix(s, Crack(0.3f, 5000.f, 61), 0, 0.8f, 0.3f);
  NoiseBurst rumble{Biquad::LowPass, 300.f, 120.f, 0.8f, 1.0f, 0.05f, 0.9f, 62};
  Mix(s, Render(rumble), 0.05, 2.2f);
  return s;
}

// Magic wand: a sparkling upward sweep.
Stereo Magic() {
  Stereo s;
  Arpeggio(s, GlassVoice(0.5f), {84, 86, 88, 91, 93, 96, 98, 100}, 0, 0.035, 0.3f);
  Tone sweep;
  sweep.hz = 600.f;
  sweep.hzEnd = 2400.f;
  sweep.seconds = 0.35f;
  sweep.env = {0.05f, 0.2f, 0.5f, 0.2f};
  sweep.fmRatio = 2.f;
  sweep.fmIndex = 1.2f;
  sweep.vibratoHz = 12.f;
  sweep.vibratoCents = 30.f;
  Mix(s, Render(sweep), 0, 0.25f);
  Mix(s, Bell(Hz(96), 0.6f), 0.3, 0.3f);
  return s;
}

// Rocket: a rising whoosh with a whistle.
Stereo Roket() {
  Stereo s;
  NoiseBurst whoosh{Biquad::BandPass, 350.f, 3200.f, 1.5f, 0.75f, 0.15f, 0.9f, 71};
  Mix(s, Render(whoosh), 0, 1.f);
  Tone whistle;
  whistle.hz = 700.f;
  whistle.hzEnd = 1800.f;
  whistle.seconds = 0.45f;
  whistle.env = {0.08f, 0.3f, 0.4f, 0.2f};
  whistle.vibratoHz = 18.f;
  whistle.vibratoCents = 25.f;
  Mix(s, Render(whistle), 0.02, 0.12f);
  return s;
}

// Bomb: a warm, round boom with a crumbling tail.
Stereo Bomb() {
  Stereo s;
  Mix(s, Kick(48.f), 0, 1.f);
  NoiseBurst body{Biquad::LowPass, 900.f, 150.f, 0.7f, 1.2f, 0.004f, 1.0f, 81};
  Mix(s, Render(body), 0, 2.f);
  Mix(s, Crack(0.5f, 1500.f, 82), 0.03, 0.35f, 0.3f);
  Mix(s, Crack(0.4f, 900.f, 83), 0.06, 0.3f, -0.3f);
  return s;
}

// A bonus becomes ready: a power-up glide landing on a bright chord.
Stereo BonusActive() {
  Stereo s;
  Tone up;
  up.hz = 300.f;
  up.hzEnd = 1200.f;
  up.seconds = 0.3f;
  up.env = {0.02f, 0.2f, 0.6f, 0.1f};
  up.fmRatio = 1.f;
  up.fmIndex = 1.5f;
  up.fmIndexEnd = 0.3f;
  Mix(s, Render(up), 0, 0.35f);
  for (int n : {84, 88, 91}) Mix(s, SteelDrum(Hz(n)), 0.3, 0.35f, (n - 88) / 8.f);
  Mix(s, Glass(Hz(100), 0.6f), 0.32, 0.2f);
  return s;
}

// Gem picked: a light glassy tick.
Stereo PieceClick() {
  Stereo s;
  Mix(s, Glass(Hz(100), 0.15f), 0, 0.6f);
  Mix(s, WoodBlock(1800.f, 91), 0, 0.35f);
  return s;
}

// Marked tile cleared: a stone chip with a clear ring.
Stereo Tile1() {
  Stereo s;
  Mix(s, WoodBlock(650.f, 101), 0, 0.6f);
  Mix(s, Crack(0.12f, 2500.f, 102), 0, 0.4f, 0.2f);
  Mix(s, Glass(Hz(88), 0.5f), 0.01, 0.5f, -0.2f);
  Mix(s, Glass(Hz(95), 0.5f), 0.06, 0.35f, 0.2f);
  return s;
}

// Refused move: two soft, dull, falling marimba notes.
Stereo Wrong() {
  Stereo s;
  Mix(s, Marimba(Hz(57), 0.3f, 0.35f), 0, 0.9f);     // A3
  Mix(s, Marimba(Hz(53), 0.3f, 0.35f), 0.12, 0.9f);  // F3
  return s;
}

// Tutorial box appears: a gentle two-note bell.
Stereo Tips() {
  Stereo s;
  Mix(s, Bell(Hz(81), 0.7f), 0, 0.6f, -0.2f);    // A5
  Mix(s, Bell(Hz(88), 0.7f), 0.14, 0.5f, 0.2f);  // E6
  return s;
}

// Time running out (repeats every pulse): a gentle low tone.
Stereo Warning() {
  Stereo s;
  Tone t;
  t.hz = Hz(57);  // A3
  t.seconds = 0.25f;
  t.env = {0.04f, 0.15f, 0.5f, 0.3f};
  t.fmRatio = 2.f;
  t.fmIndex = 0.6f;
  t.fmIndexEnd = 0.1f;
  Mix(s, Render(t), 0, 0.8f);
  Mix(s, Marimba(Hz(45), 0.2f, 0.4f), 0, 0.5f);
  return s;
}

// Firework: a pop with a crackling spray.
Stereo Firework() {
  Stereo s;
  Mix(s, Kick(90.f), 0, 0.6f);
  NoiseBurst pop{Biquad::LowPass, 3000.f, 400.f, 0.7f, 0.5f, 0.002f, 0.4f, 111};
  Mix(s, Render(pop), 0, 1.2f);
  Mix(s, Crack(0.9f, 4500.f, 112), 0.08, 0.5f, -0.4f);
  Mix(s, Crack(0.9f, 3000.f, 113), 0.12, 0.5f, 0.4f);
  return s;
}

// Time is up or no more moves: a soft falling steel-drum phrase.
Stereo TimeIsUp() {
  Stereo s;
  Arpeggio(s, SteelDrum, {79, 76, 72}, 0, 0.16, 0.6f);
  Mix(s, Marimba(Hz(48), 0.4f), 0.32, 0.6f);
  return s;
}

// Coin: two bright metallic clinks.
Stereo Coin() {
  Stereo s;
  for (int i = 0; i < 2; ++i) {
    Mono c;
    const float f = i ? 3300.f : 2750.f;
    AddPartial(c, 0, f, 0.6f, 0.35f, 0.0005f);
    AddPartial(c, 0, f * 1.51f, 0.4f, 0.25f, 0.0005f);
    AddPartial(c, 0, f * 2.37f, 0.2f, 0.12f, 0.0005f);
    Mix(s, c, 0.07 * i, 0.7f, i ? 0.25f : -0.25f);
  }
  Mix(s, Tick(2000.f, 0.01f), 0, 0.2f);
  return s;
}

// Building bought: three hammer knocks, then a rising magical shimmer.
Stereo Build() {
  Stereo s;
  for (int i = 0; i < 3; ++i) {
    Mix(s, WoodBlock(520.f - 40.f * i, 121 + i), 0.13 * i, 0.8f, i * 0.2f - 0.2f);
    Mix(s, Crack(0.08f, 1500.f, 131 + i), 0.13 * i, 0.3f);
  }
  Arpeggio(s, GlassVoice(0.7f), {84, 88, 91, 96, 100}, 0.42, 0.06, 0.3f);
  Mix(s, Bell(Hz(84), 0.7f), 0.7, 0.35f);
  return s;
}

// Reverb amount per effect: dry for knocks and booms, a little room for chimes.
struct Recipe {
  Stereo (*make)();
  float room;
};

const std::map<std::string, Recipe>& Recipes() {
  static const std::map<std::string, Recipe> recipes = {
      {"Click", {Click, 0.f}},
      {"Piece1", {Piece1, 0.12f}},
      {"Piece2", {Piece2, 0.12f}},
      {"Piece3", {Piece3, 0.08f}},
      {"Piece3gold", {Piece3gold, 0.15f}},
      {"NewPiece", {NewPiece, 0.2f}},
      {"Bin", {Bin, 0.05f}},
      {"StartLevel", {StartLevel, 0.15f}},
      {"LevelComplete", {LevelComplete, 0.18f}},
      {"StatisticsItem", {StatisticsItem, 0.08f}},
      {"Ice", {Ice, 0.1f}},
      {"Board", {Board, 0.06f}},
      {"Lightning", {Lightning, 0.1f}},
      {"Magic", {Magic, 0.2f}},
      {"Roket", {Roket, 0.05f}},
      {"Bomb", {Bomb, 0.08f}},
      {"Bonus_Active", {BonusActive, 0.15f}},
      {"Piece_Click", {PieceClick, 0.f}},
      {"Tile1", {Tile1, 0.1f}},
      {"Wrong", {Wrong, 0.05f}},
      {"Tips", {Tips, 0.15f}},
      {"Warning", {Warning, 0.08f}},
      {"Firework", {Firework, 0.15f}},
      {"TimeIsUp", {TimeIsUp, 0.15f}},
      {"Coin", {Coin, 0.08f}},
      {"Build", {Build, 0.15f}},
  };
  return recipes;
}

}  // namespace

const std::vector<std::string>& EffectNames() {
  static const std::vector<std::string> names = {
      "Click",     "Piece1",     "Piece2",        "Piece3",         "Piece3gold",   "NewPiece",
      "Bin",       "StartLevel", "LevelComplete", "StatisticsItem", "Ice",          "Board",
      "Lightning", "Magic",      "Roket",         "Bomb",           "Bonus_Active", "Piece_Click",
      "Tile1",     "Wrong",      "Tips",          "Warning",        "Firework",     "TimeIsUp",
      "Coin",      "Build"};
  return names;
}

Stereo RenderEffect(const std::string& name) {
  const Recipe& r = Recipes().at(name);
  Stereo s = r.make();
  if (r.room > 0) Reverb(s, r.room, 0.45f, 0.5f, 0.6);
  TrimTail(s);
  const size_t most = Frames(kEffectMaxSeconds);
  if (s.Frames() > most) s.Resize(most);
  FadeEdges(s, 0.004, std::min(0.15, s.Frames() / double(kRate) * 0.3));
  Normalise(s, kEffectPeakDb);
  return s;
}

}  // namespace snd

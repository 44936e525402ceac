/*
 * Turns a track plan into one stereo loop. RenderTrack builds an Arranger, whose Render walks the
 * sections in order, sending melody notes to a separate lead bus and the other layers straight to
 * the main one. The lead gets its echo before it joins the main bus, which then gets reverb and
 * has its overhang folded back onto the start. Positions come from At, pitches from the chord and
 * scale helpers, and small timing and loudness changes from one shared generator, so reordering
 * the calls that draw from it changes the rendered samples.
 */
#include "audio/Music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "audio/Instruments.h"

namespace snd {

namespace {

constexpr int kSteps = 16;  // sixteenths per bar
// Extra time rendered past the loop for the reverb to fade in; Render folds it back onto the
// start.
constexpr double kTailSeconds = 4.0;

// Major pentatonic: the melody never clashes hard with any chord of the key.
constexpr int kPentatonic[] = {0, 2, 4, 7, 9};

bool IsChordTone(int midi, int chordRoot, const Chord& c) {
  // The remainder is negative when the note lies below the root, so 12 is added before the second
  // modulo: note 55 against root 60 gives -5, then 7, which is the fifth.
  const int pc = ((midi - chordRoot) % 12 + 12) % 12;
  return pc == 0 || pc == 7 || pc == (c.minor ? 3 : 4);
}

// Chord tones of `c` placed inside [low, low + 12).
std::vector<int> Voicing(int key, const Chord& c, int low) {
  std::vector<int> v;
  for (int interval : {0, c.minor ? 3 : 4, 7}) {
    int n = key + c.root + interval;
    while (n < low) n += 12;
    while (n >= low + 12) n -= 12;
    v.push_back(n);
  }
  std::sort(v.begin(), v.end());
  return v;
}

// A two-bar melodic cell: onsets and scale-step moves, realised against whatever chords
// lie under it, so a repeated motif follows the harmony.
struct Motif {
  std::vector<int> steps;   // onset steps in 0 .. 31
  std::vector<int> deltas;  // scale-step moves from the previous note
};

Motif MakeMotif(Rng& rng, float density) {
  Motif m;
  for (int s = 0; s < 2 * kSteps; ++s) {
    // Stronger positions are likelier: half bars, then beats, then eighths, then the off
    // sixteenths. A density of 0.6 leaves these chances unchanged, since 0.4 + 0.6 is 1.
    const float p = s % 8 == 0 ? 0.85f : s % 4 == 0 ? 0.6f : s % 2 == 0 ? 0.4f : 0.12f;
    if (rng.Chance(p * (0.4f + density))) m.steps.push_back(s);
  }
  // A motif needs at least one onset and begins on the downbeat, so step 0 is added if the draw
  // missed it.
  if (m.steps.empty() || m.steps[0] != 0) m.steps.insert(m.steps.begin(), 0);
  for (size_t i = 0; i < m.steps.size(); ++i) {
    // The moves sum to zero, so a melody has no built-in drift up or down, and single steps are
    // listed twice to make them more frequent.
    static const int kMoves[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
    m.deltas.push_back(kMoves[rng.Int(0, 8)]);
  }
  return m;
}

class Arranger {
 public:
  // Keeps a reference to the plan, which must outlive the Arranger. The members initialise in
  // declaration order, so loop has to stay declared before the two buses sized from it.
  explicit Arranger(const TrackPlan& p)
      : plan(p),
        rng(p.seed),
        stepFrames(60.0 / p.bpm / 4 * kRate),
        loop(LoopFrames(p)),
        main(loop),
        lead(loop) {
    // Builds fifteen ascending notes starting five semitones below the key; key 60 gives 55, 57,
    // 59, 62, 64, then the same an octave up. Melody code moves by index in this list, not by
    // semitones.
    for (int octave = 0; octave < 3; ++octave)
      for (int i : kPentatonic) scale.push_back(p.key + 7 + 12 * octave + i - 12);
  }

  // Good for one call per Arranger, because the notes accumulate in the buses and main is moved
  // out at the end.
  Stereo Render() {
    int bar = 0, melodySections = 0;
    for (const Section& s : plan.sections) {
      // The counter advances only for sections with a melody, so it picks motifs independently of
      // how many other sections come before.
      if (s.melody) Melody(bar, s.bars, melodySections++);
      for (int b = bar; b < bar + s.bars; ++b) Bar(b, s);
      bar += s.bars;
    }
    // The delay is three sixteenths, so the repeats fall on the rhythmic grid at any tempo.
    Echo(lead, 3 * stepFrames / kRate, 0.3f, 0.22f, 0.7f);
    for (size_t i = 0; i < lead.Frames(); ++i) Add(main, i, lead.l[i], lead.r[i]);
    Reverb(main, plan.room, 0.72f, 0.5f, kTailSeconds);
    // Whatever rings past the loop's end continues at its start.
    for (size_t i = loop; i < main.Frames(); ++i) {
      main.l[i % loop] += main.l[i];
      main.r[i % loop] += main.r[i];
    }
    // The overhang is already added to the start, so cutting it loses nothing. Levels are set
    // after this because folding can raise the peak.
    main.Resize(loop);
    Normalise(main, kMusicPeakDb);
    return std::move(main);
  }

 private:
  const TrackPlan& plan;
  Rng rng;
  double stepFrames;
  size_t loop;
  // Kept apart so that only the melody is echoed; both pass through the reverb.
  Stereo main, lead;
  std::vector<int> scale;
  std::map<std::tuple<int, int, size_t>, Mono> cache;

  static void Add(Stereo& s, size_t i, float l, float r) {
    // Echoes can reach beyond the current end of the bus, so it grows as needed.
    if (s.Frames() <= i) s.Resize(i + 1);
    s.l[i] += l, s.r[i] += r;
  }

  const Chord& ChordAt(int bar) const { return plan.progression[bar % plan.progression.size()]; }

  // Rounds the absolute position instead of adding up rounded steps, so errors do not build up
  // over the loop. At 112 bpm a sixteenth is 5906.25 frames; with swing 0.18, step 1 of bar 0
  // lands at 1.18 times that, frame 6969.
  size_t At(int bar, int step) const {
    const double s = bar * kSteps + step + (step % 2 ? plan.swing : 0.0);
    return static_cast<size_t>(std::lround(s * stepFrames));
  }

  // Same instrument, note and length sound the same: render each once.
  template <class Make>
  const Mono& Note(int kind, int midi, size_t len, Make make) {
    // The make callback runs only on a miss. Map nodes do not move on insertion, so a returned
    // reference stays valid while later notes are added.
    auto key = std::make_tuple(kind, midi, len);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.emplace(key, make()).first;
    return it->second;
  }

  // Places a note with a little human timing and loudness spread.
  void Play(Stereo& bus, const Mono& m, size_t at, float gain, float pan) {
    // Up to 176 frames either way. The sum below is signed because a note at the very start could
    // otherwise land before frame 0; it is clamped there instead.
    const long jitter = std::lround(rng.Uniform(-0.004f, 0.004f) * kRate);
    const long when = long(at) + jitter;
    MixAt(bus, m, when > 0 ? size_t(when) : 0, gain * rng.Uniform(0.88f, 1.f), pan);
  }

  float Hz(int midi) const { return static_cast<float>(MidiToHz(midi)); }

  void Bar(int bar, const Section& s) {
    const Chord& c = ChordAt(bar);
    if (s.pad) Pad(bar, c);
    Bass(bar, c);
    if (s.marimba) Marimba(bar, c);
    if (s.sparkle && bar % 2 == 1) Sparkle(bar, c);
    Percussion(bar, s);
  }

  void Pad(int bar, const Chord& c) {
    // Measured between two rounded bar starts, so the pad fills the bar exactly even when bars
    // differ by a frame.
    const size_t len = At(bar + 1, 0) - At(bar, 0);
    const float seconds = float(len) / kRate;
    for (int n : Voicing(plan.key, c, 55)) {
      // The snd:: prefix is needed because the member function of the same name hides the
      // instrument.
      const Mono& m = Note(0, n, len, [&] { return snd::Pad(Hz(n), seconds); });
      // Placed without jitter so the chord notes start together. The note number modulo 3 spreads
      // them over left, centre and right.
      MixAt(main, m, At(bar, 0), 0.1f, (n % 3 - 1) * 0.4f);
    }
  }

  void Bass(int bar, const Chord& c) {
    const std::string& pat = plan.bass;
    // The root is moved into 36 to 47, so the bass keeps its register in whatever key or chord it
    // plays. The pattern must hold at least sixteen characters.
    int base = plan.key + c.root;
    while (base >= 48) base -= 12;
    while (base < 36) base += 12;
    for (int s = 0; s < kSteps; ++s) {
      if (pat[s] == '.') continue;
      // Holds lengthen the note up to the next mark or the bar's end, never into the next bar,
      // where the chord may change. In "R.....F." the first note spans six steps and sounds for 90
      // percent of them, leaving a small gap.
      int e = s + 1;
      while (e < kSteps && pat[e] == '.') ++e;
      const int n = base + (pat[s] == 'F' ? 7 : pat[s] == 'O' ? 12 : 0);
      const size_t len = size_t((e - s) * stepFrames * 0.9);
      const Mono& m = Note(1, n, len, [&] { return snd::Bass(Hz(n), float(len) / kRate); });
      Play(main, m, At(bar, s), s % 4 == 0 ? 0.5f : 0.4f, 0.f);
    }
  }

  void Marimba(int bar, const Chord& c) {
    const std::vector<int> v = Voicing(plan.key, c, 62);
    // An up-and-down arpeggio in which 3 stands for the lowest chord note an octave higher. With
    // chord notes 65, 69, 72 it plays 65, 69, 72, 77, 72, 69. The walk advances on hits, not
    // rests, and restarts in each bar.
    static const int kWalk[] = {0, 1, 2, 3, 2, 1};
    int k = 0;
    for (int s = 0; s < kSteps; ++s) {
      const char x = plan.marimba[s];
      if (x == '.') continue;
      const int w = kWalk[k++ % 6];
      const int n = w == 3 ? v[0] + 12 : v[w];
      Play(main, Note(2, n, 0, [&] { return snd::Marimba(Hz(n)); }), At(bar, s),
           s % 4 == 0 ? 0.25f : 0.18f, -0.35f);
      if (x == 'X') {
        const int low = v[0] - 12;
        Play(main, Note(2, low, 0, [&] { return snd::Marimba(Hz(low)); }), At(bar, s), 0.2f, -0.2f);
      }
    }
  }

  void Sparkle(int bar, const Chord& c) {
    const std::vector<int> v = Voicing(plan.key, c, 79);
    for (int s = 0; s < kSteps; s += 2) {
      // Cycles through the three chord notes in eighths and jumps up an octave for the second half
      // of the bar.
      const int n = v[(s / 2) % 3] + (s >= 8 ? 12 : 0);
      Play(main, Note(2, n, 0, [&] { return snd::Marimba(Hz(n), 0.6f); }), At(bar, s), 0.07f,
           0.45f);
    }
  }

  void Percussion(int bar, const Section& s) {
    for (int st = 0; st < kSteps; ++st) {
      const size_t at = At(bar, st);
      const char sh = plan.shaker[st], co = plan.conga[st];
      if (s.shaker && sh != '.')
        Play(main, Note(3, 0, 0, [] { return Shaker(0.07f, 5); }), at, sh == 'X' ? 0.1f : 0.055f,
             0.5f);
      if (s.conga && co != '.') {
        // Any mark other than l, h or a rest counts as a slap. The kind serves as the cache's note
        // number and also spreads the three strokes from slightly left to right.
        const int kind = co == 'l' ? 0 : co == 'h' ? 1 : 2;
        const Mono& m = Note(4, kind, 0, [&] {
          return kind == 2 ? Conga(330.f, 9) : Conga(kind == 0 ? 165.f : 235.f, 8);
        });
        Play(main, m, at, kind == 2 ? 0.22f : 0.3f, -0.15f + 0.3f * kind);
      }
      if (s.kick && st % 8 == 0) Play(main, Note(5, 0, 0, [] { return Kick(60.f); }), at, 0.35f, 0);
    }
    if (s.clave) {
      static const int kClave[] = {0, 3, 6, 10, 12};  // a son clave feel over one bar
      for (int st : kClave)
        Play(main, Note(6, 0, 0, [] { return WoodBlock(1900.f, 13); }), At(bar, st), 0.08f, 0.35f);
    }
  }

  // One or more eight-bar phrases: A, A (on new chords), B, then A ending on a held chord tone.
  void Melody(int bar0, int bars, int sectionIndex) {
    // A generator of its own makes the motifs depend only on the seed and on whether the section
    // index is odd or even, so a third melodic section would reuse the first one's motifs.
    Rng mr(plan.seed * 31 + sectionIndex % 2);
    const Motif a = MakeMotif(mr, plan.melodyDensity), b = MakeMotif(mr, plan.melodyDensity);
    // Starts in the middle of the scale and carries the position from cell to cell, so each one
    // continues from where the last stopped.
    int idx = int(scale.size()) / 2;
    // Only whole phrases are played: a section shorter than eight bars gets no melody, and bars
    // left over after the last phrase have none either.
    for (int phrase = 0; phrase + 8 <= bars; phrase += 8) {
      const int at = bar0 + phrase;
      idx = Realise(a, at, idx, false);
      idx = Realise(a, at + 2, idx, false);
      idx = Realise(b, at + 4, idx, false);
      idx = Realise(a, at + 6, idx, true);
    }
  }

  int Realise(const Motif& m, int bar, int idx, bool cadence) {
    for (size_t i = 0; i < m.steps.size(); ++i) {
      const int step = m.steps[i];
      if (cadence && step >= kSteps) break;  // the phrase ends on the second bar's downbeat
      const int b = bar + step / kSteps, s = step % kSteps;
      // Moves past either end of the scale stay on the end note.
      idx = std::clamp(idx + m.deltas[i], 0, int(scale.size()) - 1);
      const bool strong = s % 4 == 0;
      // Beats snap to the chord of their own bar while the notes between may be passing tones. The
      // snapped index is kept, so the next move starts from the note actually played.
      if (strong) idx = NearestChordTone(idx, b);
      const int n = scale[idx];
      Play(lead, Note(7, n, 0, [&] { return SteelDrum(Hz(n)); }), At(b, s), strong ? 0.4f : 0.32f,
           0.25f);
    }
    if (cadence) {
      const int b = bar + 1;
      idx = NearestChordTone(idx, b);
      const int n = scale[idx];
      Play(lead, Note(7, n, 0, [&] { return SteelDrum(Hz(n)); }), At(b, 0), 0.4f, 0.25f);
    }
    return idx;
  }

  int NearestChordTone(int idx, int bar) const {
    const Chord& c = ChordAt(bar);
    const int root = plan.key + c.root;
    for (int d = 0; d < int(scale.size()); ++d)
      for (int j : {idx - d, idx + d})
        if (j >= 0 && j < int(scale.size()) && IsChordTone(scale[j], root, c)) return j;
    return idx;
  }
};

}  // namespace

int LoopBars(const TrackPlan& p) {
  int bars = 0;
  for (const Section& s : p.sections) bars += s.bars;
  return bars;
}

// Four beats to the bar. The menu track has 24 bars at 84 bpm, or 96 beats of 31500 frames, which
// makes 3024000 frames.
size_t LoopFrames(const TrackPlan& p) {
  return static_cast<size_t>(std::lround(LoopBars(p) * 4 * 60.0 / p.bpm * kRate));
}

Stereo RenderTrack(const TrackPlan& p) {
  return Arranger(p).Render();
}

// The plans are built once on first use, and that initialisation is thread-safe. They live until
// the program ends, so callers may keep references to them. Entries are filled by position and
// must follow the member order of the structs.
const std::vector<TrackPlan>& TrackPlans() {
  // Degrees as semitones above the key: I 0, ii 2, iii 4, IV 5, V 7, vi 9.
  const Chord I{0, false}, ii{2, true}, iii{4, true}, IV{5, false}, V{7, false}, vi{9, true};
  //                   bars pad  mar  mel  spark shak conga kick clave
  static const std::vector<TrackPlan> plans = {
      {"menu",
       84.f,
       65,
       101,
       {I, vi, IV, V, I, iii, IV, V},
       {{8, true, true, false, false, false, false, false, false},
        {8, true, true, true, false, true, true, false, false},
        {8, true, true, true, true, true, true, false, true}},
       "R.....F.R.....F.",
       "x.x.x.x.x.x.x.x.",
       "l.....h.l..h....",
       "x.x.x.x.x.x.x.x.",
       0.12f,
       0.3f,
       0.25f},
      {"game1",
       112.f,
       60,
       202,
       {I, V, vi, IV},
       {{8, false, true, false, false, true, true, true, false},
        {8, false, true, true, false, true, true, true, true},
        {8, true, true, true, true, true, true, true, true},
        {8, true, false, false, true, true, false, false, true}},
       "R..F..R.O..F..R.",
       "X.xx.xx.X.xx.xx.",
       "l..h..h.l.sh..h.",
       "XxxxXxxxXxxxXxxx",
       0.18f,
       0.2f,
       0.6f},
      {"game2",
       104.f,
       67,
       303,
       {I, IV, I, V, vi, IV, I, V},
       {{8, false, true, false, false, true, true, true, false},
        {8, true, true, true, false, true, true, true, true},
        {8, true, true, true, true, true, true, true, true},
        {4, true, true, false, true, true, false, false, false}},
       "R...F.R.R...F.O.",
       "x.xx.x.xx.xx.x.x",
       "l.h.s.h.l.h.s.hh",
       "X.xxX.xxX.xxX.xx",
       0.1f,
       0.22f,
       0.5f},
      {"game3",
       96.f,
       62,
       404,
       {I, vi, ii, V},
       {{4, true, true, false, false, true, false, false, false},
        {8, true, true, true, false, true, true, true, false},
        {8, true, true, true, true, true, true, true, true},
        {8, true, true, false, true, true, true, false, true}},
       "R..R..F.R..R..O.",
       "x.x.X.x.x.x.X.xx",
       "l..hl.h.l..hs.h.",
       "X.x.X.x.X.x.X.xx",
       0.15f,
       0.25f,
       0.45f},
  };
  return plans;
}

}  // namespace snd

// The four music loops, composed in code: a chord progression, generated melodies with
// repeated motifs, and tropical accompaniment and percussion patterns, arranged in sections.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace snd {

constexpr float kMusicPeakDb = -7.f;  // sits below the effects

struct Chord {
  int root;  // semitones above the key
  bool minor;
};

// Which layers play in a section.
struct Section {
  int bars;
  bool pad, marimba, melody, sparkle, shaker, conga, kick, clave;
};

// Step patterns are 16 sixteenths per bar.
//   bass:    R root, F fifth, O octave, '.' hold
//   marimba: x chord tone, X two-note accent, '.' rest
//   conga:   l low, h high, s slap, '.' rest
//   shaker:  X accent, x soft, '.' rest
struct TrackPlan {
  std::string name;  // "Data/Music/" + name + ".ogg"
  float bpm;
  int key;  // MIDI note of the tonic
  uint32_t seed;
  std::vector<Chord> progression;  // one chord per bar, repeating
  std::vector<Section> sections;
  std::string bass, marimba, conga, shaker;
  float swing;          // delay of the off sixteenths, fraction of a sixteenth
  float room;           // reverb amount
  float melodyDensity;  // 0..1: how busy the melody is
};

const std::vector<TrackPlan>& TrackPlans();
int LoopBars(const TrackPlan& p);
size_t LoopFrames(const TrackPlan& p);
// Renders exactly one loop: the ringing end of the loop is folded back onto its start, so
// playing it repeatedly sounds continuous.
Stereo RenderTrack(const TrackPlan& p);

}  // namespace snd

// The instrument family shared by the effects and the music: wood, glass, metal and skin
// sounds built from decaying partials and filtered noise. Each returns a mono note at full
// level; callers scale and place it.
#pragma once
#include <cstdint>

#include "audio/Synth.h"

namespace snd {

Mono Marimba(float hz, float brightness = 1.f, float ring = 1.f);  // wooden bar, mallet tick
Mono SteelDrum(float hz);                                          // bright metallic pan note
Mono Glass(float hz, float ring = 1.f);                    // glassy chime with inharmonic partials
Mono Bell(float hz, float ring = 1.f);                     // soft FM bell
Mono Pad(float hz, float seconds, float cutoff = 1400.f);  // warm detuned pad voice
Mono Bass(float hz, float seconds);                        // round plucked bass
Mono WoodBlock(float hz, uint32_t seed = 7);               // short hollow knock
Mono Shaker(float seconds, uint32_t seed);                 // bright noise shake
Mono Conga(float hz, uint32_t seed);                       // hand drum with a slap
Mono Kick(float hz = 70.f);                                // soft low thump
Mono Crack(float seconds, float hz, uint32_t seed);        // crunchy crackle of breaking things

}  // namespace snd

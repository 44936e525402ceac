// The game's sound effects, each composed from the shared instruments and finished to the
// same loudness and edges.
#pragma once
#include <string>
#include <vector>

#include "audio/Synth.h"

namespace snd {

constexpr float kEffectPeakDb = -3.f;
constexpr double kEffectMaxSeconds = 1.5;

// Names as the game loads them ("Data/Sound/" + name + ".ogg").
const std::vector<std::string>& EffectNames();
// Renders one effect; throws std::out_of_range for an unknown name.
Stereo RenderEffect(const std::string& name);

}  // namespace snd

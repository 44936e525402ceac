// Ogg Vorbis encoding of synthesised sounds (libvorbisenc, variable bit rate).
#pragma once
#include <cstdint>
#include <vector>

#include "audio/Synth.h"

namespace snd {

// Encodes at `quality` (-0.1 .. 1.0). The stream serial number is fixed, so the same samples
// always give the same bytes. Samples beyond -1 .. 1 are clipped.
std::vector<uint8_t> EncodeOgg(const Stereo& s, float quality);

}  // namespace snd

// Ogg Vorbis decoding from memory into 16-bit interleaved samples.
#pragma once
#include <cstdint>
#include <vector>

namespace audio {

struct Pcm {
  std::vector<int16_t> samples;  // interleaved, host byte order
  int rate = 0;
  int channels = 0;
};

// False when the bytes are not a decodable Vorbis stream.
bool DecodeVorbis(const std::vector<uint8_t>& bytes, Pcm& out);
// Whether the bytes open as a Vorbis stream with sound in it; nothing is decoded.
bool IsVorbis(const std::vector<uint8_t>& bytes);

}  // namespace audio

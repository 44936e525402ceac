/*
 * Gives libvorbisfile a memory cursor through callbacks, then either checks the stream or decodes
 * it to 16-bit samples. Both entry points open, query and clear the decoder within one call, so
 * the caller's bytes need to last only that long. Decoding takes the rate and channel count from
 * the opened stream before the read loop compares each block with them.
 */
#include "platform/Ogg.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

namespace audio {

namespace {

// A read cursor over the caller's bytes, handed to libvorbisfile as its data source.
struct MemorySource {
  const uint8_t* data;
  size_t size;
  size_t pos = 0;
};

size_t ReadMem(void* ptr, size_t size, size_t count, void* user) {
  auto* src = static_cast<MemorySource*>(user);
  if (size == 0) return 0;
  // Whole items only, as fread counts them: with 10 bytes left and items of 4, it copies 8 and
  // returns 2.
  size_t items = std::min(count, (src->size - src->pos) / size);
  if (items == 0) return 0;
  std::memcpy(ptr, src->data + src->pos, items * size);
  src->pos += items * size;
  return items;
}

int SeekMem(void* user, ogg_int64_t offset, int whence) {
  auto* src = static_cast<MemorySource*>(user);
  ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? src->pos : src->size;
  ogg_int64_t pos = base + offset;
  // The end itself is a valid position; beyond it, size - pos in ReadMem would wrap.
  if (pos < 0 || pos > static_cast<ogg_int64_t>(src->size)) return -1;
  src->pos = static_cast<size_t>(pos);
  return 0;
}

long TellMem(void* user) {
  return static_cast<long>(static_cast<MemorySource*>(user)->pos);
}

// Appends every sample of the stream. A damaged tail or a later link of another layout ends
// the sound where the good data ends.
void ReadAll(OggVorbis_File& vf, Pcm& out) {
  const bool bigEndian = std::endian::native == std::endian::big;
  char buf[16384];
  int link = 0;
  for (;;) {
    long n = ov_read(&vf, buf, sizeof buf, bigEndian ? 1 : 0, 2, 1, &link);
    if (n == 0) return;
    if (n == OV_HOLE) continue;  // a gap in the data; the rest still plays
    if (n < 0) return;
    const vorbis_info* info = ov_info(&vf, link);
    if (!info || info->channels != out.channels || info->rate != out.rate) return;
    size_t old = out.samples.size();
    out.samples.resize(old + static_cast<size_t>(n) / 2);
    // The vector grew by n / 2 samples; the mask drops an odd last byte so the copy stays within
    // them.
    std::memcpy(out.samples.data() + old, buf, static_cast<size_t>(n) & ~size_t{1});
  }
}

}  // namespace

bool IsVorbis(const std::vector<uint8_t>& bytes) {
  MemorySource src{bytes.data(), bytes.size()};
  // No close callback: the bytes stay the caller's, and ov_clear releases only the decoder's own
  // state.
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File vf;
  if (ov_open_callbacks(&src, &vf, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  const bool ok = info && info->channels > 0 && info->rate > 0 && ov_pcm_total(&vf, -1) > 0;
  ov_clear(&vf);
  return ok;
}

bool DecodeVorbis(const std::vector<uint8_t>& bytes, Pcm& out) {
  MemorySource src{bytes.data(), bytes.size()};
  ov_callbacks callbacks{ReadMem, SeekMem, nullptr, TellMem};
  OggVorbis_File vf;
  if (ov_open_callbacks(&src, &vf, nullptr, 0, callbacks) != 0) return false;
  const vorbis_info* info = ov_info(&vf, -1);
  bool ok = info && info->channels > 0 && info->rate > 0;
  if (ok) {
    out.rate = static_cast<int>(info->rate);
    out.channels = info->channels;
    out.samples.clear();
    ReadAll(vf, out);
    // A stream that opens but yields no samples fails, though out already carries its rate and
    // channels.
    ok = !out.samples.empty();
  }
  ov_clear(&vf);
  return ok;
}

}  // namespace audio

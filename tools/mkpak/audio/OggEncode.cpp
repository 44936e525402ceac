/*
 * Encodes stereo float samples into a complete Ogg Vorbis stream held in memory. Constructing the
 * Encoder writes the header pages, Write then feeds blocks of samples and collects finished pages,
 * and Finish marks the end and flushes what remains. EncodeOgg runs these steps in that order,
 * which the stream format depends on.
 */
#include "audio/OggEncode.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace snd {

namespace {

constexpr int kSerial = 0x50616c6d;  // fixed: byte-identical output from run to run
constexpr size_t kBlock = 4096;

// A page only points into memory owned by the stream state, so its bytes are copied before the
// next call reuses them.
void Append(std::vector<uint8_t>& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Owns the libvorbis state of one encoding run.
struct Encoder {
  vorbis_info vi;
  vorbis_comment vc;
  vorbis_dsp_state vd;
  vorbis_block vb;
  ogg_stream_state os;
  std::vector<uint8_t> bytes;

  explicit Encoder(float quality) {
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) {
      // A throwing constructor does not run the destructor, so the info struct is cleared by hand.
      vorbis_info_clear(&vi);
      throw std::runtime_error("vorbis encoder refused its settings");
    }
    vorbis_comment_init(&vc);
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_init(&os, kSerial);
    ogg_packet id, comment, code;
    vorbis_analysis_headerout(&vd, &vc, &id, &comment, &code);
    ogg_stream_packetin(&os, &id);
    ogg_stream_packetin(&os, &comment);
    ogg_stream_packetin(&os, &code);
    // Flushing here closes the header pages, because Vorbis audio must begin on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) Append(bytes, page);
  }
  ~Encoder() {
    // Cleared in reverse order of setup, since the block refers to the DSP state and that to the
    // info.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  void Write(const Stereo& s, size_t from, size_t count) {
    float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(count));
    for (size_t i = 0; i < count; ++i) {
      buf[0][i] = std::clamp(s.l[from + i], -1.f, 1.f);
      buf[1][i] = std::clamp(s.r[from + i], -1.f, 1.f);
    }
    vorbis_analysis_wrote(&vd, static_cast<int>(count));
    Drain();
  }

  void Drain() {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      // Packets go through the bitrate manager, hence the null packet in the analysis call above.
      vorbis_bitrate_addblock(&vb);
      while (vorbis_bitrate_flushpacket(&vd, &packet)) {
        ogg_stream_packetin(&os, &packet);
        while (ogg_stream_pageout(&os, &page)) Append(bytes, page);
      }
    }
  }

  void Finish() {
    vorbis_analysis_wrote(&vd, 0);  // end of stream
    Drain();
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) Append(bytes, page);
  }
};

}  // namespace

std::vector<uint8_t> EncodeOgg(const Stereo& s, float quality) {
  Encoder enc(quality);
  // The last block may be shorter: 10000 frames are written as 4096, 4096 and 1808.
  for (size_t at = 0; at < s.Frames(); at += kBlock)
    enc.Write(s, at, std::min(kBlock, s.Frames() - at));
  enc.Finish();
  return std::move(enc.bytes);
}

}  // namespace snd

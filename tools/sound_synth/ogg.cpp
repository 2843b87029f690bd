/*
 * Stores audio as Ogg Vorbis files and reads them back. For writing, Encoder turns blocks of
 * samples into Vorbis packets, packs these into Ogg pages and writes the pages to a file: headers
 * first, then the sound, then the end mark. Reading leaves the unpacking to vorbisfile and
 * collects its output by channel. Errors come back as false, and a failed write may leave a
 * partial file behind.
 */
#include "tools/sound_synth/ogg.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace synth {
namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

bool WritePage(const ogg_page& page, std::FILE* out) {
  return std::fwrite(page.header, 1, page.header_len, out) == size_t(page.header_len) &&
         std::fwrite(page.body, 1, page.body_len, out) == size_t(page.body_len);
}

// libvorbis's encoder state, torn down in the reverse order of its set-up.
class Encoder {
 public:
  Encoder(const Audio& audio, float quality) {
    vorbis_info_init(&info_);
    // Setup fails for a rate, channel count or quality the encoder does not support. The other
    // structures are then never initialised, so ready_ also tells the destructor to leave them
    // alone.
    ready_ = vorbis_encode_init_vbr(&info_, long(audio.channels.size()), audio.rate, quality) == 0;
    if (!ready_) return;
    vorbis_comment_init(&comment_);
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, 1);
  }
  ~Encoder() {
    if (ready_) {
      ogg_stream_clear(&stream_);
      vorbis_block_clear(&block_);
      vorbis_dsp_clear(&dsp_);
      vorbis_comment_clear(&comment_);
    }
    // This is cleared even after a failed setup, and last, because the dsp state refers to it.
    vorbis_info_clear(&info_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  bool Encode(const Audio& audio, std::FILE* out) {
    return ready_ && WriteHeaders(out) && WriteSamples(audio, out) && Finish(out);
  }

 private:
  bool WriteHeaders(std::FILE* out) {
    ogg_packet header, comments, code;
    vorbis_analysis_headerout(&dsp_, &comment_, &header, &comments, &code);
    ogg_stream_packetin(&stream_, &header);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &code);
    ogg_page page;
    // Flushing forces out even a part-filled page, so the sound starts on a fresh page, as the
    // Vorbis format requires.
    while (ogg_stream_flush(&stream_, &page))
      if (!WritePage(page, out)) return false;
    return true;
  }

  bool WriteSamples(const Audio& audio, std::FILE* out) {
    constexpr size_t kChunk = 4096;
    for (size_t start = 0; start < audio.Frames(); start += kChunk) {
      // The last chunk takes what is left: 10000 frames go in as 4096, 4096 and 1808. Each channel
      // must hold Frames() samples, as the copy does not check.
      const size_t count = std::min(kChunk, audio.Frames() - start);
      float** buffer = vorbis_analysis_buffer(&dsp_, int(count));
      for (size_t c = 0; c < audio.channels.size(); ++c)
        std::copy_n(audio.channels[c].begin() + long(start), count, buffer[c]);
      vorbis_analysis_wrote(&dsp_, int(count));
      if (!Drain(out)) return false;
    }
    return true;
  }

  bool Finish(std::FILE* out) {
    // Without this call the encoder would keep waiting for input, and the final blocks would never
    // come out.
    vorbis_analysis_wrote(&dsp_, 0);  // the end of the stream
    return Drain(out);
  }

  bool Drain(std::FILE* out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      // With no packet given here, the result passes through the bitrate manager, which hands
      // packets out in the inner loop.
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
        ogg_stream_packetin(&stream_, &packet);
        while (ogg_stream_pageout(&stream_, &page))
          if (!WritePage(page, out)) return false;
      }
    }
    while (ogg_stream_flush(&stream_, &page))
      if (!WritePage(page, out)) return false;
    return true;
  }

  vorbis_info info_{};
  vorbis_comment comment_{};
  vorbis_dsp_state dsp_{};
  vorbis_block block_{};
  ogg_stream_state stream_{};
  bool ready_ = false;
};

}  // namespace

bool WriteOggVorbis(const std::string& path, const Audio& audio, float quality) {
  // Checked before opening, so audio without channels does not create or truncate a file.
  if (audio.channels.empty()) return false;
  File out(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!out) return false;
  Encoder encoder(audio, quality);
  // Flushing here lets a late error, such as a full disk, still be returned, which the closing
  // deleter cannot do.
  return encoder.Encode(audio, out.get()) && std::fflush(out.get()) == 0;
}

bool ReadOggVorbis(const std::string& path, Audio& audio) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return false;
  const vorbis_info* info = ov_info(&file, -1);
  audio.rate = int(info->rate);
  audio.channels.assign(size_t(info->channels), {});
  for (;;) {
    float** pcm = nullptr;
    int section = 0;
    // The returned buffers belong to vorbisfile and last only until the next read, so the samples
    // are copied out. After an error, audio keeps what was decoded so far.
    const long frames = ov_read_float(&file, &pcm, 4096, &section);
    if (frames == OV_HOLE) continue;  // a gap in the data: go on with what follows
    if (frames < 0) {
      ov_clear(&file);
      return false;
    }
    if (frames == 0) break;
    for (size_t c = 0; c < audio.channels.size(); ++c)
      audio.channels[c].insert(audio.channels[c].end(), pcm[c], pcm[c] + frames);
  }
  ov_clear(&file);
  return true;
}

}  // namespace synth

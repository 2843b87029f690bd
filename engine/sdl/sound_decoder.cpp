#include "engine/sdl/sound_decoder.h"

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace engine::sdl {

namespace {

constexpr int kBytesPerStereoFrame = 4;

using Converter = std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)>;

Converter NewConverter(SDL_AudioFormat format, int channels, int rate, int outputChannels) {
  return Converter(SDL_NewAudioStream(format, Uint8(channels), rate, AUDIO_S16SYS,
                                      Uint8(outputChannels), kOutputRate),
                   &SDL_FreeAudioStream);
}

// Samples of any format SDL reads, as 16-bit at the output's rate; mono stays mono and more
// channels become two.
std::optional<Pcm> Converted(const void* data, int bytes, SDL_AudioFormat format, int channels,
                             int rate) {
  Pcm pcm;
  pcm.channels = channels == 1 ? 1 : 2;
  if (format == AUDIO_S16SYS && channels == pcm.channels && rate == kOutputRate) {
    pcm.samples.resize(std::size_t(bytes) / sizeof(std::int16_t));
    std::memcpy(pcm.samples.data(), data, pcm.samples.size() * sizeof(std::int16_t));
    return pcm;
  }
  Converter converter = NewConverter(format, channels, rate, pcm.channels);
  if (!converter || SDL_AudioStreamPut(converter.get(), data, bytes) != 0 ||
      SDL_AudioStreamFlush(converter.get()) != 0) {
    return std::nullopt;
  }
  pcm.samples.resize(std::size_t(SDL_AudioStreamAvailable(converter.get())) / sizeof(std::int16_t));
  SDL_AudioStreamGet(converter.get(), pcm.samples.data(),
                     int(pcm.samples.size() * sizeof(std::int16_t)));
  return pcm;
}

std::optional<Pcm> DecodeWav(const std::filesystem::path& file) {
  SDL_AudioSpec spec;
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  if (SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes) == nullptr) return std::nullopt;
  std::optional<Pcm> pcm = Converted(data, int(bytes), spec.format, spec.channels, spec.freq);
  SDL_FreeWAV(data);
  return pcm;
}

// An Ogg Vorbis file open for decoding. The decoder keeps pointers into itself, so it is opened
// where it stays.
class VorbisFile {
 public:
  VorbisFile() = default;
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  // False when the file is not Ogg Vorbis.
  bool Open(const std::filesystem::path& file) {
    open_ = ov_fopen(file.string().c_str(), &file_) == 0;
    return open_;
  }
  int Channels() { return ov_info(&file_, -1)->channels; }
  int Rate() { return int(ov_info(&file_, -1)->rate); }
  // The next piece as 16-bit little-endian samples: its bytes, 0 at the end, OV_HOLE after a gap
  // in the data (decoding goes on), another negative value for an error.
  long Read(std::span<char> piece) {
    constexpr int kLittleEndian = 0, kSixteenBits = 2, kSigned = 1;
    int section = 0;
    return ov_read(&file_, piece.data(), int(piece.size()), kLittleEndian, kSixteenBits, kSigned,
                   &section);
  }
  bool Rewind() { return ov_pcm_seek(&file_, 0) == 0; }

 private:
  OggVorbis_File file_{};
  bool open_ = false;
};

std::optional<Pcm> DecodeVorbis(const std::filesystem::path& file) {
  VorbisFile vorbis;
  if (!vorbis.Open(file)) return std::nullopt;
  std::vector<char> bytes;
  std::array<char, 8192> piece;
  long read = 0;
  while ((read = vorbis.Read(piece)) != 0) {
    if (read == OV_HOLE) continue;
    if (read < 0) return std::nullopt;
    bytes.insert(bytes.end(), piece.begin(), piece.begin() + read);
  }
  return Converted(bytes.data(), int(bytes.size()), AUDIO_S16LSB, vorbis.Channels(), vorbis.Rate());
}

class VorbisStream : public SoundStream {
 public:
  explicit VorbisStream(bool loop) : loop_(loop) {}

  // False when the file is not Ogg Vorbis.
  bool Open(const std::filesystem::path& file) {
    if (!vorbis_.Open(file)) return false;
    converter_ = NewConverter(AUDIO_S16LSB, vorbis_.Channels(), vorbis_.Rate(), 2);
    return converter_ != nullptr;
  }

  int Read(std::int16_t* stereo, int frames) override {
    const int wanted = frames * kBytesPerStereoFrame;
    while (SDL_AudioStreamAvailable(converter_.get()) < wanted && DecodePiece()) {
    }
    const int got = SDL_AudioStreamGet(converter_.get(), stereo, wanted);
    return got > 0 ? got / kBytesPerStereoFrame : 0;
  }

 private:
  // Decodes the next piece into the converter; false once nothing more will come. At its end a
  // looping track starts again (unless it held no sound at all); else the converter gives out
  // what it still holds.
  bool DecodePiece() {
    if (ended_) return false;
    const long read = vorbis_.Read(piece_);
    if (read > 0) {
      soundSinceStart_ = true;
      return SDL_AudioStreamPut(converter_.get(), piece_.data(), int(read)) == 0;
    }
    if (read == OV_HOLE) return true;
    if (read == 0 && loop_ && soundSinceStart_ && vorbis_.Rewind()) {
      soundSinceStart_ = false;
      return true;
    }
    ended_ = true;
    SDL_AudioStreamFlush(converter_.get());
    return false;
  }

  VorbisFile vorbis_;
  Converter converter_{nullptr, &SDL_FreeAudioStream};
  std::array<char, 4096> piece_{};
  bool loop_;
  bool soundSinceStart_ = false;
  bool ended_ = false;
};

}  // namespace

std::optional<Pcm> DecodeSound(const std::filesystem::path& file) {
  return file.extension() == ".ogg" ? DecodeVorbis(file) : DecodeWav(file);
}

std::unique_ptr<SoundStream> OpenVorbisStream(const std::filesystem::path& file, bool loop) {
  auto stream = std::make_unique<VorbisStream>(loop);
  if (!stream->Open(file)) return nullptr;
  return stream;
}

}  // namespace engine::sdl

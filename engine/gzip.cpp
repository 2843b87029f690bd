/*
 * Packs and unpacks whole buffers in gzip format through zlib's streaming interface. Packing can
 * size its output beforehand and finishes in one call; unpacking cannot know the size, so it grows
 * the result chunk by chunk under the caller's limit. A zlib failure while packing throws, whereas
 * bad input to unpacking is an expected outcome, returned as nullopt with a reason.
 */
#include "engine/gzip.h"

#include <zlib.h>

#include <array>
#include <stdexcept>

namespace engine {

namespace {

constexpr int kGzipWindow = 15 + 16;  // the largest window, with a gzip header
constexpr int kMemoryLevel = 8;
constexpr std::size_t kChunk = 1 << 16;

// zlib declares its input pointer non-const although it only reads through it, hence the
// const_cast.
Bytef* In(std::string_view bytes) {
  return reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
}

}  // namespace

// zlib's own level: on battle recordings its best one packs no smaller (34.1 against 33.8 KB
// for a level-45 battle) and takes three to four times as long.
std::string Gzip(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                   Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("zlib could not start");
  // deflateBound gives the worst-case size for these settings, so it has to follow deflateInit2;
  // with that much room a single Z_FINISH call can end the stream.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int done = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (done != Z_STREAM_END) throw std::runtime_error("zlib could not compress");
  return out;
}

bool LooksGzipped(std::string_view bytes) {
  return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1f &&
         static_cast<unsigned char>(bytes[1]) == 0x8b;
}

std::optional<std::string> Gunzip(std::string_view bytes, std::size_t maxBytes,
                                  std::string& error) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) {
    error = "zlib could not start";
    return std::nullopt;
  }
  stream.next_in = In(bytes);
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, kChunk> chunk;
  int status = Z_OK;
  // Cut-short input ends the loop too: once inflate can make no progress it returns Z_BUF_ERROR
  // instead of Z_OK.
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    out.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after every chunk, so a small input that inflates enormously holds at most one chunk
    // (65,536 bytes) beyond the limit.
    if (out.size() > maxBytes) {
      inflateEnd(&stream);
      error = "it inflates to more than " + std::to_string(maxBytes) + " bytes";
      return std::nullopt;
    }
    if (status == Z_BUF_ERROR && stream.avail_in == 0) break;  // cut short
  }
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    error = "its compressed data is damaged or cut short";
    return std::nullopt;
  }
  return out;
}

}  // namespace engine

/*
 * Rasterises a saved list of SVG files on a worker thread and hands over the surfaces. The
 * constructor reads the list and starts the worker, Take joins it and empties the store, and the
 * destructor frees what nobody took. WriteList produces the lines that ReadList parses.
 */
#include "engine/sdl/raster_ahead.h"

#include <algorithm>
#include <sstream>

#include "engine/files.h"
#include "engine/sdl/sprite_cache.h"

namespace engine::sdl {

namespace {

constexpr std::size_t kMostListBytes = 64 * 1024;
constexpr std::size_t kMostSvgBytes = 8 * 1024 * 1024;
constexpr int kMostSide = 8192;

SDL_Surface* Rasterise(const std::filesystem::path& file, int width, int height) {
  std::string error;
  const std::optional<std::string> svg = ReadWholeFile(file, kMostSvgBytes, error);
  return svg ? RasteriseSvg(*svg, width, height) : nullptr;
}

}  // namespace

RasterAhead::RasterAhead(std::filesystem::path assetsRoot, const std::filesystem::path& listFile)
    : assetsRoot_(std::move(assetsRoot)) {
  for (const RasterSize& raster : ReadList(listFile))
    made_.push_back({assetsRoot_ / raster.file, raster.width, raster.height, nullptr});
  if (made_.empty()) return;
  // The vector is complete before the thread starts and is not touched again until Take has joined
  // it, so no lock is needed. A file that fails keeps a null surface.
  worker_ = std::thread([this] {
    for (Made& made : made_)
      made.surface = Rasterise(made.file, made.width, made.height);
  });
}

RasterAhead::~RasterAhead() {
  // Take also joins the worker, which must happen before its std::thread is destroyed.
  // SDL_FreeSurface ignores null.
  for (Made& made : Take())
    SDL_FreeSurface(made.surface);
}

std::vector<RasterAhead::Made> RasterAhead::Take() {
  if (worker_.joinable()) worker_.join();
  std::vector<Made> made;
  // The swap leaves the store empty, so each surface has one owner and a second call returns
  // nothing.
  made.swap(made_);
  return made;
}

std::vector<RasterSize> RasterAhead::ReadList(const std::filesystem::path& listFile) {
  std::vector<RasterSize> list;
  std::string error;
  const std::optional<std::string> text = ReadWholeFile(listFile, kMostListBytes, error);
  if (!text) return list;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    RasterSize raster;
    // The name comes last and runs to the end of the line, so it may contain spaces: "128 64
    // ui/big star.svg" gives 128, 64 and "ui/big star.svg".
    if (!(words >> raster.width >> raster.height >> std::ws) || !std::getline(words, raster.file))
      continue;
    // Only sizes a renderer could hold, and only files inside the assets folder.
    const std::filesystem::path file(raster.file);
    // Whole path parts are compared: "a/../b.svg" is refused, "a..b.svg" is accepted.
    const bool inside =
        file.is_relative() && !raster.file.empty() &&
        std::none_of(file.begin(), file.end(), [](const auto& p) { return p == ".."; });
    if (inside && raster.width > 0 && raster.height > 0 && raster.width <= kMostSide &&
        raster.height <= kMostSide)
      list.push_back(raster);
  }
  return list;
}

void RasterAhead::WriteList(const std::filesystem::path& listFile,
                            const std::vector<RasterSize>& list) {
  std::ostringstream text;
  for (const RasterSize& raster : list)
    text << raster.width << ' ' << raster.height << ' ' << raster.file << '\n';
  std::string error;
  WriteFileAtomically(listFile, text.str(), error);
}

}  // namespace engine::sdl

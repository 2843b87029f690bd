#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace engine::sdl {

// One raster a frame needed: a sprite file (relative to the assets folder) at a pixel size.
struct RasterSize {
  std::string file;
  int width = 0;
  int height = 0;
  bool operator==(const RasterSize&) const = default;
};

// The rasters of the last start's first frame, made again on a worker thread while the window
// opens, so that the first frame does not wait for its largest pictures. The list lives in the
// data folder; a list that no longer fits (another window size, other art) only costs the worker
// some time.
class RasterAhead {
 public:
  RasterAhead(std::filesystem::path assetsRoot, const std::filesystem::path& listFile);
  ~RasterAhead();
  RasterAhead(const RasterAhead&) = delete;
  RasterAhead& operator=(const RasterAhead&) = delete;

  struct Made {
    std::filesystem::path file;  // full path
    int width = 0;
    int height = 0;
    SDL_Surface* surface = nullptr;  // owned by whoever takes it
  };
  // Waits for the worker and hands its pictures over.
  std::vector<Made> Take();

  static std::vector<RasterSize> ReadList(const std::filesystem::path& listFile);
  static void WriteList(const std::filesystem::path& listFile, const std::vector<RasterSize>& list);

 private:
  std::filesystem::path assetsRoot_;
  std::vector<Made> made_;
  std::thread worker_;
};

}  // namespace engine::sdl

#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace engine {

class World;

// The pixels of a drawn frame, RGBA 8 bits a channel, rows top-down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  // The colour at a pixel, channels 0..1; clear black outside the picture.
  Color At(int x, int y) const;
};

// Draws one frame of a world with SDL's software renderer into a picture of the given size,
// fitting the world's camera to it. None when SDL cannot make the renderer.
std::optional<Picture> RenderPicture(World& world, int width, int height);

// Writes a picture as a PNG file (creating its folder); false with a reason in `error`.
bool SavePng(const Picture& picture, const std::filesystem::path& file,
             std::string* error = nullptr);

// Reads a PNG file as RGBA; none with a reason in `error`.
std::optional<Picture> LoadPng(const std::filesystem::path& file, std::string* error = nullptr);

// The picture scaled down to `width` (height in proportion), each pixel the mean of its box.
Picture Shrink(const Picture& picture, int width);

// Renders a world into a PNG file; false with a reason in `error`.
bool SaveScreenshot(World& world, const std::filesystem::path& file, int width, int height,
                    std::string* error = nullptr);

}  // namespace engine

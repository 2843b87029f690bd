#include "engine/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/sdl/sdl_renderer.h"
#include "engine/world.h"

namespace engine {

Color Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

std::optional<Picture> RenderPicture(World& world, int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return std::nullopt;
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    SDL_FreeSurface(surface);
    return std::nullopt;
  }
  {
    sdl::SdlRenderer drawing(renderer, world.resources);
    drawing.DrawFrame(world);
  }
  SDL_RenderFlush(renderer);
  Picture picture{width, height,
                  std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + width * 4, picture.rgba.begin() + static_cast<long>(y) * width * 4);
  }
  SDL_UnlockSurface(surface);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file, std::string* error) {
  std::error_code ignored;
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(picture.rgba.data()), picture.width, picture.height, 32,
      picture.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  bool saved = IMG_SavePNG(surface, file.string().c_str()) == 0;
  if (!saved && error) *error = SDL_GetError();
  SDL_FreeSurface(surface);
  return saved;
}

bool SaveScreenshot(World& world, const std::filesystem::path& file, int width, int height,
                    std::string* error) {
  auto picture = RenderPicture(world, width, height);
  if (!picture) {
    if (error) *error = SDL_GetError();
    return false;
  }
  return SavePng(*picture, file, error);
}

}  // namespace engine

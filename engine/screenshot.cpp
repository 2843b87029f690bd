/*
 * Turns a world into pixels in memory, and moves such pixels to and from PNG files. RenderPicture
 * draws through a temporary SDL surface and software renderer, then copies the result into a
 * Picture that owns its bytes; SaveScreenshot chains it with SavePng. Pictures are tightly packed
 * at four bytes a pixel, while SDL surfaces may pad their rows, so copies out of a surface go row
 * by row. Failures are reported through SDL's last error text.
 */
#include "engine/screenshot.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>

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
    // The block ends the life of `drawing` while the SDL renderer it was given still exists.
    sdl::SdlRenderer drawing(renderer, world.resources);
    drawing.DrawFrame(world);
  }
  // SDL may hold drawing commands back in a batch; without the flush the surface could be read
  // before they are carried out.
  SDL_RenderFlush(renderer);
  Picture picture{width, height,
                  std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  SDL_LockSurface(surface);
  for (int y = 0; y < height; ++y) {
    // The source row starts at a multiple of the pitch, the target row at a multiple of width * 4;
    // the two differ when SDL pads.
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + width * 4, picture.rgba.begin() + static_cast<long>(y) * width * 4);
  }
  SDL_UnlockSurface(surface);
  // The renderer draws into the surface, so it goes first.
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file, std::string* error) {
  std::error_code ignored;
  // A failure to create the folder is not reported here; the save below then fails and gives the
  // reason.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
  // The surface borrows the picture's bytes without copying them, so the picture must outlive it,
  // and freeing the surface leaves them alone. The const_cast only satisfies SDL's signature, as
  // saving just reads.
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

std::optional<Picture> LoadPng(const std::filesystem::path& file, std::string* error) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  // A failed load and a failed conversion both end as a null surface, so one check below covers
  // them. The conversion makes a new surface, which is why the loaded one is freed either way.
  SDL_Surface* surface =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return std::nullopt;
  }
  Picture picture{surface->w, surface->h,
                  std::vector<std::uint8_t>(static_cast<size_t>(surface->w) * surface->h * 4)};
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    std::copy(row, row + surface->w * 4,
              picture.rgba.begin() + static_cast<long>(y) * surface->w * 4);
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  return picture;
}

namespace {

// The mean colour of the pixels in [x0, x1) × [y0, y1), written to `out` (four channels).
void MeanOfBox(const Picture& picture, int x0, int y0, int x1, int y1, std::uint8_t* out) {
  std::uint32_t sum[4] = {0, 0, 0, 0};
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* p = &picture.rgba[(static_cast<size_t>(y) * picture.width + x0) * 4];
    for (int x = x0; x < x1; ++x, p += 4)
      for (int c = 0; c < 4; ++c)
        sum[c] += p[c];
  }
  // An empty box divides by 1 and gives zeros. The division rounds down, and a 32-bit sum has room
  // for about 16.8 million pixels at 255.
  const auto count = static_cast<std::uint32_t>(std::max(1, (x1 - x0) * (y1 - y0)));
  for (int c = 0; c < 4; ++c)
    out[c] = static_cast<std::uint8_t>(sum[c] / count);
}

}  // namespace

Picture Shrink(const Picture& picture, int width) {
  if (picture.width <= 0 || width <= 0) return {};
  // 1920 by 1080 at width 480 gives 1080 * 480 / 1920 = 270. A very flat picture would round to 0,
  // so at least one row is kept.
  const int height = std::max(1, picture.height * width / picture.width);
  Picture small{width, height, std::vector<std::uint8_t>(static_cast<size_t>(width) * height * 4)};
  // Each box ends where the next begins, so no source pixel is missed or counted twice: 10 columns
  // shrunk to 4 have edges at 0, 2, 5, 7 and 10.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      MeanOfBox(picture, x * picture.width / width, y * picture.height / height,
                (x + 1) * picture.width / width, (y + 1) * picture.height / height,
                &small.rgba[(static_cast<size_t>(y) * width + x) * 4]);
  return small;
}

bool SaveScreenshot(World& world, const std::filesystem::path& file, int width, int height,
                    std::string* error) {
  auto picture = RenderPicture(world, width, height);
  if (!picture) {
    // The text is still the one left by the SDL call that failed inside RenderPicture.
    if (error) *error = SDL_GetError();
    return false;
  }
  return SavePng(*picture, file, error);
}

}  // namespace engine

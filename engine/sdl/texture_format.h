#pragma once

#include <SDL2/SDL.h>

namespace engine::sdl {

// The pixel format of every texture the renderer draws from (bytes R, G, B, A): the one the SVG
// rasteriser makes. Texts and fills take it too, since the GL needs a program of its own for
// each format it samples.
inline constexpr Uint32 kTexturePixelFormat = SDL_PIXELFORMAT_RGBA32;

}  // namespace engine::sdl

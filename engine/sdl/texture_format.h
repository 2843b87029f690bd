#pragma once

#include <SDL2/SDL.h>

namespace engine::sdl {

// The pixel format of every texture the renderer draws from (bytes R, G, B, A): the one the SVG
// rasteriser makes. Texts and fills take it too, since the GL needs a program of its own for
// each format it samples.
inline constexpr Uint32 kTexturePixelFormat = SDL_PIXELFORMAT_RGBA32;

// A texture set up as all of the renderer's are drawn: blended, sampled smoothly. Null stays null.
inline SDL_Texture* ReadyToDraw(SDL_Texture* texture) {
  if (texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

}  // namespace engine::sdl

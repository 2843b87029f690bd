// The floor under the game's start: a bare SDL program that opens its window as the game does
// (the same size and flags, the GLES renderer first, vsync), clears it and shows that one frame,
// then waits to be closed. `make bench` times its start beside the game's: what this machine's
// display and GL take before any of the game runs.

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

namespace {

SDL_Renderer* CreateRenderer(SDL_Window* window, Uint32 flags) {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::strcmp(info.name, "opengles2") == 0) {
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, index, flags)) return renderer;
    }
  }
  return SDL_CreateRenderer(window, -1, flags);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("Holdline", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? CreateRenderer(window, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
             : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bare window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetRenderDrawColor(renderer, 24, 28, 36, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  std::fputs("The first frame is shown\n", stderr);
  SDL_Event event;
  while (SDL_WaitEvent(&event) && event.type != SDL_QUIT) {
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

#pragma once

#include <SDL2/SDL_rect.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/input.h"
#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Preferences;
class World;
}  // namespace engine

namespace engine::sdl {

class SdlRenderer;

struct WindowOptions {
  std::string title = "Holdline";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
  std::optional<SDL_Point> position;  // none: centred
};

// Where the window stands on the desktop: what the preferences keep between runs.
struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false;
};

// The window as the player left it, kept in the preferences: its size and place and whether it
// filled the screen. A place on no display any more (a monitor unplugged) opens centred; out of
// full screen the window comes back at the size it had before. Needs the video system.
void RecallWindow(const Preferences& preferences, WindowOptions& window);
void RememberWindow(Preferences& preferences, const WindowPlace& place);

// The renderer the game draws with: SDL's GL ES 2 one, which a phone draws with, wherever the
// platform has it, else any accelerated one (a renderer named by SDL_RENDER_DRIVER goes first).
// The drawing benchmark opens the same one.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, Uint32 flags);

// The game's window: resizable, F11 toggles desktop fullscreen, drawn through SDL's accelerated
// renderer (the software one only if no accelerated one exists). It is the world's renderer and
// input source: touch and the left mouse button feed the one pointer, Escape and the phone's
// back key are Key::Back, and leaving for the background (minimised, or sent away on a phone)
// is reported to Input.
class Window : public InputSource {
 public:
  // Throws std::runtime_error with SDL's reason when no window can be opened (no display).
  Window(World& world, const WindowOptions& options = {});
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes this window the world's renderer and input source.
  void Attach();

  Renderer& GetRenderer();
  // The window's place and size as it would be out of full screen, and whether it is in it.
  WindowPlace Place() const;
  SdlRenderer& Drawing() { return *drawing_; }
  void Poll(Input& input) override;

  void SetFullscreen(bool fullscreen);
  bool Fullscreen() const { return fullscreen_; }

 private:
  void Handle(const SDL_Event& event, Input& input);
  Vector2 FromWindow(float x, float y) const;  // window coordinates → renderer pixels
  void FitCamera();

  World& world_;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<SdlRenderer> drawing_;
  bool fullscreen_ = false;
  long long finger_ = -1;  // the touch that drives the pointer, -1 when none
};

}  // namespace engine::sdl

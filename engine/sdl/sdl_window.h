#pragma once

#include <memory>
#include <string>

#include "engine/input.h"
#include "engine/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {
class World;
}

namespace engine::sdl {

class SdlRenderer;

struct WindowOptions {
  std::string title = "Holdline";
  int width = 1280;
  int height = 720;
  bool fullscreen = false;
  bool vsync = true;
};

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

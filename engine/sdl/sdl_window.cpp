/*
 * Opens an SDL window with a renderer on it, turns SDL's events into calls on Input, and carries
 * the window's size, place and full-screen state to and from the preferences. The constructor
 * builds in layers (video system, window, renderer, drawing) and the destructor takes them down in
 * reverse. Once Attach has registered the window with the world, Poll passes SDL's queue through
 * Handle, which reports pointer positions in renderer pixels, the same units FitCamera gives the
 * camera. RecallWindow works on the options, so it has its effect only before the window is
 * constructed.
 */
#include "engine/sdl/sdl_window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "engine/preferences.h"
#include "engine/sdl/sdl_renderer.h"
#include "engine/world.h"

namespace engine::sdl {

namespace {

// The index is the one SDL_CreateRenderer takes. The caller must check for -1, which
// SDL_CreateRenderer would read as "pick any driver that suits the flags".
int RenderDriverIndex(std::string_view name) {
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && name == info.name) return index;
  }
  return -1;
}

}  // namespace

// SDL turns its batching of draw calls off for a renderer chosen by name or by index, so it is
// asked for: a frame's runs of draws then reach the GL together (the main thread's GL work of a
// busy frame is some 3% less). A batching hint from the environment still holds.
SDL_Renderer* CreateGameRenderer(SDL_Window* window, Uint32 flags) {
  // Set before any renderer is created, because SDL reads the hint at creation.
  SDL_SetHintWithPriority(SDL_HINT_RENDER_BATCHING, "1", SDL_HINT_DEFAULT);
  // A driver named by the hint is left to the last call: SDL looks at that hint only when the
  // index is -1.
  if (!SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
    if (const int gles = RenderDriverIndex("opengles2"); gles >= 0) {
      if (SDL_Renderer* renderer = SDL_CreateRenderer(window, gles, flags)) return renderer;
    }
  }
  return SDL_CreateRenderer(window, -1, flags);
}

// A constructor that throws gets no destructor call, so each failure below undoes by hand the
// steps that had succeeded before it.
Window::Window(World& world, const WindowOptions& options) : world_(world) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw std::runtime_error(std::string("cannot start the video system: ") + SDL_GetError());
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches come as touches, not as a mouse too
  // Makes the phone's back button arrive as the key SDLK_AC_BACK, which KeyOf maps to Key::Back,
  // instead of leaving the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  const int x = options.position ? options.position->x : int(SDL_WINDOWPOS_CENTERED);
  const int y = options.position ? options.position->y : int(SDL_WINDOWPOS_CENTERED);
  window_ = SDL_CreateWindow(options.title.c_str(), x, y, options.width, options.height, flags);
  if (!window_) {
    // Copied before the clean-up, whose own SDL calls could replace the error text.
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot open a window: " + reason);
  }
  Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  renderer_ = CreateGameRenderer(window_, rendererFlags);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    std::string reason = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    throw std::runtime_error("cannot draw in the window: " + reason);
  }
  if (!TTF_WasInit()) TTF_Init();
  drawing_ = std::make_unique<SdlRenderer>(renderer_, world.resources);
  // Full screen comes first so that the camera is fitted to the output as it then stands; a size
  // that settles later arrives as a window event.
  SetFullscreen(options.fullscreen);
  FitCamera();
}

Window::~Window() {
  if (world_.GetRenderer() == drawing_.get()) world_.SetRenderer(nullptr);
  world_.SetInputSource(nullptr);
  // The drawing's textures belong to the SDL renderer, so it must go first; left to the member's
  // own destruction it would outlive the renderer.
  drawing_.reset();
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::Attach() {
  world_.SetRenderer(drawing_.get());
  world_.SetInputSource(this);
}

Renderer& Window::GetRenderer() {
  return *drawing_;
}

namespace {

constexpr const char* kWindowWidth = "window_width";
constexpr const char* kWindowHeight = "window_height";
constexpr const char* kWindowX = "window_x";
constexpr const char* kWindowY = "window_y";
constexpr const char* kWindowFullscreen = "window_fullscreen";

// The right and bottom edges are outside: on a 1920 pixel wide display starting at 0, x = 1919
// counts and x = 1920 does not.
bool OnSomeDisplay(SDL_Point point) {
  for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(display, &bounds) == 0 && SDL_PointInRect(&point, &bounds))
      return true;
  }
  return false;
}

}  // namespace

// Without a stored width the options stay just as the caller passed them.
void RecallWindow(const Preferences& preferences, WindowOptions& window) {
  if (!preferences.HasKey(kWindowWidth)) return;
  // Stored numbers are held to a usable range: a width of 100 becomes 320, and one of 40000
  // becomes 16384.
  window.width = std::clamp(preferences.GetInt(kWindowWidth, window.width), 320, 16384);
  window.height = std::clamp(preferences.GetInt(kWindowHeight, window.height), 200, 16384);
  window.fullscreen = preferences.GetInt(kWindowFullscreen, 0) != 0;
  const SDL_Point place{preferences.GetInt(kWindowX, 0), preferences.GetInt(kWindowY, 0)};
  if (OnSomeDisplay(place)) window.position = place;
}

void RememberWindow(Preferences& preferences, const WindowPlace& place) {
  preferences.SetInt(kWindowFullscreen, place.fullscreen ? 1 : 0);
  if (place.fullscreen) return;  // the size and place to come back to stay those of the window
  preferences.SetInt(kWindowWidth, place.width);
  preferences.SetInt(kWindowHeight, place.height);
  preferences.SetInt(kWindowX, place.x);
  preferences.SetInt(kWindowY, place.y);
}

WindowPlace Window::Place() const {
  WindowPlace place;
  place.fullscreen = fullscreen_;
  SDL_GetWindowPosition(window_, &place.x, &place.y);
  SDL_GetWindowSize(window_, &place.width, &place.height);
  return place;
}

// The flag changes only when SDL reports success, so the next toggle starts from the state the
// window is really in.
void Window::SetFullscreen(bool fullscreen) {
  if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) == 0) {
    fullscreen_ = fullscreen;
  }
}

void Window::FitCamera() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  world_.camera.SetScreenSize(width, height);
}

// On a high-DPI display the window is measured in larger units than the output: with a 1280x720
// window and 2560x1440 output, (100, 50) becomes (200, 100). The max keeps a zero window size from
// dividing by zero.
Vector2 Window::FromWindow(float x, float y) const {
  int windowW = 1, windowH = 1, pixelsW = 1, pixelsH = 1;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  SDL_GetRendererOutputSize(renderer_, &pixelsW, &pixelsH);
  return {x * float(pixelsW) / float(std::max(windowW, 1)),
          y * float(pixelsH) / float(std::max(windowH, 1))};
}

void Window::Poll(Input& input) {
  SDL_Event event;
  while (SDL_PollEvent(&event))
    Handle(event, input);
}

namespace {

// When it returns false, `key` is left unset and must not be read. The number pad's digits have
// other key codes and are not matched.
bool KeyOf(SDL_Keycode code, Key& key) {
  switch (code) {
    case SDLK_SPACE:
      key = Key::Space;
      return true;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      key = Key::Back;
      return true;
    case SDLK_F11:
      key = Key::F11;
      return true;
    case SDLK_F12:
      key = Key::F12;
      return true;
    case SDLK_1:
      key = Key::Digit1;
      return true;
    case SDLK_2:
      key = Key::Digit2;
      return true;
    case SDLK_4:
      key = Key::Digit4;
      return true;
    case SDLK_PERIOD:
      key = Key::Period;
      return true;
    default:
      return false;
  }
}

}  // namespace

void Window::Handle(const SDL_Event& event, Input& input) {
  switch (event.type) {
    case SDL_QUIT:
      input.InjectQuit();
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Mouse events made from touches are dropped here as well as by the constructor's hint,
      // which an environment setting can override; otherwise one tap would press twice.
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
      input.InjectPointer(FromWindow(float(event.button.x), float(event.button.y)),
                          event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL: {
      const float notches = static_cast<float>(event.wheel.y);
      // A flipped wheel reports the opposite sign, so it is negated: -1 flipped goes in as 1.
      input.InjectWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.InjectPointerMove(FromWindow(float(event.motion.x), float(event.motion.y)));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
      // The first finger down drives the pointer until it lifts; other fingers are ignored.
      if (event.type == SDL_FINGERDOWN && finger_ < 0) finger_ = event.tfinger.fingerId;
      // When the driving finger lifts, one still resting on the screen does not take over; only a
      // new touch can.
      if (event.tfinger.fingerId != finger_) break;
      int width = 0, height = 0;
      SDL_GetRendererOutputSize(renderer_, &width, &height);
      // SDL gives touches as fractions of the window, so they scale straight to pixels without
      // FromWindow: 0.5 across a 2560 pixel output is 1280.
      Vector2 position{event.tfinger.x * float(width), event.tfinger.y * float(height)};
      if (event.type == SDL_FINGERMOTION) {
        input.InjectPointerMove(position);
      } else {
        input.InjectPointer(position, event.type == SDL_FINGERDOWN);
        if (event.type == SDL_FINGERUP) finger_ = -1;
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Alt+Enter switches full screen as F11 does.
      if (event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.sym == SDLK_RETURN &&
          (event.key.keysym.mod & KMOD_ALT) != 0)
        SetFullscreen(!fullscreen_);
      Key key;
      // Repeats of a held key stop here, so Input sees one press and one release. Enter is not in
      // KeyOf, so Alt+Enter does not reach Input.
      if (event.key.repeat || !KeyOf(event.key.keysym.sym, key)) break;
      bool down = event.type == SDL_KEYDOWN;
      input.InjectKey(key, down);
      // Only the press toggles; acting on the release too would switch straight back.
      if (key == Key::F11 && down) SetFullscreen(!fullscreen_);
      break;
    }
    case SDL_APP_WILLENTERBACKGROUND:
      input.InjectBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      input.InjectBackground(false);
      break;
    case SDL_WINDOWEVENT:
      // Minimised or hidden (a desktop unmaps a minimised window) is out of sight.
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
          event.window.event == SDL_WINDOWEVENT_HIDDEN)
        input.InjectBackground(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED ||
          event.window.event == SDL_WINDOWEVENT_SHOWN)
        input.InjectBackground(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.InjectFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.InjectFocus(true);
      // SDL sends this for changes made by the program as well as by the player, so SetFullscreen
      // need not fit the camera itself.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) FitCamera();
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl

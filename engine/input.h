#pragma once

#include <array>
#include <cstddef>

#include "engine/math.h"

namespace engine {

// Digit1, Digit2, Digit4 and Period are the replay viewer's speed and frame-step keys.
enum class Key { Space, Back, F11, F12, Digit1, Digit2, Digit4, Period, Count };

// Input of one frame: one primary pointer (a touch or the left mouse button) and a few keys.
// A backend (the SDL event pump, or a test) feeds it between frames; the world's input step
// turns what was fed into this frame's state. A press and a release fed within one frame (a
// quick tap, an instant click) show over two frames: Down and Held, then Up.
//
// An overlay drawn over the game (an ad card) may capture the pointer: the game-facing queries
// Held/Down/Up then report nothing, while the UI dispatch reads the raw pointer so the overlay's
// own buttons still click. A press that was under way while the pointer was captured stays the
// overlay's to its end, so the release that closes an overlay never reaches the game either.
// The same holds for a press that starts on a widget: the UI claims it, so a tap on a HUD
// button never aims, fires or walks anything in the game.
class Input {
 public:
  bool Held() const { return held_ && GameSeesPointer(); }
  bool Down() const { return down_ && GameSeesPointer(); }
  bool Up() const { return up_ && GameSeesPointer(); }
  // Window pixels, origin top-left, y down.
  Vector2 ScreenPosition() const { return position_; }
  // Notches the mouse wheel turned this frame: positive away from the player (scroll up).
  float WheelDelta() const { return wheel_; }

  // The pointer as fed, captured or not: for the UI dispatch only.
  bool RawHeld() const { return held_; }
  bool RawDown() const { return down_; }
  bool RawUp() const { return up_; }

  void SetPointerCaptured(bool captured);
  bool PointerCaptured() const { return captured_; }
  // The press under way belongs to the UI until it ends.
  void ClaimPress() { ClaimPressUnderWay(); }
  bool PressClaimed() const { return pressClaimed_; }

  bool KeyDown(Key key) const { return keys_[Index(key)].down; }
  bool KeyHeld(Key key) const { return keys_[Index(key)].held; }
  bool KeyUp(Key key) const { return keys_[Index(key)].up; }

  // The application lost or regained focus / went to the background this frame.
  bool AppWentToBackground() const { return wentToBackground_; }
  bool AppCameToForeground() const { return cameToForeground_; }
  bool InBackground() const { return inBackground_; }
  // The window lost or regained the keyboard's focus this frame (it is still drawn meanwhile).
  bool FocusLost() const { return focusLost_; }
  bool FocusGained() const { return focusGained_; }
  // Leaving or coming back in any of those ways: what the game answers with a pause and a save.
  bool LeftTheGame() const { return wentToBackground_ || focusLost_; }
  bool CameBack() const { return cameToForeground_ || focusGained_; }
  // The window was asked to close.
  bool QuitRequested() const { return quitRequested_; }

  // Feeding, between frames.
  void InjectPointer(Vector2 screenPosition, bool held);
  void InjectPointerMove(Vector2 screenPosition) { pendingPosition_ = screenPosition; }
  void InjectKey(Key key, bool held);
  void InjectWheel(float notches) { pendingWheel_ += notches; }
  void InjectBackground(bool inBackground);
  void InjectFocus(bool focused) { (focused ? pendingFocusGained_ : pendingFocusLost_) = true; }
  void InjectQuit() { quitRequested_ = true; }

  // Called by the world at the start of a frame.
  void BeginFrame();

 private:
  struct KeyState {
    bool held = false, down = false, up = false;
    bool pendingHeld = false, pendingDown = false, pendingUp = false;
  };
  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  bool GameSeesPointer() const { return !captured_ && !pressClaimed_; }
  void ClaimPressUnderWay();

  bool held_ = false, down_ = false, up_ = false;
  Vector2 position_;
  bool captured_ = false, pressClaimed_ = false;
  bool pendingHeld_ = false, pendingDown_ = false, pendingUp_ = false;
  bool releaseDeferred_ = false;  // a one-frame tap's release comes in the next frame
  Vector2 pendingPosition_;
  float wheel_ = 0.0f, pendingWheel_ = 0.0f;
  std::array<KeyState, static_cast<std::size_t>(Key::Count)> keys_{};
  bool inBackground_ = false, wentToBackground_ = false, cameToForeground_ = false;
  bool pendingBackgroundChange_ = false, pendingInBackground_ = false;
  bool quitRequested_ = false;
  bool focusLost_ = false, focusGained_ = false;
  bool pendingFocusLost_ = false, pendingFocusGained_ = false;
};

// A source of input events polled once a frame by the world (the SDL event pump).
class InputSource {
 public:
  virtual ~InputSource() = default;
  virtual void Poll(Input& input) = 0;
};

}  // namespace engine

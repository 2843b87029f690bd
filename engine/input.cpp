#include "engine/input.h"

#include <utility>

namespace engine {

void Input::InjectPointer(Vector2 screenPosition, bool held) {
  pendingPosition_ = screenPosition;
  if (held && !pendingHeld_) pendingDown_ = true;
  if (!held && pendingHeld_) pendingUp_ = true;
  pendingHeld_ = held;
}

void Input::InjectKey(Key key, bool held) {
  KeyState& k = keys_[Index(key)];
  if (held && !k.pendingHeld) k.pendingDown = true;
  if (!held && k.pendingHeld) k.pendingUp = true;
  k.pendingHeld = held;
}

void Input::InjectBackground(bool inBackground) {
  pendingBackgroundChange_ = true;
  pendingInBackground_ = inBackground;
}

void Input::SetPointerCaptured(bool captured) {
  captured_ = captured;
  if (captured) ClaimPressUnderWay();
}

void Input::ClaimPressUnderWay() {
  if (held_ || down_ || up_) pressClaimed_ = true;
}

void Input::BeginFrame() {
  // The claimed press ended last frame: from now on the game sees the pointer again.
  if (!held_) pressClaimed_ = false;
  position_ = pendingPosition_;
  if (releaseDeferred_) {
    // The second frame of a tap that came within one frame: its release.
    releaseDeferred_ = false;
    held_ = down_ = false;
    up_ = true;
  } else if (pendingDown_ && pendingUp_ && !pendingHeld_) {
    // A tap quicker than a frame is held for one frame, so that what reads Held sees it too.
    held_ = down_ = true;
    up_ = false;
    releaseDeferred_ = true;
    pendingDown_ = pendingUp_ = false;
  } else {
    held_ = pendingHeld_;
    down_ = pendingDown_;
    up_ = pendingUp_;
    pendingDown_ = pendingUp_ = false;
  }
  wheel_ = pendingWheel_;
  pendingWheel_ = 0.0f;
  if (captured_) ClaimPressUnderWay();

  for (KeyState& k : keys_) {
    k.held = k.pendingHeld;
    k.down = k.pendingDown;
    k.up = k.pendingUp;
    k.pendingDown = k.pendingUp = false;
  }

  wentToBackground_ = pendingBackgroundChange_ && pendingInBackground_ && !inBackground_;
  cameToForeground_ = pendingBackgroundChange_ && !pendingInBackground_ && inBackground_;
  if (pendingBackgroundChange_) inBackground_ = pendingInBackground_;
  pendingBackgroundChange_ = false;
  focusLost_ = std::exchange(pendingFocusLost_, false);
  focusGained_ = std::exchange(pendingFocusGained_, false);
}

}  // namespace engine

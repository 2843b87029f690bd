/*
 * Puts the listed buttons to sleep each time the object is enabled, then grows them back in Update
 * while a real-time countdown runs. When it reaches zero they become interactable once, and later
 * updates return at once. AwakeToPresses lets other code ask about the same countdown.
 */
#include "menus/popups/waking_buttons.h"

#include <algorithm>

#include "engine/world.h"

void WakingButtons::OnEnable() {
  asleepFor_ = kWakeSeconds;
  for (engine::Button* button : buttons)
    button->SetInteractable(false);
  Show(0.0f);
}

void WakingButtons::Update() {
  if (Woken()) return;
  // Real time: a popup stops game time.
  asleepFor_ -= GetWorld().time.RealDelta();
  Show(std::clamp(1.0f - asleepFor_ / kWakeSeconds, 0.0f, 1.0f));
  if (!Woken()) return;
  for (engine::Button* button : buttons)
    button->SetInteractable(true);
}

void WakingButtons::Show(float wokenShare) {
  // A share of 0 gives 0.8, 0.5 gives 0.9 and 1 gives full size.
  const float scale = kSleepingScale + (1.0f - kSleepingScale) * wokenShare;
  for (engine::Button* button : buttons)
    button->Object().GetTransform().localScale = engine::Vector2::One() * scale;
}

bool AwakeToPresses(const engine::SceneObject& object) {
  for (const engine::Transform* t = &object.GetTransform(); t; t = t->Parent())
    if (const auto* waking = t->Object().GetComponent<WakingButtons>(); waking && !waking->Woken())
      return false;
  return true;
}

#pragma once

// Where the four gun slots and the four support slots sit in their panel: a 2 × 2 grid in the
// bottom-left corner, under the soldier's feet and behind the wall, so that nothing of the HUD
// covers him anywhere in his walking band. A slot is 120 reference pixels square: 11 % of the
// screen's height, over the 7 mm a thumb needs on a phone.

#include "engine/math.h"

namespace hud_slots {

inline constexpr int kSlots = 4;
inline constexpr engine::Vector2 kSlotSize{120.0f, 120.0f};
inline constexpr float kPitch = 126.0f;  // from one slot's centre to the next

// Slot 0 top left, 1 top right, 2 bottom left, 3 bottom right, about the panel's centre.
constexpr engine::Vector3 SlotPosition(int slot) {
  const float column = static_cast<float>(slot % 2) - 0.5f;
  const float row = 0.5f - static_cast<float>(slot / 2);
  return {column * kPitch, row * kPitch, 0.0f};
}

}  // namespace hud_slots

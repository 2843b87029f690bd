#pragma once

// The soldier's template "templates/soldier", built of parts from the soldier's rig
// (sprites/battle/soldier/rig.json) with the animator "animations/soldier/soldier".
//
// Tree: Soldier (Soldier, Animator) → shadow, pose → body → leg_back, leg_front, head,
// arm_front → arm_back, gun mount; and the throwing hand at the rig's "throw" point. Every
// part draws at kSoldierOrder, back to front by depth; a held gun drawn at that order with
// local z 0 sits between the head and the gun arm, so the fist closes over its grip.

#include <string>

namespace engine {
class World;
}

inline constexpr const char* kSoldierTemplate = "templates/soldier";
inline constexpr int kSoldierOrder = 15;  // in front of the walls he stands on

void RegisterSoldierTemplate(engine::World& world);

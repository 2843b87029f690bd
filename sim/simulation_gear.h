#pragma once

// The gear a simulated battle is played with: the player's own (or a new player's), or all of
// it, for balancing the late levels against a player who has bought everything.

#include <string_view>

#include "core/vocabulary.h"

class GunData;
class TheWeaponManager;
class TheUpgradeManager;

enum class SimulationGear { start, full };

bool TryParseGear(std::string_view text, SimulationGear& gear);
std::string_view ToString(SimulationGear gear);

// Damage a gun deals per second of steady fire at a level, as a player weighs guns: every gun
// fires one projectile a shot, so it is the damage of a shot over the time between two shots,
// and a finger that taps no faster than `fastestShot` seconds fires no faster than that.
float Firepower(const GunData& gun, TheEnumManager::ITEM_LEVEL level, float fastestShot = 0.0f);

// Everything, in the bound player record: every gun unlocked at its top level with all the
// ammunition it can hold, the default gun and the three of the most firepower in the equip slots;
// every defence unlocked at its top level and equipped; every support at its most uses; every star
// upgrade equipped.
void GiveFullGear(TheWeaponManager& weapons, TheUpgradeManager& upgrades);

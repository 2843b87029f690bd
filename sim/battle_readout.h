#pragma once

// What a finished (or stopped) battle came to, read the same way by the bot's simulation and by a
// replay: the events counted while it ran, and the battle's state at its end.

#include "core/the_event_manager.h"
#include "engine/math.h"
#include "sim/simulation.h"

class GunData;
class Zombie;

// A battle's counts, from the game's events: listened to while the tally lives, so a battle that
// ends in an exception leaves no listener behind for the next one to call.
struct Tally {
  int released = 0, killed = 0, shots = 0, supports = 0;

  Tally() {
    TheEventManager::OnZombieBorn.Subscribe<&Tally::Born>(this);
    TheEventManager::OnZombieDie.Subscribe<&Tally::Die>(this);
    TheEventManager::OnWeaponShot.Subscribe<&Tally::Shot>(this);
    TheEventManager::OnSupportCompleted.Subscribe<&Tally::Support>(this);
  }
  ~Tally() {
    TheEventManager::OnZombieBorn.Unsubscribe<&Tally::Born>(this);
    TheEventManager::OnZombieDie.Unsubscribe<&Tally::Die>(this);
    TheEventManager::OnWeaponShot.Unsubscribe<&Tally::Shot>(this);
    TheEventManager::OnSupportCompleted.Unsubscribe<&Tally::Support>(this);
  }
  Tally(const Tally&) = delete;
  Tally& operator=(const Tally&) = delete;

  void Born(Zombie&) { ++released; }
  void Die(Zombie&) { ++killed; }
  void Shot(GunData*) { ++shots; }
  void Support(TheEnumManager::SUPPORT, engine::Vector2) { ++supports; }
};

// Whether the battle has been won or lost.
bool BattleOver();

// The battle's figures now (its result once it is over).
void ReadTheBattle(const engine::World& world, SimulationResult& result);

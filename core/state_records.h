// The player's progress for one gun, defence, support or star upgrade. Plain records: the save
// file stores their fields by these names, in this order, so both are part of the file format.
#pragma once

#include "core/vocabulary.h"

// State of one gun.
struct WeData {
  TheEnumManager::WEAPON eWeapon = TheEnumManager::WEAPON::colt_python;
  TheEnumManager::ITEM_LEVEL eLevel = TheEnumManager::ITEM_LEVEL::level_1;
  bool bUnlocked = false;
  bool bEquiped = false;
  int iCurrentAmmo = 0;
  int iCurrentAmmoInMagazin = 0;
  bool bIsDefaultGun = false;

  bool operator==(const WeData&) const = default;
};

// State of one defence.
struct DeData {
  TheEnumManager::DEFENSE eDefense = TheEnumManager::DEFENSE::home;
  TheEnumManager::ITEM_LEVEL eLevel = TheEnumManager::ITEM_LEVEL::level_1;
  bool bDefault = false;
  bool bUnlocked = false;
  bool bEquiped = false;

  bool operator==(const DeData&) const = default;
};

// Uses held of one support item.
struct SuData {
  TheEnumManager::SUPPORT _support = TheEnumManager::SUPPORT::grenade;
  int iCurrentValue = 0;

  bool operator==(const SuData&) const = default;
};

// Equipped state of one star upgrade.
struct Updata {
  TheEnumManager::KIND_OF_UPGRADE eUpgrade = TheEnumManager::KIND_OF_UPGRADE::freeze_time50;
  bool bEquiped = false;

  bool operator==(const Updata&) const = default;
};

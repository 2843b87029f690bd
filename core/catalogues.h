// Loading the authored catalogues from assets/data/*.json. Every loader checks what it reads
// (see authored_data.h) and that a keyed catalogue holds exactly one record per key, and throws
// AuthoredDataError with one message naming the file and the field otherwise.
//
//   data/guns.json          { "LIST_WEAPON": [GunData...] }
//   data/defenses.json      { "LIST_DEFENSE": [DefenseData...] }
//   data/supports.json      { "LIST_SUPPORT": [SupportData...] }
//   data/upgrades.json      { "LIST_UPGRADE_IN_GAME": [UpgradeData...] }
//   data/zombies.json       { "LIST_ZOMBIE": [ZombieData...] }
//   data/rewards.json       { "LIST_REWARD": [RewardData...] }   one per REWARD value
//   data/price_unit_config.json, data/info_game.json   one record each
// Records use the field names of the definitions; runtime-only fields are not authored.
#pragma once

#include <string_view>
#include <vector>

#include "core/authored_data.h"
#include "core/definitions.h"

class TheWeaponManager;
class TheUpgradeManager;

namespace engine {
class Resources;
}

std::vector<GunData> ReadGuns(const DataReader& file);
std::vector<DefenseData> ReadDefenses(const DataReader& file);
std::vector<SupportData> ReadSupports(const DataReader& file);
std::vector<UpgradeData> ReadUpgrades(const DataReader& file);
std::vector<ZombieData> ReadZombies(const DataReader& file);
std::vector<RewardData> ReadRewards(const DataReader& file);
PriceUnitConfig ReadPriceUnitConfig(const DataReader& file);
InfoGame ReadInfoGame(const DataReader& file);
// A level definition (assets/Levels/Configs/Level_N.json).
LevelData ReadLevelData(const DataReader& file);

// Fill the managers' authored lists from the game's resources.
void LoadWeaponCatalogue(TheWeaponManager& manager, const engine::Resources& resources);
void LoadUpgradeCatalogue(TheUpgradeManager& manager, const engine::Resources& resources);
std::vector<ZombieData> LoadZombies(const engine::Resources& resources);
std::vector<RewardData> LoadRewards(const engine::Resources& resources);
PriceUnitConfig LoadPriceUnitConfig(const engine::Resources& resources);
InfoGame LoadInfoGame(const engine::Resources& resources);
// Reads "Levels/Configs/Level_<n>".
LevelData LoadLevelData(const engine::Resources& resources, std::string_view path);

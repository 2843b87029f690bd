/*
 * Copies the battle's outcome, time, defense, waves and boss from the live battle objects into the
 * simulation result, leaving fields untouched where their source object does not exist.
 */
#include "sim/battle_readout.h"

#include <algorithm>

#include "battle/arms/soldier.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "engine/world.h"

namespace {

using Status = MainCode_GameplayEnums::GAME_STATUS;

}  // namespace

// True only when a gameplay instance exists, which lets ReadTheBattle use that instance without
// its own check.
bool BattleOver() {
  if (!MainCode_Gameplay::Instance) return false;
  const Status status = MainCode_Gameplay::Instance->eGameStatus;
  return status == Status::victory || status == Status::gameover;
}

// The battle's figures when it ended (or ran out of time).
void ReadTheBattle(const engine::World& world, SimulationResult& result) {
  if (BattleOver()) result.result = std::string(ToString(MainCode_Gameplay::Instance->eGameStatus));
  result.gameSeconds = world.time.NowPrecise();
  result.frames = world.time.Frame();
  if (Soldier::Instance) {
    result.defenseLeft = std::max(0.0f, Soldier::Instance->DEFENSE_MANAGER.fCurrentDefense);
    result.defenseTotal = Soldier::Instance->DEFENSE_MANAGER.fTotalDefense;
  }
  const TheLevel* level = TheLevel::Instance;
  if (!level) return;
  result.wavesTotal = static_cast<int>(level->LIST_WAVE.size());
  // The wave index counts from zero: index 4 of 10 means 5 reached. The cap holds if the index
  // runs past the last wave.
  result.wavesReached = std::min(level->iCurrentWave + 1, result.wavesTotal);
  result.zombiesPlanned = level->GetTotalZombieInLevel();
  if (!level->LEVEL_DATA.prefabBoss.empty()) {
    const std::string& boss = level->LEVEL_DATA.prefabBoss;
    // Keeps the part after the last slash. Without a slash, npos + 1 wraps to 0 and the whole name
    // is kept.
    result.boss = boss.substr(boss.find_last_of('/') + 1);
  }
}

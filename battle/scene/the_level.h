#pragma once

// The level controller, carried by the level template that the battle clones. It loads the
// level's definition, plans every wave at once and releases one wave at a time, one zombie per
// second, from the right edge of the field. The next wave comes only when every zombie of the
// current one, boss included, has died; after the last wave the level is won. Its trigger area
// at the defence line sets every zombie that enters it to `attack`.
//
// A wave i has i + 1 groups of 10 zombies (5 from the sixth wave on), each group of one kind
// drawn from the level's non-boss kinds: 10, 20, 30, 40, 50, 30, 35, ... zombies.
//
// Timing of one run of the wave routine: 0.5 s, then per group 1 s before its first zombie and
// 1 s after each. So the first zombie enters 1.5 s after the run starts, zombies of a group 1 s
// apart, and 2 s pass between groups. The boss enters with the third zombie of the first group
// of the last wave.

#include <string>
#include <vector>

#include "core/definitions.h"
#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/run_instance.h"

namespace engine {
class Collider;
class Resources;
class SceneObject;
class SpriteRenderer;
}  // namespace engine

class Zombie;

class TheLevel final : public engine::Behaviour {
 public:
  // One group of a wave: zombies of one kind with the level's item chances for it.
  class UnitWave {
   public:
    LevelData::Zombie* _ZombieDataConfig = nullptr;
    ZombieData* _ZombieData = nullptr;
    int iNumber = 0;
  };

  class Wave {
   public:
    std::vector<UnitWave> LIST_UNIT_WAVE;  // in release order
    int GetTotalZombie() const;
  };

  static inline TheLevel* Instance = nullptr;

  static constexpr const char* kDefinitionPrefix = "Levels/Configs/Level_";
  static constexpr const char* kDefaultDefinition = "Levels/Configs/Level_default";
  static constexpr int kGroupSizeEarly = 10;  // waves 0 to 4
  static constexpr int kGroupSizeLate = 5;    // from wave 5 on
  static constexpr int kLastEarlyWave = 4;
  static constexpr float kWaveStartDelay = 0.5f;
  static constexpr float kSpawnX = 10.0f;
  static constexpr float kSpawnMinY = -4.7f;
  static constexpr float kSpawnMaxY = 2.3f;
  static constexpr int kBossReleaseIndex = 2;  // the boss comes with this zombie of a group

  LevelData LEVEL_DATA;
  engine::SpriteRenderer* BACKGROUND_FRAME = nullptr;  // authored
  engine::SpriteRenderer* BACKGROUND = nullptr;        // authored
  bool IsBossComming = false;
  int iCurrentWave = -1;
  std::vector<ZombieData*> LIST_ZOMBIE_IN_LEVEL;
  std::vector<Wave> LIST_WAVE;
  int iCountZombie = 0;
  int iTotalZombie = 0;
  float _wait = 1.0f;  // the spawn cadence, seconds of game time
  Zombie* _tempZombie = nullptr;
  engine::SceneObject* _boss = nullptr;  // the released boss, if any

  // Keeps LEVEL_DATA as it was set before the level object became active instead of loading
  // the player's current level (for tools and tests that hand a definition in).
  bool bUseGivenDefinition = false;

  // Creating the level: OnStartLevel, Instance, the definition, the scenery's sprites.
  void Awake() override;
  // Planning the level: its kinds, the zombie pools and every wave.
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Starts a run of the wave routine.
  void LoadWave();
  int GetTotalZombieInLevel() const;
  // Tuning aids: log the level's zombie count and the sum of their hit points.
  void GetTotalZombieInThisLevel();
  void GetTotalZombieHPInThisLevel();

  // "Levels/Configs/Level_<n>".
  static std::string DefinitionPath(int levelNumber);
  // The definition of level n (from 1), or "Level_default" when level n has none. Throws
  // AuthoredDataError when a file exists but fails its checks.
  static LevelData LoadDefinition(const engine::Resources& resources, int levelNumber);
  // The level number being played: the player's iCurrentLevel + 1 (1 without a data manager).
  static int CurrentLevelNumber();

 private:
  engine::InstanceClaim<TheLevel> instanceClaim_{Instance, *this};
  void PlanLevel();
  Wave PlanWave(int index);
  engine::Routine IeLoadWave();
  engine::Vector2 SpawnPoint();
  bool IsBossTurn(int j) const;
  void ReleaseBoss(engine::Vector2 point);
  void ReleaseZombie(UnitWave& group, engine::Vector2 point);
  bool IsLastWave() const { return iCurrentWave == static_cast<int>(LIST_WAVE.size()) - 1; }
};

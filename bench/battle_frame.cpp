// One headless frame of a hard battle: the real battle scene with 60 zombies on the field, half
// walking in and half striking the walls, a third of them burning, frozen or poisoned, and 30
// bullet landings a second with their effects (explosions, blood, damage numbers, deaths and
// fresh releases from the pools). Reports the time per frame (goal: at most 150 µs) and the
// heap allocations per frame once the pools are warm (goal: none).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "allocation_counter.h"
#include "battle/arms/soldier.h"
#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/the_level.h"
#include "core/the_event_manager.h"
#include "engine/audio.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "silent_audio.h"

namespace {

using SUPPORT = TheEnumManager::SUPPORT;
using WEAPON = TheEnumManager::WEAPON;
using ZOMBIE = TheEnumManager::ZOMBIE;

constexpr int kLevel = 12;  // the graveyard: zombie_1, zombie_3 and zombie_4
constexpr int kWave = 2;
constexpr int kZombies = 60;
constexpr float kAttackX = -5.9f;  // on the defence line, striking the walls
constexpr float kWalkBackX = -4.0f;
constexpr float kFarX = 8.5f;
constexpr float kPoisonEvery = 3.0f;
constexpr float kWallPoints = 900.0f;

enum class Role { walker, attacker };
enum class Ailment { none, burning, frozen, poisoned };

struct Slot {
  Role role = Role::walker;
  Ailment ailment = Ailment::none;
  ZOMBIE kind = ZOMBIE::zombie_1;
  float row = 0.0f;
  Zombie* zombie = nullptr;
  float poisonedAt = -100.0f;
};

engine::Vector2 Flat(engine::Vector3 point) {
  return {point.x, point.y};
}

class HardBattle {
 public:
  HardBattle() {
    dataDir_ = std::filesystem::temp_directory_path() / "holdline-bench-battle-frame";
    std::filesystem::remove_all(dataDir_);
    engine::WorldOptions options;
    options.assetsDir = HOLDLINE_TEST_ASSETS;
    options.dataDir = dataDir_;
    world_ = std::make_unique<engine::World>(options);
    world_->log.SetEcho(false);
    world_->time.SetFixedStep(engine::Time::kDefaultFixedStep);
    audio_ = std::make_unique<SilentAudio>(world_->BuiltInAudio());
    world_->SetAudio(audio_.get());
    HoldlineStart start;
    start.scene = "Gameplay";
    start.level = kLevel;
    StartHoldline(*world_, start);
    while (!TheLevel::Instance || TheLevel::Instance->iTotalZombie == 0)
      world_->Step();
    // The waves stay home: only the zombies set here are on the field.
    if (engine::Transform* target = TheLevel::Instance->GetTransform().Find("StartLevel"))
      target->Object().SetActive(false);
    // A wave that never ends: the deaths here start no further waves.
    TheZombieManager::Instance->iTotalZombieInWave = 1 << 30;

    const ZOMBIE kinds[] = {ZOMBIE::zombie_1, ZOMBIE::zombie_3, ZOMBIE::zombie_4};
    const Ailment ailments[] = {Ailment::burning, Ailment::frozen, Ailment::poisoned};
    for (int i = 0; i < kZombies; ++i) {
      Slot slot;
      slot.role = i % 2 == 0 ? Role::walker : Role::attacker;
      slot.ailment = i % 3 == 0 ? ailments[(i / 3) % 3] : Ailment::none;
      slot.kind = kinds[i % 3];
      slot.row = TheLevel::kSpawnMinY + (TheLevel::kSpawnMaxY - TheLevel::kSpawnMinY) *
                                            static_cast<float>(i) / static_cast<float>(kZombies);
      slots_.push_back(slot);
    }
  }

  ~HardBattle() {
    world_.reset();  // before the audio it uses
    std::error_code ignored;
    std::filesystem::remove_all(dataDir_, ignored);
  }

  // One frame of the battle: zombies that died come back, ailments are kept up, a bullet lands
  // every other frame, then the world steps.
  void Frame() {
    RebuildWalls();
    for (Slot& slot : slots_) {
      if (!slot.zombie || !slot.zombie->ALIVE) Release(slot);
      KeepWalkingIn(slot);
      KeepAilment(slot);
    }
    if (world_->time.Frame() % 2 == 0) LandBullet();
    world_->Step();
  }

  engine::World& World() { return *world_; }
  long long SoundsPlayed() const { return audio_->oneShots; }
  // Zombies released so far (one for each death once the field is full).
  long long Releases() const { return releases_; }

 private:
  // Walls that never fall, so the battle goes on.
  static void RebuildWalls() {
    DefenseSystems& walls = Soldier::Instance->DEFENSE_MANAGER;
    walls.LIST_DEFENSE.front().fDefenseValue = kWallPoints;
    walls.fTotalDefense = walls.fCurrentDefense = kWallPoints;
  }

  // What the wave routine does for one zombie.
  void Release(Slot& slot) {
    Zombie* zombie = TheZombieManager::Instance->GetZombieInPool(slot.kind);
    const float x = slot.role == Role::attacker ? kAttackX : world_->random.Range(0.0f, kFarX);
    zombie->Init({x, slot.row}, false);
    zombie->ITEM_SYSTEM->SetItem(TheEnumManager::HAT_OF_ZOMBIE::Hat_MuBaoHiem);
    zombie->ITEM_SYSTEM->SetItem(TheEnumManager::WEAPON_OF_ZOMBIE::NO_WEAPON);
    zombie->ITEM_SYSTEM->SetItem(TheEnumManager::SHIELD_OF_ZOMBIE::shield_wood);
    zombie->ResetHealth(kLevel, kWave);
    zombie->Object().SetActive(true);
    ++releases_;
    if (slot.role == Role::attacker) zombie->SetStatus(TheEnumManager::ZOMBIE_STATUS::attack);
    slot.zombie = zombie;
  }

  // Walkers never reach the walls: they go back to the far side of the field.
  void KeepWalkingIn(Slot& slot) {
    if (slot.role != Role::walker || slot.zombie->vCurrentPos.x > kWalkBackX) return;
    slot.zombie->GetTransform().localPosition = {kFarX, slot.row, slot.row};
  }

  void KeepAilment(Slot& slot) {
    Zombie& zombie = *slot.zombie;
    const engine::Vector2 centre = zombie.CenterPoint();
    switch (slot.ailment) {
      case Ailment::burning:
        if (!zombie._hitFire)
          TheEventManager::PostEvent_OnBulletCompleted(WEAPON::firegun, centre, 0.05f, 30);
        break;
      case Ailment::frozen:
        if (!zombie.IsFreezing) zombie.EffectFromSupport(SUPPORT::freeze, Flat(zombie.vCurrentPos));
        break;
      case Ailment::poisoned:
        if (world_->time.Now() - slot.poisonedAt > kPoisonEvery) {
          zombie.EffectFromSupport(SUPPORT::poison, Flat(zombie.vCurrentPos));
          slot.poisonedAt = world_->time.Now();
        }
        break;
      case Ailment::none:
        break;
    }
  }

  // A rifle bullet on the next zombie in turn; every fifth landing is a shotgun's.
  void LandBullet() {
    Slot& slot = slots_[nextTarget_ % slots_.size()];
    const WEAPON weapon = nextTarget_ % 5 == 0 ? WEAPON::shotgun : WEAPON::ak47;
    ++nextTarget_;
    TheEventManager::PostEvent_OnBulletCompleted(weapon, slot.zombie->CenterPoint(), 0.4f, 40);
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<SilentAudio> audio_;
  std::vector<Slot> slots_;
  std::size_t nextTarget_ = 0;
  long long releases_ = 0;
};

void BM_BattleFrame(benchmark::State& state) {
  HardBattle battle;
  for (int i = 0; i < 1200; ++i)
    battle.Frame();  // warm up: every pool at its size

  // Allocations are counted over the second half: by then even the rarest pool has grown.
  const std::int64_t warmFrom = state.max_iterations / 2;
  long long before = 0;
  std::int64_t frame = 0;
  const long long soundsBefore = battle.SoundsPlayed();
  const long long releasesBefore = battle.Releases();
  for (auto _ : state) {
    if (frame++ == warmFrom) before = allocation_counter::Count();
    battle.Frame();
  }
  const long long allocated = allocation_counter::Count() - before;
  const double frames = double(state.iterations());

  state.counters["allocs_per_frame"] =
      benchmark::Counter(double(allocated) / double(std::max<std::int64_t>(1, frame - warmFrom)));
  state.counters["releases_per_frame"] =
      benchmark::Counter(double(battle.Releases() - releasesBefore) / frames);
  state.counters["sounds_per_frame"] =
      benchmark::Counter(double(battle.SoundsPlayed() - soundsBefore) / frames);
  state.counters["routines"] = double(battle.World().Scheduler().RunningRoutines());
  state.counters["delayed_calls"] = double(battle.World().Scheduler().PendingCalls());
  state.counters["playing"] = MainCode_Gameplay::Instance->IsPlaying() ? 1.0 : 0.0;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(30000);

}  // namespace

BENCHMARK_MAIN();

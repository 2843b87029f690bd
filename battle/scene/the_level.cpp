/*
 * Plans the waves of a level and releases them onto the field. Awake reads the definition, Start
 * draws the groups of every wave in advance, and each LoadWave call starts a routine that moves
 * iCurrentWave on by one and then releases that wave or, past the last, declares victory. The
 * zombie manager supplies the definitions and the pooled zombies and is told how many to expect in
 * the wave. Planning has to come before the first wave, since the routine only reads LIST_WAVE.
 */
#include "battle/scene/the_level.h"

#include <string>

#include "battle/enemies/the_zombie_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/state/battle_state.h"
#include "core/catalogues.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "engine/world.h"

namespace {

using GAME_STATUS = MainCode_GameplayEnums::GAME_STATUS;

void ShowSprite(engine::SpriteRenderer* renderer, const std::string& sprite) {
  if (!renderer) return;
  renderer->sprite = engine::Sprite(sprite);
  // A definition without a sprite hides the object, so a level can do without a background frame.
  renderer->Object().SetActive(!sprite.empty());
}

}  // namespace

int TheLevel::Wave::GetTotalZombie() const {
  int total = 0;
  for (const UnitWave& group : LIST_UNIT_WAVE)
    total += group.iNumber;
  return total;
}

std::string TheLevel::DefinitionPath(int levelNumber) {
  return kDefinitionPrefix + std::to_string(levelNumber);
}

LevelData TheLevel::LoadDefinition(const engine::Resources& resources, int levelNumber) {
  const std::string path = DefinitionPath(levelNumber);
  // A level with no text of its own is played with the default definition.
  return LoadLevelData(resources, resources.LoadText(path) ? path : kDefaultDefinition);
}

int TheLevel::CurrentLevelNumber() {
  return TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel + 1 : 1;
}

void TheLevel::Awake() {
  // Posted before the definition is loaded, so its listeners cannot count on LEVEL_DATA yet.
  TheEventManager::PostEvent_OnStartLevel();
  instanceClaim_.Claim();
  // With bUseGivenDefinition set, the LEVEL_DATA already in place is kept.
  if (!bUseGivenDefinition) LEVEL_DATA = LoadDefinition(GetWorld().resources, CurrentLevelNumber());
  ShowSprite(BACKGROUND_FRAME, LEVEL_DATA.sprBackgroundFrame);
  ShowSprite(BACKGROUND, LEVEL_DATA.sprBackground);
}

void TheLevel::Start() {
  PlanLevel();
}

void TheLevel::OnDisable() {
  instanceClaim_.Release();
}

void TheLevel::OnTriggerEnter(engine::Collider& other) {
  // Whatever has no Zombie component crosses the line without effect.
  if (Zombie* zombie = other.Object().GetComponent<Zombie>())
    zombie->SetStatus(Zombie::ZOMBIE_STATUS::attack);
}

// The kinds that can come: every listed kind but the bosses (a boss comes only as prefabBoss).
// A kind without a definition or a template is left out with an error, so that the level can
// still be played with the others.
void TheLevel::PlanLevel() {
  engine::World& world = GetWorld();
  TheZombieManager* manager = TheZombieManager::Instance;
  if (!manager) {
    world.log.Error("LEVEL: no zombie manager; nothing can be planned");
    return;
  }
  for (const LevelData::Zombie& entry : LEVEL_DATA.LIST_ZOMBIE_IN_LEVEL) {
    ZombieData* data = manager->GetZombie(entry.ZOMBIE);
    const std::string kind(ToString(entry.ZOMBIE));
    if (!data) {
      world.log.Error("LEVEL: no definition of " + kind);
    } else if (data->bIsBoss) {
      continue;
    } else if (!world.GetTemplate(data->objPrefab).Valid()) {
      world.log.Error("LEVEL: no template of " + kind + " ('" + data->objPrefab + "')");
    } else {
      LIST_ZOMBIE_IN_LEVEL.push_back(data);
    }
  }
  if (LIST_ZOMBIE_IN_LEVEL.empty()) {
    world.log.Error("LEVEL: no zombie kind to plan the waves with");
    return;
  }
  // The pool gets the filtered list, the same one PlanWave draws from, so the waves ask for no
  // kind it was not told of.
  manager->InitPool(LIST_ZOMBIE_IN_LEVEL);
  for (int i = 0; i < LEVEL_DATA.iTotalWave; ++i)
    LIST_WAVE.push_back(PlanWave(i));
  // The wave bar divides by this total. A boss is not in it, and ReleaseBoss does not raise
  // iCountZombie either, so the two stay in step.
  iTotalZombie = GetTotalZombieInLevel();
}

// Wave `index` gets index + 1 groups, all of one size: the wave at index 4 has five. Each group
// draws its kind on its own, so a kind can come more than once in a wave. LIST_ZOMBIE_IN_LEVEL
// must not be empty, which PlanLevel checks first.
TheLevel::Wave TheLevel::PlanWave(int index) {
  engine::Random& random = GetWorld().random;
  const int groupSize = index <= kLastEarlyWave ? kGroupSizeEarly : kGroupSizeLate;
  Wave wave;
  for (int g = 0; g <= index; ++g) {
    UnitWave group;
    // Passing size() as the upper bound relies on the whole-number Range leaving that bound out.
    group._ZombieData =
        LIST_ZOMBIE_IN_LEVEL[random.Range(0, static_cast<int>(LIST_ZOMBIE_IN_LEVEL.size()))];
    group._ZombieDataConfig = LEVEL_DATA.GetZombie(group._ZombieData->eZombie);
    group.iNumber = groupSize;
    wave.LIST_UNIT_WAVE.push_back(group);
  }
  return wave;
}

int TheLevel::GetTotalZombieInLevel() const {
  int total = 0;
  for (const Wave& wave : LIST_WAVE)
    total += wave.GetTotalZombie();
  return total;
}

void TheLevel::GetTotalZombieInThisLevel() {
  GetWorld().log.Debug("TOTAL ZOMBIE IN THIS LEVEL: " + std::to_string(GetTotalZombieInLevel()));
}

void TheLevel::GetTotalZombieHPInThisLevel() {
  const int level = CurrentLevelNumber();
  // Each product is widened before it is multiplied, so large health values do not overflow int on
  // their way into the sum.
  long long total = 0;
  for (std::size_t w = 0; w < LIST_WAVE.size(); ++w)
    for (const UnitWave& group : LIST_WAVE[w].LIST_UNIT_WAVE)
      total += static_cast<long long>(group._ZombieData->GetHp(level, static_cast<int>(w) + 1)) *
               group.iNumber;
  GetWorld().log.Debug("TOTAL ZOMBIE' HP IN THIS LEVEL: " + std::to_string(total));
}

void TheLevel::LoadWave() {
  // An inactive level drops the request and starts no routine.
  if (!Object().ActiveInHierarchy()) return;
  StartRoutine(IeLoadWave());
}

engine::Routine TheLevel::IeLoadWave() {
  co_await engine::Seconds(kWaveStartDelay);
  // Checked after the delay, because the battle may have ended during it; the counter has not
  // moved yet, so no wave is used up.
  if (!BattleState::BattleIsPlaying()) co_return;
  ++iCurrentWave;
  // With iTotalWave = 3 the waves are 0, 1 and 2; the call that brings the counter to 3 has
  // nothing left to release and means victory.
  if (iCurrentWave == LEVEL_DATA.iTotalWave) {
    BattleState::Current()->SetGameStartus(GAME_STATUS::victory);
    co_return;
  }
  // Happens when PlanLevel gave up early and left LIST_WAVE empty; stopping here avoids an index
  // out of range.
  if (iCurrentWave >= static_cast<int>(LIST_WAVE.size())) {
    GetWorld().log.Error("LEVEL: wave " + std::to_string(iCurrentWave) + " was never planned");
    co_return;
  }
  // Posted after the counter has moved, because the HUD's listener reads iCurrentWave for its
  // text.
  TheEventManager::PostEvent_OnStartNewWave();
  const int waveIndex = iCurrentWave;
  // The full count is set before the first zombie enters, so a wave still arriving is not taken
  // for a smaller one.
  if (TheZombieManager::Instance)
    TheZombieManager::Instance->iTotalZombieInWave = LIST_WAVE[waveIndex].GetTotalZombie();
  // The loop holds references into LIST_WAVE while the routine waits, so the list must not change
  // while a wave is coming.
  for (UnitWave& group : LIST_WAVE[waveIndex].LIST_UNIT_WAVE) {
    // One wait before the group and one after each zombie: a group of 3 takes four waits, and
    // there are two between the last zombie of one group and the first of the next.
    co_await engine::Seconds(_wait);
    for (int j = 0; j < group.iNumber; ++j) {
      const engine::Vector2 point = SpawnPoint();
      // The boss comes in addition to the group's zombie and starts from the same point.
      if (IsBossTurn(j)) ReleaseBoss(point);
      ReleaseZombie(group, point);
      co_await engine::Seconds(_wait);
    }
  }
}

engine::Vector2 TheLevel::SpawnPoint() {
  return {kSpawnX, GetWorld().random.Range(kSpawnMinY, kSpawnMaxY)};
}

bool TheLevel::IsBossTurn(int j) const {
  // j starts again in each group, so the index alone would call a boss several times in the last
  // wave; IsBossComming limits it to one.
  return j == kBossReleaseIndex && !LEVEL_DATA.prefabBoss.empty() && !IsBossComming && IsLastWave();
}

// The boss is cloned, not pooled, and wears no items; its template is authored active, so it
// enters the field at once.
void TheLevel::ReleaseBoss(engine::Vector2 point) {
  engine::World& world = GetWorld();
  const engine::Template templ = world.GetTemplate(LEVEL_DATA.prefabBoss);
  if (!templ.Valid()) {
    world.log.Error("LEVEL: no boss template '" + LEVEL_DATA.prefabBoss + "'");
    IsBossComming = true;  // asked once only
    return;
  }
  IsBossComming = true;
  // The planned count did not include the boss, so the wave's total grows by one.
  if (TheZombieManager::Instance) ++TheZombieManager::Instance->iTotalZombieInWave;
  // The y value also serves as z: larger z lies farther back, so a boss lower on the field starts
  // in front of one higher up.
  engine::SceneObject& boss = world.Instantiate(templ, {point.x, point.y, point.y}, 0.0f);
  _boss = &boss;
  Zombie* zombie = boss.GetComponent<Zombie>();
  if (!zombie) {
    world.log.Error("LEVEL: boss template '" + LEVEL_DATA.prefabBoss + "' has no zombie");
    return;
  }
  zombie->Init(point, false);
  zombie->ResetHealth(CurrentLevelNumber(), iCurrentWave);
}

void TheLevel::ReleaseZombie(UnitWave& group, engine::Vector2 point) {
  TheZombieManager* manager = TheZombieManager::Instance;
  _tempZombie = manager ? manager->GetZombieInPool(group._ZombieData->eZombie) : nullptr;
  if (!_tempZombie) {
    GetWorld().log.Error("LEVEL: no zombie of " +
                         std::string(ToString(group._ZombieData->eZombie)) + " to release");
    return;
  }
  engine::Random& random = GetWorld().random;
  const bool special = static_cast<float>(random.Range(0, 100)) <= LEVEL_DATA.iConfigSpecialStatus;
  _tempZombie->Init(point, special);
  // May be null when the definition has no entry for the kind; the zombie then wears nothing.
  LevelData::Zombie* config = group._ZombieDataConfig;
  using HAT = TheEnumManager::HAT_OF_ZOMBIE;
  using WEAPON = TheEnumManager::WEAPON_OF_ZOMBIE;
  using SHIELD = TheEnumManager::SHIELD_OF_ZOMBIE;
  // All three items are set even when none is due, because a zombie from the pool may still wear
  // those of its last use.
  _tempZombie->ITEM_SYSTEM->SetItem(config && config->IsHat(random) ? config->eHat : HAT::NO_HAT);
  _tempZombie->ITEM_SYSTEM->SetItem(config && config->IsWeapon(random) ? config->eWeapon
                                                                       : WEAPON::NO_WEAPON);
  _tempZombie->ITEM_SYSTEM->SetItem(config && config->IsShield(random) ? config->eShield
                                                                       : SHIELD::NO_SHIELD);
  _tempZombie->ResetHealth(CurrentLevelNumber(), iCurrentWave);
  ++iCountZombie;
  // The check for a positive total prevents a division by zero; 5 released of 20 puts the bar at
  // 0.25.
  if (BattleState* battle = BattleState::Current(); battle && iTotalZombie > 0)
    battle->m_ZombieWaveBar.UpdateBar(static_cast<float>(iCountZombie) /
                                      static_cast<float>(iTotalZombie));
  // Activated last, once place, items and health are set, so it does not enter the field half
  // prepared.
  _tempZombie->Object().SetActive(true);
}

/*
 * Composes the one-line summary of a level: its number of waves, then flyers and the boss where it
 * has them. The level names its zombies only by kind, so their traits are looked up in the list
 * passed in. A result may read "1 WAVE" or "12 WAVES", followed by the other parts.
 */
#include "menus/map/level_briefing.h"

#include <algorithm>

namespace {

constexpr const char* kSeparator = "  \xE2\x80\xA2  ";  // a bullet between two spaces each side

const ZombieData* Find(const std::vector<ZombieData>& zombies, TheEnumManager::ZOMBIE kind) {
  auto it = std::find_if(zombies.begin(), zombies.end(),
                         [kind](const ZombieData& z) { return z.eZombie == kind; });
  return it == zombies.end() ? nullptr : &*it;
}

bool HasFlyers(const LevelData& level, const std::vector<ZombieData>& zombies) {
  return std::any_of(level.LIST_ZOMBIE_IN_LEVEL.begin(), level.LIST_ZOMBIE_IN_LEVEL.end(),
                     [&](const LevelData::Zombie& entry) {
                       // A kind with no data counts as not flying.
                       const ZombieData* data = Find(zombies, entry.ZOMBIE);
                       return data && data->bIsFlying;
                     });
}

std::string BossName(const LevelData& level, const std::vector<ZombieData>& zombies) {
  // The level gives its boss as a prefab, so the name comes from the boss zombie that uses the
  // same one.
  for (const ZombieData& zombie : zombies)
    if (zombie.bIsBoss && zombie.objPrefab == level.prefabBoss) return zombie.strName;
  return "UNKNOWN";
}

}  // namespace

std::string LevelBriefing(const LevelData& level, const std::vector<ZombieData>& zombies) {
  std::string text =
      std::to_string(level.iTotalWave) + (level.iTotalWave == 1 ? " WAVE" : " WAVES");
  if (HasFlyers(level, zombies)) text += std::string(kSeparator) + "FLYERS";
  if (!level.prefabBoss.empty())
    text += std::string(kSeparator) + "BOSS: " + BossName(level, zombies);
  return text;
}

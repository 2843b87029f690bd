/*
 * Checks the authored level definitions and the level objects built from them. The first group
 * reads the files through a bare resource loader, with no battle running, and holds them against
 * the zombie catalogue and the planned course of waves and bosses. The second clones the first
 * level's template into a battle world and follows it from loading and planning, through the hit
 * that releases the first wave, to a zombie striking at the defence line. There the templates and
 * the start listener must be in place before the clone is made, and a frame must pass before the
 * level is looked at.
 */
#include <set>

#include "battle/scene/level_templates.h"
#include "battle/scene/start_level.h"
#include "core/authored_data.h"
#include "core/catalogues.h"
#include "engine/physics.h"
#include "engine/sprite_renderer.h"
#include "level_fixture.h"

namespace holdline_test {
namespace {

using ZOMBIE = TheEnumManager::ZOMBIE;

class LevelFilesTest : public testing::Test {
 protected:
  LevelFilesTest() : resources(HOLDLINE_TEST_ASSETS) {}

  // Looks the kind up in the loaded catalogue; the pointer leads into the fixture's own vector,
  // and null means the catalogue lacks that kind.
  const ZombieData* Definition(ZOMBIE kind) const {
    for (const ZombieData& data : zombies)
      if (data.eZombie == kind) return &data;
    return nullptr;
  }

  engine::Resources resources;
  // Filled from the resources member, which must stay declared above it, since members are
  // initialised in order of declaration.
  std::vector<ZombieData> zombies = LoadZombies(resources);
};

TEST_F(LevelFilesTest, EveryLevelLoadsAndPlaysOnlyKnownKindsOnAKnownField) {
  std::vector<std::string> paths{TheLevel::kDefaultDefinition};
  for (int n = 1; n <= kLevelCount; ++n)
    paths.push_back(TheLevel::DefinitionPath(n));
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    // Declared outside the assertion because the macro runs its statement in a block of its own.
    LevelData level;
    ASSERT_NO_THROW(level = LoadLevelData(resources, path));
    EXPECT_GE(level.iTotalWave, 1);
    EXPECT_TRUE(resources.Exists(level.sprBackground, ".svg")) << level.sprBackground;
    EXPECT_TRUE(level.sprBackgroundFrame.empty() ||
                resources.Exists(level.sprBackgroundFrame, ".svg"));
    // This chance runs from 0 to 100, while the fPercent fields below run from 0 to 1 in spite of
    // their name.
    EXPECT_GE(level.iConfigSpecialStatus, 0.0f);
    EXPECT_LE(level.iConfigSpecialStatus, 100.0f);
    bool walker = false;
    for (const LevelData::Zombie& entry : level.LIST_ZOMBIE_IN_LEVEL) {
      const ZombieData* data = Definition(entry.ZOMBIE);
      ASSERT_NE(data, nullptr) << ToString(entry.ZOMBIE);
      // Bosses stay out of the ordinary list; a level names its boss through prefabBoss, which is
      // empty when there is none.
      EXPECT_FALSE(data->bIsBoss);
      walker = walker || !data->bIsFlying;
      for (float chance :
           {entry.fPercent_HasHat, entry.fPercent_HasWeapon, entry.fPercent_HasShield}) {
        EXPECT_GE(chance, 0.0f);
        EXPECT_LE(chance, 1.0f);
      }
    }
    EXPECT_TRUE(walker) << "every level needs a walking kind";
    if (!level.prefabBoss.empty()) {
      bool bossTemplate = false;
      // The name has to match the prefab of a catalogue entry that is itself marked as a boss, so
      // an ordinary zombie's prefab is not accepted.
      for (const ZombieData& data : zombies)
        bossTemplate = bossTemplate || (data.bIsBoss && data.objPrefab == level.prefabBoss);
      EXPECT_TRUE(bossTemplate) << level.prefabBoss;
    }
  }
}

TEST_F(LevelFilesTest, TheGameGrowsFromThreeToSevenWavesWithABossEveryFifthLevel) {
  int lastWaves = 0;
  std::vector<std::string> bosses;
  for (int n = 1; n <= kLevelCount; ++n) {
    SCOPED_TRACE(n);
    const LevelData level = LoadLevelData(resources, TheLevel::DefinitionPath(n));
    // Wave counts may stay level but not fall from one level to the next; the checks after the
    // loop pin the ends, 2 waves in the first level and 7 in the last.
    EXPECT_GE(level.iTotalWave, lastWaves);
    lastWaves = level.iTotalWave;
    EXPECT_EQ(!level.prefabBoss.empty(), n % 5 == 0);
    if (!level.prefabBoss.empty()) bosses.push_back(level.prefabBoss);
    for (const LevelData::Zombie& entry : level.LIST_ZOMBIE_IN_LEVEL)
      if (Definition(entry.ZOMBIE)->bIsFlying) {
        // Flying kinds wait until the first third is over. The division drops any remainder, so
        // with 45 levels the first to allow them would be 16.
        EXPECT_GT(n, kLevelCount / 3);
      }
  }
  EXPECT_EQ(LoadLevelData(resources, TheLevel::DefinitionPath(1)).iTotalWave, 2);
  EXPECT_EQ(LoadLevelData(resources, TheLevel::DefinitionPath(2)).iTotalWave, 3);
  EXPECT_EQ(lastWaves, 7);
  ASSERT_EQ(bosses.size(), 9u);
  EXPECT_EQ(std::set<std::string>(bosses.begin(), bosses.end()).size(), 3u);
  // Three different names, with each boss equal to the one three places earlier, make a fixed
  // rotation: the fourth boss is the first again.
  for (std::size_t i = 3; i < bosses.size(); ++i)
    EXPECT_EQ(bosses[i], bosses[i - 3]);
}

TEST_F(LevelFilesTest, AMissingLevelPlaysTheDefaultOne) {
  // One past the last level has no definition of its own, so the loader falls back. Level 7 below
  // shows that an existing file is still preferred.
  const LevelData fallback = TheLevel::LoadDefinition(resources, kLevelCount + 1);
  const LevelData authored = LoadLevelData(resources, TheLevel::kDefaultDefinition);
  EXPECT_EQ(fallback.iTotalWave, authored.iTotalWave);
  EXPECT_EQ(fallback.sprBackground, authored.sprBackground);
  EXPECT_EQ(fallback.LIST_ZOMBIE_IN_LEVEL.size(), authored.LIST_ZOMBIE_IN_LEVEL.size());
  EXPECT_EQ(TheLevel::LoadDefinition(resources, 7).iTotalWave,
            LoadLevelData(resources, TheLevel::DefinitionPath(7)).iTotalWave);
}

TEST(LevelDefinitionChecks, AFaultyDefinitionIsReportedByFileAndField) {
  const std::string text = R"({"sprBackgroundFrame": "", "sprBackground": "x", "iTotalWave": 3,
    "prefabBoss": "", "iConfigSpecialStatus": 1,
    "LIST_ZOMBIE_IN_LEVEL": [{"ZOMBIE": "zombie_9", "eHat": "NO_HAT", "fPercent_HasHat": 0,
      "eWeapon": "NO_WEAPON", "fPercent_HasWeapon": 0, "eShield": "NO_SHIELD",
      "fPercent_HasShield": 0}]})";
  // Caught by hand rather than with EXPECT_THROW because the message matters: it must name both
  // the file and the path to the field, down to the entry's index.
  try {
    ReadLevelData(DataReader::Parse(text, "Levels/Configs/Level_9.json"));
    FAIL() << "accepted an unknown kind";
  } catch (const AuthoredDataError& error) {
    EXPECT_NE(std::string(error.what()).find("Level_9.json"), std::string::npos);
    EXPECT_NE(std::string(error.what()).find("LIST_ZOMBIE_IN_LEVEL[0].ZOMBIE"), std::string::npos);
  }
}

struct StartCounter {
  int count = 0;
  void Handle() { ++count; }
};

class LevelTemplateTest : public LevelWorld {
 protected:
  void SetUp() override {
    // The base comes first: it creates the world and clears the events, which would drop a
    // subscription made earlier.
    LevelWorld::SetUp();
    RegisterLevelTemplates(World());
    TheEventManager::OnStartLevel.Subscribe<&StartCounter::Handle>(&levelStarts);
    object = &World().Instantiate(World().GetTemplate(LevelTemplateName(1)));
    harness->StepFrames(1);
    // Fills the base fixture's level, which MakeLevel would otherwise set, so its helpers work on
    // the clone.
    level = object->GetComponent<TheLevel>();
  }

  // The event holds a pointer to this counter until the base TearDown clears OnStartLevel.
  StartCounter levelStarts;
  engine::SceneObject* object = nullptr;
};

TEST_F(LevelTemplateTest, EveryLevelHasATemplate) {
  for (int n = 1; n <= kLevelCount; ++n)
    EXPECT_TRUE(World().GetTemplate(LevelTemplateName(n)).Valid()) << n;
}

TEST_F(LevelTemplateTest, TheCloneLoadsThePlayersLevelShowsItsFieldAndPlansIt) {
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(TheLevel::Instance, level);
  EXPECT_EQ(levelStarts.count, 1);
  const LevelData first = LoadLevelData(World().resources, TheLevel::DefinitionPath(1));
  EXPECT_EQ(level->LEVEL_DATA.iTotalWave, first.iTotalWave);
  ASSERT_NE(level->BACKGROUND, nullptr);
  EXPECT_EQ(level->BACKGROUND->sprite.path, first.sprBackground);
  EXPECT_TRUE(level->BACKGROUND->Object().ActiveInHierarchy());
  EXPECT_FALSE(level->BACKGROUND_FRAME->Object().ActiveSelf());  // no frame sprite
  EXPECT_EQ(static_cast<int>(level->LIST_WAVE.size()), first.iTotalWave);
  EXPECT_NE(object->GetComponentInChildren<StartLevel>(), nullptr);
}

TEST_F(LevelTemplateTest, AHitOnTheStartTargetReleasesTheFirstWave) {
  const engine::Vector3 target =
      object->GetComponentInChildren<StartLevel>()->GetTransform().Position();
  // The hit is posted as an event at the target's position, so no gun or soldier is needed.
  TheEventManager::PostEvent_OnBulletCompleted(TheEnumManager::WEAPON::colt_python,
                                               {target.x, target.y}, 0.1f, 5);
  EXPECT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 1; }, 3.0f));
  // Waves are counted from zero, so 0 is the first.
  EXPECT_EQ(level->iCurrentWave, 0);
}

TEST_F(LevelTemplateTest, AZombieReachingTheDefenceLineStartsToStrike) {
  // Releases the wave directly, without a hit on the start target.
  level->LoadWave();
  ASSERT_TRUE(harness->StepUntil([&] { return births.zombies.size() == 1; }, 3.0f));
  Zombie& walker = *births.zombies[0];
  constexpr float kSpeed = 8.0f;
  walker.fCURRENT_SPEED(kSpeed);  // hurry it across the field
  ASSERT_TRUE(
      harness->StepUntil([&] { return walker.eStatus == Zombie::ZOMBIE_STATUS::attack; }, 5.0f));
  // It strikes once its body touches the line (the touch is seen in the next frame): its centre
  // is at most half its width and two frames' steps past the line's right edge.
  const float x = walker.vCURRENT_POS().x;
  const float halfBody = walker.Object().GetComponent<engine::BoxCollider>()->size.x * 0.5f;
  // At 8 units a second, the two frames allow about 0.27 units.
  EXPECT_LT(x, kDefenseLineCenter.x + kDefenseLineSize.x * 0.5f + halfBody + 2.0f * kSpeed / 60.0f);
  // The lower limit catches a zombie that walked on through the line before striking.
  EXPECT_GT(x, kDefenseLineCenter.x - kDefenseLineSize.x);
  // It stays where it struck.
  harness->StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(walker.vCURRENT_POS().x, x);
}

TEST_F(LevelTemplateTest, TheLevelLetsGoOfInstanceWhenDeactivated) {
  // Deactivating is enough; the object is not destroyed, yet the shared pointer must already be
  // null.
  object->SetActive(false);
  EXPECT_EQ(TheLevel::Instance, nullptr);
}

}  // namespace
}  // namespace holdline_test

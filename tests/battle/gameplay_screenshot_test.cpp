// The battle screen against its reviewed picture: the HUD, the walls burning at their third fire
// stage and the start target on the field.

#include <gtest/gtest.h>

#include "battle/scene/start_level.h"
#include "gameplay_fixture.h"
#include "support/screenshots.h"

namespace holdline_test {
namespace {

using D = TheEnumManager::DEFENSE;

class GameplayScreenshotTest : public BattleFixture {};

TEST_F(GameplayScreenshotTest, BurningWallsHudAndStartTarget) {
  Build({.defenses = {{D::home, 300}, {D::metal, 200}}});
  BuildStartTarget(World(), {2.5f, -1.0f, -1.0f});
  TheEventManager::ZombieEvent_OnZombieAttack(360.0f);  // below 30 %: all three fires
  gameplay->m_BossHpBar.SetActive(true);
  gameplay->m_BossHpBar.ShowBar(0.65f);
  gameplay->m_ZombieWaveBar.UpdateBar(0.4f);
  gameplay->txtWave->text = MainCode_Gameplay::WaveText(1, 5);
  harness->StepSeconds(0.3f);

  RenderAndCompare(World(), "battle", "gameplay_hud_and_walls", 1920, 1080);
  // The defence bar's fill stops at its fraction: left part lit, right part empty.
  EXPECT_EQ(Defense().iIndexOfFireOfHome, 4);
  EXPECT_EQ(gameplay->txtHp->text, "140/500");
}

}  // namespace
}  // namespace holdline_test

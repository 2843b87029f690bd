/*
 * Sends zombie blows through the event manager to a set of defences and checks how their points
 * drain, when fires start and when the battle ends. The blows reach the defences through the
 * soldier, who must be active to pass them on. No test steps a frame after a blow, so points, bar,
 * text and game status have to be up to date when the event call returns. Most damage figures are
 * chosen against one shared set-up of 500 points.
 */
#include <gtest/gtest.h>

#include "gameplay_fixture.h"

namespace holdline_test {
namespace {

using D = TheEnumManager::DEFENSE;
using GAME_STATUS = MainCode_Gameplay::GAME_STATUS;

class DefenseTest : public BattleFixture {
 protected:
  void BuildHomeAndMetal() {
    // The third value says whether a defence is equipped, so thorn's 400 points stay out and the
    // total is 300 + 200 = 500.
    Build({.defenses = {{D::home, 300, true, true}, {D::metal, 200}, {D::thorn, 400, false}}});
  }
  float Points(std::size_t index) { return Defense().LIST_DEFENSE.at(index).fDefenseValue; }
  int FiresBurning() {
    int count = 0;
    // An entry may be null or an inactive object, so the length of the list alone does not tell
    // how many fires burn.
    for (engine::SceneObject* fire : Defense().LIST_FIRE)
      if (fire && fire->ActiveInHierarchy()) ++count;
    return count;
  }
};

TEST_F(DefenseTest, BuildsEquippedDefencesInCatalogueOrderAndShowsTheFullBar) {
  BuildHomeAndMetal();
  DefenseSystems& defense = Defense();
  // Fatal on a mismatch, because the lines below index both entries.
  ASSERT_EQ(defense.iTotalDefenseUnit, 2);
  EXPECT_EQ(defense.LIST_DEFENSE[0]._defense, D::home);
  EXPECT_EQ(defense.LIST_DEFENSE[1]._defense, D::metal);
  EXPECT_EQ(defense.fTotalDefense, 500.0f);
  EXPECT_EQ(defense.fCurrentDefense, 500.0f);
  // A default defence is scenery; any other gets its own wall object.
  EXPECT_EQ(defense.LIST_DEFENSE[0].objDefense, nullptr);
  ASSERT_NE(defense.LIST_DEFENSE[1].objDefense, nullptr);
  EXPECT_TRUE(defense.LIST_DEFENSE[1].objDefense->ActiveInHierarchy());
  EXPECT_EQ(gameplay->txtHp->text, "500/500");
  EXPECT_FLOAT_EQ(gameplay->imaHpBar->fillAmount, 1.0f);
}

TEST_F(DefenseTest, ABlowUsesUpTheFirstDefenceThenTheNextAndSetsTheFirstTwoFires) {
  BuildHomeAndMetal();
  // Home absorbs 300 of the 350 and metal the remaining 50, leaving 150 of 500, a fill of 0.3.
  TheEventManager::ZombieEvent_OnZombieAttack(350.0f);
  EXPECT_EQ(Points(0), 0.0f);
  EXPECT_EQ(Points(1), 150.0f);
  EXPECT_NEAR(gameplay->imaHpBar->fillAmount, 0.3f, 1e-6f);
  EXPECT_EQ(gameplay->txtHp->text, "150/500");
  // 0.3 is below 0.6 and 0.4 but not below 0.3.
  EXPECT_EQ(Defense().iIndexOfFireOfHome, 3);
  EXPECT_EQ(FiresBurning(), 2);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::playing);
}

struct FireCase {
  float damage;    // on 500 points, in one blow
  int stageAfter;  // iIndexOfFireOfHome
};

class DefenseFireTest : public DefenseTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(DefenseFireTest, FiresStartBelowSixtyFortyAndThirtyPercent) {
  BuildHomeAndMetal();
  TheEventManager::ZombieEvent_OnZombieAttack(GetParam().damage);
  EXPECT_EQ(Defense().iIndexOfFireOfHome, GetParam().stageAfter);
  // The stage counts from 1 with no fire lit, so it is one more than the number burning.
  EXPECT_EQ(FiresBurning(), GetParam().stageAfter - 1);
}

// Each threshold is tried at its exact value and one point past it: 200 leaves 300/500, not below
// 0.6, while 201 leaves 299/500. The last case leaves one point, so the battle is still on.
INSTANTIATE_TEST_SUITE_P(Thresholds, DefenseFireTest,
                         ::testing::Values(FireCase{200.0f, 1},  // exactly 60 % left
                                           FireCase{201.0f, 2},  // just below 60 %
                                           FireCase{300.0f, 2},  // exactly 40 %
                                           FireCase{301.0f, 3},  // just below 40 %
                                           FireCase{350.0f, 3},  // exactly 30 %
                                           FireCase{351.0f, 4},  // just below 30 %: all three
                                           FireCase{499.0f, 4}));

TEST_F(DefenseTest, EachFireIsSetOncePerBattle) {
  BuildHomeAndMetal();
  // 20 blows of 24 take 480 points. The ninth, thirteenth and fifteenth cross the thresholds, and
  // the five after that must add no fire.
  for (int blow = 0; blow < 20; ++blow)
    TheEventManager::ZombieEvent_OnZombieAttack(24.0f);
  EXPECT_EQ(Defense().LIST_FIRE.size(), 3u);
  EXPECT_EQ(FiresBurning(), 3);
}

TEST_F(DefenseTest, ABlowEqualToThePointsLeftEndsTheBattleOnce) {
  BuildHomeAndMetal();
  int gameovers = 0;
  struct Counter {
    int* count;
    void Count() { ++*count; }
  } counter{&gameovers};
  TheEventManager::OnGameover.Subscribe<&Counter::Count>(&counter);
  TheEventManager::ZombieEvent_OnZombieAttack(500.0f);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::gameover);
  EXPECT_EQ(Defense().fCurrentDefense, 0.0f);
  EXPECT_EQ(Defense().GetFactorDefense(), 0.0f);
  EXPECT_EQ(gameplay->txtHp->text, "0/500");
  // Later blows keep the points at 0 and the battle over, without a second game over.
  TheEventManager::ZombieEvent_OnZombieAttack(40.0f);
  EXPECT_EQ(Defense().fCurrentDefense, 0.0f);
  EXPECT_EQ(gameovers, 1);
  // The event was given a pointer to this local counter, so it has to be unsubscribed before the
  // counter goes out of scope. The checks above are non-fatal, so this line is reached even when
  // one fails.
  TheEventManager::OnGameover.Unsubscribe<&Counter::Count>(&counter);
}

TEST_F(DefenseTest, FractionalPointsRemainAndTheTextTruncatesThem) {
  BuildHomeAndMetal();
  TheEventManager::ZombieEvent_OnZombieAttack(0.5f);
  EXPECT_EQ(Defense().fCurrentDefense, 499.5f);
  EXPECT_EQ(gameplay->txtHp->text, "499/500");
  // Now exactly 499 points are left, and the text is the same as for 499.5.
  TheEventManager::ZombieEvent_OnZombieAttack(0.5f);
  EXPECT_EQ(gameplay->txtHp->text, "499/500");
}

TEST_F(DefenseTest, TheTextHoldsTenDigitPoints) {
  // Two billion still fits a 32-bit int, and a float holds both it and half of it exactly, so the
  // texts can be compared digit for digit.
  Build({.defenses = {{D::home, 2'000'000'000, true, true}}});
  EXPECT_EQ(gameplay->txtHp->text, "2000000000/2000000000");
  TheEventManager::ZombieEvent_OnZombieAttack(1'000'000'000.0f);
  EXPECT_EQ(gameplay->txtHp->text, "1000000000/2000000000");
}

TEST_F(DefenseTest, WithoutADefenceTheBarReadsZeroOfZeroAndTheFirstBlowEndsTheBattle) {
  Build({.defenses = {{D::home, 300, false, true}}});
  EXPECT_EQ(Defense().iTotalDefenseUnit, 0);
  EXPECT_EQ(gameplay->txtHp->text, "0/0");
  // With a total of 0 the factor must come out as 0, not as the NaN of 0/0.
  EXPECT_EQ(Defense().GetFactorDefense(), 0.0f);
  // Even a blow of no damage ends the battle, as no points are left after it.
  TheEventManager::ZombieEvent_OnZombieAttack(0.0f);
  EXPECT_EQ(gameplay->eGameStatus, GAME_STATUS::gameover);
  EXPECT_FLOAT_EQ(gameplay->imaHpBar->fillAmount, 0.0f);
}

TEST_F(DefenseTest, TheSoldierStopsPassingBlowsWhileHeIsInactive) {
  BuildHomeAndMetal();
  soldier->Object().SetActive(false);
  TheEventManager::ZombieEvent_OnZombieAttack(100.0f);
  EXPECT_EQ(Defense().fCurrentDefense, 500.0f);
  soldier->Object().SetActive(true);
  TheEventManager::ZombieEvent_OnZombieAttack(100.0f);
  // 400 and not 300: the blow struck while he was inactive is lost, not kept for later.
  EXPECT_EQ(Defense().fCurrentDefense, 400.0f);
}

}  // namespace
}  // namespace holdline_test

// The walking zombies' templates built from their rigs, their clips, and a picture of a crowd.

#include <filesystem>

#include "engine/screenshot.h"
#include "zombie_fixture.h"

namespace holdline_test {
namespace {

using engine::Vector2;

class ZombieTemplateTest : public ZombieWorld,
                           public testing::WithParamInterface<TheEnumManager::ZOMBIE> {};

TEST_P(ZombieTemplateTest, BuildsAWalkingZombieFromItsRig) {
  const TheEnumManager::ZOMBIE kind = GetParam();
  Zombie& zombie = MakeZombie(kind);
  ASSERT_NE(dynamic_cast<NormalZombie*>(&zombie), nullptr);
  ASSERT_NE(zombie.DATA, nullptr);
  EXPECT_EQ(zombie.DATA->eZombie, kind);
  EXPECT_EQ(zombie.Object().Tag(), kZombieTag);
  ASSERT_NE(zombie.m_animator, nullptr);
  for (const char* state : {"walk", "attack", "die"})
    EXPECT_GE(zombie.m_animator->Controller().FindState(state), 0) << state;
  ASSERT_NE(zombie._tranOfCenter, nullptr);
  ASSERT_NE(zombie._tranOfFreeze, nullptr);
  ASSERT_NE(zombie._tranOfHpBar, nullptr);
  EXPECT_NE(zombie.Object().GetComponent<engine::BoxCollider>(), nullptr);
  EXPECT_GT(zombie._tranOfCenter->localPosition.y, 0.3f);  // the centre is above the feet

  const bool humanoid = kind <= TheEnumManager::ZOMBIE::zombie_6;
  EXPECT_EQ(zombie.sprItem_Hat != nullptr, humanoid);
  EXPECT_EQ(zombie.sprItem_Weapon != nullptr, humanoid);
  EXPECT_EQ(zombie.sprItem_Shield != nullptr, humanoid);
}

TEST_P(ZombieTemplateTest, EveryClipMovesTheRig) {
  Zombie& zombie = Release({3.0f, -1.0f}, false, GetParam());
  engine::Transform& pose = *zombie.GetTransform().Find("pose");
  for (auto status : {STATUS::moving, STATUS::attack}) {
    zombie.AnimatorPlay(status);
    const engine::Vector3 start = pose.localPosition;
    const float startTurn = pose.localRotation;
    harness->StepSeconds(0.2f);
    EXPECT_TRUE(pose.localPosition != start || pose.localRotation != startTurn) << ToString(status);
    EXPECT_FALSE(zombie.m_animator->IsFinished());  // walking and striking loop
  }
  zombie.AnimatorPlay(STATUS::die);
  harness->StepSeconds(Zombie::kDeathAnimationTime);
  EXPECT_TRUE(zombie.m_animator->IsFinished());
  EXPECT_GT(std::abs(pose.localRotation), 45.0f);  // it lies down before it leaves
}

INSTANTIATE_TEST_SUITE_P(WalkingKinds, ZombieTemplateTest, testing::ValuesIn(WalkingZombieKinds()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

TEST_F(ZombieWorld, PartsDrawInTheRigsOrderWhateverTheirParents) {
  Zombie& zombie = MakeZombie(TheEnumManager::ZOMBIE::zombie_1);
  engine::Transform& body = *zombie.GetTransform().Find("pose/body");
  const float legBack = body.Find("leg_back")->Position().z;
  const float bodyDepth = body.Position().z;
  const float armFront = body.Find("arm_front")->Position().z;
  const float hat = body.Find("head/hat")->Position().z;
  // Larger z is farther: the back leg behind the body, the hat behind the front arm.
  EXPECT_GT(legBack, bodyDepth);
  EXPECT_GT(bodyDepth, hat);
  EXPECT_GT(hat, armFront);
}

// A busy crowd on the graveyard, for a person to look at: every kind, some special, with items,
// some burning, one frozen, one struck mid-flash, one falling.
TEST_F(ZombieWorld, CrowdScreenshot) {
  using Z = TheEnumManager::ZOMBIE;
  engine::SceneObject& ground = World().CreateObject("Background");
  ground.GetTransform().localPosition = {0.0f, 0.0f, 50.0f};
  ground.AddComponent<engine::SpriteRenderer>(
      engine::Sprite("sprites/battle/backgrounds/graveyard"), -100);

  const std::vector<Z>& kinds = WalkingZombieKinds();
  std::vector<Zombie*> crowd;
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    const float x = -4.5f + 1.6f * float(i);
    const float y = (i % 3 == 0) ? -3.8f : (i % 3 == 1 ? -1.8f : 0.4f);
    Zombie& zombie = Release({x, y}, i == 2, kinds[i]);
    SetPoints(zombie, 100.0f, i % 2 ? 30.0f : 0.0f, i == 1 || i == 4 ? 50.0f : 0.0f);
    if (i == 3) zombie.ITEM_SYSTEM->SetItem(TheEnumManager::WEAPON_OF_ZOMBIE::Weapon_ChuyThep);
    zombie.HEALTH->iHP = 100.0f - 10.0f * float(i);
    zombie.ShowHpBar(zombie.HEALTH->GetFactorOfHp());
    crowd.push_back(&zombie);
  }
  Land(WEAPON::firegun, crowd[0]->CenterPoint(), 0.2f, 30);
  TheEventManager::PostEvent_OnSupportCompleted(SUPPORT::freeze, crowd[5]->vCurrentPos);
  crowd[6]->SetStatus(STATUS::attack);
  harness->StepSeconds(0.5f);
  Land(WEAPON::ak47, crowd[4]->CenterPoint(), 0.2f, 12);
  crowd[7]->SetStatus(STATUS::die);
  harness->StepFrames(12);

  auto picture = engine::RenderPicture(World(), 1920, 1080);
  ASSERT_TRUE(picture.has_value());
  std::string error;
  const auto file = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "battle" / "zombie_crowd.png";
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine::SavePng(*picture, file, &error)) << error;
}

}  // namespace
}  // namespace holdline_test

namespace holdline_test {
namespace {

// The walk, the blow and the fall of each body, held at four points of the clip, one row per
// body and clip, for a person to look at.
TEST_F(ZombieWorld, ClipPhasesScreenshot) {
  using Z = TheEnumManager::ZOMBIE;
  const Z bodies[] = {Z::zombie_1, Z::dog, Z::spdier_blue};
  const char* clips[] = {"walk", "attack", "die"};
  float y = 1.0f;
  for (Z kind : bodies) {
    float x = -8.0f;
    for (const char* clip : clips) {
      for (int phase = 0; phase < 4; ++phase, x += 1.4f) {
        Zombie& zombie = Release({x, y}, false, kind);
        zombie.fSpeedMove = 0.0f;
        zombie.m_animator->Play(clip, float(phase) / 4.0f);
        zombie.m_animator->SetSpeed(0.0f);
      }
      x += 0.3f;
    }
    y -= 2.6f;
  }
  harness->StepFrames(1);
  const auto file = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "battle" / "zombie_clips.png";
  std::string error;
  ASSERT_TRUE(engine::SaveScreenshot(World(), file, 1920, 1080, &error)) << error;
}

}  // namespace
}  // namespace holdline_test

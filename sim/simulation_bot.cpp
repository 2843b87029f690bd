#include "sim/simulation_bot.h"

#include "battle/arms/button_choose_weapon.h"
#include "battle/arms/defense_systems.h"
#include "battle/arms/hand_of_weapon.h"
#include "battle/arms/soldier.h"
#include "battle/arms/the_support_manager.h"
#include "battle/enemies/zombie.h"
#include "battle/main_code_gameplay.h"
#include "battle/scene/start_level.h"
#include "core/definitions.h"
#include "engine/widgets.h"
#include "engine/world.h"
#include "menus/results/victory_reward.h"
#include "sim/simulation_gear.h"
#include "sim/world_search.h"

namespace {

using engine::Vector2;
using SUPPORT = TheEnumManager::SUPPORT;
using InputType = MainCode_GameplayEnums::INPUT_TYPE;

// Frames a player takes to read the reward before tapping Receive.
constexpr int kFramesToReadTheReward = 30;
// The supports a crowd gets, in the order a player reaches for them.
constexpr SUPPORT kCrowdSupports[] = {SUPPORT::grenade, SUPPORT::poison, SUPPORT::freeze};

Vector2 CentreOf(const Zombie& zombie) {
  return zombie.GetTransform().Position().XY();
}

TheSupportManager::SupportUI::Unit* UnitWithUses(SUPPORT support) {
  if (!TheSupportManager::Instance) return nullptr;
  auto* unit = TheSupportManager::Instance->SUPPORT_UI.GetSupportUI(support);
  return unit && unit->DATA && unit->buUse && unit->DATA->DATA().iCurrentValue > 0 ? unit : nullptr;
}

// The zombies within `reach` of the one at `centre`, itself included.
int CrowdAround(Vector2 centre, float reach, const std::vector<const Zombie*>& zombies) {
  int crowd = 0;
  for (const Zombie* other : zombies)
    if ((CentreOf(*other) - centre).Magnitude() <= reach) ++crowd;
  return crowd;
}

bool CanFire(const GunData& gun) {
  return gun.DATA().bIsDefaultGun || gun.DATA().iCurrentAmmo > 0;
}

float FirepowerNow(const GunData& gun, float fastestShot) {
  return Firepower(gun, gun.DATA().eLevel, fastestShot);
}

float DefenseLeft() {
  return Soldier::Instance ? Soldier::Instance->DEFENSE_MANAGER.GetFactorDefense() : 1.0f;
}

}  // namespace

constexpr std::string_view kSkillNames[] = {"casual", "good", "perfect"};

bool TryParseSkill(std::string_view text, Skill& skill) {
  for (int i = 0; i < 3; ++i) {
    if (text != kSkillNames[i]) continue;
    skill = static_cast<Skill>(i);
    return true;
  }
  return false;
}

std::string_view ToString(Skill skill) {
  return kSkillNames[static_cast<int>(skill)];
}

const BotSkill& SkillOf(Skill skill) {
  switch (skill) {
    case Skill::casual:
      return kCasual;
    case Skill::good:
      return kGood;
    default:
      return kPerfect;
  }
}

void SimulationBot::Play() {
  ++framesSinceTap_;
  if (world_.time.Frame() % skill_.framesBetweenLooks == 0) Look();
  if (gunToTake_) {
    TakeGun();
  } else if (step_ != Step::shoot) {
    ThrowSupport();
  } else {
    Shoot();
  }
}

bool SimulationBot::FinishBattle(bool won) {
  // A finger still down is let go first, and that frame still has to run.
  if (pressed_) {
    Release();
    return false;
  }
  if (!won || rewardTaken_) return true;
  VictoryReward* reward = VictoryReward::Instance;
  if (!reward || !reward->REWARD || !reward->Object().ActiveInHierarchy()) return false;
  if (++framesReadingReward_ < kFramesToReadTheReward) return false;
  if (!reward->buReceive->Interactable()) return false;  // still waking up
  PressButton(*reward->buReceive);
  rewardTaken_ = true;
  return false;
}

void SimulationBot::Look() {
  target_.reset();
  // Once shot, the start barrel is gone for the rest of the battle.
  if (StartLevel* start = barrelShot_ ? nullptr : FindInWorld<StartLevel>(world_)) {
    target_ = start->GetTransform().Position().XY();
    barrelSeen_ = true;
    return;
  }
  barrelShot_ = barrelSeen_;
  const std::vector<const Zombie*> zombies = ZombiesInView();
  const Zombie* nearest = nullptr;
  for (const Zombie* zombie : zombies)
    if (!nearest || CentreOf(*zombie).x < CentreOf(*nearest).x) nearest = zombie;
  if (nearest) target_ = Aimed(nearest->CenterPoint());
  TakeTheStrongestGunWithBullets();
  if (step_ == Step::shoot && BattleState::BattleIsPlaying()) {
    throw_ = ChooseThrow(zombies);
    if (throw_ && random_.Value() < skill_.forgetsSupports) {
      lastThrowTime_ = world_.time.Now();  // the moment passes
      throw_.reset();
    }
    if (throw_) step_ = Step::pressSupport;
  }
}

void SimulationBot::Shoot() {
  // A tap: pressed in one frame, let go in the next, then the finger's pace.
  if (!target_ || pressed_) {
    Release();
    return;
  }
  if (framesSinceTap_ < skill_.framesBetweenTaps) return;
  // Where a button of the screen stands, a tap is the button's: a player waits for the zombie
  // to come out from under it.
  if (world_.ui.RaycastAt(world_, world_.camera.WorldToScreen(*target_))) return;
  framesSinceTap_ = 0;
  Press(*target_);
}

Vector2 SimulationBot::Aimed(Vector2 point) {
  if (skill_.aimError <= 0.0f) return point;
  return point + random_.InsideUnitCircle() * skill_.aimError;
}

// Support button, then a touch on the crowd; the throw starts when that touch is let go.
void SimulationBot::ThrowSupport() {
  switch (step_) {
    case Step::pressSupport:
      if (pressed_) {
        Release();
        return;
      }
      if (auto* unit = UnitWithUses(throw_->support); unit && BattleState::BattleIsPlaying()) {
        if (!unit->buUse->Object().ActiveInHierarchy()) {
          if (!PressPanelToggle()) step_ = Step::shoot;
          return;
        }
        PressButton(*unit->buUse);
        lastThrowTime_ = world_.time.Now();
        step_ = Step::touchCrowd;
      } else {
        step_ = Step::shoot;
      }
      return;
    case Step::touchCrowd:
      // Letting go of the button is what picks the support.
      if (pressed_) {
        Release();
        return;
      }
      Press(throw_->target);
      step_ = Step::letGo;
      return;
    case Step::letGo:
      Release();
      step_ = Step::shoot;
      return;
    case Step::shoot:
      return;
  }
}

// A tap on a gun button; its press lets go of whatever was held first.
void SimulationBot::TakeGun() {
  if (pressed_) {
    Release();
    return;
  }
  engine::Button* choose = gunToTake_->buChoose;
  if (choose && BattleState::BattleIsPlaying()) {
    if (!choose->Object().ActiveInHierarchy() && PressPanelToggle()) return;
    PressButton(*choose);
  }
  gunToTake_ = nullptr;
}

// The guns and the supports share a corner of the screen: one toggle shows either panel.
bool SimulationBot::PressPanelToggle() {
  MainCode_Gameplay* gameplay = MainCode_Gameplay::Instance;
  if (!gameplay || !gameplay->buCallSupport) return false;
  PressButton(*gameplay->buCallSupport);
  return true;
}

void SimulationBot::Press(Vector2 at) {
  PressOnScreen(world_.camera.WorldToScreen(at));
}

void SimulationBot::PressButton(const engine::Button& button) {
  PressOnScreen(world_.camera.CanvasToScreen(FaceCentreOf(button)));
}

void SimulationBot::PressOnScreen(Vector2 at) {
  world_.input.InjectPointer(at, true);
  lastPress_ = at;
  pressed_ = true;
}

void SimulationBot::Release() {
  if (!pressed_) return;
  world_.input.InjectPointer(lastPress_, false);
  pressed_ = false;
}

// Every zombie is a root object of its own (pooled, or cloned for a boss), so the field is read
// off the roots in their order without walking the zombies' parts. The roots that are zombies
// are found again only when the hierarchy has changed: most roots are other pools.
const std::vector<const Zombie*>& SimulationBot::Zombies() {
  if (zombiesFoundAt_ == world_.HierarchyVersion()) return zombies_;
  zombies_.clear();
  for (const engine::Transform* root : world_.Roots())
    if (const Zombie* zombie = root->Object().GetComponent<Zombie>()) zombies_.push_back(zombie);
  zombiesFoundAt_ = world_.HierarchyVersion();
  return zombies_;
}

std::vector<const Zombie*> SimulationBot::ZombiesInView() {
  std::vector<const Zombie*> inView;
  for (const Zombie* zombie : Zombies()) {
    if (!zombie->Object().ActiveSelf() || !zombie->ALIVE) continue;
    const float x = CentreOf(*zombie).x;
    if (x > HandOfWeapon::kLeftEdgeOfAim && x < kRightEdgeOfView) inView.push_back(zombie);
  }
  return inView;
}

std::optional<SimulationBot::Throw> SimulationBot::ChooseThrow(
    const std::vector<const Zombie*>& zombies) const {
  if (zombies.empty() || world_.time.Now() - lastThrowTime_ < kSecondsBetweenThrows)
    return std::nullopt;
  if (TheSupportManager::Instance && TheSupportManager::Instance->bSupporting) return std::nullopt;
  const bool hardPressed = static_cast<int>(zombies.size()) >= kBigBombField ||
                           (DefenseLeft() < kLowDefense && zombies.size() >= kCrowd);
  if (hardPressed && UnitWithUses(SUPPORT::big_bomb))
    return Throw{SUPPORT::big_bomb, CentreOf(*zombies.front())};
  for (SUPPORT support : kCrowdSupports) {
    const auto* unit = UnitWithUses(support);
    if (!unit) continue;
    const float reach = unit->DATA->GetRange();
    const Zombie* busiest = nullptr;
    int busiestCrowd = 0;
    for (const Zombie* zombie : zombies) {
      if (CentreOf(*zombie).x > kThrowLine) continue;
      const int crowd = CrowdAround(CentreOf(*zombie), reach, zombies);
      if (crowd > busiestCrowd) {
        busiest = zombie;
        busiestCrowd = crowd;
      }
    }
    if (busiest && busiestCrowd >= kCrowd) return Throw{support, CentreOf(*busiest)};
  }
  return std::nullopt;
}

// A player holds the equipped gun of the most firepower that can still fire: the default gun
// never runs dry, the others while they have bullets. A gun only as strong as the one in hand
// is not worth the switch.
void SimulationBot::TakeTheStrongestGunWithBullets() {
  Soldier* soldier = Soldier::Instance;
  if (!soldier || !BattleState::BattleIsPlaying()) return;
  const GunData* inHand = soldier->WEAPON_MANAGER.CURRENT_GUN_DATA;
  ButtonChooseWeapon* strongest = nullptr;
  const float fastestShot = skill_.FastestShot(world_.time.FixedStep());
  float mostFirepower = inHand && CanFire(*inHand) ? FirepowerNow(*inHand, fastestShot) : 0.0f;
  // The gun buttons count while the support panel hides them.
  if (gunButtons_.empty()) gunButtons_ = AllInWorld<ButtonChooseWeapon>(world_, true);
  for (ButtonChooseWeapon* button : gunButtons_) {
    const GunData* gun = button->GUN_DATA;
    if (!gun || gun == inHand || !button->buChoose || !CanFire(*gun)) continue;
    if (const float firepower = FirepowerNow(*gun, fastestShot); firepower > mostFirepower) {
      strongest = button;
      mostFirepower = firepower;
    }
  }
  gunToTake_ = strongest;
}

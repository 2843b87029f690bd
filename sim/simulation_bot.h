#pragma once

// The simulation's player. Each frame it feeds the input a player would: it taps the start
// target, then the zombie nearest the wall (taps, not a held finger, since separate taps fire
// twice as fast); it throws a support at a crowd through the support button and a touch on the
// crowd; it holds the equipped gun of the most firepower that still has bullets; and after a
// victory it takes the reward offered. Buttons too are tapped with its one finger, never
// clicked from code, so a recording of its battle replays like a player's.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/vocabulary.h"
#include "engine/math.h"
#include "engine/random.h"

namespace engine {
class Button;
class World;
}  // namespace engine
class ButtonChooseWeapon;
class Zombie;

// How well the bot plays, as people play: how long it takes to see the field anew, how far off
// its taps land, how fast its finger taps, and how often it forgets the supports it owns.
struct BotSkill {
  int framesBetweenLooks;  // the reaction delay
  float aimError;          // world units, drawn afresh at each look
  int framesBetweenTaps;   // 2: a tap every other frame, as fast as a frame allows
  float forgetsSupports;   // share of the throws it had in mind that it never makes

  // A gun fires no faster than the finger taps: one shot in this many seconds at most.
  float FastestShot(float fixedStep) const {
    return static_cast<float>(framesBetweenTaps) * fixedStep;
  }
};

enum class Skill { casual, good, perfect };
bool TryParseSkill(std::string_view text, Skill& skill);
std::string_view ToString(Skill skill);
inline constexpr BotSkill kCasual{24, 0.5f, 15, 0.5f};  // about 4 taps a second
inline constexpr BotSkill kGood{12, 0.25f, 8, 0.1f};
inline constexpr BotSkill kPerfect{6, 0.0f, 2, 0.0f};
const BotSkill& SkillOf(Skill skill);

class SimulationBot {
 public:
  // Zombies further right are still off screen.
  static constexpr float kRightEdgeOfView = 8.8f;
  // A crowd worth a support: this many zombies within its reach.
  static constexpr int kCrowd = 3;
  // Supports are kept for crowds that have come this close to the wall.
  static constexpr float kThrowLine = 1.0f;
  // The big bomb waits for a field this full, or for the defence to run low.
  static constexpr int kBigBombField = 8;
  static constexpr float kLowDefense = 0.4f;
  // Game seconds between two throws, so the supports last a whole battle.
  static constexpr float kSecondsBetweenThrows = 4.0f;

  SimulationBot(engine::World& world, const BotSkill& skill, std::uint32_t seed)
      : world_(world), skill_(skill), random_(seed) {}

  // Feeds the next frame's input while the battle runs.
  void Play();
  // Feeds the next frame's input once the battle is over; true once there is nothing left to
  // do (the reward of a win was taken; a loss leaves nothing to do).
  bool FinishBattle(bool won);

 private:
  struct Throw {
    TheEnumManager::SUPPORT support;
    engine::Vector2 target;
  };
  enum class Step { shoot, pressSupport, touchCrowd, letGo };

  void Look();
  void Shoot();
  engine::Vector2 Aimed(engine::Vector2 point);
  void ThrowSupport();
  void TakeGun();
  // The bot's one finger: a press at a field point or on a button, let go where it went down.
  void Press(engine::Vector2 at);
  void PressButton(const engine::Button& button);
  void PressOnScreen(engine::Vector2 at);
  bool PressPanelToggle();
  void Release();
  const std::vector<const Zombie*>& Zombies();
  std::vector<const Zombie*> ZombiesInView();
  std::optional<Throw> ChooseThrow(const std::vector<const Zombie*>& zombies) const;
  void TakeTheStrongestGunWithBullets();

  engine::World& world_;
  const BotSkill& skill_;
  engine::Random random_;  // its own: the bot's errors do not change the battle's draws
  std::optional<engine::Vector2> target_;
  int framesSinceTap_ = 0;
  std::optional<Throw> throw_;
  Step step_ = Step::shoot;
  float lastThrowTime_ = -kSecondsBetweenThrows;
  ButtonChooseWeapon* gunToTake_ = nullptr;
  // The gun slots of the HUD, found once: they stand for the whole battle.
  std::vector<ButtonChooseWeapon*> gunButtons_;
  bool barrelSeen_ = false, barrelShot_ = false;
  std::vector<const Zombie*> zombies_;         // the roots that are zombies, in the roots' order
  std::uint64_t zombiesFoundAt_ = UINT64_MAX;  // the hierarchy's version they were found at
  engine::Vector2 lastPress_;                  // on the screen
  bool pressed_ = false;
  int framesReadingReward_ = 0;
  bool rewardTaken_ = false;
};

#pragma once

// The simulation's player. Each frame it feeds the input a player would: it taps the start
// target, then the zombie nearest the wall (taps, not a held finger, since separate taps fire
// twice as fast); it throws a support at a crowd through the support button and a touch on the
// crowd; it holds the equipped gun of the most firepower that still has bullets; and after a
// victory it takes the reward offered. Buttons too are tapped with its one finger, never
// clicked from code, so a recording of its battle replays like a player's.

#include <optional>
#include <vector>

#include "core/vocabulary.h"
#include "engine/math.h"

namespace engine {
class Button;
class World;
}  // namespace engine
class ButtonChooseWeapon;
class Zombie;

class SimulationBot {
 public:
  // Frames between two looks at the field: a fresh look every few frames is what a player
  // manages.
  static constexpr int kFramesBetweenLooks = 6;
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

  explicit SimulationBot(engine::World& world) : world_(world) {}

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
  void ThrowSupport();
  void TakeGun();
  // The bot's one finger: a press at a field point or on a button, let go where it went down.
  void Press(engine::Vector2 at);
  void PressButton(const engine::Button& button);
  void PressOnScreen(engine::Vector2 at);
  bool PressPanelToggle();
  void Release();
  std::vector<const Zombie*> ZombiesInView() const;
  std::optional<Throw> ChooseThrow(const std::vector<const Zombie*>& zombies) const;
  void TakeTheStrongestGunWithBullets();

  engine::World& world_;
  std::optional<engine::Vector2> target_;
  std::optional<Throw> throw_;
  Step step_ = Step::shoot;
  float lastThrowTime_ = -kSecondsBetweenThrows;
  ButtonChooseWeapon* gunToTake_ = nullptr;
  engine::Vector2 lastPress_;  // on the screen
  bool pressed_ = false;
  int framesReadingReward_ = 0;
  bool rewardTaken_ = false;
};

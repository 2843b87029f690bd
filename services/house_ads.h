#pragma once

// The game's own ad provider for both networks: it needs no outside service and shows cards of
// this game (tips for play, the armory's guns) on a canvas above the popups. Like a real network
// it takes a moment to load an ad, lets a full-screen card be closed only after two seconds,
// plays a rewarded "video" as a five-second card with a countdown and a Skip button (skipping
// pays nothing), and paces its full-screen cards so that a player tolerates them (see
// InterstitialPacing). All its waits run in real time, so ads work in a paused battle. Banners are
// accepted but never drawn: no screen shows one.

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "engine/behaviour.h"
#include "engine/widgets.h"
#include "services/ad_networks.h"

namespace engine {
class World;
}

struct HouseCard {
  const char* title;
  const char* body;
  const char* sprite;
};

// When a full-screen card may come: not before the player has reached level 4, not in the first
// three minutes of a run, at most one every three minutes, and over a paused battle only after two
// minutes of play in it. Rewarded videos are the player's choice and are never held back.
struct InterstitialPacing {
  static constexpr int kFirstLevel = 4;
  static constexpr double kQuietStartSeconds = 180.0;
  static constexpr double kSpacingSeconds = 180.0;
  static constexpr float kPlayBeforeAPauseAdSeconds = 120.0f;

  // The furthest level open to the player, counted from 1; a new player has reached level 1.
  std::function<int()> levelReached;
  // Seconds of play of the battle under the pause popup; none when no battle is paused.
  std::function<std::optional<float>()> pausedBattlePlay;

  bool Allows(double now, double lastShown) const;
};

class HouseAds final : public engine::Behaviour {
 public:
  static constexpr float kLoadSeconds = 1.5f;
  static constexpr float kCloseAfterSeconds = 2.0f;
  static constexpr int kRewardedSeconds = 5;
  static constexpr int kCanvasOrder = 300;  // above the popup canvas
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  HouseAds();
  ~HouseAds() override;

  // A card that goes away with its object hands the pointer back to the game.
  void OnDestroy() override;

  ads::AdNetworkA& NetworkA();
  ads::AdNetworkB& NetworkB();

  // Real seconds since the world started.
  double Now() const;
  bool IsShowing() const { return showing_; }
  const HouseCard* CardOnShow() const { return showing_ ? card_ : nullptr; }

  // A full-screen card; `onClosed` runs when the player closes it.
  void ShowFullScreenCard(std::function<void()> onClosed);
  // A rewarded card; `onDone(watched)` runs when the countdown ends (true) or on Skip (false).
  void ShowRewardedCard(std::function<void(bool watched)> onDone);

  // What the card's buttons do: close a full-screen card, skip a rewarded one (pays nothing).
  void Close();
  void Skip();

  // The card's widgets, built by AddHouseAds.
  engine::SceneObject* objCard = nullptr;
  engine::Image* imaIcon = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::Text* txtBody = nullptr;
  engine::Text* txtCountdown = nullptr;
  engine::Button* buClose = nullptr;
  engine::Button* buSkip = nullptr;

  // When the last interstitial went on screen; long ago before the first.
  double lastInterstitialShown = -kNever;
  InterstitialPacing pacing;
  // Whether a full-screen card may come now.
  bool InterstitialAllowed() const { return pacing.Allows(Now(), lastInterstitialShown); }

 private:
  class NetA;
  class NetB;

  void OpenCard(bool rewarded);
  void CloseCard();
  engine::Routine IeEnableClose();
  engine::Routine IeCountdown();

  std::unique_ptr<NetA> netA_;
  std::unique_ptr<NetB> netB_;
  bool showing_ = false;
  const HouseCard* card_ = nullptr;
  int nextCard_ = 0;
  engine::RoutineHandle cardRoutine_;
  std::function<void()> onClosed_;
  std::function<void(bool)> onRewardedDone_;
};

// Adds the house provider and its card canvas under `parent`.
HouseAds& AddHouseAds(engine::World& world, engine::SceneObject& parent);

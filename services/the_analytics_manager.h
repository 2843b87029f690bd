#pragma once

// Reports the game's events to the analytics sink: battles started, won and lost, items bought
// with gems, guns and supports used in battle, rewarded videos watched. Every event carries one
// named parameter. One instance for the whole run, on its own object of the first scene that
// survives scene changes; a copy brought by a reloaded first scene destroys its own object.
//
// At start the sink's dependency check runs once on a worker thread; the manager collects its
// answer on the main thread and only logs a status other than "Available". Events are sent in
// any case.

#include <future>
#include <memory>
#include <string>

#include "core/vocabulary.h"
#include "engine/behaviour.h"
#include "engine/run_instance.h"
#include "services/analytics_sink.h"

namespace engine {
class World;
}

class TheAnalyticsManager final : public engine::Behaviour, public TheAnalyticsManagerEnums {
 public:
  static inline TheAnalyticsManager* Instance = nullptr;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // The sink the events go to (owned).
  void SetSink(std::unique_ptr<analytics::AnalyticsSink> sink);
  analytics::AnalyticsSink* Sink() const { return sink_.get(); }

  // Waits for the start-up check to answer and handles the answer at once (tests use it; the
  // game lets Update collect it).
  void WaitForDependencyCheck();

  void PostEvent_StartLevel();
  void PostEvent_Winning();
  void PostEvent_Gameover();
  void PostEvent_BuyWeapon(const std::string& _name);
  void PostEvent_BuyDefense(const std::string& _name);
  void PostEvent_BuySupport(const std::string& _name);
  void PostEvent_UsedWeapon(const std::string& _name);
  void PostEvent_UsedSupport(const std::string& _name);
  void PostEvent_WatchAds(const std::string& _name);
  void PostEvent_ClickButton(const std::string& _name);

  // Event bus handlers.
  void GameStart() { PostEvent_StartLevel(); }
  void GameWinning() { PostEvent_Winning(); }
  void GameDefeat() { PostEvent_Gameover(); }

 private:
  engine::InstanceClaim<TheAnalyticsManager> instanceClaim_{Instance, *this};
  void Send(USER_PROPERTIES event, const char* parameter, analytics::ParameterValue value);
  void SendLevel(USER_PROPERTIES event, const char* parameter);
  void CollectDependencyCheck();

  std::unique_ptr<analytics::AnalyticsSink> sink_;
  std::future<analytics::DependencyStatus> dependencyCheck_;
};

// The first scene's analytics manager: an object "TheAnalyticsManager" writing "analytics.jsonl"
// in the data directory.
TheAnalyticsManager& CreateAnalyticsManagerObject(engine::World& world);

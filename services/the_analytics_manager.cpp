/*
 * Turns battle events from the event bus, and direct PostEvent calls, into sink events made of an
 * event name, one parameter name and a value. The level events go through SendLevel, which adds
 * the level number, and the others carry the name they are given; both ways end in Send, which
 * drops the event while there is no sink. The sink is shared with the worker that Start launches,
 * so dependencyCheck_ guards its lifetime. SetSink has to come before Start for the check to run.
 */
#include "services/the_analytics_manager.h"

#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/world.h"

using USER_PROPERTIES = TheAnalyticsManagerEnums::USER_PROPERTIES;

void TheAnalyticsManager::Awake() {
  if (!instanceClaim_.ClaimForTheRun()) return;
}

// A copy that lost the claim stays unsubscribed; otherwise each battle would be reported twice.
void TheAnalyticsManager::OnEnable() {
  if (Instance != this) return;
  TheEventManager::OnStartLevel.Subscribe<&TheAnalyticsManager::GameStart>(this);
  TheEventManager::OnGameWin.Subscribe<&TheAnalyticsManager::GameWinning>(this);
  TheEventManager::OnGameover.Subscribe<&TheAnalyticsManager::GameDefeat>(this);
}

// Must name the same handlers as OnEnable, so that the event bus keeps no pointer to a disabled
// manager.
void TheAnalyticsManager::OnDisable() {
  TheEventManager::OnStartLevel.Unsubscribe<&TheAnalyticsManager::GameStart>(this);
  TheEventManager::OnGameWin.Unsubscribe<&TheAnalyticsManager::GameWinning>(this);
  TheEventManager::OnGameover.Unsubscribe<&TheAnalyticsManager::GameDefeat>(this);
}

void TheAnalyticsManager::OnDestroy() {
  instanceClaim_.Release();
}

void TheAnalyticsManager::SetSink(std::unique_ptr<analytics::AnalyticsSink> sink) {
  // The worker may still be reading the old sink.
  if (dependencyCheck_.valid()) dependencyCheck_.wait();
  sink_ = std::move(sink);
}

void TheAnalyticsManager::Start() {
  if (Instance != this || !sink_) return;
  // The only work of the game off the main thread: it reads the sink's constant settings, and
  // its answer is collected (and logged) on the main thread.
  const analytics::AnalyticsSink* sink = sink_.get();
  // The lambda holds only the sink's pointer, not the manager. A future from std::async waits for
  // its worker when destroyed, and dependencyCheck_ is declared after sink_, so it is destroyed
  // first and the sink outlives the check. Keep that member order.
  dependencyCheck_ =
      std::async(std::launch::async, [sink] { return sink->CheckAndFixDependencies(); });
}

// The zero timeout only polls, so a slow check never holds up a frame.
void TheAnalyticsManager::Update() {
  if (dependencyCheck_.valid() &&
      dependencyCheck_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
    CollectDependencyCheck();
}

void TheAnalyticsManager::WaitForDependencyCheck() {
  if (dependencyCheck_.valid()) CollectDependencyCheck();
}

void TheAnalyticsManager::CollectDependencyCheck() {
  // get() empties the future, so valid() is false from here on and the answer is handled once. An
  // exception thrown in the worker would be rethrown here.
  const analytics::DependencyStatus status = dependencyCheck_.get();
  if (status == analytics::DependencyStatus::Available) return;
  GetWorld().log.Error(std::string("Could not resolve all Quillo dependencies: ") +
                       analytics::ToString(status));
}

void TheAnalyticsManager::Send(USER_PROPERTIES event, const char* parameter,
                               analytics::ParameterValue value) {
  if (sink_) sink_->LogEvent(ToString(event), parameter, value);
}

void TheAnalyticsManager::SendLevel(USER_PROPERTIES event, const char* parameter) {
  if (!TheDataManager::Instance) return;
  // The stored level counts from zero: iCurrentLevel 0 is reported as level 1.
  Send(event, parameter, TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel + 1);
}

void TheAnalyticsManager::PostEvent_StartLevel() {
  SendLevel(USER_PROPERTIES::START_LEVEL, "start_level");
}
void TheAnalyticsManager::PostEvent_Winning() {
  SendLevel(USER_PROPERTIES::VICTORY, "win");
}
void TheAnalyticsManager::PostEvent_Gameover() {
  SendLevel(USER_PROPERTIES::GAMEOVER, "gameover");
}
void TheAnalyticsManager::PostEvent_BuyWeapon(const std::string& _name) {
  Send(USER_PROPERTIES::BUY_WEAPON, "weapon", _name);
}
void TheAnalyticsManager::PostEvent_BuyDefense(const std::string& _name) {
  Send(USER_PROPERTIES::BUY_DEFENSE, "defense", _name);
}
void TheAnalyticsManager::PostEvent_BuySupport(const std::string& _name) {
  Send(USER_PROPERTIES::BUY_SUPPORT, "support", _name);
}
void TheAnalyticsManager::PostEvent_UsedWeapon(const std::string& _name) {
  Send(USER_PROPERTIES::USED_WEAPON, "used_weapon", _name);
}
void TheAnalyticsManager::PostEvent_UsedSupport(const std::string& _name) {
  Send(USER_PROPERTIES::USED_SUPPORT, "used_support", _name);
}
void TheAnalyticsManager::PostEvent_WatchAds(const std::string& _name) {
  Send(USER_PROPERTIES::WATCH_ADS, "watch_ad", _name);
}
void TheAnalyticsManager::PostEvent_ClickButton(const std::string& _name) {
  Send(USER_PROPERTIES::CLICK_BUTTON, "button", _name);
}

TheAnalyticsManager& CreateAnalyticsManagerObject(engine::World& world) {
  auto& manager = world.CreateObject("TheAnalyticsManager").AddComponent<TheAnalyticsManager>();
  const std::filesystem::path dataDir = world.preferences.File().parent_path();
  // Without a directory part the path stays empty; joining it anyway would name a file in the
  // working directory.
  std::filesystem::path file =
      dataDir.empty() ? std::filesystem::path() : dataDir / analytics::JsonLinesSink::kFileName;
  manager.SetSink(std::make_unique<analytics::JsonLinesSink>(std::move(file), &world.log));
  return manager;
}

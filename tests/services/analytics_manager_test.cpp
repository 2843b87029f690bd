/*
 * Checks analytics at both ends: what the manager sends when its operations are called or battle
 * events are raised, and what the JSON-lines sink does with events on disk. One group of tests
 * gives the manager a recording sink and compares the list it fills with the expected event,
 * parameter and value. Events that carry a level take it from the data manager, so a test sets the
 * level there before posting. The later tests run the shipped sink against the harness's data
 * directory, including a path that cannot be written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "analytics_recording_sink.h"
#include "core/the_data_manager.h"
#include "core/the_event_manager.h"
#include "engine/world.h"
#include "services/the_analytics_manager.h"
#include "support/harness.h"

namespace {

using analytics::DependencyStatus;
using holdline_test::RecordedEvent;
using holdline_test::RecordingSink;

class AnalyticsTest : public testing::Test {
 protected:
  void TearDown() override {
    // The bus events are static and outlive the harness, so a listener left behind could be called
    // in a later test after its manager was destroyed. Resetting first lets the count show that.
    harness.reset();
    EXPECT_EQ(TheAnalyticsManager::Instance, nullptr);
    EXPECT_EQ(TheEventManager::OnGameWin.Count(), 0) << "the manager stopped listening";
  }

  engine::World& World() { return harness->World(); }

  TheAnalyticsManager& CreateManager(DependencyStatus status = DependencyStatus::Available) {
    auto& manager = World().CreateObject("TheAnalyticsManager").AddComponent<TheAnalyticsManager>();
    // The sink goes in before the first frame, so the start-up check runs on the recorder and gets
    // the status chosen by the test.
    manager.SetSink(std::make_unique<RecordingSink>(events, status));
    harness->StepFrames(1);
    return manager;
  }

  // The player's 0-based current level, through a running data manager.
  void SetCurrentLevel(int level) {
    // The data manager is made on first use and kept, so repeated calls change the level of the
    // same one. One frame passes before its data is written.
    if (!TheDataManager::Instance) {
      World().CreateObject("TheDataManager").AddComponent<TheDataManager>();
      harness->StepFrames(1);
    }
    TheDataManager::Instance->THE_DATA_PLAYER.iCurrentLevel = level;
  }

  int QuilloLines() const {
    int count = 0;
    for (const engine::LogLine& line : harness->LogLines())
      if (line.text.starts_with("Could not resolve all Quillo dependencies")) ++count;
    return count;
  }

  std::vector<RecordedEvent> events;
  std::unique_ptr<holdline_test::Harness> harness = std::make_unique<holdline_test::Harness>();
};

// ---- The events ----

struct EventCase {
  const char* label;
  std::function<void(TheAnalyticsManager&)> post;
  RecordedEvent expected;
};

// Each lambda calls one operation. The three level events expect 5 because the test sets level 4
// and 4 + 1 = 5; the others pass their text through unchanged.
const EventCase kEvents[] = {
    {"StartLevel", [](auto& m) { m.PostEvent_StartLevel(); }, {"START_LEVEL", "start_level", 5}},
    {"Winning", [](auto& m) { m.PostEvent_Winning(); }, {"VICTORY", "win", 5}},
    {"Gameover", [](auto& m) { m.PostEvent_Gameover(); }, {"GAMEOVER", "gameover", 5}},
    {"BuyWeapon", [](auto& m) { m.PostEvent_BuyWeapon("ak47"); }, {"BUY_WEAPON", "weapon", "ak47"}},
    {"BuyDefense",
     [](auto& m) { m.PostEvent_BuyDefense("metal"); },
     {"BUY_DEFENSE", "defense", "metal"}},
    {"BuySupport",
     [](auto& m) { m.PostEvent_BuySupport("grenade"); },
     {"BUY_SUPPORT", "support", "grenade"}},
    {"UsedWeapon",
     [](auto& m) { m.PostEvent_UsedWeapon("m134"); },
     {"USED_WEAPON", "used_weapon", "m134"}},
    {"UsedSupport",
     [](auto& m) { m.PostEvent_UsedSupport("freeze"); },
     {"USED_SUPPORT", "used_support", "freeze"}},
    {"WatchAds",
     [](auto& m) { m.PostEvent_WatchAds("Gift2_NetB"); },
     {"WATCH_ADS", "watch_ad", "Gift2_NetB"}},
    {"ClickButton",
     [](auto& m) { m.PostEvent_ClickButton("buPlay"); },
     {"CLICK_BUTTON", "button", "buPlay"}},
};

class AnalyticsEventTest : public AnalyticsTest, public testing::WithParamInterface<EventCase> {};

TEST_P(AnalyticsEventTest, EachOperationSendsOneEventWithItsNamedParameter) {
  TheAnalyticsManager& manager = CreateManager();
  SetCurrentLevel(4);  // the fifth level: levels are sent counting from 1
  GetParam().post(manager);
  EXPECT_EQ(events, std::vector<RecordedEvent>{GetParam().expected});
}

INSTANTIATE_TEST_SUITE_P(Operations, AnalyticsEventTest, testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.label); });

struct BattleEventCase {
  const char* label;
  GameEvent& event;
  RecordedEvent expected;
};

class AnalyticsBattleTest : public AnalyticsTest,
                            public testing::WithParamInterface<BattleEventCase> {};

TEST_P(AnalyticsBattleTest, BattleEventsOfTheBusAreReportedWithTheOneBasedLevel) {
  CreateManager();
  SetCurrentLevel(0);
  GetParam().event.Raise();
  EXPECT_EQ(events, std::vector<RecordedEvent>{GetParam().expected});
}

TEST_P(AnalyticsBattleTest, AnInactiveManagerHearsNothing) {
  TheAnalyticsManager& manager = CreateManager();
  SetCurrentLevel(0);
  manager.Object().SetActive(false);
  GetParam().event.Raise();
  EXPECT_TRUE(events.empty());
  // Becoming active again must subscribe exactly once: a second listener would make the size below
  // 2, and a missing one would leave it at 0.
  manager.Object().SetActive(true);
  GetParam().event.Raise();
  EXPECT_EQ(events.size(), 1u) << "listening again, once";
}

INSTANTIATE_TEST_SUITE_P(
    Bus, AnalyticsBattleTest,
    testing::Values(
        BattleEventCase{
            "StartLevel", TheEventManager::OnStartLevel, {"START_LEVEL", "start_level", 1}},
        BattleEventCase{"GameWin", TheEventManager::OnGameWin, {"VICTORY", "win", 1}},
        BattleEventCase{"Gameover", TheEventManager::OnGameover, {"GAMEOVER", "gameover", 1}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(AnalyticsTest, ASecondManagerDestroysItsOwnObjectAndEventsAreSentOnce) {
  CreateManager();
  SetCurrentLevel(0);
  World().CreateObject("Copy").AddComponent<TheAnalyticsManager>();
  harness->StepFrames(1);
  EXPECT_EQ(World().Find("Copy"), nullptr);
  // One event in the list means that the copy's coming and going neither doubled the first
  // manager's listener nor took it away.
  TheEventManager::OnGameWin.Raise();
  EXPECT_EQ(events.size(), 1u);
}

// ---- The start-up check ----

TEST_F(AnalyticsTest, AFailedDependencyCheckIsLoggedOnceAndEventsStillFlow) {
  TheAnalyticsManager& manager = CreateManager(DependencyStatus::UnavailableNotWritable);
  manager.PostEvent_BuyWeapon("ak47");  // while the check may still run
  // The check may run beside the frame loop, so wait for it before stepping. The three frames then
  // give a repeated log line time to show.
  manager.WaitForDependencyCheck();
  harness->StepFrames(3);
  EXPECT_EQ(QuilloLines(), 1);
  bool asError = false;
  for (const engine::LogLine& line : harness->LogLines())
    asError |= line.level == engine::LogLevel::Error &&
               line.text == "Could not resolve all Quillo dependencies: UnavailableNotWritable";
  EXPECT_TRUE(asError);
  manager.PostEvent_UsedSupport("freeze");
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(AnalyticsTest, AnAvailableSinkLogsNothing) {
  TheAnalyticsManager& manager = CreateManager(DependencyStatus::Available);
  manager.WaitForDependencyCheck();
  harness->StepFrames(3);
  EXPECT_EQ(QuilloLines(), 0);
}

// ---- The shipped sink ----

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  // A missing file gives an empty list. A broken or blank line makes json::parse throw, which
  // fails the test.
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    lines.push_back(nlohmann::json::parse(line));
  return lines;
}

TEST_F(AnalyticsTest, TheShippedSinkAppendsOneJsonObjectPerEventInTheDataDirectory) {
  TheAnalyticsManager& manager = CreateAnalyticsManagerObject(World());
  harness->StepFrames(1);
  SetCurrentLevel(2);
  manager.PostEvent_Winning();
  manager.PostEvent_BuyDefense("metal");
  manager.WaitForDependencyCheck();

  const auto lines = ReadLines(harness->DataDir() / "analytics.jsonl");
  // Two posts give two lines, so the start-up check adds none of its own. The ASSERT stops the
  // test before lines[0] and lines[1] could read past the end.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["event"], "VICTORY");
  EXPECT_EQ(lines[0]["parameter"], "win");
  // Level 2 is sent as 2 + 1 = 3, and as a JSON number rather than text; the type field says which
  // kind the value is.
  EXPECT_EQ(lines[0]["value"], 3);
  EXPECT_EQ(lines[0]["type"], "int");
  EXPECT_TRUE(lines[0]["time"].is_number());
  EXPECT_EQ(lines[1]["event"], "BUY_DEFENSE");
  EXPECT_EQ(lines[1]["value"], "metal");
  EXPECT_EQ(lines[1]["type"], "string");
  EXPECT_EQ(QuilloLines(), 0);
}

TEST_F(AnalyticsTest, TheShippedSinkKeepsWhatEarlierRunsWrote) {
  const auto file = harness->DataDir() / "analytics.jsonl";
  {
    // The inner scope destroys the first sink before the second is made, as between two runs. A
    // sink that emptied the file on opening would leave one line.
    analytics::JsonLinesSink sink(file, &World().log);
    sink.LogEvent("VICTORY", "win", 1);
  }
  analytics::JsonLinesSink sink(file, &World().log);
  sink.LogEvent("GAMEOVER", "gameover", 2);
  // Read while the second sink is still alive, so its line must have reached the file by the time
  // LogEvent() returns.
  EXPECT_EQ(ReadLines(file).size(), 2u);
}

TEST_F(AnalyticsTest, ASinkThatCannotWriteWarnsOnceAndTheGameGoesOn) {
  // A file where the sink's folder should be: nothing can be created under it.
  const auto blocker = harness->DataDir() / "blocked";
  std::ofstream(blocker) << "x";
  auto sink = std::make_unique<analytics::JsonLinesSink>(blocker / "analytics.jsonl", &World().log);
  EXPECT_EQ(sink->CheckAndFixDependencies(), DependencyStatus::UnavailableNotWritable);

  auto& manager = World().CreateObject("TheAnalyticsManager").AddComponent<TheAnalyticsManager>();
  manager.SetSink(std::move(sink));
  harness->StepFrames(1);
  manager.PostEvent_BuyWeapon("ak47");
  manager.PostEvent_BuyWeapon("m16");
  manager.WaitForDependencyCheck();
  harness->StepFrames(1);

  // Two events cannot be written but one warning is expected. The failed check is logged apart
  // from it, once, under the Quillo prefix.
  int warnings = 0;
  for (const engine::LogLine& line : harness->LogLines())
    if (line.level == engine::LogLevel::Warning && line.text.starts_with("Analytics:")) ++warnings;
  EXPECT_EQ(warnings, 1);
  EXPECT_EQ(QuilloLines(), 1);
}

TEST_F(AnalyticsTest, WithoutADataDirectoryTheCheckReportsTheSinkMissing) {
  // Missing differs from NotWritable: here there is no path to try, while the blocked sink had a
  // path that could not be created.
  analytics::JsonLinesSink sink({}, &World().log);
  EXPECT_EQ(sink.CheckAndFixDependencies(), DependencyStatus::UnavailableMissing);
  sink.LogEvent("VICTORY", "win", 1);  // dropped, not a crash
}

}  // namespace

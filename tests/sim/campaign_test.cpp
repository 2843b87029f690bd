// The campaign: the first page played by the good player, its lines and its save; a campaign
// resumed from its folder; and its options.

#include <gtest/gtest.h>

#include <unistd.h>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "core/save_command.h"
#include "sim/campaign.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Runs whole campaigns inside the test process and checks the JSON lines they print against one
// another and against the save they leave behind. Play sorts a run's output into the battles, in
// printed order, and the one summary. The FirstPage tests share a single run, made once before the
// first of them and only read afterwards, because it is the long one. The Campaign tests that play
// make runs of their own in folders emptied first, and the resuming test plays twice in the same
// folder without emptying it between.
struct Played {
  int status = 0;
  std::vector<json> battles;
  json summary;
  std::string errors;
};

// Takes the options by value, so setting the assets path leaves the caller's copy alone. A failed
// run is not asserted here: callers check the status before they rely on the battles.
Played Play(CampaignOptions options) {
  options.assetsDir = HOLDLINE_TEST_ASSETS;
  std::ostringstream out, err;
  Played played;
  played.status = RunCampaign(options, out, err);
  played.errors = err.str();
  std::istringstream lines(out.str());
  // The ternary evaluates one branch only, so the summary line adds no empty battle. Because
  // battles keep their printed order, battles.back() is the last one played.
  for (std::string line; std::getline(lines, line);) {
    json parsed = json::parse(line);  // every line is JSON
    (parsed.contains("summary") ? played.summary : played.battles.emplace_back()) = parsed;
  }
  return played;
}

// Removes what an earlier test run left, since a campaign started on an old save would resume it.
// The folder itself is not created here.
fs::path FreshFolder(const std::string& name) {
  const fs::path folder = fs::path(HOLDLINE_TEST_OUTPUT) / "campaign" / name;
  fs::remove_all(folder);
  return folder;
}

// Adds up an object of names and amounts: {"a": 50, "b": 30} gives 80, and an empty object gives
// 0.
int SumOf(const json& counts) {
  int sum = 0;
  for (const auto& [name, gems] : counts.items())
    sum += gems.get<int>();
  return sum;
}

// The first page of the map, played once by the good player for the tests below.
class FirstPage : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // CTest runs each test of the suite in a process of its own, side by side.
    folder_ = new fs::path(FreshFolder("first_page-" + std::to_string(getpid())));
    CampaignOptions options;
    options.untilLevel = 15;
    options.dataDir = folder_->string();
    // The steady clock cannot jump when the system time is changed, so the measured seconds hold.
    const auto start = std::chrono::steady_clock::now();
    played_ = new Played(Play(options));
    seconds_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  static void TearDownTestSuite() {
    delete played_;
    delete folder_;
  }
  // Valid only between SetUpTestSuite and TearDownTestSuite, as the pointer is null before.
  static const Played& played() { return *played_; }
  static const fs::path& folder() { return *folder_; }

  // Static because GoogleTest builds a new fixture object for each test, while the run must
  // outlive them all.
  static inline Played* played_ = nullptr;
  static inline fs::path* folder_ = nullptr;
  static inline double seconds_ = 0.0;
};

TEST_F(FirstPage, TheGoodPlayerFinishesIt) {
  ASSERT_EQ(played().status, 0) << played().errors;
  const json& summary = played().summary;
  // The summary stays null when no summary line was printed, so stop before its keys are read.
  ASSERT_TRUE(summary.is_object());
  EXPECT_TRUE(summary["finished"].get<bool>());
  EXPECT_EQ(summary["levels_won"], 15);
  // All battles of this run must count as page one on easy.
  EXPECT_EQ(summary["pages_on_easy"][0]["battles"], summary["battles"]);
  EXPECT_EQ(summary["battles"].get<std::size_t>(), played().battles.size());
  EXPECT_EQ(summary["days"], played().battles.back()["day"]) << "days with battles";
  RecordProperty("campaign_seconds", std::to_string(seconds_));
  std::cout << "the first page took " << seconds_ << " s\n";
}

TEST_F(FirstPage, EveryBattleLineAddsUpItsGems) {
  int gems = 200;  // a new player's
  // Follows the balance through the run: 200 before, 80 earned and 30 spent must give 250 after,
  // and the next battle must then start with 250.
  for (const json& battle : played().battles) {
    SCOPED_TRACE(battle.dump());
    EXPECT_EQ(battle["gems_before"], gems) << "the gems carry over from the battle before";
    EXPECT_EQ(battle["gems_after"].get<int>(),
              battle["gems_before"].get<int>() + SumOf(battle["earned"]) - SumOf(battle["spent"]));
    EXPECT_GE(battle["gems_after"].get<int>(), 0);
    // What it bought it paid for; the armory refuses what it cannot afford.
    if (!battle["bought"].empty()) {
      EXPECT_GT(SumOf(battle["spent"]), 0);
    }
    gems = battle["gems_after"];
  }
  // Nothing may change the gems between the last battle and the summary.
  EXPECT_EQ(played().summary["gear"]["gems"], gems);
}

TEST_F(FirstPage, EachNewDayBringsItsCheckIn) {
  int day = 0;
  for (const json& battle : played().battles) {
    // Only the first battle of a day is looked at. Starting from day 0 makes the very first battle
    // count as a new day.
    if (battle["day"] == day) continue;
    day = battle["day"];
    // Days 1 and 2 give gems (day 3 gives grenades); the check-in comes before the day's first
    // battle.
    if (day <= 2) {
      // A missing check_in reads as 0 and so fails the check.
      EXPECT_GT(battle["earned"].value("check_in", 0), 0) << "day " << day;
    }
  }
  EXPECT_GE(day, 2) << "the first page takes more than one day";
}

TEST_F(FirstPage, TheSaveHoldsTheStarsAndGearOfTheSummary) {
  std::ostringstream check, show, err;
  EXPECT_EQ(RunSaveCommand({"check"}, folder().string(), check, err), kSaveCommandOk) << err.str();
  ASSERT_EQ(RunSaveCommand({"show"}, folder().string(), show, err), kSaveCommandOk);
  const std::string save = show.str();
  // The match points into the searched string, which is why the save is kept in a named variable.
  std::smatch gems;
  ASSERT_TRUE(std::regex_search(save, gems, std::regex("<iGem>(\\d+)</iGem>")));
  EXPECT_EQ(std::stoi(gems[1]), played().summary["gear"]["gems"].get<int>());
  // Cuts out the star list first, so that numbers in other lists of the save are not added to the
  // total.
  const std::string stars =
      save.substr(save.find("<LIST_STAR>"), save.find("</LIST_STAR>") - save.find("<LIST_STAR>"));
  int total = 0;
  const std::regex star("<int>(\\d+)</int>");
  for (std::sregex_iterator it(stars.begin(), stars.end(), star), end; it != end; ++it)
    total += std::stoi((*it)[1]);
  EXPECT_EQ(total, played().summary["stars"].get<int>());
  for (const json& gun : played().summary["gear"]["guns"]) {
    // Only white space may stand between the two tags, so the level found belongs to this gun and
    // not to a later record.
    const std::regex record("<eWeapon>" + gun["gun"].get<std::string>() +
                            "</eWeapon>\\s*<eLevel>level_(\\d)</eLevel>");
    std::smatch level;
    ASSERT_TRUE(std::regex_search(save, level, record)) << gun.dump();
    EXPECT_EQ(std::stoi(level[1]), gun["level"].get<int>()) << gun.dump();
  }
}

// A completionist: having moved on from a page won on easy, it plays the page on normal first.
TEST(Campaign, APageWonOnEasyIsPlayedOnNormalBeforeTheNextPage) {
  CampaignOptions options;
  options.dataDir = FreshFolder("completion").string();
  options.untilLevel = 16;
  const Played played = Play(options);
  ASSERT_EQ(played.status, 0) << played.errors;
  // A set, so a level won twice on normal counts once.
  std::set<int> wonOnNormal;
  bool pageOneWon = false;
  for (const json& battle : played.battles) {
    SCOPED_TRACE(battle.dump());
    const int level = battle["level"];
    if (battle["difficulty"] == "normal") {
      EXPECT_TRUE(pageOneWon) << "normal opens with the page won on easy";
      EXPECT_EQ(battle["played_for"], "completion");
      if (battle["result"] == "victory") wonOnNormal.insert(level);
    }
    // Updated after the check above, so a normal battle needs level 15 won in an earlier line.
    if (level == 15 && battle["result"] == "victory") pageOneWon = true;
    if (level == 16) {
      EXPECT_GE(wonOnNormal.size(), 10u) << "page 1 on normal comes before level 16";
    }
  }
  // Shows that level 16 was reached; otherwise the check on it inside the loop might never have
  // run.
  EXPECT_EQ(played.battles.back()["level"], 16);
}

TEST(Campaign, GoesOnFromTheFolderWhereItStopped) {
  CampaignOptions options;
  options.dataDir = FreshFolder("resumed").string();
  options.maxBattles = 3;
  // With two battles a day, a third leaves its day half used, so the new day checked below does
  // not come from a full one.
  options.battlesPerDay = 2;
  const Played first = Play(options);
  ASSERT_EQ(first.status, 0) << first.errors;
  ASSERT_EQ(first.battles.size(), 3u);
  // The limit counts the battles already in the folder: 5 in all, less the 3 played, leaves 2.
  options.maxBattles = 5;
  const Played second = Play(options);
  ASSERT_EQ(second.status, 0) << second.errors;
  ASSERT_EQ(second.battles.size(), 2u);
  const json& next = second.battles.front();
  EXPECT_EQ(next["battle"], 4);
  EXPECT_EQ(next["day"], first.battles.back()["day"].get<int>() + 1) << "a new run is a new day";
  EXPECT_EQ(next["gems_before"], first.battles.back()["gems_after"]);
  EXPECT_EQ(next["level"], first.summary["levels_won"].get<int>() + 1);
}

TEST(Campaign, ABadOptionIsAUsageError) {
  // In turn: a level too high, a count too low, an unknown skill, an option without its value, an
  // unknown option and a word that is no option.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"--until-level", "46"},
                                             {"--battles-per-day", "0"},
                                             {"--skill", "expert"},
                                             {"--max-battles"},
                                             {"--weather", "rain"},
                                             {"stray"}}) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCampaignCommand(words, out, err), kCampaignUsage) << words.front();
    EXPECT_NE(err.str().find("holdline campaign:"), std::string::npos);
    EXPECT_TRUE(out.str().empty());
  }
}

}  // namespace

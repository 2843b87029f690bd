/*
 * Plays a campaign as a chain of separate game runs, one for each day. RunCampaign reads the
 * calendar and battle count from the data folder, then PlayADay builds a world over that folder,
 * steps it until the player's day is over and has the game save; only then is the calendar moved
 * on and written back. One SensibleCourse outlives these worlds: the player asks it for a battle
 * and then hands it the outcome, so its losses and gem accounts span the days. Levels count from 0
 * in the course and the star list, but from 1 in options, battle records and output.
 */
#include "sim/campaign.h"

#include <chrono>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "battle/scene/level_templates.h"
#include "core/authored_data.h"
#include "core/the_data_manager.h"
#include "core/the_upgrade_manager.h"
#include "core/the_weapon_manager.h"
#include "engine/files.h"
#include "engine/world.h"
#include "game/holdline_game.h"
#include "menus/rewards/video_reward.h"
#include "sim/campaign_player.h"
#include "sim/command_options.h"
#include "sim/scratch_data_dir.h"
#include "sim/script_player.h"

namespace {

using Json = nlohmann::ordered_json;
using DIFFICUFT = TheEnumManager::DIFFICUFT;

// Pages follow from integer division: levels 0 to 14 are page 0, and level 15 opens page 1.
constexpr int kLevelsPerPage = 15;
// Losses in a row on the next level before the player replays an earlier one.
constexpr int kLossesBeforeAReplay = 2;
// The first day of every new campaign, so that its calendar is the same on every machine.
constexpr engine::LocalDate kFirstDay{2027, 1, 4};
constexpr const char* kStateFile = "campaign.json";
constexpr std::size_t kMaxStateBytes = 4096;
// Game frames one day may take at most: its battles at their longest, and the menus between.
constexpr std::int64_t kFramesPerBattleAtMost = 60 * 60 * 40;

// Returns an empty text when the option was taken, else the problem. A refused value may already
// be in `o` (`--battles-per-day 0` stores 0 before the range test), so the options must not be
// used after an error.
std::string ApplyOption(std::string_view name, std::string_view value, CampaignOptions& o) {
  const std::string quoted = "\"" + std::string(value) + "\"";
  const auto whole = [&](int& into, int least, const char* what) -> std::string {
    if (!ReadNumber(value, into) || into < least)
      return std::string(name) + " takes " + what + ", not " + quoted + ".";
    return {};
  };
  if (name == "--seed") {
    if (!ReadNumber(value, o.seed)) return "--seed takes a whole number, not " + quoted + ".";
  } else if (name == "--data-dir") {
    if (value.empty()) return "--data-dir takes a folder.";
    o.dataDir = std::string(value);
  } else if (name == "--battles-per-day") {
    return whole(o.battlesPerDay, 1, "a number of battles, 1 or more");
  } else if (name == "--until-level") {
    // The upper bound matters to the course: FirstUnwon stops at kLevelCount, so a higher goal
    // could not be reached by winning.
    if (!ReadNumber(value, o.untilLevel) || o.untilLevel < 1 || o.untilLevel > kLevelCount)
      return "--until-level takes a level of the game, 1 to " + std::to_string(kLevelCount) +
             ", not " + quoted + ".";
  } else if (name == "--max-battles") {
    return whole(o.maxBattles, 1, "a number of battles, 1 or more");
  } else if (name == "--skill") {
    if (!TryParseSkill(value, o.skill))
      return "--skill is casual, good or perfect, not " + quoted + ".";
  } else {
    return "unknown option " + std::string(name) + ".";
  }
  return {};
}

// Goes through a count of days so that the calendar library carries month ends and leap years: 31
// December 2027 gives 1 January 2028.
engine::LocalDate DayAfter(engine::LocalDate date) {
  using namespace std::chrono;
  const year_month_day next{sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                                     day{static_cast<unsigned>(date.day)}} +
                            days{1}};
  return {static_cast<int>(next.year()), static_cast<int>(static_cast<unsigned>(next.month())),
          static_cast<int>(static_cast<unsigned>(next.day()))};
}

// Where a campaign in a data folder has got to: its calendar and its count of battles.
struct CampaignState {
  int day = 1;
  int battles = 0;
  engine::LocalDate date = kFirstDay;

  // Without a readable file holding a JSON object the campaign starts on its first day. A field
  // left out takes its default; one of the wrong type throws, which RunCampaignCommand reports.
  static CampaignState ReadFrom(const std::filesystem::path& folder) {
    CampaignState state;
    std::string error;
    const std::optional<std::string> text =
        engine::ReadWholeFile(folder / kStateFile, kMaxStateBytes, error);
    if (!text) return state;
    // With exceptions turned off, bad JSON comes back as a discarded value, which the is_object
    // test below turns away.
    const Json json = Json::parse(*text, nullptr, false);
    if (!json.is_object()) return state;
    state.day = std::max(1, json.value("day", 1));
    state.battles = std::max(0, json.value("battles", 0));
    state.date = {json.value("year", kFirstDay.year), json.value("month", kFirstDay.month),
                  json.value("date", kFirstDay.day)};
    return state;
  }

  // The keys must match those in ReadFrom. "day" is the campaign's running day, while "date" is
  // the day of the month.
  bool WriteTo(const std::filesystem::path& folder, std::string& error) const {
    const Json json = {{"day", day},
                       {"battles", battles},
                       {"year", date.year},
                       {"month", date.month},
                       {"date", date.day}};
    return engine::WriteFileAtomically(folder / kStateFile, json.dump() + "\n", error);
  }
};

// A level beyond the end of the list gives -1, so a save with a short list reads as levels not
// won. `level` must not be negative.
int StarsOf(const std::vector<int>& stars, int level) {
  return level < static_cast<int>(stars.size()) ? stars[static_cast<std::size_t>(level)] : -1;
}

bool Won(const std::vector<int>& stars, int level) {
  return StarsOf(stars, level) >= 1;
}

// Also the number of levels won without a gap: a win beyond the first unwon level does not count.
// Gives kLevelCount when all are won, which is no valid level to play.
int FirstUnwon(const std::vector<int>& stars) {
  int level = 0;
  while (level < kLevelCount && Won(stars, level))
    ++level;
  return level;
}

// Slots past the game's last level are passed over, so a last page that is not full can still be
// complete.
bool PageWonOnEasy(const std::vector<int>& stars, int page) {
  for (int level = page * kLevelsPerPage; level < (page + 1) * kLevelsPerPage; ++level)
    if (level < kLevelCount && !Won(stars, level)) return false;
  return true;
}

// Leaves out zero entries, such as the one the player makes merely by reading earned["victory"].
// The map keeps the names sorted.
Json Counts(const std::map<std::string, int>& counts) {
  Json json = Json::object();
  for (const auto& [name, count] : counts)
    if (count != 0) json[name] = count;
  return json;
}

// The way a sensible player goes through the map, and what it came to.
class SensibleCourse final : public CampaignCourse {
 public:
  // Keeps references to the options and the stream, so both must outlive the course. Battles from
  // earlier runs in the same data folder count toward maxBattles.
  SensibleCourse(const CampaignOptions& options, int battlesSoFar, std::ostream& out)
      : options_(options), battles_(battlesSoFar), out_(out) {}

  // Tries a replay first, then a completion battle, then the next level. It leaves target_ and
  // why_ for Fought to sort the outcome by, so a chosen battle must be reported before the next is
  // asked for.
  std::optional<Choice> NextBattle(const std::vector<int>& stars) override {
    stars_ = stars;
    const int target = FirstUnwon(stars);
    // Levels count from 0, so a target of 45 means that levels 1 to 45 are won, which meets an
    // untilLevel of 45.
    if (battles_ >= options_.maxBattles || target >= options_.untilLevel) return std::nullopt;
    target_ = target;
    why_ = Why::next;
    // The flag allows one replay for each loss once the streak is long enough: two losses bring a
    // replay, and a third loss on the target brings another. Without it the player would go on
    // replaying and not return to the target.
    if (lossesInARow_ >= kLossesBeforeAReplay && !replayedSinceTheLoss_) {
      replayedSinceTheLoss_ = true;
      why_ = Why::replay;
      if (std::optional<Choice> replay = Replay(stars, target)) return replay;
    }
    why_ = Why::completion;
    if (std::optional<Choice> normal = NormalToComplete(stars, target)) return normal;
    why_ = Why::next;
    return Choice{target, DIFFICUFT::easy};
  }

  void Fought(CampaignBattle& battle) override {
    ++battles_;
    const int level = battle.level - 1;
    const bool won = battle.result == "victory";
    // Completion battles are sorted out first, since they are also fought below the target;
    // otherwise they would count as replays and mark levels in lost_.
    if (why_ == Why::completion) {
      if (!won) ++normalLosses_[level];
    } else if (level == target_ && battle.difficulty == DIFFICUFT::easy) {
      // The winning try is counted too.
      ++triesOnEasy_[level];
      lossesInARow_ = won ? 0 : lossesInARow_ + 1;
      replayedSinceTheLoss_ = false;
      // A new level won is gear and gems enough to try the lost replays again.
      if (won) lost_.clear();
    } else {
      // Booked to the level the player is held up at, not to the one replayed.
      ++replaysFor_[target_];
      // A lost replay makes the next one an easy battle, as Replay then skips its search for a
      // higher difficulty; a won replay lifts this.
      lastReplayLost_ = !won;
      if (!won) lost_.insert({level, static_cast<int>(battle.difficulty)});
    }
    stars_ = battle.starsByLevel;
    for (const auto& [source, gems] : battle.earned)
      earned_[source] += gems;
    for (const auto& [sink, gems] : battle.spent)
      spent_[sink] += gems;
    // A page is recorded once, at the first battle after which it is found complete, so later
    // battles don't move its figures.
    for (int page = 0; page * kLevelsPerPage < kLevelCount; ++page)
      if (!pagesDone_.contains(page) && PageWonOnEasy(stars_, page))
        pagesDone_[page] = {battles_, battle.day};
    Json line = LineOf(battle);
    line["played_for"] = kWhyNames[static_cast<int>(why_)];
    // Flushed at once, so the battles already played stay readable if a later day fails.
    out_ << line.dump() << "\n" << std::flush;
  }

  Json Summary(int days, const Json& gear) const {
    const int furthest = FirstUnwon(stars_);
    Json pages = Json::array();
    for (int page = 0; page * kLevelsPerPage < kLevelCount; ++page) {
      const auto done = pagesDone_.find(page);
      // A page not yet complete keeps its row with nulls, so the list has the same length in every
      // summary.
      pages.push_back(done == pagesDone_.end()
                          ? Json{{"page", page + 1}, {"battles", nullptr}, {"days", nullptr}}
                          : Json{{"page", page + 1},
                                 {"battles", done->second.first},
                                 {"days", done->second.second}});
    }
    // The map runs upward and the test is strict, so a tie goes to the lowest level: three tries
    // each on levels 4 and 9 give "level" 5, "count" 3. With no entries the level stays null.
    const auto most = [](const std::map<int, int>& byLevel) {
      Json json = {{"level", nullptr}, {"count", 0}};
      for (const auto& [level, count] : byLevel)
        if (count > json["count"].get<int>()) json = {{"level", level + 1}, {"count", count}};
      return json;
    };
    int stars = 0;
    for (int star : stars_)
      stars += std::max(star, 0);
    Json summary;
    summary["summary"] = true;
    summary["seed"] = options_.seed;
    summary["skill"] = std::string(ToString(options_.skill));
    summary["battles_per_day"] = options_.battlesPerDay;
    summary["finished"] = furthest >= options_.untilLevel;
    summary["battles"] = battles_;
    summary["days"] = days;
    // The level the player stands before: 3 won gives 4. The cap keeps a finished game from naming
    // a level beyond the last.
    summary["furthest_level"] = std::min(furthest + 1, kLevelCount);
    summary["levels_won"] = furthest;
    summary["stars"] = stars;
    summary["pages_on_easy"] = pages;
    summary["most_tries_on_easy"] = most(triesOnEasy_);
    summary["most_replays_before_a_level"] = most(replaysFor_);
    summary["gems_earned"] = Counts(earned_);
    summary["gems_spent"] = Counts(spent_);
    summary["gear"] = gear;
    return summary;
  }

 private:
  // An earlier level worth replaying: on a page won on easy throughout, the latest level whose
  // next difficulty its stars open and that was not lost there; else, or after a replay that was
  // lost, the latest win on easy not lost as a replay since the last new level, for the gems a
  // surer win brings.
  std::optional<Choice> Replay(const std::vector<int>& stars, int target) const {
    // lastReplayLost_ is in the loop's condition, so after a lost replay this search is skipped
    // altogether.
    for (int level = target - 1; level >= 0 && !lastReplayLost_; --level) {
      const int star = StarsOf(stars, level);
      // The star count doubles as the number of the next difficulty: 1 star leads to difficulty 1,
      // 2 stars to difficulty 2, and 3 stars leave nothing higher to play.
      if (star < 1 || star >= 3 || !PageWonOnEasy(stars, level / kLevelsPerPage)) continue;
      if (lost_.contains({level, star})) continue;
      return Choice{level, static_cast<DIFFICUFT>(star)};
    }
    // No star test is needed here, because every level below the target is won. With a target of
    // 0, or every easy replay lost, there is nothing to offer and NextBattle moves on.
    for (int level = target - 1; level >= 0; --level)
      if (!lost_.contains({level, static_cast<int>(DIFFICUFT::easy)}))
        return Choice{level, DIFFICUFT::easy};
    return std::nullopt;
  }

  // As a completionist: once the player has moved on from a page won on easy throughout, it
  // plays that page's levels on normal, each until it is won or lost twice.
  std::optional<Choice> NormalToComplete(const std::vector<int>& stars, int target) const {
    // The division rounds down to the start of the target's page: target 17 gives 15, so levels 0
    // to 14 are looked at, while target 14 gives 0 and none are.
    for (int level = 0; level < target / kLevelsPerPage * kLevelsPerPage; ++level) {
      const auto losses = normalLosses_.find(level);
      if (StarsOf(stars, level) == 1 && (losses == normalLosses_.end() || losses->second < 2))
        return Choice{level, DIFFICUFT::normal};
    }
    return std::nullopt;
  }

  static Json LineOf(const CampaignBattle& battle) {
    Json line;
    line["battle"] = battle.number;
    line["day"] = battle.day;
    line["level"] = battle.level;
    line["difficulty"] = std::string(ToString(battle.difficulty));
    line["result"] = battle.result;
    // Rounded to a tenth of a second: 83.27 becomes 83.3.
    line["game_seconds"] = std::round(battle.gameSeconds * 10.0) / 10.0;
    line["gems_before"] = battle.gemsBefore;
    line["earned"] = Counts(battle.earned);
    line["spent"] = Counts(battle.spent);
    line["gems_after"] = battle.gemsAfter;
    line["bought"] = battle.bought;
    line["stars"] = battle.stars;
    return line;
  }

  const CampaignOptions& options_;
  int battles_;
  std::ostream& out_;
  // The latest stars seen, kept so that Summary can be made after the last world is gone.
  std::vector<int> stars_;
  int target_ = 0;
  int lossesInARow_ = 0;
  bool replayedSinceTheLoss_ = false;
  bool lastReplayLost_ = false;
  // Why the battle under way was chosen.
  enum class Why { next, replay, completion } why_ = Why::next;
  // Indexed by Why, so the order must follow the enum's.
  static constexpr const char* kWhyNames[] = {"the next level", "gems and stars", "completion"};
  std::map<int, int> normalLosses_;  // level: normal battles lost on it
  std::map<int, int> triesOnEasy_, replaysFor_;
  std::set<std::pair<int, int>> lost_;            // (level, difficulty) lost as a replay
  std::map<int, std::pair<int, int>> pagesDone_;  // page: battles and days it took
  std::map<std::string, int> earned_, spent_;
};

// What the player owns at the end of a day, as the save holds it.
Json GearNow() {
  Json gear;
  Json guns = Json::array(), walls = Json::array(), supports = Json::object(),
       upgrades = Json::array();
  // The managers may be absent when a day stops early; the lists then stay empty but are still
  // written.
  if (TheWeaponManager* weapons = TheWeaponManager::Instance) {
    for (GunData& gun : weapons->LIST_WEAPON)
      if (gun.bUNLOCKED())
        guns.push_back({{"gun", std::string(ToString(gun.DATA().eWeapon))},
                        {"level", static_cast<int>(gun.DATA().eLevel) + 1},
                        {"ammo", gun.DATA().iCurrentAmmo},
                        {"equipped", gun.DATA().bEquiped}});
    for (DefenseData& wall : weapons->LIST_DEFENSE)
      if (wall.bUNLOCKED())
        walls.push_back({{"wall", std::string(ToString(wall.DATA().eDefense))},
                         {"level", static_cast<int>(wall.DATA().eLevel) + 1},
                         {"equipped", wall.DATA().bEquiped}});
    // Every support is listed, even with none in stock, unlike guns and walls, which appear only
    // once unlocked.
    for (SupportData& support : weapons->LIST_SUPPORT)
      supports[std::string(ToString(support.DATA()._support))] = support.DATA().iCurrentValue;
  }
  if (TheUpgradeManager* catalogue = TheUpgradeManager::Instance)
    for (UpgradeData& upgrade : catalogue->LIST_UPGRADE_IN_GAME)
      if (upgrade.bEQUIPED()) upgrades.push_back(std::string(ToString(upgrade.DATA().eUpgrade)));
  gear["gems"] = TheDataManager::Instance ? TheDataManager::Instance->THE_DATA_PLAYER.iGem : 0;
  gear["guns"] = guns;
  gear["walls"] = walls;
  gear["supports"] = supports;
  gear["star_upgrades"] = upgrades;
  return gear;
}

// Fewer battles than the day allows, with `stuck` empty, means that the course had no further
// battle to give.
struct DayPlayed {
  int battles = 0;
  std::string stuck;
  Json gear;
};

// One run of the game: the title, the day's battles, and the save as the game leaves.
DayPlayed PlayADay(const CampaignOptions& options, const std::filesystem::path& dataDir,
                   const CampaignState& state, SensibleCourse& course) {
  // Each day gets its own random seed, taken from the campaign's seed and the day alone: seed 1 on
  // day 3 gives 1003. A continued campaign therefore seeds a given day as an unbroken one would.
  engine::World world(engine::WorldOptions{
      options.assetsDir, dataDir, options.seed * 1000u + static_cast<unsigned>(state.day)});
  world.log.SetEcho(false);
  // Leaves before the game is started when the folder's lock is not held, so no day is played on
  // it.
  if (!world.dataFolderLock.Owned()) return {0, world.dataFolderLock.Problem(), {}};
  world.calendar.SetToday(state.date);
  // A new run of the game offers the four video gifts again.
  VideoReward::iIndex = 1;
  StartHoldline(world);
  engine::SceneObject& hands = world.CreateObject("CampaignPlayer");
  // The player's routine runs from the title through map, armory and battle, so its object has to
  // survive the scene changes.
  hands.KeepAcrossScenes();
  auto& player = hands.AddComponent<CampaignPlayer>(
      course, options.skill, options.seed, options.battlesPerDay, state.day, state.battles + 1);
  // A backstop for when the player's own time limits don't end the day. The extra share is for the
  // menus: 5 battles allow 6 × 144,000 = 864,000 frames.
  const std::int64_t lastFrame = kFramesPerBattleAtMost * (options.battlesPerDay + 1);
  while (!player.DayOver() && world.time.Frame() < lastFrame)
    world.Step();
  // The gear is copied to JSON here, while the world still stands; it goes when this function
  // returns.
  DayPlayed day{player.BattlesFought(), player.Stuck(), GearNow()};
  if (!player.DayOver())
    day.stuck =
        "the day did not end, on the " + world.ActiveSceneName() + " screen: " + UiTreeJson(world);
  // As the game saves when it is closed.
  if (TheDataManager* data = TheDataManager::Instance; data && !data->SaveDataPlayer())
    day.stuck = "the save failed: " + data->SaveProblem();
  return day;
}

}  // namespace

std::string ParseCampaignOptions(std::span<const std::string> args, CampaignOptions& options) {
  return ReadOptions(args, [&options](std::string_view name, std::string_view value) {
    return ApplyOption(name, value, options);
  });
}

int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err) {
  // Declared first so that it is destroyed last, after the worlds that use the folder.
  ScratchDataDir scratch(options.dataDir.empty(), "holdline-campaign");
  const std::filesystem::path dataDir =
      options.dataDir.empty() ? scratch.Path() : std::filesystem::path(options.dataDir);
  std::filesystem::create_directories(dataDir);
  CampaignState state = CampaignState::ReadFrom(dataDir);
  // Made once, outside the loop, so that a losing streak carries over from one day to the next.
  SensibleCourse course(options, state.battles, out);
  int daysPlayed = 0;  // a last day that finds the campaign over plays nothing
  Json gear;
  for (;;) {
    const DayPlayed day = PlayADay(options, dataDir, state, course);
    gear = day.gear;
    state.battles += day.battles;
    if (day.battles > 0) ++daysPlayed;
    // Returns before the state is written, so campaign.json stays at the last day that was
    // completed.
    if (!day.stuck.empty()) {
      err << "holdline campaign: day " << state.day << ": " << day.stuck << "\n";
      return 1;
    }
    // When the campaign ends exactly on a day's last battle, this shows only on the following day,
    // which plays 0 battles and so is not added to daysPlayed.
    const bool over = day.battles < options.battlesPerDay;
    state.day += 1;
    state.date = DayAfter(state.date);
    // Written on the last day as well, so a later run in the same folder starts on a new date.
    if (std::string error; !state.WriteTo(dataDir, error)) {
      err << "holdline campaign: " << error << "\n";
      return 1;
    }
    if (over) break;
  }
  out << course.Summary(daysPlayed, gear).dump() << "\n";
  return 0;
}

int RunCampaignCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                       const std::filesystem::path& assetsDir) {
  CampaignOptions options;
  options.assetsDir = assetsDir;
  if (std::string problem = ParseCampaignOptions(args, options); !problem.empty()) {
    err << "holdline campaign: " << problem << "\n";
    return kCampaignUsage;
  }
  // A failure thrown anywhere in the campaign ends here as a message and exit code 1, kept apart
  // from the code for a bad option.
  try {
    return RunCampaign(options, out, err);
  } catch (const AuthoredDataError& error) {
    err << "holdline campaign: the game's data is broken: " << error.what() << "\n";
  } catch (const std::exception& error) {
    err << "holdline campaign: " << error.what() << "\n";
  }
  return 1;
}

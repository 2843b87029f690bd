#pragma once

// `holdline campaign`: the whole game played headless, day after day, by a player who spends
// well (sim/campaign_player.h), to say whether the campaign can be finished and how long it
// takes.
//
//   holdline campaign [--seed S] [--data-dir DIR] [--battles-per-day N] [--until-level N]
//                     [--max-battles N] [--skill casual|good|perfect]
//
// Each day is one run of the game: it starts on the title, plays its battles and quits, and the
// calendar moves on a day. The player goes for the first level it has not won, on easy; after
// two losses in a row there it replays an earlier level for gems and stars (a page it has won
// on easy on every level at the next difficulty its stars open, else its last win on easy),
// then tries again. It stops once level `--until-level` (45) is won, or after `--max-battles`.
// One JSON line a battle, then one summary line. Without --data-dir a fresh temporary folder
// is used and removed; with one the campaign goes on from what is saved there (its calendar
// and count in campaign.json). Exit 0 for any outcome, 2 for a bad option, 1 when the player
// got stuck or the data folder is another game's.

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <span>
#include <string>

#include "sim/simulation_bot.h"

inline constexpr int kCampaignUsage = 2;

struct CampaignOptions {
  std::uint32_t seed = 1;
  std::string dataDir;  // empty: a fresh temporary folder
  int battlesPerDay = 5;
  int untilLevel = 45;
  int maxBattles = 500;
  Skill skill = Skill::good;
  std::filesystem::path assetsDir;  // empty: beside the executable
};

// Reads the words after `campaign`; an empty text when they are good, else the problem.
std::string ParseCampaignOptions(std::span<const std::string> args, CampaignOptions& options);

// Plays the campaign, writing its lines to `out`; 0, or 1 when it could not go on (said on err).
int RunCampaign(const CampaignOptions& options, std::ostream& out, std::ostream& err);

int RunCampaignCommand(std::span<const std::string> args, std::ostream& out, std::ostream& err,
                       const std::filesystem::path& assetsDir = {});

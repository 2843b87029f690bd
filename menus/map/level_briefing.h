#pragma once

// What the difficulty popup tells a player about a level before the battle: how many waves,
// whether flyers come and which boss waits at the end, read from the level's definition.

#include <string>
#include <vector>

#include "core/definitions.h"

// "4 WAVES", then "FLYERS" when a flying kind comes, then "BOSS: <name>" when the level has one,
// joined by "  •  ".
std::string LevelBriefing(const LevelData& level, const std::vector<ZombieData>& zombies);

#pragma once

// The kinds of rewards, as granting and the reward popup tell them apart. Granting itself is
// RewardData::GetReward (core/definitions.h).

#include "core/vocabulary.h"

// The three rewards of a won battle, whose gems depend on the defence left.
bool IsVictoryGemReward(TheEnumManager::REWARD reward);
// The twelve rewards that announce an item already unlocked; they grant nothing more.
bool IsUnlockReward(TheEnumManager::REWARD reward);

#pragma once

// What the reward screens ask of the rest of the game, each in one place: rewarded videos
// (through TheAdsManager), button sounds, the player record and its saving, and the tutorial
// gate. Each answers sensibly while its manager is absent (no video is ready, nothing plays).

#include <string>

#include "core/vocabulary.h"
#include "engine/math.h"

class ThePlayerData;

namespace engine {
class Resources;
}

namespace reward_services {

bool IsRewardedVideoReady();
void WatchRewardedVideo(TheAdsManagerEnums::REWARED_VIDEO video);

void PlaySound(TheSoundManagerEnums::SOUND sound);

// The running player record, or null before the data manager exists.
ThePlayerData* Player();
void SavePlayerFile();

// Whether a gated tap may act. The tutorial, when running, only lets the expected input pass;
// until the tutorial exists every tap passes.
bool TutorialAllowsInput();

// A sprite's size fitted into `box` with its own proportions, so gun, gem and gift icons of
// different shapes share one slot undistorted; the box itself when the file cannot be read.
engine::Vector2 FitSprite(const engine::Resources& resources, const std::string& sprite,
                          engine::Vector2 box);

}  // namespace reward_services

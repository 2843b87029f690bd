/*
 * Runs TheSoundManager, and MusicManager where the two share behaviour, in a headless world and
 * checks the one-shots recorded, the mute state, the stored preferences and the log. The first
 * part covers the mute switches: how a stored value is read at start-up, written back and saved.
 * The rest covers playing: lookup by list position, the weapon table, random zombie sounds,
 * delayed sounds and the life of the single instance. Playing goes through the static Instance, so
 * a manager must have started up before its sounds are heard, and each test must leave Instance
 * null for the next.
 */
#include "services/the_sound_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/world.h"
#include "services/music_manager.h"
#include "support/harness.h"

namespace {

using SOUND = TheSoundManager::SOUND;
using WEAPON = TheEnumManager::WEAPON;

class SoundManagerTest : public testing::Test {
 protected:
  void TearDown() override {
    // Managers die with the world; their Instance pointers must be clear for the next test.
    harness.reset();
    EXPECT_EQ(TheSoundManager::Instance, nullptr);
    EXPECT_EQ(MusicManager::Instance, nullptr);
  }

  engine::World& World() { return harness->World(); }
  engine::HeadlessAudio& Audio() { return harness->Audio(); }
  // Holds one-shots only, in the order they were requested, so a music track never shows up in
  // these lists.
  std::vector<std::string> Played() { return Audio().OneShotNames(); }

  TheSoundManager& CreateManager() {
    TheSoundManager& manager = CreateSoundManagerObject(World());
    harness->StepFrames(1);
    return manager;
  }

  // Held by pointer so that TearDown can destroy the world before it checks the Instance pointers.
  std::unique_ptr<holdline_test::Harness> harness = std::make_unique<holdline_test::Harness>();
};

// ---- Mute switches, shared by both managers ----

struct StoredMute {
  const char* label;
  const char* stored;  // nullptr: no key yet (the first run)
  bool muted;
  // The value expected under the key once the manager has started.
  const char* rewritten;
};

// Only the exact text "off" mutes. Anything else counts as on and is rewritten as "on": "OFF"
// leaves the sound unmuted and is replaced by "on", as are an empty string and a missing key.
const StoredMute kStoredMutes[] = {
    {"FirstRun", nullptr, false, "on"}, {"On", "on", false, "on"},
    {"Off", "off", true, "off"},        {"OffInCapitals", "OFF", false, "on"},
    {"Empty", "", false, "on"},         {"Other", "muted", false, "on"},
};

class StoredMuteTest : public SoundManagerTest, public testing::WithParamInterface<StoredMute> {
 protected:
  // Must run before the manager is created, since the switch is read at start-up. For the first
  // run it writes nothing, which keeps a missing key distinct from the "Empty" case, where the key
  // exists with an empty value.
  void Store(const char* key) {
    if (GetParam().stored) World().preferences.SetString(key, GetParam().stored);
  }
};

TEST_P(StoredMuteTest, EffectsTakeTheStoredSwitchAndWriteItBackNormalised) {
  Store("Sound");
  TheSoundManager& manager = CreateManager();
  EXPECT_EQ(manager.Mute(), GetParam().muted);
  EXPECT_EQ(Audio().EffectsMuted(), GetParam().muted);
  EXPECT_EQ(World().preferences.GetString("Sound"), GetParam().rewritten);
}

TEST_P(StoredMuteTest, MusicTakesTheStoredSwitchAndStillStartsATrack) {
  Store("Music");
  MusicManager& manager = CreateMusicManagerObject(World());
  harness->StepFrames(1);
  EXPECT_EQ(manager.Mute(), GetParam().muted);
  EXPECT_EQ(Audio().MusicMuted(), GetParam().muted);
  EXPECT_EQ(World().preferences.GetString("Music"), GetParam().rewritten);
  EXPECT_TRUE(Audio().IsMusicPlaying()) << "a muted track still runs, silently";
}

// The label becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(StoredValues, StoredMuteTest, testing::ValuesIn(kStoredMutes),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SoundManagerTest, SwitchesAreIndependentAndSavedToDiskAtOnce) {
  TheSoundManager& sound = CreateManager();
  MusicManager& music = CreateMusicManagerObject(World());
  harness->StepFrames(1);

  sound.Mute(true);
  EXPECT_TRUE(Audio().EffectsMuted());
  EXPECT_FALSE(Audio().MusicMuted());
  // A second Preferences object on the same file sees only what has reached the disk, so a switch
  // held just in memory would fail here.
  engine::Preferences onDisk(World().preferences.File());
  onDisk.Load();
  EXPECT_EQ(onDisk.GetString("Sound"), "off");
  // Nobody has touched the music switch yet; this "on" is the value its manager wrote back at
  // start-up.
  EXPECT_EQ(onDisk.GetString("Music"), "on");

  music.Mute(true);
  sound.Mute(false);
  // Loads again because the object still holds the values from the first read. The two switches
  // now differ the opposite way from before, which shows that each manager writes its own key.
  onDisk.Load();
  EXPECT_EQ(onDisk.GetString("Sound"), "on");
  EXPECT_EQ(onDisk.GetString("Music"), "off");
}

TEST_F(SoundManagerTest, AfterAResetOfThePreferencesTheRunKeepsItsSwitches) {
  TheSoundManager& sound = CreateManager();
  MusicManager& music = CreateMusicManagerObject(World());
  harness->StepFrames(1);
  sound.Mute(true);
  music.Mute(true);

  // Deletes the keys under two running managers. They must go on with the switch they hold, and
  // the frame that follows must not write the key back.
  World().preferences.DeleteAll();
  harness->StepFrames(1);

  EXPECT_TRUE(sound.Mute());
  EXPECT_TRUE(music.Mute());
  EXPECT_FALSE(World().preferences.HasKey("Sound"));
}

// ---- Playing effects ----

TEST_F(SoundManagerTest, AuthoredListHoldsEverySoundInOrderWithItsClip) {
  TheSoundManager& manager = CreateManager();
  // The count is written out, so adding or removing a sound means changing it here and in the loop
  // below.
  ASSERT_EQ(manager.LIST_SOUND.size(), 45u);
  for (int value = 0; value < 45; ++value) {
    const SOUND_CONFIG& entry = manager.LIST_SOUND[static_cast<size_t>(value)];
    // The index must equal the enumeration value, because PlaySound finds its entry by position.
    EXPECT_EQ(entry.eSound, static_cast<SOUND>(value));
    ASSERT_NE(entry.auAudioClip, nullptr) << value;
    EXPECT_EQ(entry.auAudioClip->Name(), ToString(static_cast<SOUND>(value)));
  }
  EXPECT_FALSE(harness->Logged("no sound resource", true));
}

TEST_F(SoundManagerTest, PlaySoundPlaysTheEntryAtThatPositionAtFullVolume) {
  TheSoundManager& manager = CreateManager();
  manager.PlaySound(SOUND::sfx_drum);
  manager.PlaySound(SOUND::ui_click_next);
  manager.PlaySound(SOUND::sfx_drum);  // one-shots overlap; nothing is cut off
  EXPECT_EQ(Played(), (std::vector<std::string>{"sfx_drum", "ui_click_next", "sfx_drum"}));
  EXPECT_FLOAT_EQ(Audio().Played().front().volumeScale, 1.0f);

  // Lookup is by position alone; eSound only documents the entry.
  Audio().ClearPlayed();
  manager.LIST_SOUND[0].eSound = SOUND::sfx_drum;
  manager.PlaySound(SOUND::ui_click_next);
  EXPECT_EQ(Played(), std::vector<std::string>{"ui_click_next"});
}

TEST_F(SoundManagerTest, MutedEffectsAreNotHeard) {
  TheSoundManager& manager = CreateManager();
  manager.Mute(true);
  manager.PlaySound(SOUND::sfx_drum);
  // Passing true keeps only the one-shots that could be heard, so this holds whether or not a
  // muted request is recorded.
  EXPECT_TRUE(Audio().OneShotNames(/*audibleOnly=*/true).empty());
  manager.Mute(false);
  manager.PlaySound(SOUND::sfx_drum);
  // Exactly one entry: the sound requested while muted is not made up for after unmuting.
  EXPECT_EQ(Audio().OneShotNames(true), std::vector<std::string>{"sfx_drum"});
}

TEST_F(SoundManagerTest, AuthoringFaultsAreSilent) {
  TheSoundManager& manager = CreateManager();
  // Two faults with different outcomes: an entry without a clip plays nothing and logs nothing,
  // while a value past the end of the list plays nothing but is logged, once for the two calls.
  manager.LIST_SOUND[static_cast<size_t>(SOUND::sfx_drum)].auAudioClip = nullptr;
  manager.PlaySound(SOUND::sfx_drum);
  EXPECT_TRUE(Played().empty()) << "an entry without a clip";
  EXPECT_TRUE(harness->LogLines().empty());

  manager.LIST_SOUND.resize(10);
  manager.PlaySound(SOUND::sfx_zombie_die3);
  manager.PlaySound(SOUND::sfx_zombie_die3);
  EXPECT_TRUE(Played().empty()) << "a value past the end of the list";
  EXPECT_TRUE(harness->Logged("TheSoundManager: LIST_SOUND has no entry for sfx_zombie_die3"));
  EXPECT_EQ(harness->LogLines().size(), 1u) << "reported once";
}

TEST_F(SoundManagerTest, WithoutALiveInstanceNothingPlays) {
  // A manager on an inactive object has not started up, so there is no instance.
  engine::SceneObject& object = World().CreateObject("Asleep");
  // Must come before AddComponent, or the manager would start up on an active object and set
  // Instance.
  object.SetActive(false);
  auto& manager = object.AddComponent<TheSoundManager>();
  // Fills the list by hand, so that an empty list cannot be the reason for the silence below.
  manager.AutoUpdateSoundToList();
  ASSERT_EQ(TheSoundManager::Instance, nullptr);
  manager.PlaySound(SOUND::sfx_drum);
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, GunSoundsFollowTheWeaponTable) {
  TheSoundManager& manager = CreateManager();
  const std::pair<WEAPON, const char*> table[] = {
      {WEAPON::colt_python, "sfx_gun_glock"},
      {WEAPON::shotgun, "sfx_gun_shotgun"},
      {WEAPON::shotgun2barrel, "sfx_gun_shotgun"},
      {WEAPON::fn_p90, "sfx_gun_ar15"},
      {WEAPON::ak47, "sfx_gun_ak"},
      {WEAPON::m16, "sfx_gun_m16"},
      {WEAPON::m134, "sfx_gun_gunmachine"},
      {WEAPON::firegun, "sfx_gun_firegun"},
      {WEAPON::bazoka, "sfx_gun_bazoka"},
      {WEAPON::stun_gun, "sfx_gun_electric"},
  };
  // The record is cleared before each weapon, so the comparison sees that weapon's sound alone and
  // also fails if two sounds play.
  for (const auto& [weapon, sound] : table) {
    Audio().ClearPlayed();
    manager.PlayGunSound(weapon);
    EXPECT_EQ(Played(), std::vector<std::string>{sound}) << ToString(weapon);
  }
  Audio().ClearPlayed();
  manager.PlayGunSound(static_cast<WEAPON>(99));
  EXPECT_TRUE(Played().empty()) << "a value outside the table";
}

struct RandomRun {
  const char* operation;
  // A member pointer lets one loop drive all three operations.
  void (TheSoundManager::*play)();
  // The order matters: the test uses the manager's _indexOfZombie as an index into this list, so
  // the names must stand in the order the manager draws them.
  std::vector<std::string> run;
};

TEST_F(SoundManagerTest, RandomZombieSoundsDrawEveryMemberOfTheirRunAndNothingElse) {
  TheSoundManager& manager = CreateManager();
  const RandomRun runs[] = {
      {"ZombieExplosion",
       &TheSoundManager::ZombieExplosion,
       {"sfx_zombie_die1", "sfx_zombie_die2", "sfx_zombie_die3"}},
      {"ZombieGruzz",
       &TheSoundManager::ZombieGruzz,
       {"sfx_zombie_gruzz_1", "sfx_zombie_gruzz_2", "sfx_zombie_gruzz_3", "sfx_zombie_gruzz_4",
        "sfx_zombie_gruzz_5"}},
      {"ZombieAttack",
       &TheSoundManager::ZombieAttack,
       {"sfx_zom_attack_1", "sfx_zom_attack_2", "sfx_zom_attack_3", "sfx_zom_attack_4",
        "sfx_zom_attack_5"}},
  };
  for (const RandomRun& run : runs) {
    std::set<std::string> heard;
    // Enough draws to hear every member: with five equally likely sounds, a given one is missed by
    // all 200 with a chance of 0.8^200, which is practically zero.
    for (int i = 0; i < 200; ++i) {
      Audio().ClearPlayed();
      (manager.*run.play)();
      ASSERT_EQ(Played().size(), 1u) << run.operation;
      // Stops the test before an index past the end is used on the next line.
      ASSERT_LT(manager._indexOfZombie, static_cast<int>(run.run.size())) << run.operation;
      EXPECT_EQ(Played()[0], run.run[static_cast<size_t>(manager._indexOfZombie)]) << run.operation;
      heard.insert(Played()[0]);
    }
    EXPECT_EQ(heard, std::set<std::string>(run.run.begin(), run.run.end())) << run.operation;
  }
}

TEST_F(SoundManagerTest, DelayedSoundWaitsRealTimeEvenWhileTheGameIsPaused) {
  TheSoundManager& manager = CreateManager();
  // A scale of zero halts game time, so a delay counted in game time would never run out.
  World().time.SetScale(0.0f);
  manager.PlaySound(SOUND::ui_click_next, 0.5f);
  // The two steps put the 0.5 s delay between 0.45 s and 0.55 s, leaving 0.05 s on either side for
  // frame rounding.
  harness->StepSeconds(0.45f);
  EXPECT_TRUE(Played().empty()) << "too early";
  harness->StepSeconds(0.1f);
  EXPECT_EQ(Played(), std::vector<std::string>{"ui_click_next"});
  harness->StepSeconds(1.0f);
  EXPECT_EQ(Played().size(), 1u) << "played once";
}

TEST_F(SoundManagerTest, DelayedSoundsEndWithTheManagersObject) {
  TheSoundManager& manager = CreateManager();
  manager.PlaySound(SOUND::ui_click_next, 0.5f);
  World().Destroy(manager.Object());
  // Twice the delay, so a sound that had outlived its manager would have played by now.
  harness->StepSeconds(1.0f);
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundManagerTest, ASecondCopyRemovesItselfAndTheFirstSurvivesSceneChanges) {
  World().RegisterScene("Elsewhere", [](engine::World&) {});
  TheSoundManager& first = CreateManager();
  first.Mute(true);
  World().preferences.SetString("Sound", "on");  // a copy must not read it again

  CreateSoundManagerObject(World());
  harness->StepFrames(1);
  EXPECT_EQ(TheSoundManager::Instance, &first);
  EXPECT_EQ(World().Find("TheSoundManager"), &first.Object()) << "the copy's object is gone";
  EXPECT_TRUE(first.Mute());

  World().LoadScene("Elsewhere");
  harness->StepFrames(1);
  EXPECT_EQ(TheSoundManager::Instance, &first);
  first.PlaySound(SOUND::sfx_drum);
  EXPECT_EQ(Played(), std::vector<std::string>{"sfx_drum"});

  // The scene change left the first manager in place; destroying its object is what clears
  // Instance.
  World().Destroy(first.Object());
  harness->StepFrames(1);
  EXPECT_EQ(TheSoundManager::Instance, nullptr);
}

TEST_F(SoundManagerTest, CheckPlayingSoundLooksAtTheSourcesOwnClipOnly) {
  TheSoundManager& manager = CreateManager();
  manager.PlaySound(SOUND::sfx_drum);
  EXPECT_FALSE(manager.CheckPlayingSound(SOUND::sfx_drum)) << "one-shots do not set it";
  // Set by hand, because playing a one-shot leaves the source's own clip alone. The check must
  // then match this clip and no other.
  manager.m_sourceClip = World().GetAudio().LoadClip("Sounds/sfx_drum");
  EXPECT_TRUE(manager.CheckPlayingSound(SOUND::sfx_drum));
  EXPECT_FALSE(manager.CheckPlayingSound(SOUND::sfx_break));
}

}  // namespace

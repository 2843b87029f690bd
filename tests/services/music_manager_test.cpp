/*
 * Runs a MusicManager in a headless world and judges it by what the audio records: the requests to
 * start music, the current clip, its position and whether it is heard. The harness supplies the
 * world, the audio, the log and the clock, and time moves only when a test steps it. Most tests
 * create the manager, step one frame so that the first track starts, act on it, and then compare
 * the request count and track name with what they were. An unchanged count shows that nothing
 * restarted, even if the same track was drawn twice.
 */
#include "services/music_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "engine/world.h"
#include "support/harness.h"
#include "tools/sound_synth/music.h"

namespace {

class MusicManagerTest : public testing::Test {
 protected:
  void TearDown() override {
    harness.reset();
    EXPECT_EQ(MusicManager::Instance, nullptr);
  }

  engine::World& World() { return harness->World(); }
  engine::HeadlessAudio& Audio() { return harness->Audio(); }
  // Counts requests to start music, not tracks now playing, so the total never falls when music
  // stops. One-shot effects in the same record are left out by their kind.
  int MusicRequests() const {
    return static_cast<int>(
        std::count_if(harness->Audio().Played().begin(), harness->Audio().Played().end(),
                      [](const auto& p) { return p.kind == engine::PlayedSound::Kind::Music; }));
  }
  std::string Track() const {
    const engine::AudioClip* clip = harness->Audio().MusicClip();
    return clip ? clip->Name() : "";
  }

  // The frame step matters: the manager starts its music before its first frame, not at creation.
  // Tests that use this helper therefore begin with one request already counted.
  MusicManager& CreateManager() {
    MusicManager& manager = CreateMusicManagerObject(World());
    harness->StepFrames(1);
    return manager;
  }

  // Held by pointer so that TearDown can destroy the world early and then check what is left
  // behind.
  std::unique_ptr<holdline_test::Harness> harness = std::make_unique<holdline_test::Harness>();
};

TEST_F(MusicManagerTest, EveryAuthoredTrackIsBuiltAndStartsPlayingAtFirstFrame) {
  std::set<std::string> synthesised;
  for (const synth::MusicRecipe& recipe : synth::MusicRecipes()) {
    synthesised.insert("Music/" + std::string(recipe.name));
  }
  // Sets ignore order and duplicates, so this fails only when a track is listed but not
  // synthesised, or the other way round.
  EXPECT_EQ(std::set<std::string>(std::begin(MusicManager::kTrackResources),
                                  std::end(MusicManager::kTrackResources)),
            synthesised);

  MusicManager& manager = CreateMusicManagerObject(World());
  EXPECT_EQ(manager.LIST_SOUND_TRACK.size(), std::size(MusicManager::kTrackResources));
  EXPECT_FALSE(harness->Logged("no music resource", true));
  EXPECT_FALSE(Audio().IsMusicPlaying()) << "starts before its first frame, not at creation";
  harness->StepFrames(1);
  EXPECT_TRUE(Audio().IsMusicPlaying());
  EXPECT_EQ(MusicRequests(), 1);
}

TEST_F(MusicManagerTest, PlayWhileATrackPlaysKeepsThatTrack) {
  MusicManager& manager = CreateManager();
  const std::string playing = Track();
  // Moves the position well away from zero, so that a restart of the same track would show.
  harness->StepSeconds(2.0f);
  const float position = Audio().MusicPosition();
  manager.Play();
  manager.Play();
  EXPECT_EQ(MusicRequests(), 1);
  EXPECT_EQ(Track(), playing);
  EXPECT_FLOAT_EQ(Audio().MusicPosition(), position);
}

TEST_F(MusicManagerTest, StopThenPlayDrawsAnewAndMayRepeatATrack) {
  MusicManager& manager = CreateManager();
  std::set<std::string> drawn;
  bool repeated = false;
  // Sixty draws make a missed track very unlikely: with three equally likely tracks, a given one
  // stays undrawn with a chance of (2/3)^60, about 3 in 100 billion. The 61 requests expected
  // below are these sixty and the one from CreateManager.
  for (int i = 0; i < 60; ++i) {
    const std::string before = Track();
    manager.Stop();
    EXPECT_FALSE(Audio().IsMusicPlaying());
    manager.Play();
    EXPECT_TRUE(Audio().IsMusicPlaying());
    repeated = repeated || Track() == before;
    drawn.insert(Track());
  }
  EXPECT_EQ(MusicRequests(), 61) << "every Play after a Stop starts a track";
  EXPECT_EQ(drawn.size(), manager.LIST_SOUND_TRACK.size());
  EXPECT_TRUE(repeated);
}

TEST_F(MusicManagerTest, PlayHardRestartsEvenWhilePlaying) {
  MusicManager& manager = CreateManager();
  harness->StepSeconds(1.0f);
  manager.PlayHard();
  EXPECT_EQ(MusicRequests(), 2);
  EXPECT_FLOAT_EQ(Audio().MusicPosition(), 0.0f);
}

TEST_F(MusicManagerTest, MutedMusicRunsOnAndIsHeardFromWhereItHasGot) {
  // Stored before the manager exists, because the switch is taken from the preferences at
  // start-up.
  World().preferences.SetString("Music", "off");
  MusicManager& manager = CreateManager();
  ASSERT_TRUE(Audio().IsMusicPlaying());
  EXPECT_FALSE(Audio().Played().back().audible);
  harness->StepSeconds(3.0f);
  manager.Mute(false);
  EXPECT_FALSE(Audio().MusicMuted());
  // Three seconds passed while muted. A track that was paused or restarted would stand near zero,
  // and the 0.1 s of slack allows for frame rounding.
  EXPECT_GT(Audio().MusicPosition(), 2.9f);
  EXPECT_EQ(MusicRequests(), 1) << "unmuting does not restart the track";
}

TEST_F(MusicManagerTest, SceneChangesNeitherStopNorRestartTheMusic) {
  World().RegisterScene("Elsewhere", [](engine::World&) {});
  CreateManager();
  const std::string playing = Track();
  World().LoadScene("Elsewhere");
  harness->StepFrames(2);
  EXPECT_TRUE(Audio().IsMusicPlaying());
  EXPECT_EQ(Track(), playing);
  EXPECT_EQ(MusicRequests(), 1);
}

TEST_F(MusicManagerTest, ASecondCopyRemovesItselfWithoutTouchingTheMusic) {
  MusicManager& first = CreateManager();
  first.Mute(true);
  CreateManager();
  EXPECT_EQ(MusicManager::Instance, &first);
  EXPECT_EQ(World().Find("MusicManager"), &first.Object());
  EXPECT_EQ(MusicRequests(), 1);
  EXPECT_TRUE(first.Mute()) << "the copy did not read the preferences again";
}

TEST_F(MusicManagerTest, AnEmptyTrackListIsReportedAndPlaysNothing) {
  // Adding the component directly, without CreateMusicManagerObject, leaves the track list empty.
  // The start at the first frame and the Play below both meet that empty list, yet one log line is
  // expected.
  engine::SceneObject& object = World().CreateObject("MusicManager");
  MusicManager& manager = object.AddComponent<MusicManager>();
  harness->StepFrames(1);
  manager.Play();
  EXPECT_FALSE(Audio().IsMusicPlaying());
  EXPECT_EQ(MusicRequests(), 0);
  EXPECT_TRUE(harness->Logged("MusicManager: LIST_SOUND_TRACK is empty"));
  EXPECT_EQ(harness->LogLines().size(), 1u) << "reported once";
}

}  // namespace

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/headless/headless_audio.h"
#include "engine/sdl/sdl_audio.h"
#include "support/environment.h"

namespace engine {
namespace {

// Writes a silent 16-bit mono PCM WAV of the given length.
void WriteWav(const std::filesystem::path& file, float seconds, int rate = 8000) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataSize = uint32_t(seconds * rate) * 2;
  out << "RIFF";
  u32(36 + dataSize);
  out << "WAVEfmt ";
  u32(16);
  u16(1);         // PCM
  u16(1);         // mono
  u32(rate);      // sample rate
  u32(rate * 2);  // byte rate
  u16(2);         // block align
  u16(16);        // bits per sample
  out << "data";
  u32(dataSize);
  out << std::string(dataSize, '\0');
}

// An assets folder with a short effect and a two-second track.
class AudioFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    WriteWav(Root() / "Sounds/sfx_test.wav", 0.25f);
    WriteWav(Root() / "Music/track_a.wav", 2.0f);
    std::ofstream(Root() / "Sounds/broken.wav") << "not a sound";
  }
  // One folder per test process: CTest runs the tests of this suite side by side, and a file
  // rewritten by one would be read half-written by another.
  static std::filesystem::path Root() {
    return std::filesystem::path(HOLDLINE_TEST_OUTPUT) /
           ("audio_assets_" + std::to_string(::getpid()));
  }
  HeadlessAudio audio{Root()};
};

TEST_F(AudioFixture, ClipsAreFoundByResourcePathAndCached) {
  const AudioClip* clip = audio.LoadClip("Sounds/sfx_test");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->Name(), "sfx_test");
  EXPECT_EQ(clip->Path(), "Sounds/sfx_test");
  EXPECT_FLOAT_EQ(clip->LengthSeconds(), 0.25f);
  EXPECT_EQ(audio.LoadClip("Sounds/sfx_test"), clip);
  EXPECT_EQ(audio.LoadClip("Sounds/sfx_test.wav")->Name(), "sfx_test.wav");
  EXPECT_EQ(audio.LoadClip("Sounds/missing"), nullptr);
  EXPECT_EQ(audio.LoadClip("Sounds"), nullptr);  // a folder is not a sound
}

TEST_F(AudioFixture, UnreadableSoundsHaveNoLength) {
  EXPECT_EQ(WavLengthSeconds(Root() / "Sounds/broken.wav"), 0.0f);
  EXPECT_EQ(WavLengthSeconds(Root() / "Sounds/absent.wav"), 0.0f);
  EXPECT_EQ(OggLengthSeconds(Root() / "Sounds/broken.wav"), 0.0f);
  EXPECT_EQ(SoundLengthSeconds(Root() / "Sounds/absent.ogg"), 0.0f);
}

// The game's long sounds are compressed: found before a plain file of the same name, and measured.
TEST_F(AudioFixture, CompressedSoundsAreFoundFirstAndMeasured) {
  const std::filesystem::path assets = HOLDLINE_TEST_ASSETS;
  std::filesystem::copy_file(assets / "Music/menu_theme.ogg", Root() / "Music/track_c.ogg",
                             std::filesystem::copy_options::overwrite_existing);
  WriteWav(Root() / "Music/track_c.wav", 2.0f);
  EXPECT_EQ(FindSoundFile(Root(), "Music/track_c").extension(), ".ogg");
  EXPECT_EQ(FindSoundFile(Root(), "Music/track_c.wav").extension(), ".wav");
  EXPECT_GT(audio.LoadClip("Music/track_c")->LengthSeconds(), 45.0f);
}

TEST_F(AudioFixture, OneShotsOverlapAndMutedOnesAreRecordedAsSilent) {
  const AudioClip* clip = audio.LoadClip("Sounds/sfx_test");
  audio.PlayOneShot(clip);
  audio.PlayOneShot(clip, 0.5f);
  audio.SetEffectsMuted(true);
  audio.PlayOneShot(clip);
  audio.PlayOneShot(nullptr);  // a missing clip is silent and leaves no trace

  EXPECT_EQ(audio.OneShotNames(), (std::vector<std::string>{"sfx_test", "sfx_test", "sfx_test"}));
  EXPECT_EQ(audio.OneShotNames(true).size(), 2u);
  EXPECT_FLOAT_EQ(audio.Played()[1].volumeScale, 0.5f);
  EXPECT_FALSE(audio.MusicMuted()) << "effects and music mute independently";
}

TEST_F(AudioFixture, MusicThatDoesNotLoopEndsAfterItsLength) {
  const AudioClip* track = audio.LoadClip("Music/track_a");
  audio.PlayMusic(track, false);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.Update(1.5f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.Update(0.6f);
  EXPECT_FALSE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.MusicClip(), track) << "the source keeps its clip after it ends";
}

TEST_F(AudioFixture, LoopingMusicWrapsAndStopEndsIt) {
  audio.PlayMusic(audio.LoadClip("Music/track_a"), true);
  audio.Update(2.5f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_NEAR(audio.MusicPosition(), 0.5f, 1e-4);
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
}

TEST_F(AudioFixture, MutedMusicKeepsRunningAndIsHeardFromWhereItGot) {
  audio.PlayMusic(audio.LoadClip("Music/track_a"), true);
  audio.SetMusicMuted(true);
  audio.Update(0.75f);
  EXPECT_TRUE(audio.IsMusicPlaying());
  audio.SetMusicMuted(false);
  EXPECT_NEAR(audio.MusicPosition(), 0.75f, 1e-4);
}

TEST_F(AudioFixture, PlayingNewMusicReplacesTheTrackFromItsStart) {
  audio.PlayMusic(audio.LoadClip("Music/track_a"), true);
  audio.Update(1.0f);
  audio.PlayMusic(audio.LoadClip("Sounds/sfx_test"), true);
  EXPECT_EQ(audio.MusicClip()->Name(), "sfx_test");
  EXPECT_EQ(audio.MusicPosition(), 0.0f);
  audio.PlayMusic(nullptr, true);  // a missing track changes nothing
  EXPECT_EQ(audio.MusicClip()->Name(), "sfx_test");
}

// The mixer backend over SDL's dummy audio driver, so no sound card is needed.
class SdlAudioFixture : public AudioFixture {
 protected:
  void SetUp() override {
    device = sdl::SdlAudio::Open(Root(), [this](const std::string& line) { failure = line; });
    ASSERT_NE(device, nullptr) << failure;
  }
  ScopedEnvironment dummyDriver{"SDL_AUDIODRIVER", "dummy"};
  std::unique_ptr<sdl::SdlAudio> device;
  std::string failure;
};

TEST_F(SdlAudioFixture, ManyOneShotsPlayTogetherBesideTheMusic) {
  const AudioClip* clip = device->LoadClip("Sounds/sfx_test");
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->LengthSeconds(), 0.25f, 0.01f);
  EXPECT_EQ(device->LoadClip("Sounds/sfx_test"), clip);
  EXPECT_EQ(device->LoadClip("Sounds/broken"), nullptr);

  // More one-shots than the mixer first has channels for; the track is long enough to still
  // sound when they are counted.
  const AudioClip* track = device->LoadClip("Music/track_a");
  device->PlayMusic(track, true);
  for (int i = 0; i < 100; ++i)
    device->PlayOneShot(clip);
  EXPECT_EQ(device->PlayingEffectsCount(), 100);
  EXPECT_TRUE(device->IsMusicPlaying()) << "one-shots never take the music";
}

// A track is streamed from its file as it plays, not decoded whole at load; it knows its length
// all the same, and it is music only.
TEST_F(SdlAudioFixture, MusicIsStreamedFromItsFile) {
  const AudioClip* track = device->LoadClip("Music/track_a");
  ASSERT_NE(track, nullptr);
  EXPECT_NEAR(track->LengthSeconds(), 2.0f, 0.01f);
  device->PlayOneShot(track);
  EXPECT_EQ(device->PlayingEffectsCount(), 0);
  device->PlayMusic(track, false);
  EXPECT_TRUE(device->IsMusicPlaying());
  device->PlayMusic(device->LoadClip("Sounds/sfx_test"), true);  // a short clip as music too
  EXPECT_TRUE(device->IsMusicPlaying());
  EXPECT_EQ(device->MusicClip()->Name(), "sfx_test");
  device->StopMusic();
  EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(SdlAudioFixture, MutingLeavesTheMusicPlaying) {
  device->PlayMusic(device->LoadClip("Music/track_a"), true);
  device->SetMusicMuted(true);
  device->SetEffectsMuted(true);
  device->PlayOneShot(device->LoadClip("Sounds/sfx_test"));
  EXPECT_TRUE(device->IsMusicPlaying());
  EXPECT_TRUE(device->MusicMuted());
  EXPECT_TRUE(device->EffectsMuted());
  device->StopMusic();
  EXPECT_FALSE(device->IsMusicPlaying());
}

TEST_F(AudioFixture, WithoutAnAudioDeviceTheGameGetsASilentBackend) {
  std::string failure;
  std::unique_ptr<Audio> silent;
  {
    ScopedEnvironment noDevice("SDL_AUDIODRIVER", "no_such_driver");
    silent = sdl::OpenAudio(Root(), [&](const std::string& line) { failure = line; });
  }
  ASSERT_NE(silent, nullptr);
  EXPECT_NE(failure.find("No audio device"), std::string::npos);
  silent->PlayMusic(silent->LoadClip("Music/track_a"), true);
  EXPECT_TRUE(silent->IsMusicPlaying());
  // It plays on for the whole game without keeping a record of every sound.
  silent->PlayOneShot(silent->LoadClip("Sounds/sfx_test"));
  auto* headless = dynamic_cast<HeadlessAudio*>(silent.get());
  ASSERT_NE(headless, nullptr);
  EXPECT_TRUE(headless->Played().empty());
}

}  // namespace
}  // namespace engine

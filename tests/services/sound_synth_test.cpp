// Checks the synthesised sounds: every effect the game names exists, and every clip and track
// is loud enough to hear, never clips, starts and ends without a click, and the music loops
// without a seam.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/vocabulary.h"
#include "tools/sound_synth/effects.h"
#include "tools/sound_synth/music.h"
#include "tools/sound_synth/ogg.h"
#include "tools/sound_synth/wav.h"

namespace synth {
namespace {

// The game's effect names in their enumeration order.
std::vector<std::string> GameSoundNames() {
  std::vector<std::string> names;
  for (int i = 0; i < EnumCount<TheSoundManagerEnums::SOUND>(); ++i)
    names.emplace_back(ToString(static_cast<TheSoundManagerEnums::SOUND>(i)));
  return names;
}
const std::vector<std::string> kSoundNames = GameSoundNames();

// Rendering takes a moment, and each test may run in a process of its own, so a clip or track
// is rendered when a test first asks for it.
const Samples& Effect(const std::string& name) {
  static std::map<std::string, Samples> rendered;
  if (!rendered.contains(name)) {
    for (const EffectRecipe& recipe : EffectRecipes()) {
      if (recipe.name == name) rendered[name] = RenderEffect(recipe);
    }
  }
  return rendered.at(name);
}

const Audio& Track(const std::string& name) {
  static std::map<std::string, Audio> rendered;
  if (!rendered.contains(name)) {
    for (const MusicRecipe& recipe : MusicRecipes()) {
      if (recipe.name == name) rendered[name] = recipe.render();
    }
  }
  return rendered.at(name);
}

float Rms(const Samples& s) {
  double sum = 0;
  for (float v : s)
    sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, s.size()))));
}

// The step between neighbouring samples that only one step in a hundred exceeds.
float TypicalLargeStep(const Samples& s) {
  std::vector<float> steps;
  for (size_t i = 1; i < s.size(); ++i)
    steps.push_back(std::abs(s[i] - s[i - 1]));
  std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
  return steps[steps.size() * 99 / 100];
}

TEST(SoundRecipes, EverySoundNameHasExactlyOneClip) {
  std::multiset<std::string> names;
  for (const EffectRecipe& recipe : EffectRecipes())
    names.insert(std::string(recipe.name));
  for (const std::string& name : kSoundNames)
    EXPECT_EQ(names.count(name), 1u) << name;
  EXPECT_EQ(names.size(), kSoundNames.size()) << "a clip no sound name asks for";
}

TEST(SoundRecipes, NoTwoClipsAreTheSame) {
  // Catches a recipe table entry pointing at another entry's recipe.
  for (size_t a = 0; a < kSoundNames.size(); ++a) {
    for (size_t b = a + 1; b < kSoundNames.size(); ++b) {
      EXPECT_NE(Effect(kSoundNames[a]), Effect(kSoundNames[b]))
          << kSoundNames[a] << " and " << kSoundNames[b];
    }
  }
}

class EffectClip : public testing::TestWithParam<std::string> {};

TEST_P(EffectClip, IsAudibleShortAndClean) {
  const Samples& clip = Effect(GetParam());
  const float seconds = static_cast<float>(clip.size()) / kEffectRate;
  EXPECT_GT(seconds, 0.05f);
  EXPECT_LT(seconds, 2.5f);
  EXPECT_LT(ToPcm16(Peak(clip)), 32767) << "clips";
  EXPECT_GT(Peak(clip), 0.3f) << "not normalised";
  EXPECT_GT(Rms(clip), 0.02f) << "nearly silent";
  // No click: the clip fades in from and out to silence.
  EXPECT_LT(std::abs(clip.front()), 0.01f);
  EXPECT_LT(std::abs(clip.back()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(AllSounds, EffectClip, testing::ValuesIn(kSoundNames),
                         [](const auto& info) { return info.param; });

TEST(MusicRecipes, AtLeastThreeTracks) {
  EXPECT_GE(MusicRecipes().size(), 3u);
}

class MusicTrack : public testing::TestWithParam<std::string> {};

TEST_P(MusicTrack, IsALongCleanStereoLoop) {
  const Audio& track = Track(GetParam());
  ASSERT_EQ(track.channels.size(), 2u);
  ASSERT_EQ(track.channels[0].size(), track.channels[1].size());
  EXPECT_GE(track.Seconds(), 45.0f);
  EXPECT_LE(44 + track.Frames() * 4, 10u * 1024 * 1024) << "file too large";
  for (const Samples& channel : track.channels) {
    EXPECT_LT(ToPcm16(Peak(channel)), 32767) << "clips";
    EXPECT_GT(Rms(channel), 0.05f) << "too quiet";
    // Seamless: the jump from the last sample back to the first is an ordinary step.
    EXPECT_LE(std::abs(channel.front() - channel.back()), TypicalLargeStep(channel));
  }
}

std::vector<std::string> TrackNames() {
  std::vector<std::string> names;
  for (const MusicRecipe& recipe : MusicRecipes())
    names.emplace_back(recipe.name);
  return names;
}

INSTANTIATE_TEST_SUITE_P(AllTracks, MusicTrack, testing::ValuesIn(TrackNames()),
                         [](const auto& info) { return info.param; });

TEST(NoteNames, BecomeMidiNotes) {
  const std::pair<const char*, int> cases[] = {
      {"A4", 69}, {"C4", 60}, {"C#5", 73}, {"Bb3", 58}, {"E2", 40}, {"B7", 107},
      {"H4", -1}, {"A", -1},  {"A10", -1}, {"C#", -1},  {"", -1},
  };
  for (const auto& [name, midi] : cases)
    EXPECT_EQ(MidiNote(name), midi) << name;
  EXPECT_FLOAT_EQ(MidiHz(69), 440.0f);
  EXPECT_NEAR(MidiHz(60), 261.63f, 0.01f);
}

class WavFile : public testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

 private:
  std::filesystem::path folder_ = std::filesystem::path(HOLDLINE_TEST_OUTPUT) / "sound_synth";
};

TEST_F(WavFile, StereoRoundTripKeepsRateChannelsAndSamples) {
  const Audio written{22050, {{0.0f, 0.5f, -0.5f, 1.0f}, {-1.0f, 0.25f, 0.0f, 0.75f}}};
  ASSERT_TRUE(WriteWav(Path("round_trip.wav"), written));
  Audio read;
  ASSERT_TRUE(ReadWav(Path("round_trip.wav"), read));
  EXPECT_EQ(read.rate, 22050);
  ASSERT_EQ(read.channels.size(), 2u);
  for (size_t c = 0; c < 2; ++c) {
    ASSERT_EQ(read.channels[c].size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
      EXPECT_NEAR(read.channels[c][i], written.channels[c][i], 1.0f / 32767) << c << "," << i;
    }
  }
}

TEST_F(WavFile, OutOfRangeSamplesAreClampedNotWrapped) {
  ASSERT_TRUE(WriteWav(Path("loud.wav"), Audio{44100, {{1.5f, -3.0f}}}));
  Audio read;
  ASSERT_TRUE(ReadWav(Path("loud.wav"), read));
  EXPECT_FLOAT_EQ(read.channels[0][0], 1.0f);
  EXPECT_FLOAT_EQ(read.channels[0][1], -1.0f);
}

TEST_F(WavFile, ReadingRejectsMissingAndForeignFiles) {
  Audio read;
  EXPECT_FALSE(ReadWav(Path("no_such_file.wav"), read));
  { std::ofstream(Path("not_audio.wav")) << "RIFF1234WAVEjunk"; }
  EXPECT_FALSE(ReadWav(Path("not_audio.wav"), read));
}

TEST_F(WavFile, WritingToAMissingFolderFails) {
  EXPECT_FALSE(WriteWav(Path("missing/folder/clip.wav"), Audio{44100, {{0.0f}}}));
}

// A built sound, plain or compressed, as the game finds it.
bool ReadBuilt(const std::filesystem::path& withoutExtension, Audio& audio) {
  const std::filesystem::path ogg = std::filesystem::path(withoutExtension) += ".ogg";
  if (std::filesystem::exists(ogg)) return ReadOggVorbis(ogg.string(), audio);
  return ReadWav((std::filesystem::path(withoutExtension) += ".wav").string(), audio);
}

TEST(BuiltAssets, HoldEveryClipAndTheTracks) {
  const std::filesystem::path assets = HOLDLINE_TEST_ASSETS;
  for (const std::string& name : kSoundNames) {
    Audio clip;
    EXPECT_TRUE(ReadBuilt(assets / "Sounds" / name, clip)) << name;
    EXPECT_EQ(clip.channels.size(), 1u) << name;
    EXPECT_EQ(clip.rate, kEffectRate) << name;
    EXPECT_NEAR(clip.Seconds(), float(Effect(name).size()) / kEffectRate, 1e-3f) << name;
  }
}

// The tracks ship compressed to a small part of their PCM size, yet decode to exactly their
// frames, so a loop has no gap, and the seam is still an ordinary step.
TEST_P(MusicTrack, ShipsAsASmallGaplessOggLoop) {
  const Audio& track = Track(GetParam());
  const std::filesystem::path file =
      std::filesystem::path(HOLDLINE_TEST_ASSETS) / "Music" / (GetParam() + ".ogg");
  Audio decoded;
  ASSERT_TRUE(ReadOggVorbis(file.string(), decoded));
  EXPECT_EQ(decoded.rate, track.rate);
  ASSERT_EQ(decoded.channels.size(), track.channels.size());
  EXPECT_EQ(decoded.Frames(), track.Frames());
  EXPECT_LT(std::filesystem::file_size(file), track.Frames() * 4 / 8);
  for (const Samples& channel : decoded.channels)
    EXPECT_LE(std::abs(channel.front() - channel.back()), 2.0f * TypicalLargeStep(channel));
}

TEST_F(WavFile, OggRoundTripKeepsRateChannelsAndLength) {
  Audio written{22050, {Samples(10000), Samples(10000)}};
  for (size_t i = 0; i < 10000; ++i) {
    written.channels[0][i] = 0.5f * std::sin(float(i) * 0.05f);
    written.channels[1][i] = 0.3f * std::sin(float(i) * 0.02f);
  }
  ASSERT_TRUE(WriteOggVorbis(Path("round_trip.ogg"), written));
  Audio read;
  ASSERT_TRUE(ReadOggVorbis(Path("round_trip.ogg"), read));
  EXPECT_EQ(read.rate, 22050);
  ASSERT_EQ(read.channels.size(), 2u);
  EXPECT_EQ(read.Frames(), 10000u);
  EXPECT_NEAR(Rms(read.channels[0]), Rms(written.channels[0]), 0.02f);
  { std::ofstream(Path("not_audio.ogg")) << "OggSjunk"; }
  EXPECT_FALSE(ReadOggVorbis(Path("not_audio.ogg"), read));
  EXPECT_FALSE(WriteOggVorbis(Path("missing/folder/clip.ogg"), written));
}

}  // namespace
}  // namespace synth

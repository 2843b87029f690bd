/*
 * Checks the mixer that adds sound effects and one music track into 16-bit stereo, and the decoder
 * that supplies sounds from files. The tests hand it tiny sample lists, ask for a number of frames
 * and compare the numbers that come out. Mixing is what moves time on: voices advance, end and
 * become free again only as frames are mixed. Sounds are passed by pointer, so each test declares
 * them before the mixer and they outlive it.
 */
#include "engine/sdl/sound_mixer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/sdl/sound_decoder.h"

namespace engine::sdl {
namespace {

// One channel, so each sample is a whole frame.
Pcm Mono(std::vector<std::int16_t> samples) {
  return Pcm{std::move(samples), 1};
}

// The mixer's output as (left, right) frames.
struct Output {
  std::vector<std::int16_t> samples;
  // Left and right samples alternate: frame 2 is samples 4 and 5.
  std::int16_t Left(std::size_t frame) const { return samples[2 * frame]; }
  std::int16_t Right(std::size_t frame) const { return samples[2 * frame + 1]; }
};

Output Mixed(SoundMixer& mixer, int frames) {
  // Filled with -1 and not 0, so that a sample the mixer failed to write is not mistaken for
  // silence.
  Output out{std::vector<std::int16_t>(std::size_t(2 * frames), -1)};
  mixer.Mix(out.samples.data(), frames);
  return out;
}

// A stream of a counting ramp that ends after `length` frames.
class RampStream : public SoundStream {
 public:
  explicit RampStream(int length) : length_(length) {}
  // Writes the same number to both sides and carries on from next_ at each call. At the end it
  // returns fewer frames than asked for, then 0, and leaves the rest of the buffer untouched.
  int Read(std::int16_t* stereo, int frames) override {
    int read = 0;
    for (; read < frames && next_ < length_; ++read, ++next_) {
      stereo[2 * read] = stereo[2 * read + 1] = std::int16_t(next_);
    }
    return read;
  }

 private:
  int length_;
  int next_ = 0;
};

TEST(SoundMixer, IsSilentWithNothingPlaying) {
  SoundMixer mixer;
  const Output out = Mixed(mixer, 300);
  EXPECT_EQ(out.samples, std::vector<std::int16_t>(600, 0));
}

TEST(SoundMixer, MonoSoundsGoToBothSidesAndStereoOnesKeepTheirs) {
  const Pcm mono = Mono({100, 200});
  const Pcm stereo{{10, -10, 20, -20}, 2};
  SoundMixer mixer;
  mixer.PlayEffect(&mono, 1.0f);
  mixer.PlayEffect(&stereo, 1.0f);
  const Output out = Mixed(mixer, 3);
  // The mono sound adds the same to both sides, the stereo one its own: 100 + 10 on the left and
  // 100 - 10 on the right.
  EXPECT_EQ(out.Left(0), 110);
  EXPECT_EQ(out.Right(0), 90);
  EXPECT_EQ(out.Left(1), 220);
  EXPECT_EQ(out.Right(1), 180);
  EXPECT_EQ(out.Left(2), 0) << "both have ended";
  EXPECT_EQ(mixer.PlayingEffects(), 0) << "and given their voices back";
}

// Loud sounds together are clipped at the sample's limits instead of wrapping round.
TEST(SoundMixer, ASumBeyondTheSampleIsClipped) {
  const Pcm loud = Mono({30000, -30000});
  SoundMixer mixer;
  mixer.PlayEffect(&loud, 1.0f);
  mixer.PlayEffect(&loud, 1.0f);
  const Output out = Mixed(mixer, 2);
  // The sums are 60000 and -60000, beyond what 16 bits can hold.
  EXPECT_EQ(out.Left(0), 32767);
  EXPECT_EQ(out.Left(1), -32768);
}

TEST(SoundMixer, AnEffectLastsItsLengthAcrossBlocks) {
  const Pcm long_ = Mono(std::vector<std::int16_t>(1000, 7));
  SoundMixer mixer;
  mixer.PlayEffect(&long_, 1.0f);
  const Output first = Mixed(mixer, 600);
  EXPECT_EQ(mixer.PlayingEffects(), 1);
  const Output second = Mixed(mixer, 600);
  EXPECT_EQ(first.Left(599), 7);
  // The effect's 1000 frames span two calls: 600 in the first block and 400 in the second, whose
  // frame 399 is the last one heard.
  EXPECT_EQ(second.Left(399), 7) << "frame 999";
  EXPECT_EQ(second.Left(400), 0) << "frame 1000";
  EXPECT_EQ(mixer.PlayingEffects(), 0);
}

// A muted source keeps running: unmuted, it is heard from where it has got to.
TEST(SoundMixer, VolumeScalesAndMutingSilencesWithoutStopping) {
  const Pcm ramp = Mono({1000, 2000, 3000, 4000});
  SoundMixer mixer;
  mixer.PlayEffect(&ramp, 0.5f);
  mixer.SetEffectsGain(0.0f);
  // The two muted frames still use up the samples 1000 and 2000. The effects' gain comes on top of
  // the effect's own volume, so with the gain back at 1 the next sample is 3000 * 0.5.
  EXPECT_EQ(Mixed(mixer, 2).Left(1), 0);
  EXPECT_EQ(mixer.PlayingEffects(), 1);
  mixer.SetEffectsGain(1.0f);
  EXPECT_EQ(Mixed(mixer, 1).Left(0), 1500) << "the third frame, at half volume";
}

TEST(SoundMixer, VoicesRunOutAtTheirLimit) {
  const Pcm tick = Mono({1});
  SoundMixer mixer;
  for (int i = 0; i < SoundMixer::kMaxEffects; ++i)
    ASSERT_TRUE(mixer.PlayEffect(&tick, 1.0f));
  EXPECT_FALSE(mixer.PlayEffect(&tick, 1.0f));
  // Every voice adds 1, so the sum counts the voices heard, and the refused effect is not among
  // them. This frame also ends them all, which frees a voice for the next call.
  EXPECT_EQ(Mixed(mixer, 1).Left(0), SoundMixer::kMaxEffects);
  EXPECT_TRUE(mixer.PlayEffect(&tick, 1.0f)) << "once they have ended";
}

// The track has three frames and five are mixed, so one block covers both the end of the track and
// what follows: silence, or the start again.
struct MusicCase {
  const char* name;
  bool loop;
  std::vector<std::int16_t> left;  // five frames
  bool playingAfter;
};

class DecodedMusicTest : public testing::TestWithParam<MusicCase> {};

TEST_P(DecodedMusicTest, PlaysOnceOrWraps) {
  const Pcm track = Mono({1, 2, 3});
  SoundMixer mixer;
  mixer.PlayMusic(&track, GetParam().loop);
  const Output out = Mixed(mixer, 5);
  for (std::size_t i = 0; i < 5; ++i)
    EXPECT_EQ(out.Left(i), GetParam().left[i]) << "frame " << i;
  EXPECT_EQ(mixer.MusicPlaying(), GetParam().playingAfter);
}

INSTANTIATE_TEST_SUITE_P(SoundMixer, DecodedMusicTest,
                         testing::Values(MusicCase{"Once", false, {1, 2, 3, 0, 0}, false},
                                         MusicCase{"Looping", true, {1, 2, 3, 1, 2}, true}),
                         [](const auto& info) { return info.param.name; });

TEST(SoundMixer, PausedMusicHoldsWhereItIs) {
  const Pcm track = Mono({1, 2, 3, 4});
  const Pcm tick = Mono({50});
  SoundMixer mixer;
  mixer.PlayMusic(&track, false);
  // Uses up the first sample. The two frames mixed during the pause must not move the track, so it
  // goes on with 2 and not with 4.
  Mixed(mixer, 1);
  mixer.SetMusicPaused(true);
  mixer.PlayEffect(&tick, 1.0f);
  EXPECT_EQ(Mixed(mixer, 2).Left(0), 50) << "effects still sound";
  // Paused music still counts as playing.
  EXPECT_TRUE(mixer.MusicPlaying());
  mixer.SetMusicPaused(false);
  EXPECT_EQ(Mixed(mixer, 1).Left(0), 2);
}

TEST(SoundMixer, AStreamedTrackEndsWhenItsStreamDoes) {
  SoundMixer mixer;
  // The mixer takes ownership of the stream. It asks for more frames than the stream has and must
  // fill the last 100 with silence.
  mixer.PlayMusic(std::make_unique<RampStream>(300));
  const Output out = Mixed(mixer, 400);
  EXPECT_EQ(out.Left(299), 299);
  EXPECT_EQ(out.Right(299), 299);
  EXPECT_EQ(out.Left(300), 0);
  EXPECT_FALSE(mixer.MusicPlaying());
  // The stream is still held after its end; StopMusic passes ownership back, and here the returned
  // pointer destroys it at once.
  EXPECT_NE(mixer.StopMusic(), nullptr) << "the stream is handed back to be closed";
}

// The game's own Ogg effects, streamed as a looping track: after its last frame the stream
// starts again at its first, with no gap and no drift.
TEST(SoundDecoder, ALoopingTrackWrapsWithoutAGap) {
  const std::filesystem::path file =
      std::filesystem::path(HOLDLINE_TEST_ASSETS) / "Sounds/ui_purchase.ogg";
  // The file decoded in one piece is the reference for the first round of the stream.
  const std::optional<Pcm> whole = DecodeSound(file);
  ASSERT_TRUE(whole.has_value());
  const int length = int(whole->Frames());
  ASSERT_GT(length, 4000);
  std::unique_ptr<SoundStream> stream = OpenVorbisStream(file, true);
  ASSERT_NE(stream, nullptr);
  // Room for two full rounds and 100 frames of a third, with two samples a frame.
  std::vector<std::int16_t> played(std::size_t(2 * (2 * length + 100)));
  ASSERT_EQ(stream->Read(played.data(), 2 * length + 100), 2 * length + 100);
  for (std::size_t frame = 0; frame < std::size_t(length); ++frame) {
    // The stream is stereo while the reference is read with one sample a frame, hence the
    // different indexes. Only the left side is compared.
    ASSERT_NEAR(played[2 * frame], whole->samples[frame], 1) << "frame " << frame;  // via float
  }
  for (std::size_t frame = 0; frame < std::size_t(length) + 100; ++frame) {
    // Each frame must equal the one a full length earlier. Both come from the same stream, so no
    // tolerance is needed, and the extra 100 frames take the check across the second wrap as well.
    ASSERT_EQ(played[2 * (frame + std::size_t(length))], played[2 * frame]) << "frame " << frame;
  }
}

// A file of another kind and a missing file are both reported through the return value, an empty
// optional or a null pointer, so callers have to check it before use.
TEST(SoundDecoder, FilesThatAreNoSoundAreRefused) {
  const std::filesystem::path notSound =
      std::filesystem::path(HOLDLINE_TEST_ASSETS) / "data" / "guns.json";
  EXPECT_EQ(DecodeSound(notSound), std::nullopt);
  EXPECT_EQ(DecodeSound(notSound.parent_path() / "missing.ogg"), std::nullopt);
  EXPECT_EQ(OpenVorbisStream(notSound, true), nullptr);
}

}  // namespace
}  // namespace engine::sdl

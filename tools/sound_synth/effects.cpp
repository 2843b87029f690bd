/*
 * Renders a set of short mono clips entirely from oscillators and noise. The table near the end
 * pairs an id string with a recipe function; RenderEffect runs one and then levels and trims the
 * result. Inside a recipe, helpers build layers as sample buffers, MixInto adds them at time
 * offsets, and the finished mix usually passes through a room reverb. Recipes that need noise own
 * a seeded generator and pass it down by reference, so adding, removing or reordering a draw
 * changes the noise that follows it in that clip. The shared synth object holds nothing but the
 * sample rate, so clips can be rendered in any order.
 */
#include "tools/sound_synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// This is the ceiling for the finished clip. The later loudness step can only turn a clip down, so
// it cannot push the peak back above this value.
constexpr float kPeak = 0.89f;  // about -1 dBFS, leaves room so nothing clips
// Dense sounds (beeps, groans) would sound far louder than sparse ones at the same peak, so
// their average level is held down to this.
constexpr float kMaxRms = 0.3f;
// Shared by the helpers and recipes below, which read it when they run. It is a namespace-scope
// object with a non-constexpr constructor, so do not render effects from another source file's
// static initialiser, which might run first.
const Synth S(kEffectRate);

// Turns a start time in seconds into the frame offset that MixInto expects, using the same
// conversion as the buffers' own lengths.
size_t At(float seconds) {
  return S.Frames(seconds);
}

// Use this for decaying sounds whose gain is still above zero when the buffer ends, because Shaped
// adds a closing fade. Plain S.Shape is enough where the gain curve itself reaches zero.
Samples Enveloped(Samples s, const Curve& gain) {
  return S.Shaped(std::move(s), gain);
}

// Pads the clip so the room's tail has space, then adds the room.
Samples InRoom(Samples dry, float room, float damping, float wet, float tail) {
  // The added zeros feed silence into the reverb, so what sounds there is the room's stored
  // echoes. The tail therefore adds its full length to the clip until TrimSilentEnd cuts it back.
  dry.resize(dry.size() + At(tail), 0.0f);
  // A new Reverb is built for each call, so no echo from one clip leaks into the next.
  Reverb reverb(kEffectRate, room, damping);
  return reverb.ProcessMono(dry, wet);
}

// A sine that drops in pitch and dies away: the body of kicks, thuds and booms.
Samples Thump(float fromHz, float toHz, float sweep, float decay, float length) {
  // The pitch falls during the first `sweep` seconds and then stays at `toHz`, while `decay` runs
  // separately as a time constant: after three of them about 5% of the level is left. Choose
  // `length` to be several decays long.
  return Enveloped(S.Tone(Wave::kSine, Glide(fromHz, toHz, sweep), length),
                   Percussive(0.002f, decay));
}

// The burst is shaped before callers filter it, so a resonant filter applied afterwards can ring
// on a little past this envelope.
Samples NoiseHit(Rng& rng, float length, float attack, float decay) {
  return Enveloped(S.Noise(length, rng), Percussive(attack, decay));
}

// A ringing mode: a sine with an exponential decay.
Samples Ring(float hz, float decay, float length) {
  return Enveloped(S.Tone(Wave::kSine, Const(hz), length), Percussive(0.001f, decay));
}

// Inharmonic partials of a struck metal bar or coin.
Samples Bell(float hz, float decay, float length) {
  // Pairs of frequency ratio and gain. The top partial lies at 8.93 times `hz`, so a high note
  // needs care: MIDI note 96 is about 2093 Hz and puts that partial near 18.7 kHz, which has to
  // stay below half the sample rate.
  static constexpr std::array<std::pair<float, float>, 4> kPartials = {
      {{1.0f, 1.0f}, {2.76f, 0.45f}, {5.40f, 0.25f}, {8.93f, 0.12f}}};
  Samples out = S.Silence(length);
  for (const auto& [ratio, gain] : kPartials) {
    // Higher partials die sooner, as the decay is divided by the square root of the ratio. With a
    // decay of 0.25 s, the 2.76 partial gets about 0.15 s and the 8.93 partial about 0.08 s.
    MixInto(out, Ring(hz * ratio, decay / std::sqrt(ratio), length), gain);
  }
  return out;
}

// A tiny rising chirp: one bubble bursting in liquid.
Samples Bubble(float hz, float length) {
  // The sweep spans the whole bubble, so the pitch is still rising when it ends; 700 Hz climbs to
  // 1540 Hz. A decay of a third of the length leaves roughly 5% of the level for the closing fade
  // to remove.
  return Enveloped(S.Tone(Wave::kSine, Glide(hz, hz * 2.2f, length), length),
                   Percussive(0.002f, length / 3.0f));
}

// `from` and `to` bound the start times, not the ends: a bubble can last 0.04 s beyond `to`.
// Callers leave that much room before the end of their buffer. A count of zero adds nothing.
void ScatterBubbles(Samples& out, Rng& rng, int count, float from, float to, float gain) {
  for (int i = 0; i < count; ++i) {
    const float at = rng.Uniform(from, to);
    MixInto(out, Bubble(rng.Uniform(180.0f, 700.0f), rng.Uniform(0.015f, 0.04f)),
            gain * rng.Uniform(0.4f, 1.0f), At(at));
  }
}

// One small bright chip of ice or glass.
Samples Shard(Rng& rng) {
  const float length = 0.12f;
  Samples out =
      Enveloped(S.HighPass(S.Noise(length, rng), Const(4000.0f)), Percussive(0.0005f, 0.004f));
  // Three random high modes give each chip its own pitch. Their decays reach 0.05 s, which is
  // still about 9% of full level at the end of the 0.12 s buffer, so the fade added by Enveloped
  // matters here.
  for (int i = 0; i < 3; ++i) {
    MixInto(out, Ring(rng.Uniform(2500.0f, 8000.0f), rng.Uniform(0.01f, 0.05f), length),
            rng.Uniform(0.2f, 0.5f));
  }
  return out;
}

void ScatterShards(Samples& out, Rng& rng, int count, float from, float spread, float gain) {
  for (int i = 0; i < count; ++i) {
    // Squaring a uniform value crowds the starts towards `from`: half of them fall in the first
    // quarter of `spread`. With `from` 0.01 and `spread` 0.5, a draw of 0.5 gives 0.01 + 0.5 *
    // 0.25 = 0.135 s.
    const float at = from + spread * std::pow(rng.Uniform(0.0f, 1.0f), 2.0f);  // dense early
    MixInto(out, Shard(rng), gain * rng.Uniform(0.3f, 1.0f), At(at));
  }
}

// ---- Interface ----

Samples Tick(float fromHz, float toHz, float length) {
  Samples out = Enveloped(S.Tone(Wave::kSine, Glide(fromHz, toHz, length), length),
                          Percussive(0.001f, length / 4.0f));
  // The local seed spares callers from passing a generator. It also means that the two ticks of a
  // click start from the same random sequence and differ by pitch and length.
  Rng rng(7);
  MixInto(out,
          Enveloped(S.BandPass(S.Noise(length, rng), Const(fromHz * 2.0f), 2.0f),
                    Percussive(0.0005f, 0.003f)),
          0.8f);
  return out;
}

// The second tick is higher than the first and enters at 35 ms, while the first is still sounding
// until 50 ms, so the pair is heard as one rising gesture.
Samples UiClickNext() {
  Samples out = Tick(1500.0f, 1300.0f, 0.05f);
  MixInto(out, Tick(2300.0f, 2100.0f, 0.06f), 0.8f, At(0.035f));
  return InRoom(out, 0.2f, 0.5f, 0.1f, 0.05f);
}

// Mirrors UiClickNext: here the second tick is lower, so the gesture falls.
Samples UiClickBack() {
  Samples out = Tick(1700.0f, 1500.0f, 0.05f);
  MixInto(out, Tick(1000.0f, 850.0f, 0.07f), 0.9f, At(0.035f));
  return InRoom(out, 0.2f, 0.5f, 0.1f, 0.05f);
}

Samples UiPurchase() {
  Rng rng(11);
  // The opening burst lasts just 0.01 s, so this recipe relies on MixInto lengthening the buffer
  // for the bells. The last bell ends at 0.075 + 0.7 = 0.775 s, before the room tail.
  Samples out =
      Enveloped(S.HighPass(S.Noise(0.01f, rng), Const(5000.0f)), Percussive(0.0005f, 0.002f));
  MixInto(out, Bell(MidiHz(83), 0.25f, 0.4f), 0.7f);              // B5
  MixInto(out, Bell(MidiHz(88), 0.45f, 0.7f), 0.8f, At(0.075f));  // E6
  return InRoom(out, 0.4f, 0.4f, 0.2f, 0.2f);
}

// A bright brass note: two slightly detuned saws whose filter opens at the attack.
Samples Brass(float hz, float length, float gain) {
  // Vibrato is absent for the first 0.15 s and then grows to 0.6% by 0.35 s; at 0.25 s it is 0.3%.
  // Notes shorter than 0.15 s, such as the run in UiVictory, stay steady. Capturing `hz` by value
  // keeps the curve usable on its own.
  auto vibrato = [hz](float t) {
    const float depth = t < 0.15f ? 0.0f : 0.006f * std::min(1.0f, (t - 0.15f) / 0.2f);
    return hz * (1.0f + depth * std::sin(2.0f * std::numbers::pi_v<float> * 5.5f * t));
  };
  Samples out = S.Tone(Wave::kSaw, vibrato, length);
  // The second saw reuses the same vibrato, so the two keep a constant ratio of 1.004 and beat
  // slowly against each other: at 440 Hz the gap is 1.76 Hz.
  MixInto(out,
          S.Tone(
              Wave::kSaw, [vibrato](float t) { return vibrato(t) * 1.004f; }, length),
          0.8f);
  // The cutoff is a multiple of the note's frequency, so low and high notes keep a similar
  // brightness. It peaks at seven times the pitch after 0.04 s and settles at 3.5 times by 0.3 s.
  out = S.LowPass(out, Points({{0.0f, hz * 1.5f}, {0.04f, hz * 7.0f}, {0.3f, hz * 3.5f}}), 1.1f);
  S.Shape(out, Adsr(0.015f, 0.12f, 0.75f, 0.1f, length));
  Scale(out, gain);
  return out;
}

Samples Cymbal(Rng& rng, float decay, float length) {
  return Enveloped(S.HighPass(S.Noise(length, rng), Const(5000.0f), 0.9f),
                   Percussive(0.002f, decay));
}

Samples UiVictory() {
  Rng rng(13);
  // Starts empty and depends on MixInto growing it as notes are placed. Several recipes below
  // build their clip the same way.
  Samples out;
  const float step = 0.11f;
  const int run[] = {67, 72, 76};  // G4 C5 E5, rising into the held chord
  for (int i = 0; i < 3; ++i)
    MixInto(out, Brass(MidiHz(run[i]), step * 0.95f, 0.7f), 1, At(i * step));
  // The chord falls on the beat after the three run notes, at 0.33 s. Run notes last 95% of a
  // step, which leaves a gap of about 5 ms between them.
  const float chordAt = 3 * step;
  const float held = 1.0f;
  for (int note : {60, 64, 67, 79})
    MixInto(out, Brass(MidiHz(note), held, 0.45f), 1, At(chordAt));
  MixInto(out, Cymbal(rng, 0.4f, held), 0.12f, At(chordAt));
  MixInto(out, Thump(120.0f, 60.0f, 0.05f, 0.2f, 0.5f), 0.6f, At(chordAt));
  return InRoom(out, 0.6f, 0.4f, 0.3f, 0.4f);
}

Samples UiGameOver() {
  Samples out;
  const float step = 0.28f;
  const int fall[] = {72, 67, 63};  // C5 G4 Eb4
  for (int i = 0; i < 3; ++i)
    MixInto(out, Brass(MidiHz(fall[i]), step * 0.9f, 0.6f), 1, At(i * step));
  // The last note sinks, over a low minor chord.
  const float lastAt = 3 * step, last = 1.0f;
  // Holds C4 until 0.45 s and then slides down one and a half semitones, from about 262 Hz to 240
  // Hz, by the end. It is built by hand because Brass takes one fixed pitch.
  Samples sink = S.Tone(
      Wave::kSaw, Points({{0.0f, MidiHz(60)}, {0.45f, MidiHz(60)}, {last, MidiHz(58.5f)}}), last);
  sink = S.LowPass(sink, Line(1800.0f, 500.0f, last));
  S.Shape(sink, Adsr(0.02f, 0.2f, 0.8f, 0.4f, last));
  MixInto(out, sink, 0.6f, At(lastAt));
  for (int note : {48, 51, 55}) {
    Samples pad = S.LowPass(S.Tone(Wave::kSaw, Const(MidiHz(note)), last), Const(700.0f));
    S.Shape(pad, Adsr(0.1f, 0.2f, 0.8f, 0.5f, last));
    MixInto(out, pad, 0.25f, At(lastAt));
  }
  return InRoom(out, 0.6f, 0.5f, 0.3f, 0.3f);
}

// A knuckle on a wooden plank: a short filtered click plus the plank's low modes.
Samples Knock(Rng& rng, float gain) {
  const float length = 0.18f;
  Samples out =
      Enveloped(S.BandPass(S.Noise(length, rng), Const(1100.0f), 2.5f), Percussive(0.001f, 0.012f));
  // Scaling before the modes are mixed in raises the click against them. The `gain` at the end
  // scales the finished knock and keeps that balance.
  Scale(out, 2.0f);
  MixInto(out, Ring(185.0f, 0.06f, length), 0.9f);
  MixInto(out, Ring(420.0f, 0.035f, length), 0.6f);
  MixInto(out, Ring(760.0f, 0.02f, length), 0.4f);
  Scale(out, gain);
  return out;
}

Samples UiWoodBoard() {
  Rng rng(17);
  Samples out = Knock(rng, 1.0f);
  // Both knocks draw from one generator, so the second has different noise as well as less level.
  MixInto(out, Knock(rng, 0.7f), 1, At(0.13f));
  return InRoom(out, 0.3f, 0.6f, 0.15f, 0.15f);
}

Samples UiUpgrade() {
  Rng rng(19);
  Samples out;
  const int notes[] = {72, 76, 79, 84, 88};  // C5 E5 G5 C6 E6
  // Notes start every 0.055 s but last 0.16 s, so up to three overlap and the arpeggio blurs into
  // a run. The last starts at 0.22 s, just ahead of the bell at 0.27 s.
  for (int i = 0; i < 5; ++i) {
    const Samples note = S.Shaped(
        S.LowPass(S.Tone(Wave::kSquare, Const(MidiHz(notes[i])), 0.16f, 0.3f), Const(5000.0f)),
        Percussive(0.003f, 0.06f));
    MixInto(out, note, 0.5f, At(i * 0.055f));
  }
  MixInto(out, Bell(MidiHz(96), 0.3f, 0.5f), 0.3f, At(0.27f));
  Samples sparkle = S.BandPass(S.Noise(0.4f, rng), Glide(3000.0f, 9000.0f, 0.4f), 3.0f);
  // The curve is zero at both ends of the 0.4 s buffer, so no extra fade is needed. Keep its last
  // time equal to the noise length if either changes.
  S.Shape(sparkle, Points({{0.0f, 0.0f}, {0.2f, 0.6f}, {0.4f, 0.0f}}));
  MixInto(out, sparkle, 0.4f, At(0.1f));
  return InRoom(out, 0.5f, 0.3f, 0.25f, 0.25f);
}

// `weight` scales just the low thump, so a small value gives a light latch and a large one a heavy
// part. The second ring sits at 1.53 times the first, not a whole-number harmonic, which keeps it
// sounding like metal.
Samples MetalClick(Rng& rng, float ringHz, float weight) {
  const float length = 0.12f;
  Samples out =
      Enveloped(S.HighPass(S.Noise(length, rng), Const(2500.0f)), Percussive(0.0005f, 0.003f));
  MixInto(out, Ring(ringHz, 0.025f, length), 0.6f);
  MixInto(out, Ring(ringHz * 1.53f, 0.015f, length), 0.3f);
  MixInto(out, Thump(300.0f, 150.0f, 0.02f, 0.02f, length), weight);
  return out;
}

Samples UiEquiped() {
  Rng rng(23);
  Samples out = MetalClick(rng, 3200.0f, 0.2f);
  MixInto(out, MetalClick(rng, 1800.0f, 0.7f), 1, At(0.07f));
  MixInto(out, Bell(MidiHz(79), 0.2f, 0.3f), 0.25f, At(0.08f));
  return InRoom(out, 0.3f, 0.5f, 0.15f, 0.12f);
}

// Two low buzzes with a 0.04 s gap, the second slightly lower. This one returns dry, without a
// room.
Samples UiCannot() {
  Samples out;
  for (int i = 0; i < 2; ++i) {
    const float hz = i == 0 ? 170.0f : 160.0f;
    Samples beep = S.LowPass(S.Tone(Wave::kSquare, Const(hz), 0.11f), Const(1400.0f));
    S.Shape(beep, Adsr(0.004f, 0.02f, 0.8f, 0.02f, 0.11f));
    MixInto(out, beep, 0.8f, At(i * 0.15f));
  }
  return out;
}

// ---- Guns ----

struct ShotRecipe {
  float crackCutoff;  // the supersonic crack: high-passed noise
  float crackDecay;
  float bodyHz;  // the muzzle blast: band-passed noise
  float bodyDecay;
  float bodyGain;
  float thumpHz;  // the low punch
  float thumpDecay;
  float thumpGain;
  float drive;
};

// Sums crack, body and thump and then saturates the sum, so the layers distort together and
// `drive` reacts to their combined level. Changing one gain therefore also changes how gritty the
// others sound.
Samples Shot(Rng& rng, const ShotRecipe& recipe) {
  const float length = 0.35f;
  Samples out =
      S.HighPass(NoiseHit(rng, length, 0.0005f, recipe.crackDecay), Const(recipe.crackCutoff));
  MixInto(out,
          S.BandPass(NoiseHit(rng, length, 0.001f, recipe.bodyDecay), Const(recipe.bodyHz), 0.9f),
          recipe.bodyGain * 2.0f);
  // `thumpHz` is where the pitch lands; it starts an octave higher and drops within 0.03 s.
  MixInto(out, Thump(recipe.thumpHz * 2.0f, recipe.thumpHz, 0.03f, recipe.thumpDecay, length),
          recipe.thumpGain);
  Drive(out, recipe.drive);
  return out;
}

// Shots last 0.35 s, longer than the intervals used here, so their tails overlap. Saturation
// happens inside Shot, before the overlap, so a new shot does not squash the tail of the last one.
// The dry length is (shots - 1) * interval + 0.35 s.
Samples Burst(Rng& rng, const ShotRecipe& recipe, int shots, float interval) {
  Samples out;
  for (int i = 0; i < shots; ++i) {
    MixInto(out, Shot(rng, recipe), rng.Uniform(0.85f, 1.0f), At(i * interval));
  }
  return out;
}

Samples GunGlock() {
  Rng rng(31);
  const ShotRecipe crack{3000.0f, 0.005f, 1400.0f, 0.025f, 0.5f, 140.0f, 0.035f, 0.45f, 1.5f};
  return InRoom(Shot(rng, crack), 0.5f, 0.5f, 0.35f, 0.15f);
}

Samples GunAk() {
  Rng rng(37);
  const ShotRecipe heavy{1500.0f, 0.009f, 700.0f, 0.06f, 0.9f, 110.0f, 0.07f, 0.8f, 2.5f};
  return InRoom(Burst(rng, heavy, 3, 0.1f), 0.5f, 0.5f, 0.3f, 0.15f);
}

Samples GunAr15() {
  Rng rng(41);
  const ShotRecipe light{3500.0f, 0.005f, 1700.0f, 0.03f, 0.6f, 170.0f, 0.03f, 0.35f, 1.5f};
  return InRoom(Burst(rng, light, 4, 0.055f), 0.5f, 0.5f, 0.3f, 0.15f);
}

Samples GunM16() {
  Rng rng(43);
  const ShotRecipe tight{2500.0f, 0.007f, 1000.0f, 0.045f, 0.7f, 130.0f, 0.05f, 0.6f, 2.0f};
  Samples out = Burst(rng, tight, 3, 0.075f);
  // The rings stand for the action cycling with each shot, so the count and the 0.075 s spacing
  // must match the Burst call above.
  for (int i = 0; i < 3; ++i)
    MixInto(out, Ring(4200.0f, 0.01f, 0.05f), 0.15f, At(i * 0.075f));
  return InRoom(out, 0.5f, 0.5f, 0.3f, 0.15f);
}

Samples GunShotgun() {
  Rng rng(47);
  const float length = 0.8f;
  Samples out = S.HighPass(NoiseHit(rng, length, 0.0005f, 0.012f), Const(900.0f));
  // The closing filter carries the character: the cutoff glides from 4500 Hz to 250 Hz in 0.35 s,
  // so the blast starts bright and ends as a dull boom.
  MixInto(out, S.LowPass(NoiseHit(rng, length, 0.001f, 0.12f), Glide(4500.0f, 250.0f, 0.35f)),
          1.6f);
  MixInto(out, Thump(180.0f, 40.0f, 0.12f, 0.15f, length), 1.3f);
  Drive(out, 3.0f);
  return InRoom(out, 0.8f, 0.4f, 0.45f, 0.3f);
}

Samples GunMinigun() {
  Rng rng(53);
  const ShotRecipe tiny{2000.0f, 0.004f, 900.0f, 0.015f, 0.7f, 120.0f, 0.015f, 0.5f, 2.0f};
  const float firing = 0.55f, interval = 0.03f;
  // The cast drops the fraction: 0.55 / 0.03 is about 18.3, giving 18 shots with the last at 0.51
  // s.
  Samples out = Burst(rng, tiny, static_cast<int>(firing / interval), interval);
  // The spinning barrels' motor whine rides under the shots.
  Samples motor =
      S.LowPass(S.Tone(Wave::kSaw, Glide(200.0f, 260.0f, 0.2f), firing + 0.15f), Const(1500.0f));
  // The motor runs 0.15 s longer than the nominal firing time, which matches its release, so it
  // winds down after the shots instead of stopping with them.
  S.Shape(motor, Adsr(0.03f, 0.05f, 0.8f, 0.15f, firing + 0.15f));
  MixInto(out, motor, 0.2f);
  return InRoom(out, 0.4f, 0.5f, 0.2f, 0.1f);
}

// `from` and `to` limit where pops start, and a pop lasts 0.01 s. Keep `to` at least that far
// below `length` so that pops stay inside the buffer.
Samples Crackle(Rng& rng, float length, int pops, float from, float to) {
  Samples out = S.Silence(length);
  for (int i = 0; i < pops; ++i) {
    Samples pop = S.HighPass(NoiseHit(rng, 0.01f, 0.0003f, 0.0015f), Const(2000.0f));
    MixInto(out, pop, rng.Uniform(0.2f, 0.8f), At(rng.Uniform(from, to)));
  }
  return out;
}

// A burning jet: a roar of low-passed noise that flickers, with crackles in it.
Samples Flame(Rng& rng, float length, float brightness, float rumble) {
  // `length` must be greater than 0.5 s to keep these breakpoints in time order. `brightness`
  // scales the cutoffs together: at 0.7 the peak of 2600 Hz becomes 1820 Hz.
  Samples roar = S.LowPass(S.Noise(length, rng),
                           Points({{0.0f, 400.0f * brightness},
                                   {0.08f, 2600.0f * brightness},
                                   {0.5f, 1800.0f * brightness},
                                   {length, 600.0f * brightness}}),
                           0.9f);
  // The flicker is applied before the rumble and crackles are added, so it moves the roar alone.
  // The envelope further down covers the whole mix.
  S.Shape(roar, Follow(S.Wander(length, 18.0f, rng), kEffectRate, 0.75f, 0.25f));
  MixInto(roar, S.BandPass(S.Noise(length, rng), Const(260.0f), 1.2f), rumble);
  MixInto(roar, Crackle(rng, length, 40, 0.05f, length * 0.9f), 0.6f);
  S.Shape(roar, Adsr(0.06f, 0.2f, 0.7f, 0.4f, length));
  Drive(roar, 1.5f);
  return roar;
}

Samples GunFiregun() {
  Rng rng(59);
  return InRoom(Flame(rng, 1.0f, 1.0f, 1.2f), 0.4f, 0.5f, 0.2f, 0.15f);
}

Samples GunElectric() {
  Rng rng(61);
  const float length = 0.5f;
  // A buzzing arc whose pitch jitters, plus crackling sparks and a high whine.
  Samples arc =
      S.Tone(Wave::kSaw, Follow(S.Wander(length, 40.0f, rng), kEffectRate, 90.0f, 45.0f), length);
  // The saw runs around 90 Hz, so this takes out the fundamental and lower harmonics and leaves
  // the buzz above. Driving it afterwards adds grit to what remains.
  arc = S.HighPass(arc, Const(400.0f));
  Drive(arc, 4.0f);
  Samples sparks = S.BandPass(S.Noise(length, rng), Const(3000.0f), 1.0f);
  Samples gate = S.Wander(length, 60.0f, rng);
  // Turns the slow wander into a hard switch: sparks are boosted to 1.5 above the threshold and
  // cut to 0.1 below it, which makes them spit in bursts. `gate` is indexed by the size of
  // `sparks`, so both must be made with the same length.
  for (size_t i = 0; i < sparks.size(); ++i)
    sparks[i] *= gate[i] > 0.1f ? 1.5f : 0.1f;
  MixInto(arc, sparks, 0.7f);
  MixInto(arc, S.Tone(Wave::kSine, Glide(2400.0f, 3300.0f, length), length), 0.12f);
  S.Shape(arc, Adsr(0.004f, 0.05f, 0.8f, 0.15f, length));
  return InRoom(arc, 0.3f, 0.5f, 0.15f, 0.1f);
}

Samples GunBazoka() {
  Rng rng(67);
  const float length = 1.0f;
  Samples out = Thump(160.0f, 35.0f, 0.1f, 0.2f, length);
  MixInto(out, S.LowPass(NoiseHit(rng, length, 0.001f, 0.06f), Const(700.0f)), 1.5f);
  MixInto(out, S.HighPass(NoiseHit(rng, length, 0.0005f, 0.006f), Const(1500.0f)), 0.6f);
  Samples whoosh = S.BandPass(S.Noise(length, rng), Glide(450.0f, 2600.0f, 0.75f), 1.5f);
  // The swell peaks after the launch thump, and the rising band-pass makes the rocket seem to
  // leave. It reaches zero exactly at `length`, as does the hiss below.
  S.Shape(whoosh, Points({{0.0f, 0.0f}, {0.06f, 1.0f}, {0.35f, 0.7f}, {length, 0.0f}}));
  MixInto(out, whoosh, 1.2f);
  Samples hiss = S.HighPass(S.Noise(length, rng), Const(3500.0f));
  S.Shape(hiss, Points({{0.0f, 0.0f}, {0.05f, 0.3f}, {length, 0.0f}}));
  MixInto(out, hiss, 0.5f);
  Drive(out, 1.8f);
  return InRoom(out, 0.6f, 0.5f, 0.3f, 0.2f);
}

Samples Reload() {
  Rng rng(71);
  Samples out = MetalClick(rng, 2500.0f, 0.5f);  // magazine seats
  const float slideAt = 0.09f, slide = 0.14f;
  Samples scrape = S.BandPass(S.Noise(slide, rng), Glide(1500.0f, 3500.0f, slide), 2.0f);
  // The two gains multiply: first a fast uneven grating, then the overall swell and fall of the
  // slide. The scrape ends at 0.09 + 0.14 = 0.23 s, just before the catch at 0.26 s.
  S.Shape(scrape, Follow(S.Wander(slide, 90.0f, rng), kEffectRate, 0.7f, 0.3f));
  S.Shape(scrape, Points({{0.0f, 0.0f}, {0.03f, 1.0f}, {slide, 0.0f}}));
  MixInto(out, scrape, 1.2f, At(slideAt));
  MixInto(out, MetalClick(rng, 3300.0f, 0.2f), 0.9f, At(0.26f));  // slide catches
  MixInto(out, MetalClick(rng, 1600.0f, 0.8f), 1.0f, At(0.31f));  // bolt slams home
  return InRoom(out, 0.3f, 0.5f, 0.12f, 0.08f);
}

// ---- Zombie voices ----

struct Vowel {
  float f1, f2, f3;
};
constexpr Vowel kA{730, 1090, 2440}, kO{570, 840, 2410}, kU{300, 870, 2240}, kE{530, 1840, 2480},
    kUh{520, 1190, 2390};

// Times in `pitch` and `vowels` are seconds from the start of the voice. The recipes below end
// both at `length`; when changing a length, move those last points too. The first three members
// have no defaults and are given by position.
struct VoiceRecipe {
  float length;
  Curve pitch;
  std::vector<std::pair<float, Vowel>> vowels;  // (time, vowel) morph points
  float formantScale = 0.85f;                   // below 1: a bigger, rotten throat
  float roughness = 0.4f;                       // fast random loudness flutter, a rasp
  float breath = 0.2f;
  float gurgle = 0.0f;  // > 0: the voice chokes through liquid this many times a second
  float drive = 1.5f;
  bool subharmonic = false;  // a second source an octave down, for the boss
};

Curve FormantCurve(const VoiceRecipe& voice, float Vowel::*formant) {
  std::vector<std::pair<float, float>> points;
  for (const auto& [t, vowel] : voice.vowels) {
    points.emplace_back(t, vowel.*formant * voice.formantScale);
  }
  return Points(std::move(points));
}

// Works as source and filter: a jittered saw plus breath noise is roughened, then three parallel
// band-passes that follow the vowels give it a mouth. Choking, envelope and saturation come last,
// so `drive` acts on the finished voice.
Samples Voice(Rng& rng, const VoiceRecipe& voice) {
  const float length = voice.length;
  const Curve jitter = Follow(S.Wander(length, 25.0f, rng), kEffectRate, 1.0f, 0.04f);
  // This lambda and the octave-down one capture locals by reference. That holds because Tone hands
  // back a finished buffer while they are still in scope; do not store them beyond this function.
  const Curve pitch = [&](float t) { return voice.pitch(t) * jitter(t); };
  Samples source = S.Tone(Wave::kSaw, pitch, length);
  if (voice.subharmonic) {
    MixInto(source,
            S.Tone(
                Wave::kSquare, [&](float t) { return pitch(t) * 0.5f; }, length),
            0.5f);
  }
  // Breath goes in before the roughness and the filters, so it flutters and takes on the vowels
  // like the voiced part.
  MixInto(source, S.Noise(length, rng), voice.breath);
  S.Shape(source, Follow(S.Wander(length, 70.0f, rng), kEffectRate, 1.0f, voice.roughness));

  Samples out = S.BandPass(source, FormantCurve(voice, &Vowel::f1), 5.0f);
  MixInto(out, S.BandPass(source, FormantCurve(voice, &Vowel::f2), 8.0f), 0.5f);
  MixInto(out, S.BandPass(source, FormantCurve(voice, &Vowel::f3), 10.0f), 0.25f);
  // Skipping this at zero also leaves the generator untouched, so turning gurgle on changes any
  // noise drawn after the voice.
  if (voice.gurgle > 0) {
    const Samples choke = S.Wander(length, voice.gurgle, rng);
    for (size_t i = 0; i < out.size(); ++i)
      out[i] *= std::clamp(0.45f + 1.3f * choke[i], 0.0f, 1.0f);
  }
  S.Shape(out, Adsr(0.08f, 0.2f, 0.85f, 0.3f, length));
  Drive(out, voice.drive);
  return out;
}

// The usual path for a groan: one voice, one small room. GruzzBoss goes its own way because it
// adds a rumble between those two steps.
Samples Groan(uint32_t seed, VoiceRecipe voice) {
  Rng rng(seed);
  return InRoom(Voice(rng, voice), 0.4f, 0.6f, 0.2f, 0.15f);
}

Samples GruzzBoss() {
  VoiceRecipe voice{1.6f,
                    Points({{0.0f, 46.0f}, {0.5f, 60.0f}, {1.6f, 38.0f}}),
                    {{0.0f, kO}, {0.6f, kA}, {1.6f, kO}}};
  voice.formantScale = 0.68f;
  voice.roughness = 0.8f;
  voice.breath = 0.35f;
  voice.drive = 3.0f;
  // Adds a square wave at half the pitch, so the 60 Hz peak of this voice also sounds at 30 Hz.
  voice.subharmonic = true;
  Rng rng(79);
  Samples out = Voice(rng, voice);
  Samples rumble = S.LowPass(S.Noise(voice.length, rng), Const(120.0f));
  S.Shape(rumble, Adsr(0.2f, 0.3f, 0.8f, 0.5f, voice.length));
  MixInto(out, rumble, 2.0f);
  return InRoom(out, 0.8f, 0.5f, 0.35f, 0.3f);
}

Samples Gruzz1() {
  return Groan(83, {1.1f,
                    Points({{0.0f, 95.0f}, {0.3f, 110.0f}, {1.1f, 80.0f}}),
                    {{0.0f, kUh}, {0.35f, kA}, {1.1f, kO}}});
}

Samples Gruzz2() {
  VoiceRecipe voice{0.9f,
                    Points({{0.0f, 125.0f}, {0.25f, 112.0f}, {0.45f, 118.0f}, {0.9f, 88.0f}}),
                    {{0.0f, kO}, {0.9f, kU}}};
  voice.roughness = 0.6f;
  return Groan(89, voice);
}

Samples Gruzz3() {
  VoiceRecipe voice{1.3f,
                    Points({{0.0f, 78.0f}, {0.5f, 98.0f}, {1.3f, 68.0f}}),
                    {{0.0f, kA}, {0.6f, kE}, {1.3f, kUh}}};
  voice.breath = 0.45f;
  voice.roughness = 0.5f;
  return Groan(97, voice);
}

Samples Gruzz4() {
  VoiceRecipe voice{0.8f,
                    Points({{0.0f, 145.0f}, {0.2f, 150.0f}, {0.8f, 108.0f}}),
                    {{0.0f, kE}, {0.3f, kA}, {0.8f, kA}}};
  voice.roughness = 0.75f;
  voice.drive = 2.5f;  // a snarl rather than a moan
  return Groan(101, voice);
}

Samples Gruzz5() {
  VoiceRecipe voice{1.2f,
                    Points({{0.0f, 88.0f}, {0.45f, 132.0f}, {1.2f, 84.0f}}),
                    {{0.0f, kU}, {0.45f, kA}, {1.2f, kUh}}};
  return Groan(103, voice);
}

// A dying zombie: a falling, choking voice with bubbling liquid in the throat.
Samples Death(uint32_t seed, VoiceRecipe voice, int bubbles) {
  Rng rng(seed);
  Samples out = Voice(rng, voice);
  Samples wet = S.BandPass(S.Noise(voice.length, rng), Const(500.0f), 2.0f);
  // Noise that comes and goes with a slow wander sounds like liquid moving, while the envelope on
  // the next step sets the overall rise and release.
  S.Shape(wet, Follow(S.Wander(voice.length, 14.0f, rng), kEffectRate, 0.5f, 0.5f));
  S.Shape(wet, Adsr(0.05f, 0.1f, 0.8f, 0.3f, voice.length));
  MixInto(out, wet, 0.5f);
  // Ending the starts at 90% of the voice leaves at least 0.09 s for the shortest recipe here,
  // more than the 0.04 s a bubble can last.
  ScatterBubbles(out, rng, bubbles, 0.1f, voice.length * 0.9f, 0.5f);
  return InRoom(out, 0.4f, 0.6f, 0.2f, 0.15f);
}

Samples Die1() {
  VoiceRecipe voice{0.9f, Glide(115.0f, 60.0f, 0.9f), {{0.0f, kA}, {0.9f, kO}}};
  voice.gurgle = 14.0f;
  return Death(107, voice, 25);
}

Samples Die2() {
  VoiceRecipe voice{1.1f,
                    Points({{0.0f, 135.0f}, {0.3f, 120.0f}, {0.45f, 130.0f}, {1.1f, 70.0f}}),
                    {{0.0f, kE}, {0.5f, kUh}, {1.1f, kU}}};
  voice.gurgle = 20.0f;
  voice.roughness = 0.6f;
  return Death(109, voice, 30);
}

Samples Die3() {
  VoiceRecipe voice{1.3f, Glide(92.0f, 45.0f, 1.3f), {{0.0f, kUh}, {0.6f, kA}, {1.3f, kO}}};
  voice.gurgle = 10.0f;
  voice.breath = 0.35f;
  return Death(113, voice, 35);
}

// ---- Zombie blows ----

struct BlowRecipe {
  float thumpHz;
  float thumpDecay;
  float weightGain;  // low-passed noise: flesh
  float slapGain;    // band-passed crack: the impact surface
  float drive;
};

// The flesh layer decays in 70% of the thump's time, so the low thump outlasts it: a `thumpDecay`
// of 0.1 s gives 0.07 s of noise. All layers are saturated together.
Samples Blow(Rng& rng, const BlowRecipe& recipe) {
  const float length = 0.3f;
  Samples out = Thump(recipe.thumpHz * 2.0f, recipe.thumpHz, 0.04f, recipe.thumpDecay, length);
  MixInto(out, S.LowPass(NoiseHit(rng, length, 0.001f, recipe.thumpDecay * 0.7f), Const(450.0f)),
          recipe.weightGain);
  MixInto(out, S.BandPass(NoiseHit(rng, length, 0.0005f, 0.01f), Const(1800.0f), 1.5f),
          recipe.slapGain);
  Drive(out, recipe.drive);
  return out;
}

// A positive `secondAt` adds a second blow at that time, with its thump 15% lower and fresh noise.
// Zero or the negative default gives a single blow. ZomAttack4 passes 0.09, and its 95 Hz becomes
// 80.75 Hz.
Samples ZomAttack(uint32_t seed, const BlowRecipe& recipe, float secondAt = -1.0f) {
  Rng rng(seed);
  Samples out = Blow(rng, recipe);
  if (secondAt > 0) {
    BlowRecipe lower = recipe;
    lower.thumpHz *= 0.85f;
    MixInto(out, Blow(rng, lower), 0.9f, At(secondAt));
  }
  return InRoom(out, 0.3f, 0.6f, 0.2f, 0.1f);
}

Samples ZomAttack1() {
  return ZomAttack(127, {105.0f, 0.06f, 1.4f, 0.8f, 1.5f});
}
Samples ZomAttack2() {
  return ZomAttack(131, {75.0f, 0.1f, 2.0f, 0.3f, 2.2f});
}

Samples ZomAttack3() {
  // A clawing swipe that ends in a hit.
  Rng rng(137);
  Samples out = S.BandPass(S.Noise(0.14f, rng), Glide(3200.0f, 1100.0f, 0.14f), 2.0f);
  S.Shape(out, Points({{0.0f, 0.0f}, {0.05f, 1.0f}, {0.14f, 0.0f}}));
  Scale(out, 1.5f);
  // The hit lands at 0.09 s, when the swipe has fallen from its peak to about 56%, so the two join
  // without a gap.
  MixInto(out, Blow(rng, {125.0f, 0.05f, 1.0f, 1.0f, 1.5f}), 1.0f, At(0.09f));
  return InRoom(out, 0.3f, 0.6f, 0.2f, 0.1f);
}

Samples ZomAttack4() {
  return ZomAttack(139, {95.0f, 0.07f, 1.5f, 0.6f, 1.8f}, 0.09f);
}

Samples ZomAttack5() {
  Rng rng(149);
  Samples out = Blow(rng, {90.0f, 0.07f, 1.2f, 0.5f, 1.6f});
  Samples crunch = S.BandPass(NoiseHit(rng, 0.25f, 0.002f, 0.08f), Const(900.0f), 1.0f);
  S.Shape(crunch, Follow(S.Wander(0.25f, 150.0f, rng), kEffectRate, 0.4f, 0.6f));
  MixInto(out, crunch, 1.5f, At(0.005f));
  return InRoom(out, 0.3f, 0.6f, 0.2f, 0.1f);
}

// ---- Battle ----

// A big low war drum: a pitch-dropping membrane, its overtones and the beater's attack.
Samples DrumHit(Rng& rng, float hz, float gain) {
  const float length = 0.9f;
  Samples out =
      Enveloped(S.Tone(Wave::kSine, Glide(hz * 1.6f, hz, 0.06f), length), Percussive(0.002f, 0.4f));
  MixInto(out, Ring(hz * 1.58f, 0.18f, length), 0.35f);
  MixInto(out, Ring(hz * 2.3f, 0.09f, length), 0.2f);
  MixInto(out, S.LowPass(NoiseHit(rng, length, 0.001f, 0.02f), Const(900.0f)), 0.8f);
  Scale(out, gain);
  return out;
}

Samples Drum() {
  Rng rng(151);
  Samples out;
  const std::pair<float, float> hits[] = {{0.0f, 0.8f}, {0.22f, 0.5f}, {0.36f, 0.6f}, {0.6f, 1.0f}};
  for (const auto& [at, gain] : hits)
    MixInto(out, DrumHit(rng, 62.0f, gain), 1, At(at));
  // Hits last 0.9 s and overlap, so driving the whole pattern glues them together, unlike Burst,
  // where shots are saturated one at a time.
  Drive(out, 1.3f);
  return InRoom(out, 0.7f, 0.5f, 0.35f, 0.1f);
}

Samples RuoiShot() {
  // A wet spit: "ptew".
  Rng rng(157);
  const float length = 0.3f;
  Samples out =
      S.BandPass(NoiseHit(rng, length, 0.002f, 0.06f), Glide(2500.0f, 700.0f, 0.15f), 3.0f);
  Scale(out, 2.0f);
  MixInto(out,
          Enveloped(S.Tone(Wave::kSine, Glide(900.0f, 250.0f, 0.12f), length),
                    Percussive(0.003f, 0.05f)),
          0.8f);
  ScatterBubbles(out, rng, 4, 0.02f, 0.12f, 0.3f);
  return InRoom(out, 0.3f, 0.5f, 0.15f, 0.1f);
}

Samples Splat(Rng& rng, float length) {
  Samples out = S.LowPass(NoiseHit(rng, length, 0.001f, 0.12f), Glide(3000.0f, 300.0f, 0.3f));
  // The resonant band wanders around 800 Hz instead of following a fixed sweep, which gives the
  // irregular wet sound under the closing burst.
  Samples squelch =
      S.BandPass(NoiseHit(rng, length, 0.005f, 0.2f),
                 Follow(S.Wander(length, 12.0f, rng), kEffectRate, 800.0f, 400.0f), 4.0f);
  MixInto(out, squelch, 2.0f);
  MixInto(out, Thump(200.0f, 45.0f, 0.05f, 0.08f, length), 0.8f);
  ScatterBubbles(out, rng, 10, 0.05f, length * 0.7f, 0.3f);
  return out;
}

Samples ZomBulletExplosion() {
  Rng rng(163);
  return InRoom(Splat(rng, 0.6f), 0.4f, 0.5f, 0.2f, 0.1f);
}

Samples BossShotBullet() {
  // A heavy cannon with a metallic ring.
  Rng rng(167);
  const float length = 0.7f;
  Samples out = S.LowPass(NoiseHit(rng, length, 0.001f, 0.1f), Glide(3000.0f, 200.0f, 0.3f));
  MixInto(out, Thump(120.0f, 32.0f, 0.12f, 0.18f, length), 1.4f);
  MixInto(out, Ring(420.0f, 0.2f, length), 0.25f);
  MixInto(out, Ring(1130.0f, 0.1f, length), 0.12f);
  Drive(out, 2.5f);
  return InRoom(out, 0.7f, 0.5f, 0.35f, 0.2f);
}

Samples BossShotFire() {
  Rng rng(173);
  const float length = 1.1f;
  Samples out = Flame(rng, length, 0.7f, 2.0f);
  MixInto(out, Thump(90.0f, 45.0f, 0.2f, 0.3f, length), 0.8f);
  return InRoom(out, 0.6f, 0.5f, 0.3f, 0.2f);
}

Samples BossShotStone() {
  Rng rng(179);
  const float length = 0.8f;
  // The heave of a big arm, then the boulder's grinding crunch.
  Samples swing = S.BandPass(S.Noise(0.4f, rng),
                             Points({{0.0f, 300.0f}, {0.2f, 1200.0f}, {0.4f, 350.0f}}), 2.0f);
  S.Shape(swing, Points({{0.0f, 0.0f}, {0.2f, 1.0f}, {0.4f, 0.0f}}));
  Samples out = S.Silence(length);
  MixInto(out, swing, 1.5f);
  Samples rock = S.LowPass(NoiseHit(rng, 0.5f, 0.003f, 0.12f), Const(700.0f));
  S.Shape(rock, Follow(S.Wander(0.5f, 120.0f, rng), kEffectRate, 0.4f, 0.6f));
  // The crunch and thump start together at 0.12 s, while the swing is still building to its peak
  // at 0.2 s. They end by 0.62 s, inside the 0.8 s buffer.
  MixInto(out, rock, 2.0f, At(0.12f));
  MixInto(out, Thump(140.0f, 35.0f, 0.1f, 0.15f, 0.5f), 1.0f, At(0.12f));
  Drive(out, 1.8f);
  return InRoom(out, 0.5f, 0.5f, 0.25f, 0.15f);
}

Samples ThrowBigBomb() {
  // The whistle of a bomb falling from the sky.
  Rng rng(181);
  const float length = 1.4f;
  const Curve fall = Glide(1800.0f, 480.0f, 1.3f);
  // Copies `fall`, so the tone and the wind noise below share one descent. The noise band stays
  // 1.2 times above the tone and has no wobble.
  const Curve wobble = [fall](float t) {
    return fall(t) * (1.0f + 0.004f * std::sin(2.0f * std::numbers::pi_v<float> * 6.0f * t));
  };
  Samples out = S.Tone(Wave::kSine, wobble, length);
  MixInto(out,
          S.BandPass(
              S.Noise(length, rng), [fall](float t) { return fall(t) * 1.2f; }, 6.0f),
          1.2f);
  // The level keeps growing as the pitch falls, then drops away from 1.15 s to the end.
  S.Shape(out, Points({{0.0f, 0.0f}, {0.15f, 0.5f}, {1.15f, 1.0f}, {length, 0.0f}}));
  return InRoom(out, 0.5f, 0.5f, 0.2f, 0.1f);
}

Samples Throw() {
  Rng rng(191);
  const float length = 0.32f;
  Samples out = S.BandPass(S.Noise(length, rng),
                           Points({{0.0f, 600.0f}, {0.12f, 2200.0f}, {length, 700.0f}}), 2.5f);
  S.Shape(out, Points({{0.0f, 0.0f}, {0.1f, 1.0f}, {length, 0.0f}}));
  return out;
}

// A blast: a noise burst whose filter closes, a sub-bass punch, a rumble and falling debris.
Samples Blast(Rng& rng, float length, float size) {
  Samples out = S.LowPass(NoiseHit(rng, length, 0.002f, 0.3f * size),
                          Glide(6000.0f, 150.0f, 0.9f * size), 0.8f);
  MixInto(out, Thump(100.0f / size, 30.0f / size, 0.4f * size, 0.4f * size, length), 1.5f);
  Samples rumble = S.LowPass(NoiseHit(rng, length, 0.02f, 0.7f * size), Const(120.0f));
  MixInto(out, rumble, 3.0f);
  MixInto(out, Crackle(rng, length, static_cast<int>(30 * size), 0.1f, length * 0.6f), 0.25f);
  Drive(out, 2.0f);
  return out;
}

Samples ExplosionGrenade() {
  Rng rng(193);
  return InRoom(Blast(rng, 1.3f, 1.0f), 0.7f, 0.5f, 0.3f, 0.2f);
}

Samples ExplosionBigbomb() {
  Rng rng(197);
  return InRoom(Blast(rng, 2.0f, 1.5f), 0.85f, 0.5f, 0.35f, 0.3f);
}

Samples ExplosionFreeze() {
  // A soft pop, then ice shattering all around.
  Rng rng(199);
  const float length = 1.0f;
  Samples out = S.LowPass(NoiseHit(rng, length, 0.001f, 0.05f), Const(1500.0f));
  MixInto(out, Thump(200.0f, 50.0f, 0.05f, 0.1f, length), 0.8f);
  Samples crunch = S.HighPass(NoiseHit(rng, length, 0.001f, 0.12f), Const(4000.0f));
  MixInto(out, crunch, 0.6f);
  // Half of the 45 shards start within the first 0.135 s. The latest can start at 0.51 s and lasts
  // 0.12 s, so the shattering stays inside the 1 s buffer.
  ScatterShards(out, rng, 45, 0.01f, 0.5f, 0.7f);
  return InRoom(out, 0.7f, 0.2f, 0.35f, 0.3f);
}

Samples Break() {
  // A glass bottle breaking: the first clink, a crunch and the pieces.
  Rng rng(211);
  const float length = 0.6f;
  Samples out = S.Silence(length);
  MixInto(out, Ring(3200.0f, 0.12f, length), 0.4f);
  MixInto(out, Ring(4900.0f, 0.08f, length), 0.3f);
  MixInto(out, Ring(7100.0f, 0.05f, length), 0.2f);
  MixInto(out, S.HighPass(NoiseHit(rng, length, 0.0005f, 0.04f), Const(2500.0f)), 0.8f);
  ScatterShards(out, rng, 16, 0.04f, 0.3f, 0.6f);
  return InRoom(out, 0.4f, 0.3f, 0.2f, 0.15f);
}

// To add an effect, write a recipe function above and pair it here with its id. The ids do not
// always match the function names, so look them up in this table.
constexpr EffectRecipe kRecipes[] = {
    {"ui_click_next", UiClickNext},
    {"ui_click_back", UiClickBack},
    {"ui_purchase", UiPurchase},
    {"ui_victory", UiVictory},
    {"ui_game_over", UiGameOver},
    {"ui_wood_board", UiWoodBoard},
    {"ui_upgrade", UiUpgrade},
    {"ui_equiped", UiEquiped},
    {"ui_cannot", UiCannot},
    {"sfx_gun_glock", GunGlock},
    {"sfx_gun_ak", GunAk},
    {"sfx_gun_ar15", GunAr15},
    {"sfx_gun_bazoka", GunBazoka},
    {"sfx_gun_firegun", GunFiregun},
    {"sfx_gun_gunmachine", GunMinigun},
    {"sfx_gun_electric", GunElectric},
    {"sfx_gun_shotgun", GunShotgun},
    {"sfx_gun_m16", GunM16},
    {"sfx_reload", Reload},
    {"sfx_zombie_gruzz_boss", GruzzBoss},
    {"sfx_zombie_gruzz_1", Gruzz1},
    {"sfx_zombie_gruzz_2", Gruzz2},
    {"sfx_zombie_gruzz_3", Gruzz3},
    {"sfx_zombie_gruzz_4", Gruzz4},
    {"sfx_zombie_gruzz_5", Gruzz5},
    {"sfx_zom_attack_1", ZomAttack1},
    {"sfx_zom_attack_2", ZomAttack2},
    {"sfx_zom_attack_3", ZomAttack3},
    {"sfx_zom_attack_4", ZomAttack4},
    {"sfx_zom_attack_5", ZomAttack5},
    {"sfx_drum", Drum},
    {"sfx_zombie_ruoi_shot", RuoiShot},
    {"sfx_zom_bullet_explosion", ZomBulletExplosion},
    {"sfx_boss_shot_bullet", BossShotBullet},
    {"sfx_boss_shot_fire", BossShotFire},
    {"sfx_boss_shot_stone", BossShotStone},
    {"sfx_throw_big_bomb", ThrowBigBomb},
    {"sfx_throw", Throw},
    {"sfx_explosion_grenade", ExplosionGrenade},
    {"sfx_explosion_bigbomb", ExplosionBigbomb},
    {"sfx_explosion_freeze", ExplosionFreeze},
    {"sfx_break", Break},
    {"sfx_zombie_die1", Die1},
    {"sfx_zombie_die2", Die2},
    {"sfx_zombie_die3", Die3},
};

// Trims the silent end of a reverb tail so clips stay short.
void TrimSilentEnd(Samples& s) {
  // The threshold is relative to the clip's own peak, about 54 dB below it, so it works before the
  // level is normalised: a peak of 0.5 gives 0.001. For an all-zero clip the threshold is 0 and
  // nothing is trimmed, because the comparison is strict.
  const float floor = Peak(s) * 0.002f;
  size_t end = s.size();
  while (end > 0 && std::abs(s[end - 1]) < floor)
    --end;
  // Keeps 0.01 s after the last audible sample, without ever growing the clip.
  s.resize(std::min(s.size(), end + At(0.01f)));
}

}  // namespace

// The span points at a static table, so it stays valid for the life of the program.
std::span<const EffectRecipe> EffectRecipes() {
  return kRecipes;
}

// The order matters. A constant offset is removed first, as it could hold the tail above the trim
// threshold; fades follow trimming so that they act on the final ends; and levels are set last, on
// the samples that remain.
Samples RenderEffect(const EffectRecipe& recipe) {
  Samples clip = recipe.render();
  RemoveDc(clip, kEffectRate);
  TrimSilentEnd(clip);
  FadeEdges(clip, kEffectRate, 0.002f, 0.02f);
  Normalise(clip, kPeak);
  double energy = 0;
  for (float v : clip)
    energy += static_cast<double>(v) * v;
  const auto rms = static_cast<float>(std::sqrt(energy / static_cast<double>(clip.size())));
  // Only turns clips down. An average of 0.45 is scaled by 0.3 / 0.45, about 0.67, which also
  // lowers a peak of 0.89 to about 0.59; quieter clips keep their full peak.
  if (rms > kMaxRms) Scale(clip, kMaxRms / rms);
  return clip;
}

}  // namespace synth

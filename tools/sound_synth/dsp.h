// Signal building blocks for the sound synthesiser: oscillators, noise, envelopes, filters and
// reverb. Every block works on plain float buffers at one sample rate, so recipes read
// as a chain of small steps: make a source, shape it, filter it, mix it into the clip.
#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

namespace synth {

using Samples = std::vector<float>;

// A parameter that changes over the life of a sound: seconds since the sound began -> value.
using Curve = std::function<float(float)>;

Curve Const(float value);
// Moves from `from` to `to` over `seconds`, then holds `to`.
Curve Line(float from, float to, float seconds);
// Like Line, but glides evenly in pitch (for frequencies) instead of in Hz.
Curve Glide(float from, float to, float seconds);
// Breakpoints (time, value) joined by straight lines; holds the ends.
Curve Points(std::vector<std::pair<float, float>> points);
// Reads a value per sample from a buffer (for example a Wander), holding the last value.
Curve Follow(Samples buffer, int rate, float offset = 0.0f, float depth = 1.0f);

// Equal-tempered pitch: MIDI note 69 is A4 at 440 Hz.
float MidiHz(float note);
// A note name such as "A4", "C#5" or "Bb3" as a MIDI note number; -1 if it is not one.
int MidiNote(std::string_view name);

enum class Wave { kSine, kTriangle, kSaw, kSquare };

// One seeded source of randomness per recipe, so every build writes the same files.
class Rng {
 public:
  explicit Rng(uint32_t seed) : engine_(seed) {}
  float Uniform(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(engine_);
  }
  float Bipolar() { return Uniform(-1.0f, 1.0f); }

 private:
  std::mt19937 engine_;
};

class Synth {
 public:
  explicit Synth(int rate) : rate_(rate) {}
  int Rate() const { return rate_; }
  size_t Frames(float seconds) const;

  Samples Silence(float seconds) const;
  // A band-limited oscillator; `pulseWidth` applies to the square wave.
  Samples Tone(Wave wave, const Curve& frequency, float seconds, float pulseWidth = 0.5f) const;
  Samples Noise(float seconds, Rng& rng) const;
  // Noise that moves slowly: random values `rate` times a second joined smoothly.
  Samples Wander(float seconds, float rate, Rng& rng) const;

  // Filters with a cutoff that may move over time (a state-variable filter).
  Samples LowPass(const Samples& in, const Curve& cutoff, float q = 0.707f) const;
  Samples HighPass(const Samples& in, const Curve& cutoff, float q = 0.707f) const;
  Samples BandPass(const Samples& in, const Curve& centre, float q) const;

  void Shape(Samples& s, const Curve& gain) const;  // multiply by a gain curve
  // Shape, then a short fade at the buffer's end: a decaying sound cut off by the length of
  // its buffer would otherwise click.
  Samples Shaped(Samples s, const Curve& gain) const;

 private:
  int rate_;
};

// Envelopes (gain curves).
Curve Percussive(float attack, float decay);  // linear rise, exponential fall (time constant)
Curve Adsr(float attack, float decay, float sustain, float release, float length);

// Element-wise helpers.
void MixInto(Samples& dst, const Samples& src, float gain = 1.0f, size_t offset = 0);
void Scale(Samples& s, float gain);
void Drive(Samples& s, float amount);  // soft saturation, for grit and roar
float Peak(const Samples& s);
void Normalise(Samples& s, float peak);
void FadeEdges(Samples& s, int rate, float inSeconds, float outSeconds);
void RemoveDc(Samples& s, int rate);

// A stereo reverb of parallel damped combs and series all-passes. The right channel uses
// slightly longer delays so the room sounds wide.
class Reverb {
 public:
  Reverb(int rate, float roomSize, float damping);
  void Process(float in, float& left, float& right);
  Samples ProcessMono(const Samples& in, float wet);

 private:
  struct Comb {
    std::vector<float> line;
    size_t at = 0;
    float store = 0;
  };
  struct AllPass {
    std::vector<float> line;
    size_t at = 0;
  };
  float RunComb(Comb& c, float in) const;
  static float RunAllPass(AllPass& a, float in);

  float feedback_;
  float damping_;
  std::vector<Comb> combsLeft_, combsRight_;
  std::vector<AllPass> passesLeft_, passesRight_;
};

}  // namespace synth

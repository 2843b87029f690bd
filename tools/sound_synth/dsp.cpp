/*
 * Synthesises one-channel sample buffers and shapes them. Curves are functions of time in seconds
 * that drive pitch, cutoff and gain; the Synth methods turn curves and random numbers into
 * buffers, and the free functions mix, scale, saturate and fade those buffers in place.
 * Oscillators and filters start from rest at each call, so a sound split over two calls does not
 * join up smoothly by itself. Reverb differs: its delay lines keep their contents between calls,
 * so silence fed in afterwards brings out the tail.
 */
#include "tools/sound_synth/dsp.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace synth {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Smooths the jump of a saw or square edge over one sample so high notes do not alias.
float PolyBlep(float phase, float step) {
  // The correction is nonzero only within one step of the wrap. At phase 0 it is -1, which puts a
  // saw at 0, halfway through its jump from 1 to -1. A step of 0 takes neither branch, so nothing
  // divides by it.
  if (phase < step) {
    const float t = phase / step;
    return t + t - t * t - 1.0f;
  }
  if (phase > 1.0f - step) {
    const float t = (phase - 1.0f) / step;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Wrap(float phase) {
  return phase - std::floor(phase);
}

enum class FilterOutput { kLow, kBand, kHigh };

// A state-variable filter: ic1 and ic2 carry its memory from sample to sample, and one pass yields
// band (v1) and low (v2), with high as what is left of the input. Coefficients are worked out anew
// for each sample, so the cutoff may sweep. A larger q means less damping k and a sharper
// resonance.
Samples Filter(const Samples& in, int rate, const Curve& cutoff, float q, FilterOutput output) {
  Samples out(in.size());
  const float k = 1.0f / std::max(q, 0.05f);
  float ic1 = 0, ic2 = 0;
  const float nyquistGuard = 0.45f * static_cast<float>(rate);
  for (size_t i = 0; i < in.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate);
    // tan() runs away as the cutoff nears half the sample rate, so the cutoff stops at 0.45 of it:
    // 19845 Hz at a rate of 44100.
    const float fc = std::clamp(cutoff(t), 10.0f, nyquistGuard);
    const float g = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(rate));
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = in[i] - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0f * v1 - ic1;
    ic2 = 2.0f * v2 - ic2;
    switch (output) {
      case FilterOutput::kLow:
        out[i] = v2;
        break;
      case FilterOutput::kBand:
        out[i] = v1;
        break;
      case FilterOutput::kHigh:
        out[i] = in[i] - k * v1 - v2;
        break;
    }
  }
  return out;
}

}  // namespace

Curve Const(float value) {
  return [value](float) { return value; };
}

Curve Line(float from, float to, float seconds) {
  return [=](float t) { return t >= seconds ? to : from + (to - from) * (t / seconds); };
}

Curve Glide(float from, float to, float seconds) {
  // The glide moves by equal ratios, as pitch is heard: from 100 to 400 in one second it passes
  // 200 at the half. Both ends must be nonzero and of the same sign for the logarithm.
  const float ratio = std::log(to / from);
  return [=](float t) { return t >= seconds ? to : from * std::exp(ratio * t / seconds); };
}

Curve Points(std::vector<std::pair<float, float>> points) {
  return [points = std::move(points)](float t) {
    // There must be at least one point, and times must ascend. Two points at the same time make a
    // step: the first value holds up to that time, and the second applies just after it.
    if (t <= points.front().first) return points.front().second;
    for (size_t i = 1; i < points.size(); ++i) {
      const auto [t1, v1] = points[i];
      if (t <= t1) {
        const auto [t0, v0] = points[i - 1];
        return v0 + (v1 - v0) * (t - t0) / std::max(t1 - t0, 1e-6f);
      }
    }
    return points.back().second;
  };
}

Curve Follow(Samples buffer, int rate, float offset, float depth) {
  auto shared = std::make_shared<const Samples>(std::move(buffer));
  return [shared, rate, offset, depth](float t) {
    if (shared->empty()) return offset;
    // Times before the start read the first sample, and times past the end hold the last one.
    const auto at = std::min(static_cast<size_t>(std::max(0.0f, t) * rate), shared->size() - 1);
    return offset + depth * (*shared)[at];
  };
}

float MidiHz(float note) {
  return 440.0f * std::exp2((note - 69.0f) / 12.0f);
}

int MidiNote(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semitone = kSemitones[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    semitone += 1, ++at;
  else if (name[at] == 'b')
    semitone -= 1, ++at;
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return -1;
  // Octaves start at C, so "A4" gives 12 * 5 + 9 = 69 and "C#4" gives 61. "Cb4" gives 59, the same
  // as "B3".
  return 12 * (name[at] - '0' + 1) + semitone;
}

Curve Percussive(float attack, float decay) {
  return [=](float t) {
    if (t < attack) return t / attack;
    // decay is a time constant, not a length: the level is about 0.37 after that many seconds past
    // the attack and never quite reaches zero by formula.
    return std::exp(-(t - attack) / decay);
  };
}

Curve Adsr(float attack, float decay, float sustain, float release, float length) {
  return [=](float t) {
    const float releaseStart = std::max(length - release, 0.0f);
    float level;
    if (t < attack) {
      level = t / attack;
    } else if (t < attack + decay) {
      level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    } else {
      level = sustain;
    }
    // The release scales whatever level the earlier stages gave, so it may cut into the attack or
    // decay of a short note. With length 1, release 0.2 and sustain 0.5, the level at 0.9 s is
    // 0.25.
    if (t > releaseStart) level *= std::max(0.0f, 1.0f - (t - releaseStart) / release);
    return level;
  };
}

size_t Synth::Frames(float seconds) const {
  return static_cast<size_t>(std::max(0.0f, seconds) * static_cast<float>(rate_) + 0.5f);
}

Samples Synth::Silence(float seconds) const {
  return Samples(Frames(seconds), 0.0f);
}

Samples Synth::Tone(Wave wave, const Curve& frequency, float seconds, float pulseWidth) const {
  Samples out(Frames(seconds));
  float phase = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(rate_);
    // Phase is accumulated from these steps, not computed from t, so a changing frequency bends
    // the wave without a jump. Half a cycle a sample is the highest pitch the rate can hold.
    const float step = std::clamp(frequency(t) / static_cast<float>(rate_), 0.0f, 0.5f);
    switch (wave) {
      case Wave::kSine:
        out[i] = std::sin(kTwoPi * phase);
        break;
      case Wave::kTriangle:
        out[i] = 1.0f - 4.0f * std::abs(phase - 0.5f);
        break;
      case Wave::kSaw:
        out[i] = 2.0f * phase - 1.0f - PolyBlep(phase, step);
        break;
      case Wave::kSquare: {
        float v = phase < pulseWidth ? 1.0f : -1.0f;
        v += PolyBlep(phase, step);
        // The falling edge sits at pulseWidth, so the phase is shifted to bring that edge to 0:
        // with a width of 0.25, phase 0.25 becomes 0.
        v -= PolyBlep(Wrap(phase + 1.0f - pulseWidth), step);
        out[i] = v;
        break;
      }
    }
    phase = Wrap(phase + step);
  }
  return out;
}

Samples Synth::Noise(float seconds, Rng& rng) const {
  Samples out(Frames(seconds));
  for (float& v : out)
    v = rng.Bipolar();
  return out;
}

Samples Synth::Wander(float seconds, float rate, Rng& rng) const {
  Samples out(Frames(seconds));
  const float step = rate / static_cast<float>(rate_);
  float from = rng.Bipolar(), to = rng.Bipolar(), position = 0;
  for (float& v : out) {
    const float smooth = position * position * (3.0f - 2.0f * position);
    v = from + (to - from) * smooth;
    position += step;
    // At most one target is passed in a sample, so the wander rate must not exceed the sample
    // rate. The smoothed position is flat at both ends, which hides the change of target.
    if (position >= 1.0f) {
      position -= 1.0f;
      from = to;
      to = rng.Bipolar();
    }
  }
  return out;
}

Samples Synth::LowPass(const Samples& in, const Curve& cutoff, float q) const {
  return Filter(in, rate_, cutoff, q, FilterOutput::kLow);
}

Samples Synth::HighPass(const Samples& in, const Curve& cutoff, float q) const {
  return Filter(in, rate_, cutoff, q, FilterOutput::kHigh);
}

Samples Synth::BandPass(const Samples& in, const Curve& centre, float q) const {
  return Filter(in, rate_, centre, q, FilterOutput::kBand);
}

void Synth::Shape(Samples& s, const Curve& gain) const {
  for (size_t i = 0; i < s.size(); ++i)
    s[i] *= gain(static_cast<float>(i) / rate_);
}

Samples Synth::Shaped(Samples s, const Curve& gain) const {
  Shape(s, gain);
  const float seconds = static_cast<float>(s.size()) / static_cast<float>(rate_);
  // A gain curve that has not reached zero would end in a click. The fade takes 40 ms, or a
  // quarter of a shorter sound: 25 ms for 0.1 s.
  FadeEdges(s, rate_, 0.0f, std::min(0.04f, 0.25f * seconds));
  return s;
}

void MixInto(Samples& dst, const Samples& src, float gain, size_t offset) {
  if (dst.size() < offset + src.size()) dst.resize(offset + src.size(), 0.0f);
  for (size_t i = 0; i < src.size(); ++i)
    dst[offset + i] += src[i] * gain;
}

void Scale(Samples& s, float gain) {
  for (float& v : s)
    v *= gain;
}

void Drive(Samples& s, float amount) {
  // Dividing by tanh(amount) keeps an input of 1 at 1 however hard the curve bends. The amount
  // must not be zero.
  const float norm = 1.0f / std::tanh(amount);
  for (float& v : s)
    v = std::tanh(v * amount) * norm;
}

float Peak(const Samples& s) {
  float peak = 0;
  for (float v : s)
    peak = std::max(peak, std::abs(v));
  return peak;
}

void Normalise(Samples& s, float peak) {
  const float current = Peak(s);
  if (current > 0) Scale(s, peak / current);
}

void FadeEdges(Samples& s, int rate, float inSeconds, float outSeconds) {
  const size_t in = std::min(s.size(), static_cast<size_t>(inSeconds * rate));
  const size_t out = std::min(s.size(), static_cast<size_t>(outSeconds * rate));
  for (size_t i = 0; i < in; ++i)
    s[i] *= static_cast<float>(i) / in;
  for (size_t i = 0; i < out; ++i)
    s[s.size() - 1 - i] *= static_cast<float>(i) / out;
}

void RemoveDc(Samples& s, int rate) {
  // A one-pole high-pass at about 15 Hz.
  const float r = 1.0f - kTwoPi * 15.0f / static_cast<float>(rate);
  float previousIn = 0, previousOut = 0;
  for (float& v : s) {
    const float out = v - previousIn + r * previousOut;
    previousIn = v;
    previousOut = out;
    v = out;
  }
}

Reverb::Reverb(int rate, float roomSize, float damping)
    : feedback_(0.7f + 0.28f * roomSize), damping_(damping) {
  static constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
  static constexpr int kPasses[] = {556, 441, 341, 225};
  static constexpr int kSpread = 23;
  const float scale = static_cast<float>(rate) / 44100.0f;
  // The lengths are scaled from 44100, and the extra sample keeps a line from being empty, which
  // the modulo on its position needs.
  auto length = [scale](int base) { return static_cast<size_t>(base * scale) + 1; };
  for (int c : kCombs) {
    combsLeft_.push_back({std::vector<float>(length(c), 0.0f)});
    combsRight_.push_back({std::vector<float>(length(c + kSpread), 0.0f)});
  }
  for (int p : kPasses) {
    passesLeft_.push_back({std::vector<float>(length(p), 0.0f)});
    passesRight_.push_back({std::vector<float>(length(p + kSpread), 0.0f)});
  }
}

float Reverb::RunComb(Comb& c, float in) const {
  const float out = c.line[c.at];
  // The feedback passes through a low-pass, so high tones die sooner than low ones as damping
  // rises. feedback_ must stay below 1 or the echoes grow; a roomSize from 0 to 1 gives 0.7 to
  // 0.98.
  c.store = out * (1.0f - damping_) + c.store * damping_;
  c.line[c.at] = in + c.store * feedback_;
  c.at = (c.at + 1) % c.line.size();
  return out;
}

float Reverb::RunAllPass(AllPass& a, float in) {
  const float delayed = a.line[a.at];
  const float out = delayed - in;
  a.line[a.at] = in + delayed * 0.5f;
  a.at = (a.at + 1) % a.line.size();
  return out;
}

void Reverb::Process(float in, float& left, float& right) {
  const float input = in * 0.015f;
  left = right = 0;
  for (auto& c : combsLeft_)
    left += RunComb(c, input);
  for (auto& c : combsRight_)
    right += RunComb(c, input);
  for (auto& a : passesLeft_)
    left = RunAllPass(a, left);
  for (auto& a : passesRight_)
    right = RunAllPass(a, right);
}

Samples Reverb::ProcessMono(const Samples& in, float wet) {
  Samples out(in.size());
  // The output is as long as the input, so a caller who wants the tail must append silence first.
  // The dry signal stays at full level.
  for (size_t i = 0; i < in.size(); ++i) {
    float left, right;
    Process(in[i], left, right);
    out[i] = in[i] + wet * 0.5f * (left + right);
  }
  return out;
}

}  // namespace synth

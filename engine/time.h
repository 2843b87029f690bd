#pragma once

#include <cstdint>

namespace engine {

// Frame time of a world. In tests and simulation every frame is one fixed step (1/60 s by
// default); when playing, the game loop passes the real elapsed time, capped at kMaxRealDelta so
// that a stall does not make the game jump.
class Time {
 public:
  static constexpr float kDefaultFixedStep = 1.0f / 60.0f;
  static constexpr float kMaxRealDelta = 0.1f;

  float Delta() const { return delta_; }          // scaled seconds of this frame
  float RealDelta() const { return realDelta_; }  // unscaled seconds of this frame
  float Scale() const { return scale_; }
  void SetScale(float scale) { scale_ = scale < 0.0f ? 0.0f : scale; }
  float Now() const { return static_cast<float>(now_); }  // scaled seconds since start
  float RealNow() const { return static_cast<float>(realNow_); }
  double NowPrecise() const { return now_; }
  double RealNowPrecise() const { return realNow_; }
  std::int64_t Frame() const { return frame_; }  // number of the current frame, from 1

  // Frames per second the game loop aims for; -1 means as fast as the display allows.
  int TargetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

  float FixedStep() const { return fixedStep_; }
  void SetFixedStep(float seconds) { fixedStep_ = seconds; }

  // Starts a new frame that lasted `realSeconds` (capped).
  void Advance(float realSeconds);

 private:
  float delta_ = 0.0f;
  float realDelta_ = 0.0f;
  float scale_ = 1.0f;
  double now_ = 0.0;
  double realNow_ = 0.0;
  std::int64_t frame_ = 0;
  int targetFrameRate_ = 60;
  float fixedStep_ = kDefaultFixedStep;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <random>

#include "engine/math.h"

namespace engine {

// The world's one seeded random generator.
class Random {
 public:
  explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
  void Seed(std::uint32_t seed) { engine_.seed(seed); }

  // A whole number from [a, b); a when b <= a.
  int Range(int a, int b);
  // A float from [a, b], both ends included.
  float Range(float a, float b);
  // A float from [0, 1].
  float Value() { return Range(0.0f, 1.0f); }
  Vector2 InsideUnitCircle();
  Vector3 InsideUnitSphere();

  // Maps raw generator output onto [0, 1], both ends included.
  static double UnitFromBits(std::uint32_t bits) { return double(bits) / 4294967295.0; }

 private:
  std::mt19937 engine_;
};

}  // namespace engine

/*
 * Draws numbers and points from one seeded generator, so the order of calls decides which values
 * each caller gets.
 */
#include "engine/random.h"

namespace engine {

int Random::Range(int a, int b) {
  // Keeps the distribution's range valid and b - 1 from overflowing. Range(0, 3) gives 0, 1 or 2.
  if (b <= a) return a;
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(engine_);
}

float Random::Range(float a, float b) {
  // A draw from the closed unit interval: both ends can come up.
  static_assert(std::mt19937::min() == 0 && std::mt19937::max() == 0xFFFFFFFFu);
  double u = UnitFromBits(static_cast<std::uint32_t>(engine_()));
  return float(double(a) + (double(b) - double(a)) * u);
}

Vector2 Random::InsideUnitCircle() {
  for (;;) {
    // Points of the square outside the circle are redrawn, which keeps the spread even but makes
    // the number of draws vary.
    Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

Vector3 Random::InsideUnitSphere() {
  for (;;) {
    Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (p.SqrMagnitude() <= 1.0f) return p;
  }
}

}  // namespace engine

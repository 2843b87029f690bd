/*
 * Clamps a frame's real time before scaling: 0.5 s at scale 2 gives 0.2.
 */
#include "engine/time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realSeconds) {
  realDelta_ = std::clamp(realSeconds, 0.0f, kMaxRealDelta);
  delta_ = realDelta_ * scale_;
  realNow_ += realDelta_;
  now_ += delta_;
  ++frame_;
}

}  // namespace engine

#pragma once
// The easing step the two height followers share (itemMove, cameraMove).

#include <algorithm>

#include "platform/engine/Math.h"

/// The point `rate × deltaSec` of the way from `from` to `to` (the fraction clamped to 0..1),
/// so a stopped clock (deltaSec 0) stands still and a large rate arrives at once.
inline engine::Vector3 FollowStep(engine::Vector3 from, engine::Vector3 to, float rate,
                                  float deltaSec) {
    const float t = std::clamp(rate * deltaSec, 0.0f, 1.0f);
    return from + (to - from) * t;
}

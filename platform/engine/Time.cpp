/*
 * Advances the scaled and unscaled clocks together, once per frame, and resets both.
 */
#include "platform/engine/Time.h"

namespace engine {

void Time::BeginFrame(float unscaledDeltaSec) {
    s_unscaledDeltaSec = unscaledDeltaSec;
    // A negative or NaN timeScale fails the comparison and counts as 0.
    s_deltaSec = unscaledDeltaSec * (timeScale > 0.0f ? timeScale : 0.0f);
    s_timeSec += s_deltaSec;
    s_unscaledTimeSec += unscaledDeltaSec;
    ++s_frames;
}

void Time::Reset() {
    timeScale = 1.0f;
    s_deltaSec = s_unscaledDeltaSec = 0.0f;
    s_timeSec = s_unscaledTimeSec = 0.0;
    s_frames = 0;
}

}  // namespace engine

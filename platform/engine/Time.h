#pragma once
// The game clock. Only the frame loop advances it; everything else reads it.
// Scaled time (deltaTime) drives play and stands still at timeScale 0; unscaled time does not.

#include <cstdint>

namespace engine {

class Time {
  public:
    /// Multiplies this frame's time from the next frame on; 0 stops everything driven by it.
    static inline float timeScale = 1.0f;

    /// Scaled seconds of the current frame.
    static float deltaTime() { return s_deltaSec; }
    static float unscaledDeltaTime() { return s_unscaledDeltaSec; }
    /// Scaled seconds since the clock was reset.
    static double time() { return s_timeSec; }
    static double unscaledTime() { return s_unscaledTimeSec; }
    /// Frames begun since the clock was reset.
    static std::uint64_t frameCount() { return s_frames; }

    /// Begins a frame of that many wall-clock seconds (frame loop only).
    static void BeginFrame(float unscaledDeltaSec);
    /// Back to frame 0, scale 1 (a new engine, a test).
    static void Reset();

  private:
    static inline float s_deltaSec = 0.0f;
    static inline float s_unscaledDeltaSec = 0.0f;
    static inline double s_timeSec = 0.0;
    static inline double s_unscaledTimeSec = 0.0;
    static inline std::uint64_t s_frames = 0;
};

}  // namespace engine

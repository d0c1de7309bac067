#pragma once
// The mix's last stage: a peak limiter that keeps every sample of the summed effects at or under
// a ceiling below full scale, so any number of effects sounding together never clips.
//
// The gain falls at once to what the loudest sample of a frame needs (no sample is ever let past
// the ceiling) and recovers towards 1 with a release time, so a lone effect passes untouched
// and a pile-up is turned down smoothly instead of squared off. Runs on the audio thread;
// allocates nothing.

#include <cstddef>

namespace engine {

class Limiter {
  public:
    /// The ceiling: -1 dBFS, a little under full scale for the conversions after the mix.
    static constexpr float kCeiling = 0.8912509f;
    static constexpr float kReleaseSec = 0.25f;

    explicit Limiter(int sampleRate);

    /// Limits `frames` interleaved frames of `channels` float samples in place.
    void Process(float* samples, std::size_t frames, int channels);
    /// The gain applied to the last frame (1 when nothing needed turning down).
    float gain() const { return m_gain; }

  private:
    float m_gain = 1.0f;
    float m_release;  // share of the way back to 1 recovered per frame
};

}  // namespace engine

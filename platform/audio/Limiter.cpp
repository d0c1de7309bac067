/*
 * Scales each frame by one gain shared by its channels, which keeps their balance, and carries
 * that gain over into the next call.
 */
#include "platform/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    : m_release(1.0f - std::exp(-1.0f / (kReleaseSec * static_cast<float>(sampleRate)))) {}

void Limiter::Process(float* samples, std::size_t frames, int channels) {
    for (std::size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * static_cast<std::size_t>(channels);
        float peak = 0.0f;
        for (int c = 0; c < channels; ++c) peak = std::fmax(peak, std::fabs(frame[c]));
        // Recovery comes before the ceiling test, so the recovered gain is checked too.
        m_gain += (1.0f - m_gain) * m_release;
        // A silent frame fails this test, so the division never sees zero; a peak of 2 gives a
        // gain of about 0.446.
        if (peak * m_gain > kCeiling) m_gain = kCeiling / peak;
        // The clamp only takes the last rounding of ceiling / peak × sample.
        for (int c = 0; c < channels; ++c)
            frame[c] = std::clamp(frame[c] * m_gain, -kCeiling, kCeiling);
    }
}

}  // namespace engine

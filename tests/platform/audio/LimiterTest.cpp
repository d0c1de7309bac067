/*
 * Sends interleaved stereo tones through a Limiter, which rewrites the buffer in place, and
 * measures what comes out. Quiet input must be unchanged, loud input held under the ceiling, and
 * the gain must recover afterwards.
 */
#include "platform/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 44100;

// Stereo frames of a 440 Hz tone at `level`, for `seconds`.
std::vector<float> Tone(float level, double seconds) {
    std::vector<float> s(static_cast<std::size_t>(seconds * kRate) * 2);
    for (std::size_t f = 0; f < s.size() / 2; ++f)
        s[2 * f] = s[2 * f + 1] =
            level * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 * f / kRate));
    return s;
}

// `from` counts samples, not frames, and both channels are searched.
float Peak(const std::vector<float>& s, std::size_t from = 0) {
    float peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::fabs(s[i]));
    return peak;
}

TEST(Limiter, AMixUnderTheCeilingPassesUntouched) {
    Limiter limiter(kRate);
    const std::vector<float> in = Tone(0.5f, 0.2);
    std::vector<float> out = in;
    limiter.Process(out.data(), out.size() / 2, 2);
    EXPECT_EQ(out, in);
}

TEST(Limiter, NoSampleOfAnyPileUpPassesTheCeiling) {
    for (float level : {0.95f, 2.0f, 6.0f, 40.0f}) {
        SCOPED_TRACE(level);
        Limiter limiter(kRate);
        std::vector<float> s = Tone(level, 0.2);
        // Odd index: this is the right channel of frame 50, so a limiter that watched only the
        // left would miss it.
        s[101] = -level * 1.5f;  // a lone spike
        limiter.Process(s.data(), s.size() / 2, 2);
        EXPECT_LE(Peak(s), Limiter::kCeiling);
        EXPECT_GT(Peak(s), Limiter::kCeiling * 0.9f);  // turned down, not silenced
    }
}

TEST(Limiter, TheGainComesBackOnceThePileUpHasGone) {
    Limiter limiter(kRate);
    std::vector<float> s = Tone(4.0f, 0.1);
    limiter.Process(s.data(), s.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.25f);
    // Goes through the same limiter, whose lowered gain carries over from the call before.
    std::vector<float> quiet = Tone(0.5f, 4 * Limiter::kReleaseSec);
    limiter.Process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.95f);
    // Only the last quarter is measured, since the start is still turned down while the gain
    // recovers.
    EXPECT_NEAR(Peak(quiet, quiet.size() * 3 / 4), 0.5f, 0.03f);
}

}  // namespace
}  // namespace engine

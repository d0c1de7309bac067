/*
 * Checks the synthesized effects against the table kEffects, which supplies the parameters, the
 * test name suffixes and the expected list of names. The parameterized tests look at each clip's
 * length, peak, edges, repeatability and rendering on first use. The last part reduces each clip
 * to a Signature through an FFT and compares all pairs, so that no two effects come out alike. A
 * new effect needs a row in kEffects, or the comparison of names fails.
 */
#include "platform/audio/SoundSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

struct EffectCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
};

// What each effect is for decides how long it may be: a click is short, a fanfare is not.
constexpr EffectCase kEffects[] = {
    {"panelSE", 0.2, 0.6},      {"buttonSE", 0.05, 0.12},   {"jumpSE", 0.1, 0.3},
    {"boxTouchSE", 0.05, 0.25}, {"boxDeadSE", 0.4, 0.8},    {"boxClearSE", 0.3, 0.7},
    {"diaSE", 0.2, 0.6},        {"lineLaserSE", 0.15, 0.4}, {"matchboxSE", 0.35, 0.8},
    {"itmesOnSE", 0.3, 0.6},    {"bonuslineSE", 0.4, 0.8},  {"doublebonusSE", 0.5, 0.8},
};

// 32768 is 0 dBFS and 16384 about -6.02. Level 0 gives minus infinity, which passes the "below"
// checks for silence and fails a minimum.
double Dbfs(int level) {
    return 20.0 * std::log10(level / 32768.0);
}

int PeakOf(std::span<const std::int16_t> samples) {
    int peak = 0;
    // Widened to int first, because 32768, the size of the lowest sample, does not fit in 16 bits.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(int{s}));
    return peak;
}

class SoundSynthEffect : public testing::TestWithParam<EffectCase> {};

TEST_P(SoundSynthEffect, IsAMonoClipOfItsLength) {
    const AudioClip clip = SoundSynth::Make(GetParam().name);
    EXPECT_EQ(clip.Name(), GetParam().name);
    EXPECT_EQ(clip.Channels(), 1);
    ASSERT_FALSE(clip.Empty());
    EXPECT_GE(clip.DurationSeconds(), GetParam().minSeconds);
    EXPECT_LE(clip.DurationSeconds(), GetParam().maxSeconds);
}

TEST_P(SoundSynthEffect, PeaksNearMinusSixDbfs) {
    const double peak = Dbfs(PeakOf(SoundSynth::Make(GetParam().name).Samples()));
    // The window from -12 to -3 dBFS is a peak of about 8230 to 23200.
    EXPECT_GE(peak, -12.0);
    EXPECT_LE(peak, -3.0);
}

TEST_P(SoundSynthEffect, StartsAndEndsInSilence) {
    const AudioClip clip = SoundSynth::Make(GetParam().name);
    const auto samples = clip.Samples();
    // A step at either end is a click: the first and last quarter millisecond must stay far
    // below the effect's peak, rising and falling smoothly from zero.
    constexpr std::size_t kEdge = 11;
    // Keeps the two edges apart and makes first() and last() valid.
    ASSERT_GT(samples.size(), 2 * kEdge);
    // -36 dBFS is a level of about 519.
    EXPECT_LT(Dbfs(PeakOf(samples.first(kEdge))), -36.0);
    EXPECT_LT(Dbfs(PeakOf(samples.last(kEdge))), -36.0);
    // The outermost samples may miss zero by one step of rounding.
    EXPECT_LE(std::abs(samples.front()), 1);
    EXPECT_LE(std::abs(samples.back()), 1);
}

TEST_P(SoundSynthEffect, IsTheSameOnEveryMake) {
    // Another effect in between would disturb any noise state shared between makes.
    const AudioClip first = SoundSynth::Make(GetParam().name);
    SoundSynth::Make("boxClearSE");
    const AudioClip second = SoundSynth::Make(GetParam().name);
    EXPECT_TRUE(std::ranges::equal(first.Samples(), second.Samples()));
}

TEST_P(SoundSynthEffect, RecipeRendersTheSameSamplesOnFirstUse) {
    const AudioClip recipe = SoundSynth::Recipe(GetParam().name);
    const AudioClip copy = recipe;  // shares the samples, rendered once for both
    EXPECT_FALSE(recipe.Rendered());
    // Only the copy is read, yet the original must report itself as rendered afterwards.
    EXPECT_TRUE(std::ranges::equal(copy.Samples(), SoundSynth::Make(GetParam().name).Samples()));
    EXPECT_TRUE(recipe.Rendered());
    EXPECT_EQ(recipe.Id(), copy.Id());
}

// The names become test suffixes, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(AllEffects, SoundSynthEffect, testing::ValuesIn(kEffects),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SoundSynth, NamesAreExactlyTheGameClips) {
    std::vector<std::string> expected;
    for (const EffectCase& e : kEffects) expected.emplace_back(e.name);
    std::vector<std::string> names(SoundSynth::Names().begin(), SoundSynth::Names().end());
    // The order of names is free, but a missing, extra or doubled one still shows after sorting.
    std::ranges::sort(expected);
    std::ranges::sort(names);
    EXPECT_EQ(names, expected);
}

TEST(SoundSynth, UnknownNameThrows) {
    EXPECT_THROW(SoundSynth::Recipe("musicBGM"), std::invalid_argument);
    // Matching is exact: no name, another case, a trailing space and a spelling other than the
    // table's are all refused.
    for (const char* name : {"", "jumpse", "jumpSE ", "itemsOnSE"}) {
        EXPECT_THROW(SoundSynth::Make(name), std::invalid_argument) << '"' << name << '"';
    }
}

// A coarse spectrogram: energy share in octave bands (62.5 Hz .. 16 kHz) for each quarter of the
// clip, plus the length. Two effects that sound alike land close together.
using Signature = std::array<double, 4 * 8 + 1>;

// In-place radix-2 FFT; the size must be a power of two, which SignatureOf ensures by padding. The
// result is not scaled, which does no harm because the energies are later turned into shares.
void Fft(std::vector<std::complex<double>>& a) {
    const std::size_t n = a.size();
    // Puts the input in bit-reversed order. j counts up with the carry running down from the top
    // bit: for n = 8, i = 1, 2, 3 give j = 4, 2, 6. Testing i < j swaps each pair once, not back
    // again.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Joins transforms of half the length into ones of length len, doubling until the whole array
    // is one.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const auto w = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> wk = 1.0;
            for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
                // Both inputs are read before either is overwritten.
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * wk;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

Signature SignatureOf(const AudioClip& clip) {
    Signature signature{};
    const auto samples = clip.Samples();
    // Up to three samples at the end are left out by the division.
    const std::size_t quarter = samples.size() / 4;
    double total = 0.0;
    for (std::size_t part = 0; part < 4; ++part) {
        std::size_t size = 1;
        while (size < quarter) size <<= 1;
        // The rest beyond the quarter stays zero, as padding up to the power of two.
        std::vector<std::complex<double>> bins(size);
        for (std::size_t i = 0; i < quarter; ++i) bins[i] = samples[part * quarter + i] / 32768.0;
        Fft(bins);
        // Bin 0 is only the constant offset, and the upper half mirrors the lower for real input.
        for (std::size_t k = 1; k < size / 2; ++k) {
            const double hz =
                static_cast<double>(k) * AudioClip::kSampleRate / static_cast<double>(size);
            // 1000 Hz is 16 * 62.5, so log2 gives band 4. Lower frequencies than 62.5 Hz fall into
            // band 0, and those above 16 kHz are held in band 7.
            const int band = std::clamp(static_cast<int>(std::floor(std::log2(hz / 62.5))), 0, 7);
            signature[part * 8 + static_cast<std::size_t>(band)] += std::norm(bins[k]);
        }
    }
    for (std::size_t i = 0; i < 32; ++i) total += signature[i];
    // Shares add up to 1 over the whole clip, so loudness does not count, while the spread over
    // time does. The clip must hold some energy for the division to work.
    for (std::size_t i = 0; i < 32; ++i) signature[i] /= total;
    // Seconds stand beside the shares unscaled: a difference of 0.3 s adds 0.3 to the distance.
    signature[32] = clip.DurationSeconds();
    return signature;
}

TEST(SoundSynth, EveryEffectSoundsDifferent) {
    std::vector<std::pair<std::string, Signature>> signatures;
    for (const EffectCase& e : kEffects)
        signatures.emplace_back(e.name, SignatureOf(SoundSynth::Make(e.name)));
    for (std::size_t a = 0; a < signatures.size(); ++a) {
        // Starts after a, so each pair is compared once and no effect with itself.
        for (std::size_t b = a + 1; b < signatures.size(); ++b) {
            double distance = 0.0;
            for (std::size_t i = 0; i < signatures[a].second.size(); ++i) {
                distance += std::abs(signatures[a].second[i] - signatures[b].second[i]);
            }
            // A copied recipe scores 0 (of at most 2); the two pings, the most alike pair, score
            // well above this bar.
            EXPECT_GT(distance, 0.2) << signatures[a].first << " and " << signatures[b].first;
        }
    }
}

}  // namespace
}  // namespace engine

/*
 * Seeds a four-word generator state and steps it for raw 32-bit words, from which the integer and
 * float ranges are derived. The state is shared and unsynchronised, so the order of draws decides
 * each result.
 */
#include "platform/engine/Random.h"

#include <utility>

namespace engine {

namespace {

// xoshiro128** seeded through splitmix64: small, fast and the same everywhere.
std::uint32_t g_state[4] = {0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x71374491u};

std::uint32_t Rotl(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    for (auto& word : g_state) {
        seed += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        word = static_cast<std::uint32_t>(z ^ (z >> 31));
    }
    // An all-zero state would stay zero forever, since the step only shifts, rotates and xors.
    if ((g_state[0] | g_state[1] | g_state[2] | g_state[3]) == 0) g_state[0] = 1;
}

std::uint32_t Random::Bits() {
    const std::uint32_t result = Rotl(g_state[1] * 5, 7) * 9;
    const std::uint32_t t = g_state[1] << 9;
    g_state[2] ^= g_state[0];
    g_state[3] ^= g_state[1];
    g_state[1] ^= g_state[2];
    g_state[0] ^= g_state[3];
    g_state[2] ^= t;
    g_state[3] = Rotl(g_state[3], 11);
    return result;
}

int Random::Int(int a, int b) {
    if (a > b) std::swap(a, b);
    // Widened to 64 bits so that the full int range gives 2^32 rather than overflowing.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a) + 1;
    // Rejection keeps every value equally likely.
    const std::uint64_t limit = (0x100000000ull / span) * span;
    std::uint64_t r;
    // For a span of 6 the limit is 4294967292, so the top four draws are retried.
    do {
        r = Bits();
    } while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(r % span));
}

float Random::Float(float a, float b) {
    // 24 bits over 2^24 - 1 reach both 0 and 1 exactly.
    const float u = static_cast<float>(Bits() >> 8) / 16777215.0f;
    return a + (b - a) * u;
}

}  // namespace engine

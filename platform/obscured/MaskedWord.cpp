/*
 * Draws masking keys by stepping an atomic counter, seeded once, and mixing each step.
 */
#include "platform/obscured/MaskedWord.h"

#include <atomic>
#include <random>

namespace engine::detail {

namespace {

std::uint64_t SeedFromDevice() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

std::uint64_t NewMaskKey() {
    constexpr std::uint64_t kGamma = 0x9E3779B97F4A7C15ull;
    static std::atomic<std::uint64_t> state{SeedFromDevice()};
    // fetch_add returns the old state; adding kGamma again gives the state just stored.
    return MixBits(state.fetch_add(kGamma, std::memory_order_relaxed) + kGamma);
}

}  // namespace engine::detail

#pragma once
// The one shared random source of the game. Seeded, it gives the same sequence on every
// machine (its own generator and mapping, not the standard library's distributions).

#include <cstdint>

namespace engine {

class Random {
  public:
    static void Seed(std::uint64_t seed);
    /// An integer from a to b, both included (the bounds may come in either order).
    static int Int(int a, int b);
    /// A float from a to b, both included.
    static float Float(float a, float b);
    /// 32 random bits.
    static std::uint32_t Bits();
};

}  // namespace engine

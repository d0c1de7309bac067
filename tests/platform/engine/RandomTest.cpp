/*
 * Checks that random numbers keep to their bounds, reach both ends and repeat for the same seed.
 * The generator is shared static state, so each test seeds it first.
 */
#include "platform/engine/Random.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

TEST(Random, IntIncludesBothEndsAndNothingOutside) {
    struct Case {
        // {5, 5} has a single possible result, and {9, 1} gives the bounds in reverse order.
        int a, b;
    } cases[] = {{1, 9}, {1, 16}, {0, 1}, {-3, 3}, {5, 5}, {9, 1}};
    Random::Seed(7);
    for (const Case& c : cases) {
        const int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Int(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        // With each draw inside the bounds, as many distinct values as the range holds means that
        // every one came up.
        EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << c.a << ".." << c.b;
    }
}

TEST(Random, FloatStaysWithinBoundsAndReachesThem) {
    Random::Seed(1);
    // Each starts at the opposite end, so the draws must move both.
    float lo = 1, hi = 0;
    for (int i = 0; i < 200000; ++i) {
        const float v = Random::Float(0.0f, 1.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_LT(lo, 1e-4f);
    EXPECT_GT(hi, 1 - 1e-4f);
    EXPECT_EQ(Random::Float(2.0f, 2.0f), 2.0f);
}

TEST(Random, SameSeedSameSequence) {
    Random::Seed(42);
    const int a = Random::Int(0, 1000000), b = Random::Int(0, 1000000);
    Random::Seed(42);
    EXPECT_EQ(Random::Int(0, 1000000), a);
    EXPECT_EQ(Random::Int(0, 1000000), b);
}

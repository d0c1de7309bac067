/*
 * Checks that a masked float behaves like a plain one while its bytes give nothing away. Values go
 * in by construction, assignment and copy and are read back through conversion to float. The
 * memory tests snapshot the whole object with ObjectBytes, so they depend on its representation
 * and not just on its value.
 */
#include "platform/obscured/ObscuredFloat.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

#include "tests/platform/obscured/ObjectBytes.h"

using engine::ObscuredFloat;

namespace {

// Compared bit for bit, so NaN payloads and the sign of zero count.
const float kValues[] = {
    0.0f,
    -0.0f,
    1.5f,
    -2.25f,
    3.0e38f,
    std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::infinity(),
    -std::numeric_limits<float>::infinity(),
    std::numeric_limits<float>::quiet_NaN(),
    std::bit_cast<float>(std::uint32_t{0xFFC12345}),  // negative quiet NaN with a payload
};

// Float equality would fail for NaN and would accept -0.0f for 0.0f; comparing integers avoids
// both.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

TEST(ObscuredFloat, DefaultHoldsPositiveZero) {
    EXPECT_EQ(Bits(ObscuredFloat{}), Bits(0.0f));
}

TEST(ObscuredFloat, ValuesRoundTripBitExact) {
    for (float value : kValues) {
        SCOPED_TRACE(Bits(value));
        ObscuredFloat constructed = value;
        EXPECT_EQ(Bits(constructed), Bits(value));
        ObscuredFloat assigned;
        assigned = value;
        EXPECT_EQ(Bits(assigned), Bits(value));
        ObscuredFloat copy = assigned;
        EXPECT_EQ(Bits(copy), Bits(value));
    }
}

TEST(ObscuredFloat, ReadsAndWritesAsWholeValues) {
    ObscuredFloat boost = 1.5f;
    boost = boost * 2.0f;
    boost += 0.5f;
    boost -= 1.0f;
    float x = boost;
    // 1.5 × 2 = 3, then 3.5, then 2.5: each step is exact in binary, so no tolerance is needed.
    EXPECT_EQ(x, 2.5f);
}

TEST(ObscuredFloat, MemoryNeverHoldsThePlainValue) {
    for (float value : kValues) {
        SCOPED_TRACE(Bits(value));
        ObscuredFloat held = value;
        // The search covers every offset, so for 0.0f no four zero bytes in a row may appear
        // anywhere in the object.
        EXPECT_FALSE(ContainsBytes(ObjectBytes(held), PlainBytes(value)));
    }
}

TEST(ObscuredFloat, WritingTheSameValueChangesTheBytes) {
    ObscuredFloat held = 0.25f;
    const auto before = ObjectBytes(held);
    held = 0.25f;
    // Equal values must still give different bytes, so a write may not be skipped when nothing
    // changed.
    EXPECT_NE(ObjectBytes(held), before);
    EXPECT_EQ(held, 0.25f);
}

TEST(ObscuredFloat, CopiesHaveTheirOwnKeyAndAreIndependent) {
    ObscuredFloat original = 4.0f;
    ObscuredFloat copy = original;
    EXPECT_NE(ObjectBytes(copy), ObjectBytes(original));
    copy = -1.0f;
    EXPECT_EQ(original, 4.0f);
    EXPECT_EQ(copy, -1.0f);
}

}  // namespace

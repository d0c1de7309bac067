/*
 * Checks that a masked int can stand in for a plain one in arithmetic, comparison and stepping,
 * while its bytes never show the value. Round trips run over a shared table that includes both
 * ends of the int range. The last tests compare raw object bytes to show that each write and each
 * copy is masked differently.
 */
#include "platform/obscured/ObscuredInt.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/platform/obscured/ObjectBytes.h"

using engine::ObscuredInt;

namespace {

constexpr int kValues[] = {0, 1, -1, 42, -300, 0x12345678, INT_MAX, INT_MIN};

TEST(ObscuredInt, DefaultHoldsZero) {
    EXPECT_EQ(static_cast<int>(ObscuredInt{}), 0);
}

TEST(ObscuredInt, ValuesRoundTripThroughConstructionAndAssignment) {
    for (int value : kValues) {
        SCOPED_TRACE(value);
        ObscuredInt constructed = value;
        EXPECT_EQ(static_cast<int>(constructed), value);
        ObscuredInt assigned;
        assigned = value;
        EXPECT_EQ(static_cast<int>(assigned), value);
    }
}

TEST(ObscuredInt, ReadsAndWritesAsWholeValues) {
    ObscuredInt floor = 1;
    floor = floor + 1;
    int x = floor;
    EXPECT_EQ(x, 2);
    floor += 10;
    floor -= 3;
    EXPECT_EQ(floor, 9);
    // From 9, the postfix form returns the old 9 and leaves 10, and the prefix form returns 11;
    // going down, 11 is returned, 10 is left, and the prefix form gives 9.
    EXPECT_EQ(floor++, 9);
    EXPECT_EQ(++floor, 11);
    EXPECT_EQ(floor--, 11);
    EXPECT_EQ(--floor, 9);
    EXPECT_TRUE(floor == 9);
    EXPECT_TRUE(floor < 10);
}

TEST(ObscuredInt, MemoryNeverHoldsThePlainValue) {
    for (int value : kValues) {
        SCOPED_TRACE(value);
        ObscuredInt held = value;
        EXPECT_FALSE(ContainsBytes(ObjectBytes(held), PlainBytes(value)));
        held = value;  // a re-mask must not expose it either
        EXPECT_FALSE(ContainsBytes(ObjectBytes(held), PlainBytes(value)));
    }
}

TEST(ObscuredInt, WritingTheSameValueChangesTheBytes) {
    ObscuredInt held = 300;
    const auto before = ObjectBytes(held);
    held = 300;
    EXPECT_NE(ObjectBytes(held), before);
    EXPECT_EQ(held, 300);
}

TEST(ObscuredInt, CopiesHaveTheirOwnKeyAndAreIndependent) {
    ObscuredInt original = 77;
    ObscuredInt copy = original;
    EXPECT_EQ(copy, 77);
    EXPECT_NE(ObjectBytes(copy), ObjectBytes(original));

    // Assignment onto an existing object is a separate path from copy construction, and must not
    // take over the source's bytes either.
    ObscuredInt assigned;
    assigned = original;
    EXPECT_NE(ObjectBytes(assigned), ObjectBytes(original));

    copy = 5;
    assigned += 1;
    // Both copies have been changed by now, so shared storage would show up here.
    EXPECT_EQ(original, 77);
    EXPECT_EQ(copy, 5);
    EXPECT_EQ(assigned, 78);
}

}  // namespace

/*
 * Checks that the line pattern tables agree with each other and with the slot counts of the faces.
 * Fixed patterns carry their counts in their own row, random ones take them from RandomGroups(),
 * and the base line pattern has nothing but a tag. The speed ranges per mode are checked apart
 * from the patterns.
 */
#include "config/LinePatternTable.h"

#include <gtest/gtest.h>

#include <string>

using namespace config;

namespace {

// Kinds count from 1, so entry 0 is only a filler: kind 3 gives 9 slots. A kind outside 1 to 4
// gives 0 without reading past the array.
int SlotsOfKind(int kind) {
    constexpr int kSlots[] = {0, 2, 4, 9, 16};
    return kind >= 1 && kind <= 4 ? kSlots[kind] : 0;
}

}  // namespace

TEST(LinePatternTable, FixedPatternsFillTheirFaceWithWholeLines) {
    for (int pattern = kFirstPattern; pattern <= 9; ++pattern) {
        SCOPED_TRACE(pattern);
        const LinePatternRow* row = FindLinePattern(pattern);
        ASSERT_NE(row, nullptr);
        // All three optionals must hold a value before they are read below.
        ASSERT_TRUE(row->lineBoxCount && row->groupCellsLeft && row->linebox);
        const int slots = SlotsOfKind(*row->linebox);
        EXPECT_EQ(row->tag, "line" + std::to_string(slots));
        EXPECT_EQ(*row->groupCellsLeft % *row->lineBoxCount, 0) << "a group ends mid-line";
        // 4 and 8 leave one slot for the face to mark itself after their base line.
        const int missing = pattern == 4 || pattern == 8 ? 1 : 0;
        EXPECT_EQ(*row->groupCellsLeft, slots - missing);
    }
}

TEST(LinePatternTable, RandomPatternsKeepTheCountsAndFillTheirFace) {
    ASSERT_EQ(RandomGroups().size(), 2u);
    for (const RandomGroupRow& random : RandomGroups()) {
        SCOPED_TRACE(random.pattern);
        const LinePatternRow* row = FindLinePattern(random.pattern);
        ASSERT_NE(row, nullptr);
        // The row of a random pattern leaves both counts empty; the number of cells comes from the
        // matching RandomGroups() row instead.
        EXPECT_FALSE(row->lineBoxCount.has_value());
        EXPECT_FALSE(row->groupCellsLeft.has_value());
        ASSERT_TRUE(row->linebox.has_value());
        EXPECT_EQ(random.groupCellsLeft, SlotsOfKind(*row->linebox));
        EXPECT_EQ(row->tag, "line" + std::to_string(random.groupCellsLeft));
    }
    // The order of the rows counts too, not just their content.
    EXPECT_EQ(RandomGroups()[0].pattern, 10);
    EXPECT_EQ(RandomGroups()[1].pattern, kLastPattern);
}

TEST(LinePatternTable, BaseLinePatternOnlyChangesTheTag) {
    const LinePatternRow* row = FindLinePattern(kBaseLinePattern);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->tag, "bline");
    EXPECT_FALSE(row->lineBoxCount || row->groupCellsLeft || row->linebox);
    for (int pattern : {0, -1, 12, 99, 101}) EXPECT_EQ(FindLinePattern(pattern), nullptr);
}

TEST(LinePatternTable, SpeedRangesRiseWithTheModeAndExistOnlyForModes) {
    EXPECT_FALSE(LineSpeedRangeOf(0).has_value());
    EXPECT_FALSE(LineSpeedRangeOf(11).has_value());
    // Starting from zero lets mode 1 pass. Later modes may repeat a bound of the mode before but
    // never fall below it, as the comparisons allow equality.
    LineSpeedRange previous{0, 0};
    for (int mode = 1; mode <= 10; ++mode) {
        SCOPED_TRACE(mode);
        const auto range = LineSpeedRangeOf(mode);
        ASSERT_TRUE(range.has_value());
        EXPECT_LT(range->lowest, range->highest);
        EXPECT_GE(range->lowest, previous.lowest);
        EXPECT_GE(range->highest, previous.highest);
        previous = *range;
    }
    EXPECT_FLOAT_EQ(LineSpeedRangeOf(1)->lowest, 1.5f);
    EXPECT_FLOAT_EQ(LineSpeedRangeOf(10)->highest, 4.5f);
}

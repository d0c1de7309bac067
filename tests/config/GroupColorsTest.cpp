/*
 * Checks the table of group colours through its two ways in, the whole list and the look-up by
 * number, which must agree.
 */
#include "config/GroupColors.h"

#include <gtest/gtest.h>

using namespace config;

TEST(GroupColors, EightDistinctOpaqueColoursNeitherBlackNorWhite) {
    ASSERT_EQ(GroupColors().size(), static_cast<std::size_t>(kGroupColorCount));
    for (int i = 1; i <= kGroupColorCount; ++i) {
        SCOPED_TRACE(i);
        const engine::Color c = *GroupColor(i);
        // Numbers count from 1 and the list from 0, so colour 8 is entry 7.
        EXPECT_EQ(c, GroupColors()[static_cast<std::size_t>(i - 1)]);
        EXPECT_EQ(c.a, 1.0f);
        EXPECT_NE(c, engine::Color::Black());
        EXPECT_NE(c, engine::Color::White());
        // Comparing only with lower numbers still covers each pair once.
        for (int j = 1; j < i; ++j) EXPECT_NE(c, *GroupColor(j)) << "same as colour " << j;
    }
    EXPECT_EQ(*GroupColor(1), engine::Color::Bytes(231, 52, 106));
    EXPECT_EQ(*GroupColor(8), engine::Color::Bytes(152, 80, 152));
}

TEST(GroupColors, NumbersOutsideOneToEightHaveNoColour) {
    for (int n : {-1, 0, 9, 100}) EXPECT_FALSE(GroupColor(n).has_value());
}

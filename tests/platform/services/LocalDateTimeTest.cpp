/*
 * Checks a calendar date and time that carries its own weekday: building it from numbers, parsing
 * it from text and adding seconds to it. Invalid input gives nullopt, not an exception or a
 * corrected date. Tables of known days, invalid dates and malformed strings feed parameterised
 * tests, so a further case needs only another row.
 */
#include "platform/services/LocalDateTime.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace services {
namespace {

struct KnownDay {
    int year, month, day;
    int dayOfWeek;  // 0 Sunday .. 6 Saturday
};

class LocalDateTimeKnownDay : public ::testing::TestWithParam<KnownDay> {};

TEST_P(LocalDateTimeKnownDay, HasTheRightDayOfWeek) {
    const auto& known = GetParam();
    const auto date = LocalDateTime::FromCivil(known.year, known.month, known.day);
    // Stops the test on nullopt, because the next line dereferences the result.
    ASSERT_TRUE(date.has_value());
    EXPECT_EQ(date->dayOfWeek, known.dayOfWeek);
}

// The rows aim at the awkward spots. 2000 is a leap year and 1900 is not, which shifts the days
// after February. 1969-12-27 is day -5 counted from 1970-01-01, a Thursday (4): 4 - 5 = -1, which
// must wrap to 6 and not stay negative.
INSTANTIATE_TEST_SUITE_P(LocalDateTime, LocalDateTimeKnownDay,
                         ::testing::Values(KnownDay{1970, 1, 1, 4}, KnownDay{2000, 1, 1, 6},
                                           KnownDay{2000, 2, 29, 2}, KnownDay{2023, 12, 31, 0},
                                           KnownDay{2024, 2, 29, 4}, KnownDay{2024, 3, 1, 5},
                                           KnownDay{1900, 3, 1, 4}, KnownDay{2100, 2, 28, 0},
                                           KnownDay{1969, 12, 27, 6}, KnownDay{1, 1, 1, 1}));

struct InvalidDate {
    int year, month, day, hour, minute, second;
};

class LocalDateTimeInvalid : public ::testing::TestWithParam<InvalidDate> {};

TEST_P(LocalDateTimeInvalid, IsRefused) {
    const auto& d = GetParam();
    EXPECT_EQ(LocalDateTime::FromCivil(d.year, d.month, d.day, d.hour, d.minute, d.second),
              std::nullopt);
}

// Each row has one value out of range for its date. Second 60 is refused, so a leap second cannot
// be represented, and years 0 and 10000 both fall outside the accepted range.
INSTANTIATE_TEST_SUITE_P(
    LocalDateTime, LocalDateTimeInvalid,
    ::testing::Values(InvalidDate{2023, 2, 29, 0, 0, 0},  // not a leap year
                      InvalidDate{1900, 2, 29, 0, 0, 0},  // centuries are not, unless by 400
                      InvalidDate{2024, 4, 31, 0, 0, 0}, InvalidDate{2024, 13, 1, 0, 0, 0},
                      InvalidDate{2024, 0, 1, 0, 0, 0}, InvalidDate{2024, 1, 0, 0, 0, 0},
                      InvalidDate{2024, 1, 1, 24, 0, 0}, InvalidDate{2024, 1, 1, 0, 60, 0},
                      InvalidDate{2024, 1, 1, 0, 0, 60}, InvalidDate{0, 1, 1, 0, 0, 0},
                      InvalidDate{10000, 1, 1, 0, 0, 0}));

TEST(LocalDateTime, ParsesDateAndDateTime) {
    // A date without a time means midnight, the same as leaving out the time arguments of
    // FromCivil.
    EXPECT_EQ(LocalDateTime::Parse("2024-02-29"), LocalDateTime::FromCivil(2024, 2, 29));
    EXPECT_EQ(LocalDateTime::Parse("2024-02-29T23:59:58"),
              LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 58));
    // A space is accepted in place of the T between date and time.
    EXPECT_EQ(LocalDateTime::Parse("2024-02-29 07:05:00"),
              LocalDateTime::FromCivil(2024, 2, 29, 7, 5, 0));
}

class LocalDateTimeBadText : public ::testing::TestWithParam<std::string> {};

TEST_P(LocalDateTimeBadText, DoesNotParse) {
    EXPECT_EQ(LocalDateTime::Parse(GetParam()), std::nullopt);
}

// The layout is fixed and must match to the last character, so a one-digit month, missing seconds,
// a trailing Z or a leading space all fail. "+024-02-29" has the right length and would pass with
// a number reader that accepts signs. "2023-02-29" is well formed but names no real day.
INSTANTIATE_TEST_SUITE_P(LocalDateTime, LocalDateTimeBadText,
                         ::testing::Values("", "2024-2-29", "2024/02/29", "2023-02-29",
                                           "2024-02-29T", "2024-02-29T10:00", "2024-02-29x10:00:00",
                                           "2024-02-29T10:00:00Z", "+024-02-29", "2024-02-2a",
                                           "2024-02-29T24:00:00", " 2024-02-29"));

TEST(LocalDateTime, PlusSecondsCrossesDayMonthAndYearEnds) {
    const auto newYearsEve = *LocalDateTime::FromCivil(2023, 12, 31, 23, 59, 30);
    EXPECT_EQ(newYearsEve.PlusSeconds(30), LocalDateTime::FromCivil(2024, 1, 1, 0, 0, 0));
    // Sixty days on: 31 reach 31 January and 29 more reach 29 February, with the time of day
    // unchanged.
    EXPECT_EQ(newYearsEve.PlusSeconds(60LL * 24 * 3600),
              LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(LocalDateTime::FromCivil(2024, 3, 1)->PlusSeconds(-1),
              LocalDateTime::FromCivil(2024, 2, 29, 23, 59, 59));
    // Second -1 belongs to day -1 with 86399 seconds elapsed; division that truncates towards zero
    // would give day 0 and a negative time.
    EXPECT_EQ(LocalDateTime::FromCivil(1970, 1, 1)->PlusSeconds(-1),
              LocalDateTime::FromCivil(1969, 12, 31, 23, 59, 59));
}

}  // namespace
}  // namespace services

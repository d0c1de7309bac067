/*
 * Checks a clock that stands still until it is moved: Set jumps to a given local time, Advance
 * shifts the current one by a signed duration, and Now reads the result.
 */
#include "platform/services/FixedClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

namespace services {
namespace {

using namespace std::chrono_literals;

TEST(FixedClock, ShowsWhatItIsSetToUntilMoved) {
    FixedClock clock(*LocalDateTime::FromCivil(2024, 1, 31, 12, 0, 0));
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 1, 31, 12, 0, 0));
    EXPECT_EQ(clock.Now(), clock.Now());

    clock.Set(*LocalDateTime::FromCivil(2024, 2, 5));
    EXPECT_EQ(clock.Now().day, 5);
    EXPECT_EQ(clock.Now().dayOfWeek, 1);  // a Monday
}

TEST(FixedClock, AdvancesAcrossMonthEndAndLeapDay) {
    FixedClock clock(*LocalDateTime::FromCivil(2024, 2, 28, 23, 0, 0));
    clock.Advance(24h);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 2, 29, 23, 0, 0));
    EXPECT_EQ(clock.Now().dayOfWeek, 4);  // a Thursday
    clock.Advance(1h);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 3, 1, 0, 0, 0));
    // Going back 48 hours from 1 March 00:00 crosses 29 February and lands on 28 February; in a
    // common year it would be 27 February.
    clock.Advance(-48h);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2024, 2, 28, 0, 0, 0));
}

TEST(FixedClock, WorksOutTheDayOfWeekItselfAndRefusesInvalidDates) {
    LocalDateTime wrongWeekday = *LocalDateTime::FromCivil(2024, 3, 1);
    // Contradicts the date, so the clock has to derive the weekday from year, month and day
    // instead of keeping this field.
    wrongWeekday.dayOfWeek = 0;
    EXPECT_EQ(FixedClock(wrongWeekday).Now().dayOfWeek, 5);  // a Friday

    LocalDateTime invalid = *LocalDateTime::FromCivil(2023, 2, 28);
    // Editing a field after FromCivil bypasses its validation, which is how a date that does not
    // exist can reach the clock.
    invalid.day = 29;
    EXPECT_THROW(FixedClock{invalid}, std::invalid_argument);

    FixedClock clock(*LocalDateTime::FromCivil(2023, 2, 28));
    // A refused Set must leave the earlier time in place.
    EXPECT_THROW(clock.Set(invalid), std::invalid_argument);
    EXPECT_EQ(clock.Now(), LocalDateTime::FromCivil(2023, 2, 28));
}

}  // namespace
}  // namespace services

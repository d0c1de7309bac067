#include "platform/services/SystemClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace services {
namespace {

// Runs in UTC so the clock can be checked against gmtime whatever zone the machine is in.
class SystemClockInUtc : public ::testing::Test {
  protected:
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) m_savedTz = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (m_savedTz) {
            setenv("TZ", m_savedTz->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    std::optional<std::string> m_savedTz;
};

TEST_F(SystemClockInUtc, ReadsTheLocalCalendarWithAMatchingWeekday) {
    // Read twice around the clock so a change of day between the readings cannot fail the test.
    std::optional<LocalDateTime> now;
    std::tm utc{};
    for (int attempt = 0; attempt < 3; ++attempt) {
        const std::time_t before = std::time(nullptr);
        now = SystemClock().Now();
        const std::time_t after = std::time(nullptr);
        gmtime_r(&before, &utc);
        std::tm afterUtc{};
        gmtime_r(&after, &afterUtc);
        if (utc.tm_mday == afterUtc.tm_mday) break;
    }

    EXPECT_EQ(now->year, utc.tm_year + 1900);
    EXPECT_EQ(now->month, utc.tm_mon + 1);
    EXPECT_EQ(now->day, utc.tm_mday);
    const auto sameDay = LocalDateTime::FromCivil(now->year, now->month, now->day, now->hour,
                                                  now->minute, now->second);
    ASSERT_TRUE(sameDay.has_value());
    EXPECT_EQ(now->dayOfWeek, sameDay->dayOfWeek);
}

}  // namespace
}  // namespace services

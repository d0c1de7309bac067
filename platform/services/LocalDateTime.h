#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace services {

/// A date and time on the local calendar, as the player's device shows it. Values made by
/// FromCivil, Parse or a Clock are always valid dates with a matching day of the week.
struct LocalDateTime {
    int year = 2000;
    int month = 1;      ///< 1 .. 12
    int day = 1;        ///< 1 .. 31, day of the month
    int hour = 0;       ///< 0 .. 23
    int minute = 0;     ///< 0 .. 59
    int second = 0;     ///< 0 .. 59
    int dayOfWeek = 6;  ///< 0 Sunday .. 6 Saturday (1 January 2000 was a Saturday)

    /// The given calendar date and time with its day of the week; nothing if any field is out of
    /// range (30 February, hour 24, year outside 1 .. 9999).
    static std::optional<LocalDateTime> FromCivil(int year, int month, int day, int hour = 0,
                                                  int minute = 0, int second = 0);

    /// Reads "YYYY-MM-DD" (midnight) or "YYYY-MM-DDTHH:MM:SS" ('T' or a space); nothing when the
    /// text is anything else or not a valid date.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    /// This moment moved by `seconds` (negative goes back) on the calendar, with no daylight
    /// saving shifts. The result must stay within years 1 .. 9999.
    LocalDateTime PlusSeconds(std::int64_t seconds) const;

    bool operator==(const LocalDateTime&) const = default;
};

}  // namespace services

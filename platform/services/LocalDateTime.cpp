/*
 * Checks, parses and shifts calendar times by turning dates into a count of days and back. Parse
 * handles only the layout and leaves the ranges to FromCivil, which also works out the day of the
 * week. PlusSeconds does its arithmetic on a single count of seconds, so carries across months and
 * leap years need no special cases. Time zones and daylight saving play no part.
 */
#include "platform/services/LocalDateTime.h"

#include <charconv>

namespace services {

namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; FromCivil checks it before calling.
int DaysInMonth(int year, int month) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, counted in 400-year eras that start on
// 1 March so the leap day falls at the end of each year.
std::int64_t DaysFromCivil(int year, int month, int day) {
    // January and February count as the end of the previous year: 1970-01-01 becomes year 1969,
    // day 306 from 1 March, and the result is 0.
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    // Division truncates toward zero, so negative years are shifted first to round down.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// The inverse of DaysFromCivil: day 0 gives era 4, year 369 of it and day 306, which is
// 1970-01-01.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Takes out the leap days before dividing by 365, so the last day of a leap year does not
    // spill into the next.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

// 1970-01-01 was a Thursday (4).
int DayOfWeekFromDays(std::int64_t days) {
    // Sunday is 0. The second branch keeps the result in 0 to 6 for earlier days, where % gives a
    // negative remainder: day -5 gives 6, a Saturday.
    return static_cast<int>(days >= -4 ? (days + 4) % 7 : (days + 5) % 7 + 6);
}

// Reads exactly `width` decimal digits at `pos`.
bool ReadField(std::string_view text, std::size_t pos, std::size_t width, int& value) {
    if (pos + width > text.size()) return false;
    const char* first = text.data() + pos;
    const char* last = first + width;
    // Checked by hand because from_chars would accept a minus sign, letting "-123" pass as a year.
    for (const char* c = first; c != last; ++c) {
        if (*c < '0' || *c > '9') return false;
    }
    return std::from_chars(first, last, value).ptr == last;
}

}  // namespace

std::optional<LocalDateTime> LocalDateTime::FromCivil(int year, int month, int day, int hour,
                                                      int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return std::nullopt;
    if (day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    const int dayOfWeek = DayOfWeekFromDays(DaysFromCivil(year, month, day));
    return LocalDateTime{year, month, day, hour, minute, second, dayOfWeek};
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test must come before text[4] and text[7] are read. A date alone leaves the time
    // at midnight.
    if (!ReadField(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
        !ReadField(text, 5, 2, month) || text[7] != '-' || !ReadField(text, 8, 2, day)) {
        return std::nullopt;
    }
    if (text.size() != 10) {
        if (text.size() != 19 || (text[10] != 'T' && text[10] != ' ') ||
            !ReadField(text, 11, 2, hour) || text[13] != ':' || !ReadField(text, 14, 2, minute) ||
            text[16] != ':' || !ReadField(text, 17, 2, second)) {
            return std::nullopt;
        }
    }
    // A well-formed but impossible date such as 2023-02-29 is rejected here.
    return FromCivil(year, month, day, hour, minute, second);
}

LocalDateTime LocalDateTime::PlusSeconds(std::int64_t seconds) const {
    std::int64_t total = DaysFromCivil(year, month, day) * kSecondsPerDay + hour * 3600 +
                         minute * 60 + second + seconds;
    std::int64_t days = total / kSecondsPerDay;
    std::int64_t secondOfDay = total % kSecondsPerDay;
    // Borrows a day when the total lies before 1970: one second before 1970-01-01 00:00:00 gives
    // day 0, second -1, which becomes day -1, second 86399, or 1969-12-31 23:59:59.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --days;
    }
    LocalDateTime moved;
    CivilFromDays(days, moved.year, moved.month, moved.day);
    moved.hour = static_cast<int>(secondOfDay / 3600);
    moved.minute = static_cast<int>(secondOfDay / 60 % 60);
    moved.second = static_cast<int>(secondOfDay % 60);
    moved.dayOfWeek = DayOfWeekFromDays(days);
    return moved;
}

}  // namespace services

/*
 * Converts the current time to local calendar fields: tm_year counts from 1900, tm_mon from 0, and
 * a leap second's 60 becomes 59.
 */
#include "platform/services/SystemClock.h"

#include <algorithm>
#include <ctime>

namespace services {

LocalDateTime SystemClock::Now() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return LocalDateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                         local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59),
                         local.tm_wday};
}

}  // namespace services

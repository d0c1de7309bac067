/*
 * Holds a settable time: the constructor and Set share one validation, and Advance shifts the
 * stored value.
 */
#include "platform/services/FixedClock.h"

#include <stdexcept>

namespace services {

FixedClock::FixedClock(const LocalDateTime& now) {
    Set(now);
}

void FixedClock::Set(const LocalDateTime& now) {
    const auto valid =
        LocalDateTime::FromCivil(now.year, now.month, now.day, now.hour, now.minute, now.second);
    if (!valid) throw std::invalid_argument("FixedClock: not a valid date and time");
    // Stores the checked copy, whose day of the week FromCivil computed.
    m_now = *valid;
}

void FixedClock::Advance(std::chrono::seconds by) {
    m_now = m_now.PlusSeconds(by.count());
}

}  // namespace services

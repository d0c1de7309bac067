#pragma once

#include <chrono>

#include "platform/services/Clock.h"

namespace services {

/// A clock that shows what it is told (the --date option, tests) and moves only when asked.
/// Main thread only.
class FixedClock final : public Clock {
  public:
    /// Throws std::invalid_argument when `now` is not a valid date and time; its day of the
    /// week is worked out from the date, whatever the field holds.
    explicit FixedClock(const LocalDateTime& now);

    LocalDateTime Now() const override { return m_now; }

    /// Moves the clock to `now`; the same rules as the constructor.
    void Set(const LocalDateTime& now);

    /// Moves the clock by `by` (negative goes back), across days, months and years.
    void Advance(std::chrono::seconds by);

  private:
    LocalDateTime m_now;
};

}  // namespace services

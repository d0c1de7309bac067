#pragma once

#include "platform/services/LocalDateTime.h"

namespace services {

/// The local calendar date and time (not the game clock, which drives play and can stop).
class Clock {
  public:
    virtual ~Clock() = default;

    /// The local date and time now.
    virtual LocalDateTime Now() const = 0;
};

}  // namespace services

#pragma once

#include "platform/services/Clock.h"

namespace services {

/// The machine's clock in its local time zone (localtime_r). Any thread.
class SystemClock final : public Clock {
  public:
    /// A leap second reads as second 59.
    LocalDateTime Now() const override;
};

}  // namespace services

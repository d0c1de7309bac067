#pragma once

#include <string>
#include <vector>

#include "platform/engine/BoundedLog.h"
#include "platform/services/StoreOpener.h"

namespace services {

/// Recording store opener for tests: every page opens; keeps the newest
/// engine::BoundedLog::kDefaultCapacity requests.
class FakeStoreOpener final : public StoreOpener {
  public:
    bool OpenStorePage(const std::string& packageId) override;

    /// The newest package ids asked for, in order.
    const std::vector<std::string>& Opened() const { return m_opened.Entries(); }
    /// The same with their sequence numbers.
    const engine::BoundedLog<std::string>& OpenedLog() const { return m_opened; }

  private:
    engine::BoundedLog<std::string> m_opened;
};

}  // namespace services

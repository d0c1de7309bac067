#pragma once

#include <string>
#include <vector>

#include "platform/services/StoreOpener.h"

namespace services {

/// Recording store opener for tests: every page opens.
class FakeStoreOpener final : public StoreOpener {
  public:
    bool OpenStorePage(const std::string& packageId) override;

    /// The package ids asked for, in order.
    const std::vector<std::string>& Opened() const { return m_opened; }

  private:
    std::vector<std::string> m_opened;
};

}  // namespace services

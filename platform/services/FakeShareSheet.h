#pragma once

#include <string>
#include <vector>

#include "platform/engine/BoundedLog.h"
#include "platform/services/ShareSheet.h"

namespace services {

/// Recording share sheet for tests; keeps the newest engine::BoundedLog::kDefaultCapacity shares.
class FakeShareSheet final : public ShareSheet {
  public:
    /// One share the game asked for.
    struct Share {
        std::string filePath;
        std::string subject;
        std::string text;
    };

    void ShareImage(const std::string& filePath, const std::string& subject,
                    const std::string& text) override;

    /// The newest shares, in order.
    const std::vector<Share>& Shares() const { return m_shares.Entries(); }
    /// The same with their sequence numbers.
    const engine::BoundedLog<Share>& ShareLog() const { return m_shares; }

  private:
    engine::BoundedLog<Share> m_shares;
};

}  // namespace services

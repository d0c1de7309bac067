#pragma once

#include <string>
#include <vector>

#include "platform/services/ShareSheet.h"

namespace services {

/// Recording share sheet for tests.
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

    /// Every share, in order.
    const std::vector<Share>& Shares() const { return m_shares; }

  private:
    std::vector<Share> m_shares;
};

}  // namespace services

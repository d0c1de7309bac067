#include "platform/services/FakeShareSheet.h"

namespace services {

void FakeShareSheet::ShareImage(const std::string& filePath, const std::string& subject,
                                const std::string& text) {
    m_shares.push_back({filePath, subject, text});
}

}  // namespace services

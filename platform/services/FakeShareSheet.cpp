/*
 * Appends each requested share to a bounded log that tests read; nothing is opened.
 */
#include "platform/services/FakeShareSheet.h"

namespace services {

void FakeShareSheet::ShareImage(const std::string& filePath, const std::string& subject,
                                const std::string& text) {
    m_shares.Add(Share{filePath, subject, text});
}

}  // namespace services

/*
 * Logs the requested package id and reports success without opening anything.
 */
#include "platform/services/FakeStoreOpener.h"

namespace services {

bool FakeStoreOpener::OpenStorePage(const std::string& packageId) {
    m_opened.Add(packageId);
    return true;
}

}  // namespace services

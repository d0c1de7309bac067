/*
 * Turns a link number counted from 1 into an index from 0 in the configured package ids and opens
 * that store page.
 */
#include "screens/SetUI.h"

#include <string>

#include "config/ServiceIds.h"
#include "platform/services/Services.h"
#include "platform/services/StoreOpener.h"

void SetUI::Link(int n) {
    if (n < 1 || n > static_cast<int>(ServiceIds::kOtherGamePackageIds.size())) return;
    services::Services::Store().OpenStorePage(std::string(ServiceIds::kOtherGamePackageIds[n - 1]));
}

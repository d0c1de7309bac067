#include "platform/services/StoreOpener.h"

#include <algorithm>

namespace services {

std::string StoreOpener::StorePageUrl(std::string_view packageId) {
    std::string url = "market://details?id=";
    url += packageId;
    return url;
}

bool StoreOpener::IsWellFormedPackageId(std::string_view packageId) {
    // Plain ASCII tests, not <cctype>: the locale must not widen what goes into a URL.
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_';
    };
    return !packageId.empty() && std::all_of(packageId.begin(), packageId.end(), allowed);
}

}  // namespace services

#include "platform/services/SdlStoreOpener.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace services {

SdlStoreOpener::SdlStoreOpener(std::vector<std::string> packageIds, UrlOpener openUrl)
    : m_packageIds(std::move(packageIds)), m_openUrl(std::move(openUrl)) {}

bool SdlStoreOpener::OpenStorePage(const std::string& packageId) {
    // The id is not echoed when malformed: it may hold anything, including control characters.
    if (!IsWellFormedPackageId(packageId)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "store: refused a malformed package id");
        return false;
    }
    if (std::find(m_packageIds.begin(), m_packageIds.end(), packageId) == m_packageIds.end()) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "store: refused package id '%s' (not configured)",
                    packageId.c_str());
        return false;
    }
    if (m_openUrl(StorePageUrl(packageId))) return true;
    // A desktop has no handler for the store's own scheme: the same page on the web serves.
    return m_openUrl(WebPageUrl(packageId));
}

std::string SdlStoreOpener::WebPageUrl(std::string_view packageId) {
    std::string url = "https://play.google.com/store/apps/details?id=";
    url += packageId;
    return url;
}

bool SdlStoreOpener::OpenWithSdl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "store: could not open %s: %s", url.c_str(),
                    SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace services

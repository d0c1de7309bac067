#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/StoreOpener.h"

namespace services {

/// Opens store pages with SDL_OpenURL, for the configured package ids only: an id that is not
/// well formed or not in the list is refused with a log line, so no address is ever built from
/// outside input. When the desktop cannot open the store's "market://" address (no app store
/// handles it), the same page is opened on the store's web site.
class SdlStoreOpener final : public StoreOpener {
  public:
    /// Hands a URL to the desktop; true when it was accepted.
    using UrlOpener = std::function<bool(const std::string& url)>;

    /// `packageIds`: the ids of this game and the maker's other games, from configuration.
    /// `openUrl` replaces SDL_OpenURL (tests record instead of launching a browser).
    explicit SdlStoreOpener(std::vector<std::string> packageIds, UrlOpener openUrl = OpenWithSdl);

    bool OpenStorePage(const std::string& packageId) override;

    /// The web address of the store page of `packageId`.
    static std::string WebPageUrl(std::string_view packageId);

    /// SDL_OpenURL(url); logs and returns false when SDL reports a failure.
    static bool OpenWithSdl(const std::string& url);

  private:
    std::vector<std::string> m_packageIds;
    UrlOpener m_openUrl;
};

}  // namespace services

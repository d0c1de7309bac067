#pragma once

#include <functional>
#include <string>

#include "platform/services/AdRequest.h"

namespace services {

/// Handlers of an interstitial's events. Delivered like RewardedAdEvents: main thread, start of a
/// frame, dropped once the advert is destroyed; any may be left empty.
struct InterstitialAdEvents {
    std::function<void()> loaded{};
    std::function<void(const std::string& error)> failedToLoad{};
    std::function<void()> opening{};
    std::function<void(const std::string& error)> failedToShow{};
    std::function<void()> leavingApplication{};  ///< the player followed the advert out of the game
    std::function<void()> closed{};
};

/// One full-screen advert shown between runs, made by AdService::CreateInterstitialAd and used
/// for one showing. Main thread only.
class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;

    /// Starts loading; answers later with `loaded` or `failedToLoad`.
    virtual void Load(const AdRequest& request) = 0;

    /// Whether a load has completed (its `loaded` event delivered) and the advert is not yet shown.
    virtual bool IsLoaded() const = 0;

    /// Shows the loaded advert: `opening` then `closed`, or `failedToShow`. Returns at once.
    virtual void Show() = 0;
};

}  // namespace services

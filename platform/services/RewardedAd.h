#pragma once

#include <functional>
#include <string>

#include "platform/services/AdRequest.h"

namespace services {

/// Handlers of a rewarded advert's events. Each runs on the main thread at the start of a frame
/// (through the MainThreadQueue), never inside Load() or Show(); any may be left empty. A handler
/// may destroy the advert it was called for (the game replaces it with a new one); events still
/// queued for a destroyed advert are dropped.
struct RewardedAdEvents {
    std::function<void()> loaded{};
    std::function<void(const std::string& error)> failedToLoad{};
    std::function<void()> opening{};  ///< the advert covers the screen
    std::function<void(const std::string& error)> failedToShow{};
    std::function<void()> earnedReward{};  ///< watched to the end; comes before closed
    std::function<void()> closed{};
};

/// One rewarded advert for one unit id, made by AdService::CreateRewardedAd and used for one
/// showing. Main thread only.
class RewardedAd {
  public:
    virtual ~RewardedAd() = default;

    /// Starts loading; answers later with `loaded` or `failedToLoad`.
    virtual void Load(const AdRequest& request) = 0;

    /// Whether a load has completed (its `loaded` event delivered) and the advert is not yet shown.
    virtual bool IsLoaded() const = 0;

    /// Shows the loaded advert: `opening`, then `earnedReward` if watched to the end, then
    /// `closed`; or `failedToShow`. Returns at once.
    virtual void Show() = 0;
};

}  // namespace services

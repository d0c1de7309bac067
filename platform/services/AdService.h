#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

namespace services {

/// The advert network: set-up and the maker of advert objects. Main thread only; every event and
/// completion is delivered through the MainThreadQueue the implementation was given. Advert
/// objects must not outlive the service that made them.
class AdService {
  public:
    virtual ~AdService() = default;

    /// Starts the service; `onInitialized` (may be empty) runs once it is ready.
    virtual void Initialize(std::function<void()> onInitialized) = 0;

    /// Passes the player's consent to personalised adverts on to the mediated network.
    virtual void SetMediatedNetworkConsent(bool consent) = 0;

    /// A new, unloaded rewarded advert for `unitId` whose events go to `events`.
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                         RewardedAdEvents events) = 0;

    /// A new, unloaded interstitial for `unitId` whose events go to `events`.
    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId,
                                                                 InterstitialAdEvents events) = 0;

    /// A new, unloaded banner for `unitId` (smart size, bottom of the screen).
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId) = 0;
};

}  // namespace services

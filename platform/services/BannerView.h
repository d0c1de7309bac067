#pragma once

#include "platform/services/AdRequest.h"

namespace services {

/// The banner: the service's smart size (full width), at the bottom of the screen. Made once per
/// scene by AdService::CreateBannerView; destroying the object removes it from the screen.
/// It has no events the game handles. Main thread only.
class BannerView {
  public:
    /// Height of the strip a banner takes at the bottom of the 720 × 1280 canvas, full width,
    /// catching the touches that land on it; the game's controls stand above it.
    static constexpr float kCanvasHeight = 64.0f;

    virtual ~BannerView() = default;

    /// Starts loading; once loaded the banner is visible unless hidden.
    virtual void Load(const AdRequest& request) = 0;

    /// Makes the banner visible again after Hide() (it appears when loaded).
    virtual void Show() = 0;

    /// Takes the banner off the screen without destroying it.
    virtual void Hide() = 0;
};

}  // namespace services

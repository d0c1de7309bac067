#pragma once
// The one writer of the game clock's scale. The clock stops while something covers the play
// (an advert, the item panel) and runs again when it goes; lines, bars, count-downs, reward
// flights, followers and the item and boost timers stand still meanwhile.

class GameClock {
  public:
    /// Every reason the scale changes; the reason decides the scale.
    enum class Reason {
        // The clock stops (scale 0):
        kRewardedAdOpening,
        kInterstitialShown,
        kItemPanelOpened,
        // The clock runs (scale 1):
        kAdvertClosed,
        kRewardedAdFailedToLoad,
        kItemBought,
        kItemPanelClosed,
        kSlowMotionStarted,
    };

    /// The scale a reason sets.
    [[nodiscard]] static constexpr float ScaleFor(Reason why) {
        switch (why) {
            case Reason::kRewardedAdOpening:
            case Reason::kInterstitialShown:
            case Reason::kItemPanelOpened:
                return 0.0f;
            default:
                return 1.0f;
        }
    }

    /// Sets the game clock's scale for `why`.
    static void Set(Reason why);
};

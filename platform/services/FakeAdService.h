#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/BoundedLog.h"
#include "platform/services/AdService.h"
#include "platform/services/MainThreadQueue.h"

namespace services {

/// Scripted advert service for tests and headless runs. Records every call (the newest
/// engine::BoundedLog::kDefaultCapacity are kept; Count() counts them all); loads and shows
/// succeed unless scripted or switched to fail; a shown full-screen advert stays up until the
/// test says what the player did (UserWatchesToEnd, UserClosesEarly, UserLeavesApp). Events go
/// through the queue, so nothing reaches the game before the next DrainEvents(). Main thread
/// only.
class FakeAdService final : public AdService {
  public:
    enum class Format { Rewarded, Interstitial, Banner };
    enum class Action { Create, Load, Show, Hide, Destroy };
    enum class Outcome { Succeed, Fail };

    /// One call the game made on an advert object.
    struct Call {
        Action action;
        Format format;
        std::string unitId;
        AdRequest request;  ///< the request of a Load; empty otherwise
    };

    /// Events go to `queue`. Adverts that outlive the service go quiet.
    explicit FakeAdService(MainThreadQueue& queue);
    ~FakeAdService() override;
    FakeAdService(const FakeAdService&) = delete;
    FakeAdService& operator=(const FakeAdService&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    void SetMediatedNetworkConsent(bool consent) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                 RewardedAdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId,
                                                         InterstitialAdEvents events) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId) override;

    /// Outcomes of the next loads of `format`, in order, after any scripted before; loads
    /// beyond the script succeed.
    void ScriptLoads(Format format, std::vector<Outcome> outcomes);

    /// Outcomes of the next shows of loaded `format` adverts, as ScriptLoads.
    void ScriptShows(Format format, std::vector<Outcome> outcomes);

    /// From now on every load (every show of a loaded advert) of any format fails, until
    /// switched back; scripted outcomes still come first.
    void SetFailLoads(bool fail) { m_failLoads = fail; }
    void SetFailShows(bool fail) { m_failShows = fail; }

    /// The player watches the showing advert to the end: a rewarded one earns its reward, then
    /// closes. False when no full-screen advert is showing.
    bool UserWatchesToEnd();

    /// The player closes the showing advert early: closed, no reward. False when none is showing.
    bool UserClosesEarly();

    /// The player follows the showing interstitial out of the game (it stays up until closed).
    /// False when no interstitial is showing.
    bool UserLeavesApp();

    /// Which full-screen advert is up, if any.
    std::optional<Format> Showing() const;

    /// Whether the newest live banner is loaded and not hidden.
    bool BannerVisible() const;

    /// The newest advert calls, in order.
    const std::vector<Call>& Calls() const { return m_calls.Entries(); }
    /// The same with their sequence numbers, to read what came since a given call.
    const engine::BoundedLog<Call>& CallLog() const { return m_calls; }

    /// How many calls with this action and format were made, forgotten ones included.
    int Count(Action action, Format format) const;

    /// How many times Initialize was called.
    int InitializeCalls() const { return m_initializeCalls; }

    /// The consent last passed to SetMediatedNetworkConsent, if any.
    std::optional<bool> MediatedNetworkConsent() const { return m_consent; }

    /// The state behind each advert handed out; defined and used only in the .cpp.
    class Ad;

  private:
    void Record(Action action, const Ad& ad, const AdRequest& request = {});
    Outcome NextOutcome(std::deque<Outcome>& script, bool failing);
    std::deque<Outcome>& LoadScript(Format format);
    std::deque<Outcome>& ShowScript(Format format);
    void Forget(Ad& ad);

    MainThreadQueue& m_queue;
    engine::BoundedLog<Call> m_calls;
    int m_counts[5][3] = {};  ///< calls by action and format
    bool m_failLoads = false;
    bool m_failShows = false;
    std::vector<Ad*> m_live;  ///< advert objects not yet destroyed, oldest first
    Ad* m_showing = nullptr;
    std::deque<Outcome> m_loadScripts[3];
    std::deque<Outcome> m_showScripts[3];
    int m_initializeCalls = 0;
    std::optional<bool> m_consent;
};

}  // namespace services

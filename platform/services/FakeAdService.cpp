/*
 * Plays an advert network in memory. The three wrapper classes are thin: each holds an Ad, which
 * records the call with the service, draws a scripted outcome and posts the matching events to the
 * queue. The service keeps raw pointers to its live adverts and to the one full-screen advert that
 * is up, which all adverts share; the User methods act on that one. Service and adverts point at
 * each other, so whichever is destroyed first unlinks itself from the other.
 */
#include "platform/services/FakeAdService.h"

#include <algorithm>
#include <utility>

namespace services {

// The state and behaviour shared by the three kinds of fake advert. Events are posted with the
// advert's liveness token, so those still queued when it is destroyed are dropped.
class FakeAdService::Ad {
  public:
    // The union of the handlers of both full-screen kinds; a banner has none.
    struct Handlers {
        std::function<void()> loaded{};
        std::function<void(const std::string&)> failedToLoad{};
        std::function<void()> opening{};
        std::function<void(const std::string&)> failedToShow{};
        std::function<void()> earnedReward{};
        std::function<void()> leavingApplication{};
        std::function<void()> closed{};
    };

    Ad(FakeAdService& service, Format format, std::string unitId, Handlers handlers)
        : m_service(&service),
          m_format(format),
          m_unitId(std::move(unitId)),
          m_handlers(std::move(handlers)) {
        // The service stores this address, so the advert must not move while alive; the wrappers
        // hold it by value inside a heap object.
        m_service->m_live.push_back(this);
        m_service->Record(Action::Create, *this);
    }

    ~Ad() {
        // Detached: the service is gone, so there is nothing to record in or unlink from.
        if (!m_service) return;
        // Record reads the format and unit id, which are still intact here; Forget then drops the
        // service's raw pointers, which would otherwise dangle.
        m_service->Record(Action::Destroy, *this);
        m_service->Forget(*this);
    }

    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    Format GetFormat() const { return m_format; }
    const std::string& UnitId() const { return m_unitId; }
    bool IsLoaded() const { return m_loaded; }
    bool IsVisibleBanner() const { return m_loaded && !m_hidden; }

    // The service is going away first: this advert stops recording and posting.
    void Detach() { m_service = nullptr; }

    void Load(const AdRequest& request) {
        if (!m_service) return;
        m_service->Record(Action::Load, *this, request);
        // The outcome is drawn at the call, though the game learns of it when the queue runs;
        // switching failures on later does not change a load already made.
        const bool ok = m_service->NextOutcome(m_service->LoadScript(m_format),
                                               m_service->m_failLoads) == Outcome::Succeed;
        // Posted ahead of the event and whether or not there is a handler: a banner has none but
        // still becomes loaded. A failed load clears the flag as well.
        PostState([this, ok] { m_loaded = ok; });
        if (ok) {
            Post(m_handlers.loaded);
        } else {
            PostError(m_handlers.failedToLoad, "scripted load failure");
        }
    }

    // The order of the checks matters: a show refused because an advert is up, or because this one
    // is not loaded, uses up no scripted outcome. The first refusal also leaves the loaded flag as
    // it was, so a waiting advert can be shown later.
    void ShowFullScreen() {
        if (!m_service) return;
        m_service->Record(Action::Show, *this);
        if (m_service->m_showing) {
            PostError(m_handlers.failedToShow, "another advert is showing");
            return;
        }
        if (!m_loaded) {
            PostError(m_handlers.failedToShow, "not loaded");
            return;
        }
        // One showing per advert object, whether it opens or not.
        m_loaded = false;
        if (m_service->NextOutcome(m_service->ShowScript(m_format), m_service->m_failShows) ==
            Outcome::Fail) {
            PostError(m_handlers.failedToShow, "scripted show failure");
            return;
        }
        // Set at once, before the opening event is delivered, so a second show made before the
        // queue runs is already refused.
        m_service->m_showing = this;
        Post(m_handlers.opening);
    }

    void ShowBanner() {
        if (!m_service) return;
        m_service->Record(Action::Show, *this);
        m_hidden = false;
    }

    void HideBanner() {
        if (!m_service) return;
        m_service->Record(Action::Hide, *this);
        m_hidden = true;
    }

    // Posts the reward ahead of closed, or closed alone. It needs an attached service, which holds
    // for an advert reached through m_showing.
    void Finish(bool watchedToEnd) {
        if (watchedToEnd) Post(m_handlers.earnedReward);
        Post(m_handlers.closed);
    }

    void LeaveApp() { Post(m_handlers.leavingApplication); }

  private:
    void Post(const std::function<void()>& handler) {
        // An empty handler posts nothing, which is how a kind of advert stays silent about events
        // it lacks.
        if (handler) m_service->m_queue.Post(m_token, handler);
    }

    void PostError(const std::function<void(const std::string&)>& handler, std::string error) {
        if (handler) {
            // The closure owns its copies of the handler and the text, as it runs after this call
            // has returned.
            m_service->m_queue.Post(m_token,
                                    [handler, error = std::move(error)] { handler(error); });
        }
    }

    // Load results change IsLoaded() when they are delivered, so the game never sees an advert
    // loaded before its `loaded` event.
    void PostState(std::function<void()> change) {
        m_service->m_queue.Post(m_token, std::move(change));
    }

    FakeAdService* m_service;
    Format m_format;
    std::string m_unitId;
    Handlers m_handlers;
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
    bool m_loaded = false;
    bool m_hidden = false;
};

namespace {

class FakeRewardedAd final : public RewardedAd {
  public:
    // Designated initialisers must follow the order in which Handlers declares its fields, so
    // reordering them there breaks both full-screen wrappers.
    FakeRewardedAd(FakeAdService& service, const std::string& unitId, RewardedAdEvents events)
        : m_ad(service, FakeAdService::Format::Rewarded, unitId,
               {.loaded = std::move(events.loaded),
                .failedToLoad = std::move(events.failedToLoad),
                .opening = std::move(events.opening),
                .failedToShow = std::move(events.failedToShow),
                .earnedReward = std::move(events.earnedReward),
                .leavingApplication = {},
                .closed = std::move(events.closed)}) {}

    void Load(const AdRequest& request) override { m_ad.Load(request); }
    bool IsLoaded() const override { return m_ad.IsLoaded(); }
    void Show() override { m_ad.ShowFullScreen(); }

  private:
    FakeAdService::Ad m_ad;
};

class FakeInterstitialAd final : public InterstitialAd {
  public:
    FakeInterstitialAd(FakeAdService& service, const std::string& unitId,
                       InterstitialAdEvents events)
        : m_ad(service, FakeAdService::Format::Interstitial, unitId,
               {.loaded = std::move(events.loaded),
                .failedToLoad = std::move(events.failedToLoad),
                .opening = std::move(events.opening),
                .failedToShow = std::move(events.failedToShow),
                .earnedReward = {},
                .leavingApplication = std::move(events.leavingApplication),
                .closed = std::move(events.closed)}) {}

    void Load(const AdRequest& request) override { m_ad.Load(request); }
    bool IsLoaded() const override { return m_ad.IsLoaded(); }
    void Show() override { m_ad.ShowFullScreen(); }

  private:
    FakeAdService::Ad m_ad;
};

class FakeBannerView final : public BannerView {
  public:
    FakeBannerView(FakeAdService& service, const std::string& unitId)
        : m_ad(service, FakeAdService::Format::Banner, unitId, {}) {}

    void Load(const AdRequest& request) override { m_ad.Load(request); }
    void Show() override { m_ad.ShowBanner(); }
    void Hide() override { m_ad.HideBanner(); }

  private:
    FakeAdService::Ad m_ad;
};

}  // namespace

FakeAdService::FakeAdService(MainThreadQueue& queue) : m_queue(queue) {}

FakeAdService::~FakeAdService() {
    // Adverts still alive hold a pointer to this service; clearing it makes their later loads,
    // shows, hides and destruction return early.
    for (Ad* ad : m_live) ad->Detach();
}

void FakeAdService::Initialize(std::function<void()> onInitialized) {
    ++m_initializeCalls;
    // Posted without a token, as this completion belongs to the service and not to an advert.
    if (onInitialized) m_queue.Post(std::move(onInitialized));
}

void FakeAdService::SetMediatedNetworkConsent(bool consent) {
    m_consent = consent;
}

std::unique_ptr<RewardedAd> FakeAdService::CreateRewardedAd(const std::string& unitId,
                                                            RewardedAdEvents events) {
    return std::make_unique<FakeRewardedAd>(*this, unitId, std::move(events));
}

std::unique_ptr<InterstitialAd> FakeAdService::CreateInterstitialAd(const std::string& unitId,
                                                                    InterstitialAdEvents events) {
    return std::make_unique<FakeInterstitialAd>(*this, unitId, std::move(events));
}

std::unique_ptr<BannerView> FakeAdService::CreateBannerView(const std::string& unitId) {
    return std::make_unique<FakeBannerView>(*this, unitId);
}

void FakeAdService::ScriptLoads(Format format, std::vector<Outcome> outcomes) {
    auto& script = LoadScript(format);
    // Appending keeps earlier outcomes first: {Fail} followed by {Succeed, Fail} plays as Fail,
    // Succeed, Fail.
    script.insert(script.end(), outcomes.begin(), outcomes.end());
}

void FakeAdService::ScriptShows(Format format, std::vector<Outcome> outcomes) {
    auto& script = ShowScript(format);
    script.insert(script.end(), outcomes.begin(), outcomes.end());
}

bool FakeAdService::UserWatchesToEnd() {
    if (!m_showing) return false;
    // Cleared before the events are posted, so the game's closed handler can show another advert
    // without being refused.
    Ad* ad = std::exchange(m_showing, nullptr);
    ad->Finish(true);
    return true;
}

bool FakeAdService::UserClosesEarly() {
    if (!m_showing) return false;
    Ad* ad = std::exchange(m_showing, nullptr);
    ad->Finish(false);
    return true;
}

bool FakeAdService::UserLeavesApp() {
    // A rewarded advert is turned away too, since its wrapper passes no leaving handler. m_showing
    // is left set, so the advert can still be closed afterwards.
    if (!m_showing || m_showing->GetFormat() != Format::Interstitial) return false;
    m_showing->LeaveApp();
    return true;
}

std::optional<FakeAdService::Format> FakeAdService::Showing() const {
    if (!m_showing) return std::nullopt;
    return m_showing->GetFormat();
}

bool FakeAdService::BannerVisible() const {
    // Searched from the back because m_live runs oldest to newest. Only the newest banner counts:
    // if it is hidden, the answer is false even when an older one is visible.
    auto newest = std::find_if(m_live.rbegin(), m_live.rend(),
                               [](const Ad* ad) { return ad->GetFormat() == Format::Banner; });
    return newest != m_live.rend() && (*newest)->IsVisibleBanner();
}

int FakeAdService::Count(Action action, Format format) const {
    // The enum values are the indices, so Load (1) and Interstitial (1) read m_counts[1][1]; a new
    // action or format needs larger arrays.
    return m_counts[static_cast<int>(action)][static_cast<int>(format)];
}

void FakeAdService::Record(Action action, const Ad& ad, const AdRequest& request) {
    // Counted apart from the log, which forgets old calls.
    ++m_counts[static_cast<int>(action)][static_cast<int>(ad.GetFormat())];
    m_calls.Add({action, ad.GetFormat(), ad.UnitId(), request});
}

FakeAdService::Outcome FakeAdService::NextOutcome(std::deque<Outcome>& script, bool failing) {
    // The failure switch matters only once the script has run out. With {Succeed} scripted and
    // failing on, the first call succeeds and the next fails.
    if (script.empty()) return failing ? Outcome::Fail : Outcome::Succeed;
    const Outcome next = script.front();
    script.pop_front();
    return next;
}

std::deque<FakeAdService::Outcome>& FakeAdService::LoadScript(Format format) {
    return m_loadScripts[static_cast<int>(format)];
}

std::deque<FakeAdService::Outcome>& FakeAdService::ShowScript(Format format) {
    return m_showScripts[static_cast<int>(format)];
}

void FakeAdService::Forget(Ad& ad) {
    // An advert destroyed while up frees the screen, so others can show and the User methods find
    // none.
    if (m_showing == &ad) m_showing = nullptr;
    // Erasing keeps the order of the rest, on which BannerVisible relies.
    std::erase(m_live, &ad);
}

}  // namespace services

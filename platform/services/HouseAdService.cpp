/*
 * Simulates an advert network with timers and an overlay drawn in the game's scene. The adverts
 * handed out are thin wrappers around an Ad, which registers itself with the service and keeps a
 * pointer back to it. Tick drives everything timed: it advances the loads first, then the
 * countdown of the single advert that may be up. Results travel through the queue, while the
 * overlay changes at once. Service and adverts may be destroyed in either order, because each side
 * unhooks itself from the other.
 */
#include "platform/services/HouseAdService.h"

#include <SDL_log.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiBuilder.h"

namespace services {

namespace {

// Selects the countdown length and the overlay text. A banner takes no part in the full-screen
// showing; it is only made visible or hidden.
enum class Kind { Rewarded, Interstitial, Banner };

const engine::Color kDim = engine::Color::Bytes(10, 12, 26, 240);
const engine::Color kCard = engine::Color::Bytes(40, 30, 80, 255);
const engine::Color kAccent = engine::Color::Bytes(209, 0, 255);

// The overlay speaks the device's language, as the game does.
const char* Say(const char* english, const char* korean) {
    // Only the exact code "ko" selects Korean; every other code gets English. The language is read
    // at each call, so a label keeps the one in force when its text was set.
    return Services::Language().LanguageCode() == "ko" ? korean : english;
}

}  // namespace

// One advert object's state. Its events are posted with its liveness token, so those still
// queued when it is destroyed are dropped.
class HouseAdService::Ad {
  public:
    // The union of the events of all kinds. A wrapper leaves those its kind lacks empty, and empty
    // handlers are skipped when posting.
    struct Handlers {
        std::function<void()> loaded{};
        std::function<void(const std::string&)> failedToLoad{};
        std::function<void()> opening{};
        std::function<void(const std::string&)> failedToShow{};
        std::function<void()> earnedReward{};
        std::function<void()> closed{};
    };

    Ad(HouseAdService& service, Kind kind, Handlers handlers)
        : m_service(&service), m_kind(kind), m_handlers(std::move(handlers)) {
        // The service keeps a raw pointer, so an Ad must stay at one address (hence no copying)
        // and take itself off the list when destroyed.
        m_service->m_live.push_back(this);
    }
    // Destroying the advert that is up takes the overlay down without a `closed` event. The order
    // matters: m_showing is cleared before UpdateOverlay so the panel hides, and the advert leaves
    // m_live before UpdateBanner so a dying banner is no longer counted as visible.
    ~Ad() {
        if (!m_service) return;
        if (m_service->m_showing == this) {
            m_service->m_showing = nullptr;
            m_service->UpdateOverlay();
        }
        std::erase(m_service->m_live, this);
        if (m_kind == Kind::Banner) m_service->UpdateBanner();
    }
    Ad(const Ad&) = delete;
    Ad& operator=(const Ad&) = delete;

    Kind kind() const { return m_kind; }
    bool loaded() const { return m_loaded; }
    bool visibleBanner() const { return m_kind == Kind::Banner && m_loaded && !m_hidden; }
    // Called when the service is destroyed first. From then on Load and Show return at once, and
    // the destructor has nothing to unhook.
    void Detach() { m_service = nullptr; }

    // Calling it again during a load restarts the wait. An advert already loaded stays so until
    // the new result is delivered.
    void Load() {
        if (!m_service) return;
        m_loading = true;
        m_loadLeft = m_service->m_settings.loadSec;
        m_service->m_overlay.Root();  // the overlay's tick drives the load
    }

    // Advances a load; true when it completed in this tick.
    void TickLoad(float dt) {
        if (!m_loading) return;
        // With loadSec 0.5 and ticks of 0.2 the remainder goes 0.3, 0.1, -0.1, so the load
        // completes on the third tick.
        m_loadLeft -= dt;
        if (m_loadLeft > 0) return;
        m_loading = false;
        const bool ok = !m_service->m_settings.failLoads;
        // The state changes when the event is delivered, so the game never sees an advert
        // loaded before its `loaded` event.
        Post([this, ok] {
            // Posted ahead of the handler below, so IsLoaded() already gives the new answer inside
            // it; this needs the queue to keep posting order. m_service is tested again because
            // the service may be gone by the time this runs.
            m_loaded = ok;
            if (m_service && m_kind == Kind::Banner) m_service->UpdateBanner();
        });
        if (ok) {
            Post(m_handlers.loaded);
        } else {
            // The flag belongs to the service, so the message appears once however many adverts
            // fail.
            if (!m_service->m_loggedLoadFailure) {
                m_service->m_loggedLoadFailure = true;
                SDL_Log("house ads: loads fail on purpose (PLINKROW_ADS=fail-load)");
            }
            PostError(m_handlers.failedToLoad, "house adverts told to fail loads");
        }
    }

    void Show() {
        if (!m_service) return;
        // Tested before the load is used up: an advert refused because another is up stays loaded
        // and can be shown later.
        if (m_service->m_showing) return PostError(m_handlers.failedToShow, "another advert is up");
        if (!m_loaded) return PostError(m_handlers.failedToShow, "not loaded");
        // Cleared ahead of the scripted failure, so a failed show also uses up the load and the
        // advert needs a new Load.
        m_loaded = false;  // one showing per advert object
        if (m_service->m_settings.failShows) {
            SDL_Log("house ads: a show fails on purpose (PLINKROW_ADS=fail-show)");
            return PostError(m_handlers.failedToShow, "house adverts told to fail shows");
        }
        // Both m_showing and m_left must be set before UpdateOverlay, which reads them to choose
        // the text and the first number.
        m_service->m_showing = this;
        m_service->m_left = m_kind == Kind::Rewarded ? m_service->m_settings.rewardedSec
                                                     : m_service->m_settings.interstitialSec;
        m_service->UpdateOverlay();
        Post(m_handlers.opening);
    }

    void Finish(bool watchedToEnd) {
        // The reward is posted before `closed`, so a game that resumes on `closed` already knows
        // of it. An interstitial has no reward handler, so it posts `closed` alone.
        if (watchedToEnd) Post(m_handlers.earnedReward);
        Post(m_handlers.closed);
    }

    void SetHidden(bool hidden) {
        // Recorded even before a load completes, so a banner hidden while loading does not appear
        // when its load finishes.
        m_hidden = hidden;
        if (m_service) m_service->UpdateBanner();
    }

  private:
    void Post(const std::function<void()>& handler) {
        // Calling an empty std::function would throw, so an absent handler posts nothing.
        if (handler) m_service->m_queue.Post(m_token, handler);
    }
    void PostError(const std::function<void(const std::string&)>& handler, std::string error) {
        // The closure owns copies of the handler and the text, since both are used only after this
        // call has returned.
        if (handler)
            m_service->m_queue.Post(m_token,
                                    [handler, error = std::move(error)] { handler(error); });
    }

    // Null once the service has been destroyed.
    HouseAdService* m_service;
    Kind m_kind;
    Handlers m_handlers;
    // The number carries no meaning; what counts is that the token lives as long as the advert.
    std::shared_ptr<int> m_token = std::make_shared<int>(0);
    bool m_loading = false;
    float m_loadLeft = 0;
    bool m_loaded = false;
    bool m_hidden = false;
};

namespace {

class HouseRewardedAd final : public RewardedAd {
  public:
    // The handlers are matched by position, and several share a type, so reordering Handlers would
    // swap events without a compile error.
    HouseRewardedAd(HouseAdService& service, RewardedAdEvents e)
        : m_ad(service, Kind::Rewarded,
               {std::move(e.loaded), std::move(e.failedToLoad), std::move(e.opening),
                std::move(e.failedToShow), std::move(e.earnedReward), std::move(e.closed)}) {}
    // The request is ignored; every load is the same timed wait.
    void Load(const AdRequest&) override { m_ad.Load(); }
    bool IsLoaded() const override { return m_ad.loaded(); }
    void Show() override { m_ad.Show(); }

  private:
    HouseAdService::Ad m_ad;
};

class HouseInterstitialAd final : public InterstitialAd {
  public:
    // The house advert has nowhere to send the player, so it never leaves the app.
    HouseInterstitialAd(HouseAdService& service, InterstitialAdEvents e)
        : m_ad(service, Kind::Interstitial,
               {std::move(e.loaded),
                std::move(e.failedToLoad),
                std::move(e.opening),
                std::move(e.failedToShow),
                {},
                std::move(e.closed)}) {}
    void Load(const AdRequest&) override { m_ad.Load(); }
    bool IsLoaded() const override { return m_ad.loaded(); }
    void Show() override { m_ad.Show(); }

  private:
    HouseAdService::Ad m_ad;
};

class HouseBannerView final : public BannerView {
  public:
    // No handlers are given, so a banner reports no events. It starts unhidden and therefore
    // appears after loading even without a call to Show().
    explicit HouseBannerView(HouseAdService& service) : m_ad(service, Kind::Banner, {}) {}
    void Load(const AdRequest&) override { m_ad.Load(); }
    void Show() override { m_ad.SetHidden(false); }
    void Hide() override { m_ad.SetHidden(true); }

  private:
    HouseAdService::Ad m_ad;
};

}  // namespace

// For example "fail-load, foo,,fail-show" sets both flags and leaves "foo" in an initially empty
// `unknown`; the empty word between the commas is skipped.
HouseAdService::Settings HouseAdService::Settings::FromText(std::string_view text,
                                                            std::string* unknown) {
    Settings settings;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        std::string_view word = text.substr(0, comma);
        // Without a comma, substr above took the whole rest, and emptying `text` here ends the
        // loop.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        if (word.empty()) continue;
        if (word == "fail-load") {
            settings.failLoads = true;
        } else if (word == "fail-show") {
            settings.failShows = true;
        } else if (unknown) {
            // Appends to what the caller's string already holds; it is not cleared first.
            if (!unknown->empty()) *unknown += ",";
            *unknown += word;
        }
    }
    return settings;
}

// Both callbacks keep `this`, which relies on the service staying at one address; copying is
// deleted.
HouseAdService::HouseAdService(MainThreadQueue& queue, Settings settings,
                               std::function<engine::Scene*()> activeScene)
    : m_queue(queue),
      m_settings(settings),
      m_overlay(
          kCanvasName, kSortingOrder, std::move(activeScene),
          [this](engine::GameObject& canvas) { BuildOverlay(canvas); },
          [this](float dt) { Tick(dt); }) {}

HouseAdService::~HouseAdService() {
    // Adverts belong to the game and may outlive the service, so their pointers back are cut here.
    for (Ad* ad : m_live) ad->Detach();
}

void HouseAdService::Initialize(std::function<void()> onInitialized) {
    // There is nothing to set up, but the answer still goes through the queue rather than being
    // called from here.
    if (onInitialized) m_queue.Post(std::move(onInitialized));
}

void HouseAdService::SetMediatedNetworkConsent(bool) {}

std::unique_ptr<RewardedAd> HouseAdService::CreateRewardedAd(const std::string&,
                                                             RewardedAdEvents events) {
    return std::make_unique<HouseRewardedAd>(*this, std::move(events));
}

std::unique_ptr<InterstitialAd> HouseAdService::CreateInterstitialAd(const std::string&,
                                                                     InterstitialAdEvents events) {
    return std::make_unique<HouseInterstitialAd>(*this, std::move(events));
}

std::unique_ptr<BannerView> HouseAdService::CreateBannerView(const std::string&) {
    return std::make_unique<HouseBannerView>(*this);
}

void HouseAdService::Tick(float unscaledDeltaSec) {
    // Index loop: a completed load posts events only, so the list does not change here.
    for (std::size_t i = 0; i < m_live.size(); ++i) m_live[i]->TickLoad(unscaledDeltaSec);
    if (!m_showing) return;
    m_left -= unscaledDeltaSec;
    if (m_left <= 0) {
        // Finish updates the overlay itself, hence the return.
        Finish(true);
        return;
    }
    UpdateOverlay();
}

bool HouseAdService::Close() {
    if (!m_showing) return false;
    Finish(false);
    return true;
}

// Shared end of a showing, run out or closed early. An advert must be up: both callers check that,
// and `ad` is used without a test.
void HouseAdService::Finish(bool watchedToEnd) {
    // Cleared first, so that UpdateOverlay below finds nothing showing and hides the panel.
    Ad* ad = std::exchange(m_showing, nullptr);
    m_left = 0;
    ad->Finish(watchedToEnd);
    UpdateOverlay();
}

// Builds both parts inactive; UpdateOverlay and UpdateBanner switch them on. The body and count
// start empty because their text depends on the advert being shown.
void HouseAdService::BuildOverlay(engine::GameObject& canvas) {
    namespace ui = engine::ui;
    engine::GameObject& panel = ui::Panel(canvas, "HouseAdPanel", {0, 0}, {720, 1280}, kDim);
    ui::Panel(panel, "HouseAdCard", {0, 40}, {600, 760}, kCard, {engine::SpriteShape::RoundRect});
    ui::Label(panel, "HouseAdTag", Say("ADVERT", "광고"), {0, 360}, {560, 50}, 32,
              engine::Color::Bytes(200, 200, 230));
    ui::Picture(panel, "HouseAdShape", {engine::SpriteShape::Star, engine::SpriteSize::Large},
                {0, 170}, {220, 220}, kAccent);
    ui::Label(panel, "HouseAdTitle", "Plinkrow", {0, -10}, {560, 110}, 88);
    engine::GameObject& body = ui::Label(panel, "HouseAdBody", "", {0, -150}, {540, 150}, 36);
    engine::GameObject& count =
        ui::Label(panel, "HouseAdCount", "", {0, -280}, {300, 90}, 72, kAccent);
    engine::GameObject& close = ui::MakeButton(panel, kCloseButton, "X", {250, 500}, {110, 110},
                                               ui::ButtonStyle::Secondary());
    close.GetComponent<engine::Button>()->AddListener("HouseAds.Close()", [this] { Close(); });
    panel.SetActive(false);

    // The banner keeps to its strip at the bottom and takes the touches on it, as a phone's
    // does: the game keeps its controls above it.
    constexpr float h = BannerView::kCanvasHeight;
    // Puts the strip's lower edge on the canvas's: on a canvas 1280 high, a strip of 100 would be
    // centred at -590 and reach from -640 to -540.
    engine::GameObject& banner = ui::Panel(
        canvas, kBannerName, {0, (h - engine::Canvas::kReferenceSize.y) / 2}, {720, h}, kCard);
    ui::Label(banner, "HouseBannerText",
              Say("Plinkrow  -  more games by quorvale", "Plinkrow  -  quorvale의 다른 게임"),
              {0, 0}, {680, h - 8}, 30);
    banner.SetActive(false);

    // The canvas is remembered so Parts can recognise its own objects, and -1 matches no countdown
    // value, so the first number is always written.
    m_parts = {
        &canvas, &panel, body.GetComponent<engine::Text>(), count.GetComponent<engine::Text>(),
        &banner, -1};
}

HouseAdService::OverlayParts* HouseAdService::Parts(bool build) {
    // Parts of a canvas the scene has taken away are never touched.
    engine::GameObject* root = build ? m_overlay.Root() : m_overlay.Existing();
    if (!root || root != m_parts.canvas || root->scene().unloading()) return nullptr;
    return &m_parts;
}

void HouseAdService::UpdateOverlay() {
    OverlayParts* parts = Parts(m_showing != nullptr);
    if (!parts) return;
    if (!m_showing) {
        parts->panel->SetActive(false);
        // Forgets the last number, so the next showing writes its own even if it starts at the
        // same value.
        parts->shownSeconds = -1;
        return;
    }
    // The text is set only as the panel goes up, when the kind may differ from last time. A newly
    // built panel is inactive too and so gets its text here.
    if (!parts->panel->activeSelf()) {
        parts->body->SetText(
            m_showing->kind() == Kind::Rewarded
                ? Say("Watch to the end for your reward.\nClosing early pays nothing.",
                      "끝까지 보면 보상을 받습니다.\n일찍 닫으면 보상이 없습니다.")
                : Say("A game by quorvale.", "quorvale의 게임입니다."));
        parts->panel->SetActive(true);
    }
    // The count changes once a second; only then is its text rebuilt.
    const int seconds = static_cast<int>(std::ceil(std::max(m_left, 0.0f)));
    if (seconds != parts->shownSeconds) {
        parts->shownSeconds = seconds;
        parts->count->SetText(std::to_string(seconds));
    }
}

// All banners share one strip, which stays up while at least one of them is loaded and not hidden.
void HouseAdService::UpdateBanner() {
    const bool visible =
        std::any_of(m_live.begin(), m_live.end(), [](const Ad* ad) { return ad->visibleBanner(); });
    if (OverlayParts* parts = Parts(visible)) parts->banner->SetActive(visible);
}

}  // namespace services

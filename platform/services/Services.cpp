/*
 * Gives out the platform services by reference and falls back to a built-in null object while none
 * is installed, so callers need no null check. A getter reads the matching pointer from one shared
 * registry and lets Pick choose between that object and the registry's own. Setters store the bare
 * pointer, and Reset drops the pointers without destroying what they point at. The back key falls
 * back to a working instance, and the event queue cannot be replaced. Nothing here takes a lock.
 */
#include "platform/services/Services.h"

#include <SDL.h>

#include "platform/services/AdService.h"
#include "platform/services/AppControl.h"
#include "platform/services/BackKey.h"
#include "platform/services/Clock.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/GameServices.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StoreOpener.h"

namespace services {

namespace {

// The null services: what a missing wiring does is written once in the log, not once a frame.
void LogMissingOnce(bool& logged, const char* what) {
    // The flag belongs to the calling object, so each null service logs its own single line.
    if (logged) return;
    logged = true;
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "services: no %s set; its calls do nothing", what);
}

// Stays unloaded for good: Load drops the request, so code that checks IsLoaded before Show takes
// its path without an advert. It does not log, as the service that creates it has already done so.
class NullRewardedAd final : public RewardedAd {
  public:
    void Load(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class NullInterstitialAd final : public InterstitialAd {
  public:
    void Load(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

class NullBannerView final : public BannerView {
  public:
    void Load(const AdRequest&) override {}
    void Show() override {}
    void Hide() override {}
};

class NullAdService final : public AdService {
  public:
    // The callback is dropped uncalled, so steps placed inside it never run.
    void Initialize(std::function<void()>) override { Log(); }
    void SetMediatedNetworkConsent(bool) override { Log(); }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string&, RewardedAdEvents) override {
        Log();
        // A real object rather than nullptr, so the caller can use the result without a check.
        return std::make_unique<NullRewardedAd>();
    }
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string&,
                                                         InterstitialAdEvents) override {
        Log();
        return std::make_unique<NullInterstitialAd>();
    }
    std::unique_ptr<BannerView> CreateBannerView(const std::string&) override {
        Log();
        return std::make_unique<NullBannerView>();
    }

  private:
    void Log() { LogMissingOnce(m_logged, "advert service"); }
    bool m_logged = false;
};

class NullGameServices final : public GameServices {
  public:
    void SignIn(std::function<void(bool)>) override { Log(); }
    void ReportScore(std::int64_t, const std::string&) override { Log(); }
    void ReportAchievementProgress(const std::string&, double, std::function<void(bool)>) override {
        Log();
    }
    void ShowLeaderboard(const std::string&) override { Log(); }
    void ShowAchievements() override { Log(); }

  private:
    void Log() { LogMissingOnce(m_logged, "game services"); }
    bool m_logged = false;
};

class NullShareSheet final : public ShareSheet {
  public:
    void ShareImage(const std::string&, const std::string&, const std::string&) override {
        LogMissingOnce(m_logged, "share sheet");
    }

  private:
    bool m_logged = false;
};

class NullStoreOpener final : public StoreOpener {
  public:
    bool OpenStorePage(const std::string&) override {
        LogMissingOnce(m_logged, "store opener");
        return false;
    }

  private:
    bool m_logged = false;
};

class NullLanguage final : public DeviceLanguage {
  public:
    std::string LanguageCode() const override {
        LogMissingOnce(m_logged, "device language");
        return "en";
    }

  private:
    mutable bool m_logged = false;
};

class NullClock final : public Clock {
  public:
    LocalDateTime Now() const override {
        LogMissingOnce(m_logged, "clock");
        return LocalDateTime{};
    }

  private:
    mutable bool m_logged = false;
};

class NullAppControl final : public AppControl {
  public:
    void Quit() override { LogMissingOnce(m_logged, "app control"); }

  private:
    bool m_logged = false;
};

class NullScreenCapture final : public ScreenCapture {
  public:
    bool Capture(ScreenImage& out, std::string& error) override {
        LogMissingOnce(m_logged, "screen capture");
        // Clears what an earlier capture may have left in out, so a caller that ignores the result
        // does not reuse an old picture.
        out = {};
        error = "no screen capture is set";
        return false;
    }

  private:
    bool m_logged = false;
};

// Function-local statics: built on first use, so no order-of-initialisation trap across files.
struct Registry {
    // The null objects live as long as the registry, so a reference from a getter stays valid
    // after a real service is installed; it just keeps pointing at the null one.
    NullAdService nullAdverts;
    NullGameServices nullGames;
    NullShareSheet nullShare;
    NullStoreOpener nullStore;
    NullLanguage nullLanguage;
    NullClock nullClock;
    NullAppControl nullApp;
    NullScreenCapture nullCapture;
    BackKey builtInBack;
    MainThreadQueue events;

    AdService* adverts = nullptr;
    GameServices* games = nullptr;
    ShareSheet* share = nullptr;
    StoreOpener* store = nullptr;
    DeviceLanguage* language = nullptr;
    Clock* clock = nullptr;
    AppControl* app = nullptr;
    ScreenCapture* capture = nullptr;
    std::filesystem::path cacheFolder;
    BackKey* back = nullptr;
};

Registry& Get() {
    static Registry registry;
    return registry;
}

// Chosen anew on each call, so a service installed later is seen by the next getter call, while a
// reference kept from before is not updated. Null must derive from T or be T itself, as with the
// back key.
template <typename T, typename Null>
T& Pick(T* set, Null& fallback) {
    return set ? *set : fallback;
}

}  // namespace

AdService& Services::Adverts() {
    return Pick(Get().adverts, Get().nullAdverts);
}
GameServices& Services::Games() {
    return Pick(Get().games, Get().nullGames);
}
ShareSheet& Services::Share() {
    return Pick(Get().share, Get().nullShare);
}
StoreOpener& Services::Store() {
    return Pick(Get().store, Get().nullStore);
}
DeviceLanguage& Services::Language() {
    return Pick(Get().language, Get().nullLanguage);
}
Clock& Services::LocalClock() {
    return Pick(Get().clock, Get().nullClock);
}
AppControl& Services::App() {
    return Pick(Get().app, Get().nullApp);
}
ScreenCapture& Services::Capture() {
    return Pick(Get().capture, Get().nullCapture);
}
std::filesystem::path Services::TemporaryCacheFolder() {
    const std::filesystem::path& set = Get().cacheFolder;
    // An empty path counts as not set, which is why clearing it in Reset restores the default.
    if (!set.empty()) return set;
    // With an error_code the lookup reports failure by returning an empty path instead of
    // throwing, and the result is then the relative path plinkrow-cache.
    std::error_code ignored;
    return std::filesystem::temp_directory_path(ignored) / "plinkrow-cache";
}
BackKey& Services::Back() {
    return Pick(Get().back, Get().builtInBack);
}
MainThreadQueue& Services::Events() {
    return Get().events;
}

void Services::SetAdverts(AdService* service) {
    Get().adverts = service;
}
void Services::SetGames(GameServices* service) {
    Get().games = service;
}
void Services::SetShare(ShareSheet* service) {
    Get().share = service;
}
void Services::SetStore(StoreOpener* service) {
    Get().store = service;
}
void Services::SetLanguage(DeviceLanguage* service) {
    Get().language = service;
}
void Services::SetLocalClock(Clock* service) {
    Get().clock = service;
}
void Services::SetApp(AppControl* service) {
    Get().app = service;
}
void Services::SetCapture(ScreenCapture* service) {
    Get().capture = service;
}
void Services::SetTemporaryCacheFolder(std::filesystem::path folder) {
    Get().cacheFolder = std::move(folder);
}
void Services::SetBack(BackKey* backKey) {
    Get().back = backKey;
}

// Puts the pointers, path, built-in back key and queue back to their starting state. The null
// services are left as they are, so their logged flags stay set and a line already written does
// not appear again after a reset.
void Services::Reset() {
    Registry& registry = Get();
    registry.adverts = nullptr;
    registry.games = nullptr;
    registry.share = nullptr;
    registry.store = nullptr;
    registry.language = nullptr;
    registry.clock = nullptr;
    registry.app = nullptr;
    registry.capture = nullptr;
    registry.cacheFolder.clear();
    registry.back = nullptr;
    // Assigned in place, so references to the built-in key stay valid but see a fresh state. An
    // installed BackKey is not touched, only forgotten.
    registry.builtInBack = BackKey{};
    registry.events.Clear();
}

}  // namespace services

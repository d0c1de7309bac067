#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/SceneOverlay.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace services {

/// The desktop's advert service: the maker's own "house" adverts, drawn by the game itself.
///
/// A load completes after loadSec of unscaled time, counted by the overlay while a scene runs. A
/// rewarded advert or an interstitial, once shown, covers the screen with an overlay for
/// rewardedSec or interstitialSec, counting down, with a close control: closing early closes it
/// without a reward; when the time has run out a rewarded advert earns its reward, then it closes
/// by itself (an interstitial just closes). The banner is a strip at the bottom of the screen,
/// visible once loaded unless hidden. Nothing ever leaves the app.
///
/// For trying the game's failure paths it can be told to fail every load, every show, or both:
/// Settings::FromText reads "fail-load", "fail-show" or "fail-load,fail-show" (the app takes it
/// from the environment variable PLINKROW_ADS).
///
/// Events go through the MainThreadQueue with each advert's liveness, so none reaches a
/// destroyed advert's handlers. Main thread only.
class HouseAdService final : public AdService {
  public:
    struct Settings {
        bool failLoads = false;
        bool failShows = false;
        float loadSec = 0.5f;
        float rewardedSec = 5.0f;
        float interstitialSec = 3.0f;

        /// Settings from a comma-separated list of "fail-load" and "fail-show"; unknown words
        /// are named in `unknown` (comma-separated) and otherwise ignored.
        static Settings FromText(std::string_view text, std::string* unknown = nullptr);
    };

    /// The canvas names of the overlay, for tests and scripts.
    static constexpr const char* kCanvasName = "HouseAdCanvas";
    static constexpr const char* kCloseButton = "ButtonHouseAdClose";
    static constexpr const char* kBannerName = "HouseBanner";
    /// Draw order of the overlay: above every canvas of the game.
    static constexpr int kSortingOrder = 1000;

    /// Events go to `queue`; the overlay is drawn in the scene `activeScene` gives.
    HouseAdService(MainThreadQueue& queue, Settings settings,
                   std::function<engine::Scene*()> activeScene = SceneOverlay::EngineActiveScene);
    ~HouseAdService() override;
    HouseAdService(const HouseAdService&) = delete;
    HouseAdService& operator=(const HouseAdService&) = delete;

    void Initialize(std::function<void()> onInitialized) override;
    void SetMediatedNetworkConsent(bool consent) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& unitId,
                                                 RewardedAdEvents events) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& unitId,
                                                         InterstitialAdEvents events) override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& unitId) override;

    /// Whether a full-screen advert is up.
    bool Showing() const { return m_showing != nullptr; }
    /// Seconds left of the showing advert's countdown (0 with none).
    float SecondsLeft() const { return m_showing ? m_left : 0.0f; }
    /// The player presses the close control; false when nothing is showing.
    bool Close();
    /// Advances loads and the showing advert by `unscaledDeltaSec` (the overlay calls it once a
    /// frame; tests may call it directly).
    void Tick(float unscaledDeltaSec);

    /// The state behind each advert handed out; defined and used only in the .cpp.
    class Ad;

  private:
    // The overlay's objects in the scene it was last built in.
    struct OverlayParts {
        engine::GameObject* canvas = nullptr;
        engine::GameObject* panel = nullptr;
        engine::Text* body = nullptr;
        engine::Text* count = nullptr;
        engine::GameObject* banner = nullptr;
        int shownSeconds = -1;
    };

    /// The parts when they belong to the active scene's overlay (built first if `build`).
    OverlayParts* Parts(bool build);
    void Finish(bool watchedToEnd);
    void UpdateOverlay();
    void UpdateBanner();
    void BuildOverlay(engine::GameObject& canvas);

    MainThreadQueue& m_queue;
    Settings m_settings;
    SceneOverlay m_overlay;
    std::vector<Ad*> m_live;
    OverlayParts m_parts;
    Ad* m_showing = nullptr;
    float m_left = 0.0f;
    bool m_loggedLoadFailure = false;
};

}  // namespace services

#pragma once
// Adverts and rewarded payouts. The advert service answers through events that arrive at the
// start of a frame; every advert object serves one showing and is replaced after it closes or
// fails, so a failure is answered by asking again.

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"

class GameManager;

class Adverts {
  public:
    explicit Adverts(GameManager& gm) : gm(gm) {}

    /// Scene reference: the boost offer, hidden once its advert has paid.
    engine::GameObject* panelBoost = nullptr;

    /// The advert objects last requested; each is used for one showing.
    std::unique_ptr<services::RewardedAd> rewardedAd;
    std::unique_ptr<services::InterstitialAd> interstitial;
    std::unique_ptr<services::BannerView> bannerView;
    /// Interstitial pacing: 0, 1 or 2; at 2 the next AdmobShow shows one.
    engine::ObscuredInt adCount;
    /// AdmobShow calls since the last rate offer.
    int playCount = 0;
    /// What the next earned reward does (1 .. 6) and how many diamonds kinds 1, 3, 4, 5 pay.
    engine::ObscuredInt rewardKind;
    engine::ObscuredInt rewardAmount;
    /// Flight target kind of the next advert payout.
    int rewardTarget = 0;

    /// The extra every advert load carries: no personalised adverts.
    static constexpr const char* kNoPersonalisedKey = "npa";
    static constexpr const char* kNoPersonalisedValue = "1";

    /// Start-up, first: the advert service's set-up.
    void InitializeService();
    /// Start-up, later: consent for the mediated network, the first adverts, the banner shown.
    void RequestFirstAdverts();
    /// Start-up and after every showing or failure: a new rewarded advert, loading.
    void RequestRewardedAd();
    /// Start-up: the bottom banner, loading.
    void RequestBanner();
    /// Start-up and after each close: a new interstitial, loading.
    void RequestInterstitial();
    /// Banner control (0 hide, 1 show); does nothing before the first group of a run is passed.
    void BadShow(int mode);
    /// Bound to reward controls, before ShowRAd: what the reward will be (1 .. 6).
    void AdsRewerd(int kind);
    /// Bound to reward controls, before ShowRAd: the flight target kind of the payout.
    void SetUads(int target);
    /// Bound to reward controls: shows the loaded rewarded advert, or asks for a new one.
    void ShowRAd();
    void ShowRewardedAd();
    /// Bound to the controls that leave an end panel: interstitial pacing.
    void AdmobShow();
    /// End-panel bonus controls: 1 the endless bonus, 2 the stage-clear bonus; others nothing.
    void GetBonus(int k);
    /// Shows the endless game-over advert control from floor 10 on.
    void GoverAdsLineOn();
    /// The advert service's completion of its set-up: nothing to do.
    void OnAdsInitialized();
    // Advert events, delivered on the main thread at the start of a frame.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& error);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& error);
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleOnAdClosed();
    void HandleOnAdFailedToLoad(const std::string& error);
    void HandleLeavingApplication();

  private:
    GameManager& gm;
};

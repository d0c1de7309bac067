// GameManager: adverts and rewarded payouts. The advert service answers through events that
// arrive at the start of a frame; every advert object serves one showing and is replaced after
// it closes or fails, so a failure is answered by asking again.

#include <string>

#include "config/ServiceIds.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/AdRequest.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "run/GameClock.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/Rewards.h"
#include "run/SEmanager.h"
#include "run/SaveKeys.h"
#include "screens/DailyBonus.h"

using namespace StateCode;

namespace {

// The banner, the interstitial and the rewarded advert are all loaded with this request, so the
// extra goes with each.
services::AdRequest NoPersonalisedAdverts() {
    services::AdRequest request;
    request.extras[GameManager::kNoPersonalisedKey] = GameManager::kNoPersonalisedValue;
    return request;
}

void Fly(int target, int amount) {
    if (InstanceManager::instance)
        InstanceManager::instance->MakeBonusDia({0, 0, 0}, target, amount);
}

void Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

}  // namespace

void GameManager::OnAdsInitialized() {}

// Creates and loads one rewarded advert in place of the one held before. The events are wired
// before Load so that no answer is missed, and they capture this, so the manager has to outlive
// the advert. rewardcount counts requests, not showings.
void GameManager::RequestRewardedAd() {
    services::RewardedAdEvents events;
    events.loaded = [this] { HandleRewardedAdLoaded(); };
    events.failedToLoad = [this](const std::string& error) { HandleRewardedAdFailedToLoad(error); };
    events.opening = [this] { HandleRewardedAdOpening(); };
    events.failedToShow = [this](const std::string& error) { HandleRewardedAdFailedToShow(error); };
    events.earnedReward = [this] { HandleUserEarnedReward(); };
    events.closed = [this] { HandleRewardedAdClosed(); };
    rewardedAd = services::Services::Adverts().CreateRewardedAd(
        std::string(ServiceIds::kRewardedUnitId), std::move(events));
    rewardedAd->Load(NoPersonalisedAdverts());
    rewardcount = rewardcount + 1;
}

void GameManager::RequestInterstitial() {
    services::InterstitialAdEvents events;
    events.closed = [this] { HandleOnAdClosed(); };
    events.failedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); };
    events.leavingApplication = [this] { HandleLeavingApplication(); };
    interstitial = services::Services::Adverts().CreateInterstitialAd(
        std::string(ServiceIds::kInterstitialUnitId), std::move(events));
    interstitial->Load(NoPersonalisedAdverts());
}

void GameManager::RequestBanner() {
    bannerView =
        services::Services::Adverts().CreateBannerView(std::string(ServiceIds::kBannerUnitId));
    bannerView->Load(NoPersonalisedAdverts());
}

void GameManager::ShowRAd() {
    ShowRewardedAd();
}

void GameManager::ShowRewardedAd() {
    // An advert that is not ready is only requested; nothing is shown and state stays, so the
    // player has to ask again.
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        // Update does nothing in kHome, so a continue offer stops counting down behind the advert.
        // A continue earned from it sets the count-down state again in SetContiYes.
        state = kHome;
    } else {
        RequestRewardedAd();
    }
}

void GameManager::HandleRewardedAdLoaded() {}

void GameManager::HandleRewardedAdFailedToLoad(const std::string&) {
    GameClock::Set(GameClock::Reason::kRewardedAdFailedToLoad);
    RequestRewardedAd();
}

void GameManager::HandleRewardedAdOpening() {
    GameClock::Set(GameClock::Reason::kRewardedAdOpening);
}

void GameManager::HandleRewardedAdFailedToShow(const std::string&) {
    RequestRewardedAd();
}

// Pays what AdsRewerd and SetUads stored: rewardKind chooses the payout, and the diamond kinds use
// rewardAmount and rewardTarget. Both calls therefore have to come before the reward is earned.
void GameManager::HandleUserEarnedReward() {
    switch (int(rewardKind)) {
        case 1:
            Fly(rewardTarget, rewardAmount);
            Hide(bonusPanel);
            if (startPanel) startPanel->SetActive(true);
            break;
        case 2:
            StartBoost();
            Hide(panelBoost);
            break;
        case 3:
            Fly(rewardTarget, rewardAmount);
            Hide(goverAdsButton);
            break;
        case 4:
            Fly(rewardTarget, rewardAmount);
            Hide(stGoverAdsButton);
            break;
        case 5:
            Fly(rewardTarget, rewardAmount);
            Hide(stClearAdsButton);
            break;
        case 6:
            SetContiYes();
            // Above 1, CheckConti goes straight to game over at the next fail instead of offering
            // again.
            conti = conti + 1;
            break;
        default:
            break;
    }
    // Puts the interstitial off: with adCount back at 1, the next AdmobShow only counts up to 2
    // and the one after it may show.
    if (adCount >= 2) adCount = 1;
}

void GameManager::HandleRewardedAdClosed() {
    GameClock::Set(GameClock::Reason::kAdvertClosed);
    if (rewardKind == 2 && SEmanager::instance) SEmanager::instance->PlayDoubleBonusSE();
    RequestRewardedAd();
}

void GameManager::HandleOnAdClosed() {
    GameClock::Set(GameClock::Reason::kAdvertClosed);
    RequestInterstitial();
    adCount = 1;
}

// No new request here: AdmobShow asks again when an interstitial is due and none is loaded.
void GameManager::HandleOnAdFailedToLoad(const std::string&) {}

void GameManager::HandleLeavingApplication() {}

// Records what the coming advert will pay. Amounts are worked out now, so a later change of bonus
// or stage does not alter them. Kinds 2 and 6 pay no diamonds and leave rewardAmount alone; an
// unknown kind changes nothing.
void GameManager::AdsRewerd(int kind) {
    switch (kind) {
        case 1: {
            rewardKind = 1;
            const int days = DailyBonus::days;
            if (days >= 1 && days <= 6) {
                if (DailyBonus::instance) DailyBonus::instance->DayDiaCheck(days);
                rewardAmount = Rewards::DailyAdvert(Rewards::DayBonus(days));
            }
            break;
        }
        case 2:
        case 6:
            rewardKind = kind;
            break;
        case 3:
            rewardKind = 3;
            rewardAmount = Rewards::EndlessAdvert(bonus);
            break;
        case 4:
            rewardKind = 4;
            rewardAmount = Rewards::kStageOverAdvert;
            break;
        case 5:
            rewardKind = 5;
            rewardAmount = Rewards::StageClearAdvert(stage);
            break;
        default:
            break;
    }
}

void GameManager::SetUads(int target) {
    rewardTarget = target;
}

// Starting from adCount 1, the first call raises it to 2 and the second shows the advert. When
// none is loaded adCount stays at 2, so the next call tries again.
void GameManager::AdmobShow() {
    playCount += 1;
    if (adCount == 2) {
        if (interstitial && interstitial->IsLoaded()) {
            interstitial->Show();
            // Stopped here directly because no opening event is wired for interstitials;
            // HandleOnAdClosed starts the clock again.
            GameClock::Set(GameClock::Reason::kInterstitialShown);
        } else {
            RequestInterstitial();
        }
    } else if (adCount <= 1) {
        adCount = adCount + 1;
    }
}

void GameManager::BadShow(int mode) {
    // While linePattern is below 2 the banner is left as it is, in either mode.
    if (!bannerView || linePattern < 2) return;
    if (mode == 0) bannerView->Hide();
    if (mode == 1) bannerView->Show();
}

// The boost is applied at payout: with bonus 30 and boostX 2, 60 diamonds fly.
void GameManager::GetBonus(int k) {
    if (k == 1) Fly(4, bonus * boostX);
    if (k == 2) Fly(3, Rewards::StageClearBonus(stage) * boostX);
}

void GameManager::FinishBonus() {
    Fly(4, Rewards::kItemTutorial);
    if (touchButton) touchButton->SetActive(true);
    Hide(PanelItemDesTuto);
    // The flag keeps CheckItemDesTuto from opening the tutorial again in this session; the saved
    // value outlasts it.
    itemTutoDone = 1;
    engine::SecurePrefs::SetInt(SaveKeys::kItemTutorial, 1);
}

// The button shows from floor 10 on; at floor 9 it is hidden.
void GameManager::GoverAdsLineOn() {
    if (goverAdsButton) goverAdsButton->SetActive(floor > 9);
}

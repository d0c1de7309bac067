// GameManager: adverts and rewarded payouts. The advert service answers through events that
// arrive at the start of a frame; every advert object serves one showing and is replaced after
// it closes or fails, so a failure is answered by asking again.

#include <string>

#include "config/ServiceIds.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/AdRequest.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/SEmanager.h"
#include "screens/DailyBonus.h"

using namespace StateCode;

namespace {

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
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        state = kHome;
    } else {
        RequestRewardedAd();
    }
}

void GameManager::HandleRewardedAdLoaded() {}

void GameManager::HandleRewardedAdFailedToLoad(const std::string&) {
    engine::Time::timeScale = 1.0f;
    RequestRewardedAd();
}

void GameManager::HandleRewardedAdOpening() {
    engine::Time::timeScale = 0.0f;
}

void GameManager::HandleRewardedAdFailedToShow(const std::string&) {
    RequestRewardedAd();
}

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
            conti = conti + 1;
            break;
        default:
            break;
    }
    if (adCount >= 2) adCount = 1;
}

void GameManager::HandleRewardedAdClosed() {
    engine::Time::timeScale = 1.0f;
    if (rewardKind == 2 && SEmanager::instance) SEmanager::instance->PlayDoubleBonusSE();
    RequestRewardedAd();
}

void GameManager::HandleOnAdClosed() {
    engine::Time::timeScale = 1.0f;
    RequestInterstitial();
    adCount = 1;
}

void GameManager::HandleOnAdFailedToLoad(const std::string&) {}

void GameManager::HandleLeavingApplication() {}

void GameManager::AdsRewerd(int kind) {
    switch (kind) {
        case 1: {
            rewardKind = 1;
            const int days = DailyBonus::days;
            if (days >= 1 && days <= 6) {
                if (DailyBonus::instance) DailyBonus::instance->DayDiaCheck(days);
                rewardAmount = 100 * days;
            }
            break;
        }
        case 2:
        case 6:
            rewardKind = kind;
            break;
        case 3:
            rewardKind = 3;
            rewardAmount = 2 * bonus;
            break;
        case 4:
            rewardKind = 4;
            rewardAmount = 20;
            break;
        case 5:
            rewardKind = 5;
            rewardAmount = 2 * stage + 20;
            break;
        default:
            break;
    }
}

void GameManager::SetUads(int target) {
    rewardTarget = target;
}

void GameManager::AdmobShow() {
    playCount += 1;
    if (adCount == 2) {
        if (interstitial && interstitial->IsLoaded()) {
            interstitial->Show();
            engine::Time::timeScale = 0.0f;
        } else {
            RequestInterstitial();
        }
    } else if (adCount <= 1) {
        adCount = adCount + 1;
    }
}

void GameManager::BadShow(int mode) {
    if (!bannerView || linePattern < 2) return;
    if (mode == 0) bannerView->Hide();
    if (mode == 1) bannerView->Show();
}

void GameManager::GetBonus(int k) {
    if (k == 1) Fly(4, bonus * boostX);
    if (k == 2) Fly(3, (stage + 10) * boostX);
}

void GameManager::FinishBonus() {
    Fly(4, 100);
    if (touchButton) touchButton->SetActive(true);
    Hide(PanelItemDesTuto);
    itemTutoDone = 1;
    engine::SecurePrefs::SetInt("slo", 1);
}

void GameManager::GoverAdsLineOn() {
    if (goverAdsButton) goverAdsButton->SetActive(floor > 9);
}

/*
 * Requests and shows the rewarded, interstitial and banner adverts and pays out diamonds, the
 * boost or a continue. A reward control first stores kind, amount and flight target through
 * AdsRewerd and SetUads, then calls ShowRAd; the payout waits until the service reports an earned
 * reward, when HandleUserEarnedReward reads those fields back. Closing a rewarded or interstitial
 * advert requests its successor. adCount links the two: AdmobShow raises it towards an
 * interstitial, and an earned reward can set it back.
 */
#include "run/Adverts.h"

#include <string>

#include "config/ServiceIds.h"
#include "platform/services/AdRequest.h"
#include "platform/services/AdService.h"
#include "platform/services/Services.h"
#include "run/GameClock.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/Rewards.h"
#include "run/SEmanager.h"
#include "run/Visibility.h"
#include "screens/DailyBonus.h"

using namespace StateCode;

namespace {

services::AdRequest NoPersonalisedAdverts() {
    services::AdRequest request;
    request.extras[Adverts::kNoPersonalisedKey] = Adverts::kNoPersonalisedValue;
    return request;
}

void Fly(int target, int amount) {
    // Without an InstanceManager the payout is dropped; nothing is kept for later.
    if (InstanceManager::instance)
        InstanceManager::instance->MakeBonusDia({0, 0, 0}, target, amount);
}

}  // namespace

void Adverts::InitializeService() {
    services::Services::Adverts().Initialize([] {});
}

void Adverts::RequestFirstAdverts() {
    services::Services::Adverts().SetMediatedNetworkConsent(true);
    RequestRewardedAd();
    RequestBanner();
    RequestInterstitial();
    BadShow(1);
}

void Adverts::OnAdsInitialized() {}

void Adverts::RequestRewardedAd() {
    services::RewardedAdEvents events;
    // The callbacks hold a bare this, so the Adverts object has to stay at its address for as long
    // as an advert can still report.
    events.loaded = [this] { HandleRewardedAdLoaded(); };
    events.failedToLoad = [this](const std::string& error) { HandleRewardedAdFailedToLoad(error); };
    events.opening = [this] { HandleRewardedAdOpening(); };
    events.failedToShow = [this](const std::string& error) { HandleRewardedAdFailedToShow(error); };
    events.earnedReward = [this] { HandleUserEarnedReward(); };
    events.closed = [this] { HandleRewardedAdClosed(); };
    rewardedAd = services::Services::Adverts().CreateRewardedAd(
        std::string(ServiceIds::kRewardedUnitId), std::move(events));
    rewardedAd->Load(NoPersonalisedAdverts());
    RunState::rewardcount = RunState::rewardcount + 1;
}

void Adverts::RequestInterstitial() {
    services::InterstitialAdEvents events;
    events.closed = [this] { HandleOnAdClosed(); };
    events.failedToLoad = [this](const std::string& error) { HandleOnAdFailedToLoad(error); };
    events.leavingApplication = [this] { HandleLeavingApplication(); };
    interstitial = services::Services::Adverts().CreateInterstitialAd(
        std::string(ServiceIds::kInterstitialUnitId), std::move(events));
    interstitial->Load(NoPersonalisedAdverts());
}

void Adverts::RequestBanner() {
    bannerView =
        services::Services::Adverts().CreateBannerView(std::string(ServiceIds::kBannerUnitId));
    bannerView->Load(NoPersonalisedAdverts());
}

void Adverts::ShowRAd() {
    ShowRewardedAd();
}

void Adverts::ShowRewardedAd() {
    if (rewardedAd && rewardedAd->IsLoaded()) {
        rewardedAd->Show();
        // Set at the showing, not at the reward. For a continue (kind 6) SetContiYes later
        // replaces it with a count-down state if the endless score or the stage display is shown.
        RunState::state = kHome;
    } else {
        // Nothing is shown and the state stays as it is; a later call can show the new advert once
        // it has loaded.
        RequestRewardedAd();
    }
}

void Adverts::HandleRewardedAdLoaded() {}

void Adverts::HandleRewardedAdFailedToLoad(const std::string&) {
    GameClock::Set(GameClock::Reason::kRewardedAdFailedToLoad);
    RequestRewardedAd();
}

void Adverts::HandleRewardedAdOpening() {
    GameClock::Set(GameClock::Reason::kRewardedAdOpening);
}

void Adverts::HandleRewardedAdFailedToShow(const std::string&) {
    RequestRewardedAd();
}

void Adverts::HandleUserEarnedReward() {
    switch (int(rewardKind)) {
        case 1:
            Fly(rewardTarget, rewardAmount);
            SetShown(gm.prompts.bonusPanel, false);
            SetShown(gm.prompts.startPanel, true);
            break;
        case 2:
            gm.diaBoost.StartBoost();
            SetShown(panelBoost, false);
            break;
        case 3:  // the end panels' advert controls: endless over, stage over, stage clear
        case 4:
        case 5: {
            Fly(rewardTarget, rewardAmount);
            // Ordered by kind, starting at 3: kind 4 gives index 1, the stage-over control.
            engine::GameObject* control[] = {gm.goverAdsButton, gm.stGoverAdsButton,
                                             gm.stClearAdsButton};
            SetShown(control[int(rewardKind) - 3], false);
            break;
        }
        case 6:
            gm.continues.SetContiYes();
            // SetContiYes leaves conti alone, so it is counted here; CheckConti makes its offer
            // only while conti is 1 or less.
            RunState::conti = RunState::conti + 1;
            break;
        default:
            break;
    }
    // An earned reward puts off a due interstitial: with 2 set back to 1, the next AdmobShow only
    // raises it to 2 and the one after that can show.
    if (adCount >= 2) adCount = 1;
}

void Adverts::HandleRewardedAdClosed() {
    GameClock::Set(GameClock::Reason::kAdvertClosed);
    if (rewardKind == 2) SEmanager::Play(&SEmanager::PlayDoubleBonusSE);
    RequestRewardedAd();
}

void Adverts::HandleOnAdClosed() {
    GameClock::Set(GameClock::Reason::kAdvertClosed);
    RequestInterstitial();
    adCount = 1;
}

// No new request here, unlike the rewarded advert: AdmobShow asks again when it finds adCount at 2
// and nothing loaded.
void Adverts::HandleOnAdFailedToLoad(const std::string&) {}

void Adverts::HandleLeavingApplication() {}

void Adverts::AdsRewerd(int kind) {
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
            // Fixed when the control is pressed, so a later change of the bonus does not alter the
            // payout.
            rewardAmount = Rewards::EndlessAdvert(RunState::bonus);
            break;
        case 4:
            rewardKind = 4;
            rewardAmount = Rewards::kStageOverAdvert;
            break;
        case 5:
            rewardKind = 5;
            rewardAmount = Rewards::StageClearAdvert(RunState::stage);
            break;
        default:
            break;
    }
}

void Adverts::SetUads(int target) {
    rewardTarget = target;
}

void Adverts::AdmobShow() {
    playCount += 1;
    // From 0, the first two calls raise adCount to 1 and 2 and the third shows a loaded
    // interstitial; closing it sets 1, so the fifth call is the next that can show one. With
    // nothing loaded adCount stays 2 and the next call tries again.
    if (adCount == 2) {
        if (interstitial && interstitial->IsLoaded()) {
            interstitial->Show();
            GameClock::Set(GameClock::Reason::kInterstitialShown);
        } else {
            RequestInterstitial();
        }
    } else if (adCount <= 1) {
        adCount = adCount + 1;
    }
}

void Adverts::BadShow(int mode) {
    // Below pattern 2 a hide is ignored as well as a show.
    if (!bannerView || gm.endless.linePattern < 2) return;
    if (mode == 0) bannerView->Hide();
    if (mode == 1) bannerView->Show();
}

void Adverts::GetBonus(int k) {
    // This bonus is paid without an advert: a bonus of 30 with boostX 2 sends 60 diamonds.
    const int boostX = gm.diaBoost.boostX;
    if (k == 1) Fly(4, RunState::bonus * boostX);
    if (k == 2) Fly(3, Rewards::StageClearBonus(RunState::stage) * boostX);
}

void Adverts::GoverAdsLineOn() {
    if (gm.goverAdsButton) gm.goverAdsButton->SetActive(RunState::floor > 9);
}

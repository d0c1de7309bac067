// GameManager: store links, rating and the prompts around the runs (daily bonus or home at
// start-up, the guide hands of a new player, the rate offer, the restart of the app).

#include <string>

#include "config/ServiceIds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/services/StoreOpener.h"
#include "run/GameManager.h"
#include "run/SaveKeys.h"

namespace {

void OpenStorePage(std::string_view packageId) {
    services::Services::Store().OpenStorePage(std::string(packageId));
}

void Shown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The flag goes to Prefs, where LoadRecords reads it back, and to rateDone, so both offer checks
// come out false at once without a reload.
void GameManager::Rate() {
    engine::Prefs::SetInt(SaveKeys::kRate, 1);
    rateDone = 1;
    OpenStorePage(ServiceIds::kGamePackageId);
}

void GameManager::Link(int k) {
    engine::Prefs::SetInt(SaveKeys::kLink, 1);
    linkDone = 1;
    // The table counts from 0, so k = 3 opens entry 2. A k outside 1 to 5 opens no page, though
    // linkDone is already set by then.
    if (k >= 1 && k <= 4) OpenStorePage(ServiceIds::kOtherGamePackageIds[k - 1]);
    if (k == 5) OpenStorePage(ServiceIds::kGamePackageId);
}

void GameManager::CheckRateOfferEndless() {
    const bool offer =
        rateDone == 0 && (modeRecord > 30 || floor > 30) && playCount > 10 && rateShown == 0;
    Shown(ratebutton, offer);
    // Floor 31 with playCount 11 gets here; floor 30 with a record of 30, or only 10 plays, does
    // not. Resetting both values means that playCount must pass 10 again and rateShown return to 0
    // before another offer.
    if (offer) {
        playCount = 0;
        rateShown = 1;
    }
}

void GameManager::CheckRateOfferStage() {
    const bool offer = rateDone == 0 && tf12 > 30 && playCount > 10 && rateShown == 0;
    Shown(ratebutton, offer);
    if (offer) {
        playCount = 0;
        rateShown = 1;
    }
}

void GameManager::dayCheck() {
    nowDate = services::Services::LocalClock().Now();
    today = nowDate.day;
    savedDay = engine::SecurePrefs::GetInt(SaveKeys::kNextBonusDay, today);
    // Only the day of the month is compared: savedDay is exactly today + 1 after today's claim.
    if (today < savedDay && today - savedDay >= -1) {
        // A claim on the 31st stores 32: the same day 31 - 32 is -1 and this branch runs, but on
        // the 1st the difference is -31 and the bonus opens. With rateShown at 1 both rate offers
        // stay off.
        rateShown = 1;
        Shown(bonusPanel, false);
        Shown(startPanel, true);
    } else {
        Shown(bonusPanel, true);
        Shown(startPanel, false);
        rateShown = 0;
    }
}

void GameManager::CheckGuide() {
    // Ten modes that default to stage 1 add up to 10, so this is the total of a player with no
    // stage progress.
    if (tf12 == 10) {
        for (engine::GameObject* hand : {guideHand01, guideHand02, guideHand03, guideHand06})
            Shown(hand, true);
    } else {
        for (engine::GameObject* hand : {guideHand01, guideHand02, guideHand03, guideHand06})
            Shown(hand, false);
        Shown(guideHand04, tf11 == 10);
        Shown(guideHand05, tf11 == 10);
    }
    // While either total is still 10, guideHand07 is left as it was, neither shown nor hidden.
    if (tf11 > 10 && tf12 > 10) Shown(guideHand07, shopHandDone == 0);
}

void GameManager::SetShophand() {
    shopHandDone = 1;
    engine::Prefs::SetInt(SaveKeys::kShopHand, 1);
}

void GameManager::ReStartApp() {
    bannerView.reset();
    engine::SceneManager::LoadScene("start");
}

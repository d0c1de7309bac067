/*
 * Opens store pages and decides when the rate offer appears. The two checks each bring their own
 * measure of play to OfferRate, which adds the shared conditions. LoadDone must run before them,
 * or a saved rating would not hold the offer back.
 */
#include "run/StoreLinks.h"

#include <string>
#include <string_view>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/Services.h"
#include "platform/services/StoreOpener.h"
#include "run/GameManager.h"
#include "run/SaveKeys.h"
#include "run/Visibility.h"

namespace {

void OpenStorePage(std::string_view packageId) {
    services::Services::Store().OpenStorePage(std::string(packageId));
}

}  // namespace

void StoreLinks::Rate() {
    engine::Prefs::SetInt(SaveKeys::kRate, 1);
    rateDone = 1;
    OpenStorePage(ServiceIds::kGamePackageId);
}

void StoreLinks::Link(int k) {
    engine::Prefs::SetInt(SaveKeys::kLink, 1);
    linkDone = 1;
    // k counts from 1 and the array from 0, so 4 opens entry 3.
    if (k >= 1 && k <= 4) OpenStorePage(ServiceIds::kOtherGamePackageIds[k - 1]);
    if (k == 5) OpenStorePage(ServiceIds::kGamePackageId);
}

void StoreLinks::CheckRateOfferEndless() {
    OfferRate(gm.records.modeRecord > 30 || RunState::floor > 30);
}

void StoreLinks::CheckRateOfferStage() {
    OfferRate(RunState::tf12 > 30);
}

void StoreLinks::OfferRate(bool played) {
    // A reference, so making an offer restarts the count in adverts: 10 is too few, 11 offers and
    // sets it to 0.
    int& playCount = gm.adverts.playCount;
    const bool offer = rateDone == 0 && played && playCount > 10 && rateShown == 0;
    SetShown(ratebutton, offer);
    if (offer) {
        playCount = 0;
        rateShown = 1;
    }
}

void StoreLinks::LoadDone() {
    linkDone = engine::Prefs::GetInt(SaveKeys::kLink, 0);
    rateDone = engine::Prefs::GetInt(SaveKeys::kRate, 0);
}

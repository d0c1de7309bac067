/*
 * Chooses the start-up panel and the guide hands from the stored claim day, the progress values in
 * RunState and the shop hint flag. LoadShopHandDone has to run before CheckGuide for the stored
 * flag to count.
 */
#include "run/DailyPrompts.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "run/RunState.h"
#include "run/SaveKeys.h"
#include "run/StoreLinks.h"
#include "run/Visibility.h"

void DailyPrompts::dayCheck() {
    nowDate = services::Services::LocalClock().Now();
    today = nowDate.day;
    // With nothing stored, today is the default and reads as not claimed. A stored 15 means
    // claimed on the 14th but not on the 15th; a stored 32 on the 1st gives -31, which fails the
    // lower bound, so the bonus is offered.
    savedDay = engine::SecurePrefs::GetInt(SaveKeys::kNextBonusDay, today);
    // Only the day of the month is compared: savedDay is exactly today + 1 after today's claim.
    const bool claimedToday = today < savedDay && today - savedDay >= -1;
    links.rateShown = claimedToday ? 1 : 0;
    SetShown(bonusPanel, !claimedToday);
    SetShown(startPanel, claimedToday);
}

void DailyPrompts::CheckGuide() {
    const int endlessSum = RunState::tf11;
    const int stageSum = RunState::tf12;
    if (stageSum == 10) {
        for (engine::GameObject* hand : {guideHand01, guideHand02, guideHand03, guideHand06})
            SetShown(hand, true);
    } else {
        for (engine::GameObject* hand : {guideHand01, guideHand02, guideHand03, guideHand06})
            SetShown(hand, false);
        SetShown(guideHand04, endlessSum == 10);
        SetShown(guideHand05, endlessSum == 10);
    }
    // Until both values exceed 10, hand 07 is left as it was.
    if (endlessSum > 10 && stageSum > 10) SetShown(guideHand07, shopHandDone == 0);
}

void DailyPrompts::SetShophand() {
    shopHandDone = 1;
    engine::Prefs::SetInt(SaveKeys::kShopHand, 1);
}

void DailyPrompts::LoadShopHandDone() {
    shopHandDone = engine::Prefs::GetInt(SaveKeys::kShopHand, 0);
}

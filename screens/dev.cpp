#include "screens/dev.h"

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "run/SaveKeys.h"
#include "run/Wallet.h"
#include "screens/DailyBonus.h"

using engine::SecurePrefs;

using SaveKeys::RecordKey;
using SaveKeys::StageKey;

void dev::ResetDia() {
    Wallet::SetAll(0);
}

void dev::DiaAdd() {
    Wallet::AddAtOnce(kDiaGift);
}

void dev::ResetStageMode() {
    for (int m = 1; m <= 10; ++m) SecurePrefs::SetInt(StageKey(m), 1);
    ResetShopHand();
}

void dev::ResetEndMode() {
    for (int m = 1; m <= 10; ++m) SecurePrefs::SetInt(RecordKey(m), 1);
    ResetShopHand();
}

void dev::StLockButton() {
    for (int m = 1; m <= 10; ++m) SecurePrefs::SetInt(StageKey(m), kAllStagesCleared);
}

void dev::EndLockButton() {
    for (int m = 1; m <= 9; ++m) SecurePrefs::SetInt(RecordKey(m), kEndlessOpen);
}

void dev::ResetDayBouns() {
    nowDate = services::Services::LocalClock().Now();
    today = nowDate.day;
    SecurePrefs::SetInt(SaveKeys::kNextBonusDay, today);
    for (int k = 1; k < DailyBonus::kDays; ++k) SecurePrefs::SetInt(SaveKeys::DayButtonKey(k), 0);
}

void dev::ResetItemDes() {
    SecurePrefs::SetInt(SaveKeys::kItemTutorial, 0);
}

void dev::ResetShopHand() {
    // The enciphered key is the one the reset has always written; the plain one is the flag the
    // shop hint actually reads, so a reset player sees the hint again.
    SecurePrefs::SetInt(SaveKeys::kShopHand, 0);
    engine::Prefs::SetInt(SaveKeys::kShopHand, 0);
}

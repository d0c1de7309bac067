#include "screens/dev.h"

#include <string>

#include "platform/prefs/Prefs.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "run/GameManager.h"
#include "run/WalletCount.h"
#include "screens/DailyBonus.h"

using engine::SecurePrefs;

namespace {

// "gstage01" .. "gstage10"; the endless records are "tf", "tf02" .. "tf10".
std::string StageKey(int mode) {
    return (mode < 10 ? "gstage0" : "gstage") + std::to_string(mode);
}
std::string RecordKey(int mode) {
    if (mode == 1) return "tf";
    return (mode < 10 ? "tf0" : "tf") + std::to_string(mode);
}

}  // namespace

void dev::ResetDia() {
    WalletCount::EndAll();
    GameManager::dia = 0;
    SecurePrefs::SetInt("dia", 0);
}

void dev::DiaAdd() {
    GameManager::dia += kDiaGift;
    SecurePrefs::SetInt("dia", WalletCount::Total());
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
    SecurePrefs::SetInt("daycheck", today);
    for (int k = 1; k < DailyBonus::kDays; ++k) SecurePrefs::SetInt(DailyBonus::DayButtonKey(k), 0);
}

void dev::ResetItemDes() {
    SecurePrefs::SetInt("slo", 0);
}

void dev::ResetShopHand() {
    // The enciphered key is the one the reset has always written; the plain one is the flag the
    // shop hint actually reads, so a reset player sees the hint again.
    SecurePrefs::SetInt("ShopHand", 0);
    engine::Prefs::SetInt("ShopHand", 0);
}

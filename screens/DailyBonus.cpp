/*
 * Works out which day of the chain is due from the stored dates and flags, and records its claim.
 * Showing the panel loads the chain, reads the local clock and leaves the result in days, today
 * and month. The claim methods work from those values, so they need an evaluation first. A claim
 * goes straight to the store, and the claim of day 1 also lays down the dates that later
 * evaluations compare with.
 */
#include "screens/DailyBonus.h"

#include "platform/prefs/SecurePrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "run/InstanceManager.h"
#include "run/Rewards.h"
#include "run/SaveKeys.h"
#include "run/Visibility.h"

using engine::GameObject;
using engine::SecurePrefs;

namespace {

// Looks of a day button, by the state SetDayButton is given.
enum DayState { kNotYet = 1, kDueToday = 2, kClaimed = 3 };

// February always counts 28: the chain knows no leap years.
int MonthLength(int month) {
    switch (month) {
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        case 2:
            return 28;
        default:
            return 31;
    }
}

}  // namespace

// Only the registered object clears the pointer, so the end of a duplicate leaves the registration
// alone.
DailyBonus::~DailyBonus() {
    if (instance == this) instance = nullptr;
}

void DailyBonus::Awake() {
    if (instance == nullptr) instance = this;
}

void DailyBonus::OnEnable() {
    LoadDays();
    nowDate = services::Services::LocalClock().Now();
    today = nowDate.day;
    month = nowDate.month;
    CheckDays();
}

void DailyBonus::LoadDays() {
    for (int k = 1; k <= kDays; ++k) day[k] = SecurePrefs::GetInt(SaveKeys::DayKey(k), 0);
    for (int k = 1; k < kDays; ++k)
        daybutton[k] = SecurePrefs::GetInt(SaveKeys::DayButtonKey(k), 0);
}

void DailyBonus::SaveDays() {
    for (int k = 1; k <= kDays; ++k) SecurePrefs::SetInt(SaveKeys::DayKey(k), day[k]);
}

void DailyBonus::CheckDays() {
    // Day N is due only on its own date and only after day N-1 was claimed.
    int due = 1;
    // The first match wins and no match leaves day 1. With the dates 29, 30, 31, 1, 2, 3, a visit
    // on the 31st gives day 3, provided flag 2 is set.
    for (int n = 2; n <= kDays; ++n) {
        if (today == day[n] && daybutton[n - 1] == 1) {
            due = n;
            break;
        }
    }
    // Flags left from a broken chain could otherwise make a later date match look like an unbroken
    // one.
    if (due == 1) ResetDayButtons();
    days = due;
    daybonustext = Rewards::DayBonus(due);
    ShowDayButtons();
}

void DailyBonus::ShowDayButtons() {
    const int n = days;
    for (int k = 1; k <= kDays; ++k) {
        // With n = 3, days 1 and 2 look claimed, day 3 is due and days 4 to 6 are still to come.
        const int state = k < n ? kClaimed : k == n ? kDueToday : kNotYet;
        SetDayButton(state, button[k], buttonOn[k], buttonOk[k], buttonWhite[k]);
    }
}

void DailyBonus::SetDayButton(int state, GameObject* dayButton, GameObject* on, GameObject* ok,
                              GameObject* white) {
    if (state != kNotYet && state != kDueToday && state != kClaimed) return;
    SetShown(on, state != kClaimed);
    SetShown(ok, state == kClaimed);
    SetShown(white, state == kDueToday);
    GameObject* look = dayButton ? dayButton->GetChild(2) : nullptr;
    if (auto* image = look ? look->GetComponent<engine::Image>() : nullptr)
        image->color = state == kDueToday ? kDueColor : engine::Color::Black();
}

void DailyBonus::DiaButton() {
    const int n = days;
    if (n < 1 || n > kDays) return;
    DayDiaCheck(n);
    if (InstanceManager::instance)
        InstanceManager::instance->MakeBonusDia(kFlightFrom[n], 3, Rewards::DayBonus(n));
}

void DailyBonus::DayDiaCheck(int claimed) {
    if (claimed < 1 || claimed > kDays) return;
    // The sixth claim sets no flag of its own. It clears the stored five, so the next evaluation
    // finds nothing to continue and falls back to day 1.
    if (claimed == kDays) {
        ResetDayButtons();
    } else {
        daybutton[claimed] = 1;
        SecurePrefs::SetInt(SaveKeys::DayButtonKey(claimed), 1);
    }
    // Not wrapped at the month's end: the next month never equals a 32.
    SecurePrefs::SetInt(SaveKeys::kNextBonusDay, today + 1);
    if (claimed == 1) MakeDays();
}

void DailyBonus::MakeDays() {
    // A chain begun on 29 January gets 29, 30, 31, then 32 - 31 = 1, 2 and 3.
    const int length = MonthLength(month);
    for (int k = 1; k <= kDays; ++k) {
        int date = today + k - 1;
        // Only the 29th of February lies beyond the length; its chain runs on unwrapped.
        if (today <= length && date > length) date -= length;
        day[k] = date;
    }
    SaveDays();
}

void DailyBonus::ResetDayButtons() {
    for (int k = 1; k < kDays; ++k) SecurePrefs::SetInt(SaveKeys::DayButtonKey(k), 0);
}

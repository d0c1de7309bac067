#pragma once
// The developer panel's operations: reset or open stored progress, as a fresh install has it or
// as a player who has finished everything. They write the stores directly; apart from the wallet
// the game sees the new values the next time their owners load them.

#include "platform/engine/Component.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/services/LocalDateTime.h"

class dev : public engine::Component {
  public:
    /// Progress written by StLockButton and EndLockButton: every stage cleared, every endless
    /// mode above the bound that opens the next.
    static constexpr int kAllStagesCleared = 31;
    static constexpr int kEndlessOpen = 51;
    /// Diamonds DiaAdd gives.
    static constexpr int kDiaGift = 1000;

    // Working fields of ResetDayBouns.
    services::LocalDateTime nowDate;
    engine::ObscuredInt today;

    /// Ends every running wallet count, then empties the wallet in memory and in the store.
    void ResetDia();
    /// Adds 1000 to the shown wallet and stores the wallet total (running counts included).
    void DiaAdd();
    /// Every mode's stage progress back to 1; the shop hint back to unseen.
    void ResetStageMode();
    /// Every endless record back to 1; the shop hint back to unseen.
    void ResetEndMode();
    /// Every stage of every mode cleared (31).
    void StLockButton();
    /// Endless records of modes 1..9 at 51, so modes 2..10 are open; mode 10's stays.
    void EndLockButton();
    /// The daily bonus may be claimed again today, from chain day 1.
    void ResetDayBouns();
    /// The item tutorial shows again (and pays again).
    void ResetItemDes();

  private:
    void ResetShopHand();
};

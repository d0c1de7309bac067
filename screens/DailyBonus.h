#pragma once
// The daily bonus: six consecutive calendar days pay 50, 100, 150, 200, 250 and 300 diamonds. A
// day without a claim breaks the chain and a claimed sixth day ends it; either way the next
// bonus is day 1 again. The chain lives only in the enciphered store ("day01" .. "day06" the
// dates of the chain's days, "daybutton01" .. "daybutton05" the claimed flags, "daycheck" the
// day after the last claim) and is worked out each time the panel is shown; nothing runs per
// frame. Rows of like fields are arrays indexed from 1 (day[1] is day01).

#include <array>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/obscured/ObscuredInt.h"
#include "platform/services/LocalDateTime.h"

class DailyBonus : public engine::Component {
  public:
    /// The scene's daily bonus: the first one to wake while none is alive; cleared when that one
    /// goes with its scene. The rewarded path calls DayDiaCheck on it.
    static inline DailyBonus* instance = nullptr;
    /// Today's chain day, 1..6, set by every evaluation.
    static inline engine::ObscuredInt days;
    /// Today's plain amount, 50 × days, set with days.
    static inline engine::ObscuredInt daybonustext;

    /// Days of the chain.
    static constexpr int kDays = 6;
    /// Where each day's reward flight starts (canvas units), day 1 .. 6; index 0 unused.
    static constexpr std::array<engine::Vector3, kDays + 1> kFlightFrom{{{0, 0, 0},
                                                                         {-270, 316, 0},
                                                                         {0, 316, 0},
                                                                         {270, 316, 0},
                                                                         {-270, -114, 0},
                                                                         {0, -114, 0},
                                                                         {270, -114, 0}}};
    /// The highlight colour of the day due today.
    static constexpr engine::Color kDueColor = engine::Color::Bytes(209, 0, 255, 255);

    // Scene references, one per day (index 1..6): the day's button, whose child 2 carries the
    // image recoloured by state; the mark shown while unclaimed; the claimed mark; the
    // highlight of today's day.
    std::array<engine::GameObject*, kDays + 1> button{};
    std::array<engine::GameObject*, kDays + 1> buttonOn{};
    std::array<engine::GameObject*, kDays + 1> buttonOk{};
    std::array<engine::GameObject*, kDays + 1> buttonWhite{};
    // The same by their own names.
    engine::GameObject*& button01 = button[1];
    engine::GameObject*& button02 = button[2];
    engine::GameObject*& button03 = button[3];
    engine::GameObject*& button04 = button[4];
    engine::GameObject*& button05 = button[5];
    engine::GameObject*& button06 = button[6];
    engine::GameObject*& buttonOn01 = buttonOn[1];
    engine::GameObject*& buttonOn02 = buttonOn[2];
    engine::GameObject*& buttonOn03 = buttonOn[3];
    engine::GameObject*& buttonOn04 = buttonOn[4];
    engine::GameObject*& buttonOn05 = buttonOn[5];
    engine::GameObject*& buttonOn06 = buttonOn[6];
    engine::GameObject*& buttonOk01 = buttonOk[1];
    engine::GameObject*& buttonOk02 = buttonOk[2];
    engine::GameObject*& buttonOk03 = buttonOk[3];
    engine::GameObject*& buttonOk04 = buttonOk[4];
    engine::GameObject*& buttonOk05 = buttonOk[5];
    engine::GameObject*& buttonOk06 = buttonOk[6];
    engine::GameObject*& buttonWhite01 = buttonWhite[1];
    engine::GameObject*& buttonWhite02 = buttonWhite[2];
    engine::GameObject*& buttonWhite03 = buttonWhite[3];
    engine::GameObject*& buttonWhite04 = buttonWhite[4];
    engine::GameObject*& buttonWhite05 = buttonWhite[5];
    engine::GameObject*& buttonWhite06 = buttonWhite[6];

    // Working state of the last evaluation.
    services::LocalDateTime nowDate;
    engine::ObscuredInt today;
    engine::ObscuredInt month;
    /// The schedule: the day of the month of chain days 1..6.
    std::array<engine::ObscuredInt, kDays + 1> day{};
    /// Claimed flags of chain days 1..5 (day 6 has none: its claim ends the chain).
    std::array<engine::ObscuredInt, kDays> daybutton{};
    engine::ObscuredInt& day01 = day[1];
    engine::ObscuredInt& day02 = day[2];
    engine::ObscuredInt& day03 = day[3];
    engine::ObscuredInt& day04 = day[4];
    engine::ObscuredInt& day05 = day[5];
    engine::ObscuredInt& day06 = day[6];
    engine::ObscuredInt& daybutton01 = daybutton[1];
    engine::ObscuredInt& daybutton02 = daybutton[2];
    engine::ObscuredInt& daybutton03 = daybutton[3];
    engine::ObscuredInt& daybutton04 = daybutton[4];
    engine::ObscuredInt& daybutton05 = daybutton[5];

    ~DailyBonus() override;
    /// Registers this daily bonus if none is alive.
    void Awake() override;
    /// Each time the panel is shown: loads the chain, reads the local date, works out today's
    /// chain day and paints the six buttons. Writes the store only when the chain restarts.
    void OnEnable() override;

    /// Bound to the claim control: records today's claim, then flies 50 × days diamonds from the
    /// day's button to the wallet. Does not repaint the buttons or close the panel.
    void DiaButton();
    /// Records the claim of chain day `day` (1..6; other values do nothing), against the date
    /// of the last evaluation, not the clock now.
    void DayDiaCheck(int claimed);

  private:
    void LoadDays();
    void SaveDays();
    void CheckDays();
    void ShowDayButtons();
    void SetDayButton(int state, engine::GameObject* dayButton, engine::GameObject* on,
                      engine::GameObject* ok, engine::GameObject* white);
    void MakeDays();
    void ResetDayButtons();
};

/*
 * Plays the daily bonus panel through launches on chosen dates and checks which day of the six-day
 * chain is due, what a claim stores and what it pays. A test usually relaunches on a date, claims,
 * and then reads the saved dates, flags and wallet or the look of the cards. Saved values carry
 * over from one relaunch to the next within a test, which is how a chain builds up over several
 * days. The due day and its amount are static members of DailyBonus, so some tests set the day
 * directly to reach a case without playing up to it.
 */
#include "screens/DailyBonus.h"

#include <array>
#include <vector>

#include "platform/services/FakeAdService.h"
#include "platform/ui/Image.h"
#include "run/SaveKeys.h"
#include "tests/screens/PanelFixture.h"

using engine::Color;

namespace {

// The daily bonus panel of the scene "game", opened on the date the game was launched with.
class DailyBonusPanel : public PanelFixture {
  protected:
    // Runs the panel's opening again whatever the start-up decided. This is not neutral after a
    // claim: the due day is worked out anew and the day flags can be cleared.
    void Open() { Reopen("bonusPanel"); }
    DailyBonus& bonus() { return On<DailyBonus>("bonusPanel"); }
    // Slot 0 stays 0 so that the index is the day number; the expected arrays start with a 0 for
    // the same reason.
    std::array<int, 7> Schedule() {
        std::array<int, 7> days{};
        for (int k = 1; k <= 6; ++k) days[k] = Stored(SaveKeys::DayKey(k).c_str());
        return days;
    }
    // 1 once day k of the running chain is claimed, 0 after the chain is broken or completed.
    int Flag(int k) { return Stored(SaveKeys::DayButtonKey(k).c_str()); }
    // Claims today's day and waits for the diamonds to be banked.
    void Claim() {
        // ASSERT_TRUE leaves by a plain return, so this helper has to return void.
        ASSERT_TRUE(Press("ButtonDayClaim"));
        // The diamonds fly to the wallet before they are stored, so "dia" read without this wait
        // could still hold the old total.
        Seconds(1.5);
    }
    // Claimed, due today or not yet, as the day's card shows it.
    enum class Look { Claimed, Due, NotYet, Mixed };
    // The three markers and the face colour must all agree on one state. Any other combination
    // gives Mixed, which no test expects, so a half-updated card fails.
    Look LookOf(int day) {
        // Card objects carry two-digit names: day 3 reads "buttonOn03".
        const std::string n = (day < 10 ? "0" : "") + std::to_string(day);
        const bool on = Object("buttonOn" + n).activeSelf();
        const bool ok = Object("buttonOk" + n).activeSelf();
        const bool white = Object("buttonWhite" + n).activeSelf();
        // The face is found by its place among the card's children, so reordering them in the
        // scene breaks this lookup.
        const Color face = Object("button" + n).GetChild(2)->GetComponent<engine::Image>()->color;
        if (!on && ok && !white && face == Color::Black()) return Look::Claimed;
        if (on && !ok && white && face == Color::Bytes(209, 0, 255, 255)) return Look::Due;
        if (on && !ok && !white && face == Color::Black()) return Look::NotYet;
        return Look::Mixed;
    }
};

}  // namespace

TEST_F(DailyBonusPanel, FirstLaunchIsDayOneOfFiftyWithTheOtherDaysAhead) {
    // Nothing stored: the start-up shows the panel in place of the home screen.
    EXPECT_TRUE(IsActive("bonusPanel"));
    EXPECT_FALSE(IsActive("startPanel"));
    EXPECT_EQ(int(DailyBonus::days), 1);
    EXPECT_EQ(int(DailyBonus::daybonustext), 50);
    EXPECT_EQ(DailyBonus::instance, &bonus());
    EXPECT_EQ(LookOf(1), Look::Due);
    for (int d = 2; d <= 6; ++d) EXPECT_EQ(LookOf(d), Look::NotYet) << "day " << d;
    Frames(1);
    EXPECT_EQ(TextOf("TextDdia"), "50");
    // The advert's offer is double the plain claim: 2 × 50.
    EXPECT_EQ(TextOf("TextAds"), "100");
}

TEST_F(DailyBonusPanel, ClaimRecordsTheDayClosesThePanelAndBanksFifty) {
    RelaunchOn(2025, 4, 30);
    Open();
    Claim();
    EXPECT_EQ(Schedule(), (std::array<int, 7>{0, 30, 1, 2, 3, 4, 5}));
    EXPECT_EQ(Flag(1), 1);
    // The day of the month plus one, not wrapped at the month's end: 30 + 1 = 31, although day 2
    // is laid out on the 1st.
    EXPECT_EQ(Stored("daycheck"), 31);
    EXPECT_FALSE(IsActive("bonusPanel"));
    EXPECT_TRUE(IsActive("startPanel"));
    EXPECT_EQ(Stored("dia"), 50);
    // The stored total is checked first; the manager's own count gets this further time before it
    // must agree.
    Seconds(1.5);
    EXPECT_EQ(int(GameManager::dia), 50);

    // The next day is day 2, a hundred diamonds.
    RelaunchOn(2025, 5, 1);
    EXPECT_TRUE(IsActive("bonusPanel"));
    EXPECT_EQ(int(DailyBonus::days), 2);
    EXPECT_EQ(int(DailyBonus::daybonustext), 100);
    EXPECT_EQ(LookOf(1), Look::Claimed);
    EXPECT_EQ(LookOf(2), Look::Due);
}

TEST_F(DailyBonusPanel, SixConsecutiveDaysPayTheWholeChainThenItStartsAgain) {
    int paid = 0;
    for (int d = 1; d <= 6; ++d) {
        // Days 1 to 6 fall on 10 to 15 July, with no month end in the way.
        RelaunchOn(2025, 7, 9 + d);
        ASSERT_TRUE(IsActive("bonusPanel")) << "day " << d;
        EXPECT_EQ(int(DailyBonus::days), d);
        EXPECT_EQ(int(DailyBonus::daybonustext), 50 * d);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(LookOf(k), k < d    ? Look::Claimed
                                 : k == d ? Look::Due
                                          : Look::NotYet)
                << "day " << d << ", card " << k;
        Claim();
        paid += 50 * d;
        EXPECT_EQ(Stored("dia"), paid) << "day " << d;
    }
    // 50 + 100 + 150 + 200 + 250 + 300.
    EXPECT_EQ(paid, 1050);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Flag(k), 0) << "the sixth claim ends the chain";
    // The day after the sixth claim opens a new chain at 50 instead of a seventh day.
    RelaunchOn(2025, 7, 16);
    EXPECT_EQ(int(DailyBonus::days), 1);
    EXPECT_EQ(int(DailyBonus::daybonustext), 50);
}

// A claim on the 10th puts day 2 on the 11th. A launch on the 12th misses it, so the count returns
// to day 1.
TEST_F(DailyBonusPanel, AMissedDayStartsTheChainAgainAndClearsTheFlags) {
    RelaunchOn(2025, 3, 10);
    Claim();
    RelaunchOn(2025, 3, 12);
    EXPECT_EQ(int(DailyBonus::days), 1);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Flag(k), 0);
    // The old dates stay until the next claim of day 1 lays out new ones.
    EXPECT_EQ(Stored("day01"), 10);
    Claim();
    EXPECT_EQ(Stored("day01"), 12);
    EXPECT_EQ(Stored("day02"), 13);
}

// The start-up goes straight to the home screen when today's day is already claimed, and the
// wallet stays at one payment.
TEST_F(DailyBonusPanel, AClaimedDayIsNotOfferedAgainAtTheNextLaunchThatDay) {
    RelaunchOn(2025, 3, 10);
    Claim();
    RelaunchOn(2025, 3, 10);
    EXPECT_FALSE(IsActive("bonusPanel"));
    EXPECT_TRUE(IsActive("startPanel"));
    EXPECT_EQ(Stored("dia"), 50);
}

// Opening the panel by hand differs from a launch on the same date: the chain now waits for the
// 11th, so the 10th counts as a broken chain and begins at day 1.
TEST_F(DailyBonusPanel, ReopenedOnTheClaimDayItIsDayOneAgainWithTheFlagsCleared) {
    RelaunchOn(2025, 3, 10);
    Claim();
    ASSERT_EQ(Flag(1), 1);
    Open();
    EXPECT_EQ(int(DailyBonus::days), 1);
    EXPECT_EQ(Flag(1), 0);
    EXPECT_EQ(LookOf(1), Look::Due);
}

// Day 1 claimed on `date` lays out these six dates.
struct Layout {
    int year, month, day;
    std::array<int, 7> schedule;
    // The claim's day plus one, left unwrapped: the 31st gives 32.
    int daycheck;
};

// The panel fixture is already a gtest Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class DailyBonusLayout : public DailyBonusPanel, public ::testing::WithParamInterface<Layout> {};

TEST_P(DailyBonusLayout, DayOneClaimLaysOutTheChainAcrossTheMonthsEnd) {
    const Layout l = GetParam();
    RelaunchOn(l.year, l.month, l.day);
    Open();
    Claim();
    EXPECT_EQ(Schedule(), l.schedule);
    EXPECT_EQ(Stored("daycheck"), l.daycheck);
}

// The rows differ in where the wrap falls: 26 June wraps at the sixth date, 30 April at the
// second, and 10 July not at all.
INSTANTIATE_TEST_SUITE_P(MonthEnds, DailyBonusLayout,
                         ::testing::Values(Layout{2025, 4, 30, {0, 30, 1, 2, 3, 4, 5}, 31},
                                           Layout{2025, 6, 26, {0, 26, 27, 28, 29, 30, 1}, 27},
                                           Layout{2025, 1, 27, {0, 27, 28, 29, 30, 31, 1}, 28},
                                           Layout{2025, 12, 31, {0, 31, 1, 2, 3, 4, 5}, 32},
                                           Layout{2025, 2, 24, {0, 24, 25, 26, 27, 28, 1}, 25},
                                           Layout{2025, 2, 28, {0, 28, 1, 2, 3, 4, 5}, 29},
                                           // No leap years: the 29th of February runs on unwrapped.
                                           Layout{2024, 2, 29, {0, 29, 30, 31, 32, 33, 34}, 30},
                                           Layout{2025, 7, 10, {0, 10, 11, 12, 13, 14, 15}, 11}));

// February is taken as 28 days, so the claim on the 27th lays out 27, 28, 1 and so on. The 29th
// matches no due date and restarts at day 1; its own claim then expects a 30th, so 1 March
// restarts once more.
TEST_F(DailyBonusPanel, InALeapYearTheTwentyNinthOfFebruaryBreaksTheChain) {
    RelaunchOn(2024, 2, 27);
    Claim();
    RelaunchOn(2024, 2, 28);
    EXPECT_EQ(int(DailyBonus::days), 2);
    Claim();
    RelaunchOn(2024, 2, 29);
    EXPECT_EQ(int(DailyBonus::days), 1);
    Claim();
    RelaunchOn(2024, 3, 1);
    EXPECT_EQ(int(DailyBonus::days), 1);
}

// Tries the values on both sides of 1 to 6. HasKey shows that nothing was written at all, which a
// stored 0 would not tell apart.
TEST_F(DailyBonusPanel, DayOutsideTheChainRecordsNothing) {
    for (int day : {0, 7, -1}) {
        bonus().DayDiaCheck(day);
        EXPECT_FALSE(engine::SecurePrefs::HasKey("daycheck")) << day;
        EXPECT_FALSE(engine::SecurePrefs::HasKey("day01")) << day;
        for (int k = 1; k <= 5; ++k) EXPECT_EQ(Flag(k), 0) << day;
    }
    DailyBonus::days = 0;
    bonus().DiaButton();
    // Gives a payment time to arrive, so that the wallet check below would notice one.
    Seconds(1.5);
    EXPECT_FALSE(engine::SecurePrefs::HasKey("daycheck"));
    EXPECT_EQ(Stored("dia", 0), 0);
}

TEST_F(DailyBonusPanel, ClaimUsesTheDateOfTheLastOpeningNotTheClockNow) {
    RelaunchOn(2025, 5, 20);
    // Moves the clock past midnight without a relaunch. The claim still records the 20th as day 1
    // and 21 as the next day, not 21 and 22.
    Clock().Set(Date(2025, 5, 21));
    Claim();
    EXPECT_EQ(Stored("daycheck"), 21);
    EXPECT_EQ(Stored("day01"), 20);
}

TEST_F(DailyBonusPanel, EachDayFliesFromItsOwnCardToTheWallet) {
    // A claim of day n flies 50 n diamonds from the centre of card n.
    for (int n = 1; n <= 6; ++n) {
        const engine::Vector3 card =
            Object("button0" + std::to_string(n)).transform().localPosition();
        // kFlightFrom repeats the card positions of the scene and is compared exactly, so a card
        // moved in the scene needs its entry changed too.
        EXPECT_EQ(card.x, DailyBonus::kFlightFrom[n].x);
        EXPECT_EQ(card.y, DailyBonus::kFlightFrom[n].y);
    }
    DailyBonus::days = 4;
    bonus().DiaButton();
    Frames(1);
    std::vector<engine::GameObject*> flying = Scene().FindGameObjectsWithTag("dia");
    // The whole amount travels as one object, and the day's flag is already stored while it is in
    // the air.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_EQ(Stored("daybutton04"), 1);
    Seconds(1.5);
    EXPECT_EQ(Stored("dia"), 200);
}

TEST_F(DailyBonusPanel, LaterClosesThePanelWithoutAClaim) {
    ASSERT_TRUE(Press("ButtonDayClose"));
    EXPECT_FALSE(IsActive("bonusPanel"));
    EXPECT_TRUE(IsActive("startPanel"));
    // Closing leaves no record, so the day does not count as claimed.
    EXPECT_FALSE(engine::SecurePrefs::HasKey("daycheck"));
}

TEST_F(DailyBonusPanel, ASecondDailyBonusDoesNotReplaceTheFirst) {
    DailyBonus* first = DailyBonus::instance;
    ASSERT_NE(first, nullptr);
    engine::GameObject& other = Scene().CreateObject("otherBonus");
    other.AddComponent<DailyBonus>();
    // The instance set first stays, so a second component in the scene cannot take over the static
    // pointer.
    EXPECT_EQ(DailyBonus::instance, first);
}

TEST_F(DailyBonusPanel, TheAdvertClaimMarksTheDayAtOnceAndPaysTwice) {
    RelaunchOn(2025, 8, 4);
    Claim();
    RelaunchOn(2025, 8, 5);
    ASSERT_EQ(int(DailyBonus::days), 2);
    Frames(2);  // the rewarded advert requested at start-up has loaded
    ASSERT_TRUE(Press("ButtonDayAds"));
    EXPECT_EQ(Flag(2), 1) << "marked before the advert is watched";
    // 5 + 1: the date is recorded on the press as well, along with the flag.
    EXPECT_EQ(Stored("daycheck"), 6);
    Frames(1);
    ASSERT_TRUE(Adverts().UserWatchesToEnd());
    Seconds(2);
    // 50 from the plain claim on the 4th, then day 2's 100 paid twice.
    EXPECT_EQ(Stored("dia"), 50 + 200);
    EXPECT_FALSE(IsActive("bonusPanel"));
    EXPECT_TRUE(IsActive("startPanel"));
}

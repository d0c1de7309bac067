/*
 * Checks what the game shows at start-up depending on the last claimed daily bonus, and which
 * guide hands point the way afterwards. The day tests fix the date and the saved day before
 * starting the game and then look at the open panel. The hand tests work on a running game,
 * setting its counters and calling CheckGuide directly.
 */
#include "run/DailyPrompts.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/prefs/Prefs.h"
#include "tests/support/ServicesFixture.h"

using namespace StateCode;

namespace {

class Prompts : public ServicesFixture {};

}  // namespace

struct DayCase {
    const char* name;
    int savedDay;  // 0: never claimed
    bool home;
};

class DayChecks : public ServicesFixture, public ::testing::WithParamInterface<DayCase> {
  protected:
    // Left empty to hold back the base class's start-up, because the test must set the date and
    // the saved day before the game reads them.
    void SetUp() override {}
};

TEST_P(DayChecks, ShowsHomeOnlyWhenTodaysBonusWasClaimed) {
    const DayCase& c = GetParam();
    options().date = services::LocalDateTime::FromCivil(2025, 3, 14, 9);
    Host();
    // The order matters: Host comes before the save and StartGame after it. For 0 nothing is
    // written, which gives the case where the key does not exist.
    if (c.savedDay) engine::SecurePrefs::SetInt("daycheck", c.savedDay);
    StartGame();
    EXPECT_EQ(int(gm().prompts.today), 14);
    EXPECT_EQ(IsActive("startPanel"), c.home) << c.name;
    EXPECT_EQ(IsActive("bonusPanel"), !c.home) << c.name;
    EXPECT_EQ(gm().links.rateShown, c.home ? 1 : 0) << c.name;
}

// The saved number is the claimed day plus one, so on the 14th only 15 counts as claimed today and
// 14 means the 13th. The match has to be exact: 16 is larger and 3 smaller, and both still open
// the bonus panel.
INSTANTIATE_TEST_SUITE_P(Table, DayChecks,
                         ::testing::Values(DayCase{"NeverClaimed", 0, false},
                                           DayCase{"ClaimedToday", 15, true},
                                           DayCase{"ClaimedYesterday", 14, false},
                                           DayCase{"ClaimedLateLastMonth", 16, false},
                                           DayCase{"ClaimedLastMonthOnALowerDay", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Prompts, GuideHandsFollowWhatThePlayerHasDone) {
    struct Case {
        int tf11, tf12, shopHand;
        const char* shown;  // which of hands 1..7 show, as digits
    } cases[] = {
        {10, 10, 0, "1236"},
        {10, 11, 0, "45"},
        {11, 11, 0, "7"},
        {11, 11, 1, ""},
    };
    engine::GameObject* hands[] = {gm().prompts.guideHand01, gm().prompts.guideHand02,
                                   gm().prompts.guideHand03, gm().prompts.guideHand04,
                                   gm().prompts.guideHand05, gm().prompts.guideHand06,
                                   gm().prompts.guideHand07};
    for (const Case& c : cases) {
        // CheckGuide can leave a hand as it found it, so all are switched off to keep one case
        // from showing in the next.
        for (engine::GameObject* hand : hands) hand->SetActive(false);
        GameManager::tf11 = c.tf11;
        GameManager::tf12 = c.tf12;
        gm().prompts.shopHandDone = c.shopHand;
        gm().prompts.CheckGuide();
        std::string shown;
        // Index 0 becomes '1' and index 6 becomes '7', in rising order, so the text matches the
        // table only when exactly those hands show.
        for (int i = 0; i < 7; ++i)
            if (hands[i]->activeSelf()) shown += char('1' + i);
        EXPECT_EQ(shown, c.shown) << c.tf11 << "/" << c.tf12 << " shop " << c.shopHand;
    }
}

// The hand is on beforehand and tf11 is still 10, so CheckGuide must neither reach the shop hint
// nor switch it off.
TEST_F(Prompts, ShopHintKeepsItsStateWhileEitherSumIsTen) {
    gm().prompts.guideHand07->SetActive(true);
    GameManager::tf11 = 10;
    GameManager::tf12 = 40;
    gm().prompts.CheckGuide();
    EXPECT_TRUE(gm().prompts.guideHand07->activeSelf());
}

// Sets the live flag, which CheckGuide obeys at once, and the stored one, which outlasts the
// session.
TEST_F(Prompts, SetShophandRetiresTheHintForGood) {
    gm().prompts.SetShophand();
    EXPECT_EQ(gm().prompts.shopHandDone, 1);
    EXPECT_EQ(engine::Prefs::GetInt("ShopHand", 0), 1);
}

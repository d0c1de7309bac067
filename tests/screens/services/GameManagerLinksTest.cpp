/*
 * Checks the game manager's store links, its rate offer, the choice between home and the daily
 * bonus at start, the guide hands and the restart. A fake store opener records the package ids it
 * is given, so whole lists are compared and an extra or misplaced page would show. The Links tests
 * write the manager's fields directly and then call a single check. DayChecks starts the game
 * itself, because the date and the saved day have to be there first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeStoreOpener.h"
#include "tests/screens/services/ServicesFixture.h"

using namespace StateCode;

namespace {

class Links : public ServicesFixture {};

// Builds owned strings to compare with the opener's list. The iterator pair is needed because a
// string_view does not turn into a string implicitly.
std::vector<std::string> Ids(std::initializer_list<std::string_view> ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

TEST_F(Links, RateMarksItselfAndOpensThisGamesPage) {
    gm().Rate();
    EXPECT_EQ(engine::Prefs::GetInt("Rate", 0), 1);
    // The mark is kept twice, in the stored prefs and in this field.
    EXPECT_EQ(gm().rateDone, 1);
    EXPECT_EQ(Store().Opened(), Ids({ServiceIds::kGamePackageId}));
}

TEST_F(Links, LinkOpensTheMakersGamesAndThisOneFifthAndNothingElse) {
    // Links 1 to 4 open the other games in order and 5 opens this one; 0 and 6 lie outside the
    // range and open nothing.
    for (int k = 0; k <= 6; ++k) gm().Link(k);
    const auto& other = ServiceIds::kOtherGamePackageIds;
    EXPECT_EQ(Store().Opened(),
              Ids({other[0], other[1], other[2], other[3], ServiceIds::kGamePackageId}));
    EXPECT_EQ(engine::Prefs::GetInt("Link", 0), 1);
    EXPECT_EQ(gm().linkDone, 1);
}

TEST_F(Links, EveryOpenedPageIsAConfiguredOne) {
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonMoreGames"));
    for (const char* control :
         {"ButtonLink01", "ButtonLink02", "ButtonLink03", "ButtonLink04", "ButtonLink05"})
        ASSERT_TRUE(Press(control));
    gm().Rate();
    const std::vector<std::string> configured = ServiceIds::StorePackageIds();
    // Five links and one rating make six. Without this check the loop below would pass on an empty
    // list.
    ASSERT_EQ(Store().Opened().size(), 6u);
    for (const std::string& id : Store().Opened())
        EXPECT_NE(std::find(configured.begin(), configured.end(), id), configured.end()) << id;
}

struct RateCase {
    const char* name;
    // Endless rows are decided by modeRecord or floor, stage rows by tf12.
    int rateDone, modeRecord, floor, tf12, playCount, rateShown;
    bool endless;
    bool offered;
};

TEST_F(Links, RateOfferNeedsEnoughPlayAndComesOnceAScene) {
    // The rows sit on both sides of each limit: 31 is enough and 30 is not, and a playCount of 11
    // is enough where 10 is not. The last row sets record and floor to 99 to show that the stage
    // check ignores them.
    const RateCase cases[] = {
        {"record over 30", 0, 31, 1, 10, 11, 0, true, true},
        {"floor over 30", 0, 1, 31, 10, 11, 0, true, true},
        {"record of exactly 30", 0, 30, 30, 10, 11, 0, true, false},
        {"only ten interstitial chances", 0, 31, 31, 10, 10, 0, true, false},
        {"already rated", 1, 31, 31, 10, 11, 0, true, false},
        {"already offered", 0, 31, 31, 10, 11, 1, true, false},
        {"stage total over 30", 0, 1, 1, 31, 11, 0, false, true},
        {"stage total of 30", 0, 99, 99, 30, 11, 0, false, false},
    };
    for (const RateCase& c : cases) {
        gm().rateDone = c.rateDone;
        gm().modeRecord = c.modeRecord;
        GameManager::floor = c.floor;
        GameManager::tf12 = c.tf12;
        gm().playCount = c.playCount;
        gm().rateShown = c.rateShown;
        // The button starts in the opposite state to the one expected, so the check has to change
        // it each time: a refused offer must hide a button that is showing.
        Object("ratebutton").SetActive(!c.offered);
        c.endless ? gm().CheckRateOfferEndless() : gm().CheckRateOfferStage();
        EXPECT_EQ(Object("ratebutton").activeSelf(), c.offered) << c.name;
        // An offer sets playCount back to 0 and marks rateShown; a refusal leaves both as they
        // were.
        EXPECT_EQ(gm().playCount, c.offered ? 0 : c.playCount) << c.name;
        EXPECT_EQ(gm().rateShown, c.offered ? 1 : c.rateShown) << c.name;
    }
}

TEST_F(Links, RateOfferControlRatesAndGoes) {
    Object("ratebutton").SetActive(true);
    ASSERT_TRUE(Press("ratebutton"));
    EXPECT_FALSE(IsActive("ratebutton"));
    EXPECT_EQ(engine::Prefs::GetInt("Rate", 0), 1);
}

struct DayCase {
    const char* name;
    // Otherwise the day of the month of the last claim plus one, so a claim on the 14th is saved
    // as 15.
    int savedDay;  // 0: never claimed
    bool home;
};

class DayChecks : public ServicesFixture, public ::testing::WithParamInterface<DayCase> {
  protected:
    // Left empty so that the game does not start before the test has set the date and the saved
    // day.
    void SetUp() override {}
};

TEST_P(DayChecks, ShowsHomeOnlyWhenTodaysBonusWasClaimed) {
    const DayCase& c = GetParam();
    options().date = services::LocalDateTime::FromCivil(2025, 3, 14, 9);
    Host();
    if (c.savedDay) engine::SecurePrefs::SetInt("daycheck", c.savedDay);
    StartGame();
    EXPECT_EQ(int(gm().today), 14);
    EXPECT_EQ(IsActive("startPanel"), c.home) << c.name;
    EXPECT_EQ(IsActive("bonusPanel"), !c.home) << c.name;
    // Opening home at once also sets rateShown, the value that holds back the offer in the
    // "already offered" row above.
    EXPECT_EQ(gm().rateShown, c.home ? 1 : 0) << c.name;
}

// The date is the 14th, so only 15 counts as claimed today. 16 and 3 show that the days are
// compared for equality: neither a higher nor a lower number passes. The names become part of the
// test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Table, DayChecks,
                         ::testing::Values(DayCase{"NeverClaimed", 0, false},
                                           DayCase{"ClaimedToday", 15, true},
                                           DayCase{"ClaimedYesterday", 14, false},
                                           DayCase{"ClaimedLateLastMonth", 16, false},
                                           DayCase{"ClaimedLastMonthOnALowerDay", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Links, GuideHandsFollowWhatThePlayerHasDone) {
    struct Case {
        int tf11, tf12, shopHand;
        const char* shown;  // which of hands 1..7 show, as digits
    } cases[] = {
        {10, 10, 0, "1236"},
        {10, 11, 0, "45"},
        {11, 11, 0, "7"},
        {11, 11, 1, ""},
    };
    engine::GameObject* hands[] = {gm().guideHand01, gm().guideHand02, gm().guideHand03,
                                   gm().guideHand04, gm().guideHand05, gm().guideHand06,
                                   gm().guideHand07};
    for (const Case& c : cases) {
        // Cleared for each row, because CheckGuide can leave a hand as it was, as the next test
        // shows for hand 7.
        for (engine::GameObject* hand : hands) hand->SetActive(false);
        GameManager::tf11 = c.tf11;
        GameManager::tf12 = c.tf12;
        gm().shopHandDone = c.shopHand;
        gm().CheckGuide();
        std::string shown;
        for (int i = 0; i < 7; ++i)
            if (hands[i]->activeSelf()) shown += char('1' + i);
        EXPECT_EQ(shown, c.shown) << c.tf11 << "/" << c.tf12 << " shop " << c.shopHand;
    }
}

TEST_F(Links, ShopHintKeepsItsStateWhileEitherSumIsTen) {
    gm().guideHand07->SetActive(true);
    GameManager::tf11 = 10;
    // One sum is well past ten, but the other is still at ten, and that is enough for the hint to
    // be left alone.
    GameManager::tf12 = 40;
    gm().CheckGuide();
    EXPECT_TRUE(gm().guideHand07->activeSelf());
}

TEST_F(Links, SetShophandRetiresTheHintForGood) {
    gm().SetShophand();
    EXPECT_EQ(gm().shopHandDone, 1);
    EXPECT_EQ(engine::Prefs::GetInt("ShopHand", 0), 1);
}

TEST_F(Links, RestartDestroysTheBannerAndOpensTheOpeningScene) {
    using Action = services::FakeAdService::Action;
    using Format = services::FakeAdService::Format;
    gm().ReStartApp();
    // The banner goes during the call itself, while the new scene is looked for only after the
    // next frame.
    EXPECT_EQ(Adverts().Count(Action::Destroy, Format::Banner), 1);
    Frames(1);
    EXPECT_EQ(Scene().name(), "start");
}

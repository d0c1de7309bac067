/*
 * Drives the store links of a game manager and checks two outcomes: which package pages the fake
 * store opener recorded, in order, and which flags were left in preferences and in the links
 * object. Some tests call the link methods directly, others press the scene's controls, so both
 * routes are covered. The rate offer is checked through a table of cases that share one scene and
 * therefore set every input again before each check.
 */
#include "run/StoreLinks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ServiceIds.h"
#include "platform/prefs/Prefs.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeStoreOpener.h"
#include "tests/support/ServicesFixture.h"

using namespace StateCode;

namespace {

class Links : public ServicesFixture {};

// The range constructor builds each string explicitly from its string_view, so the result compares
// directly with the opener's recorded list.
std::vector<std::string> Ids(std::initializer_list<std::string_view> ids) {
    return {ids.begin(), ids.end()};
}

}  // namespace

TEST_F(Links, RateMarksItselfAndOpensThisGamesPage) {
    gm().links.Rate();
    EXPECT_EQ(engine::Prefs::GetInt("Rate", 0), 1);
    EXPECT_EQ(gm().links.rateDone, 1);
    EXPECT_EQ(Store().Opened(), Ids({ServiceIds::kGamePackageId}));
}

TEST_F(Links, LinkOpensTheMakersGamesAndThisOneFifthAndNothingElse) {
    // The loop runs one past each end of the valid range: 1 to 4 map to other[0] to other[3], 5
    // opens this game, and 0 and 6 must leave no entry.
    for (int k = 0; k <= 6; ++k) gm().links.Link(k);
    const auto& other = ServiceIds::kOtherGamePackageIds;
    EXPECT_EQ(Store().Opened(),
              Ids({other[0], other[1], other[2], other[3], ServiceIds::kGamePackageId}));
    EXPECT_EQ(engine::Prefs::GetInt("Link", 0), 1);
    EXPECT_EQ(gm().links.linkDone, 1);
}

TEST_F(Links, EveryOpenedPageIsAConfiguredOne) {
    Reveal("startPanel");
    ASSERT_TRUE(Press("ButtonMoreGames"));
    for (const char* control :
         {"ButtonLink01", "ButtonLink02", "ButtonLink03", "ButtonLink04", "ButtonLink05"})
        ASSERT_TRUE(Press(control));
    gm().links.Rate();
    const std::vector<std::string> configured = ServiceIds::StorePackageIds();
    // Five link controls plus the direct Rate() call make six pages. The size is asserted first
    // because the loop below would pass on an empty list.
    ASSERT_EQ(Store().Opened().size(), 6u);
    for (const std::string& id : Store().Opened())
        EXPECT_NE(std::find(configured.begin(), configured.end(), id), configured.end()) << id;
}

struct RateCase {
    const char* name;
    int rateDone, modeRecord, floor, tf12, playCount, rateShown;
    bool endless;
    bool offered;
};

TEST_F(Links, RateOfferNeedsEnoughPlayAndComesOnceAScene) {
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
        // An offered row leaves rateShown at 1 and playCount at 0, which would block the next row,
        // so nothing may carry over.
        gm().links.rateDone = c.rateDone;
        gm().records.modeRecord = c.modeRecord;
        GameManager::floor = c.floor;
        GameManager::tf12 = c.tf12;
        gm().adverts.playCount = c.playCount;
        gm().links.rateShown = c.rateShown;
        // Starting from the opposite of the expected state means the check itself has to switch
        // the control, on for an offer and off for a refusal.
        Object("ratebutton").SetActive(!c.offered);
        c.endless ? gm().links.CheckRateOfferEndless() : gm().links.CheckRateOfferStage();
        EXPECT_EQ(Object("ratebutton").activeSelf(), c.offered) << c.name;
        EXPECT_EQ(gm().adverts.playCount, c.offered ? 0 : c.playCount) << c.name;
        EXPECT_EQ(gm().links.rateShown, c.offered ? 1 : c.rateShown) << c.name;
    }
}

TEST_F(Links, RateOfferControlRatesAndGoes) {
    Object("ratebutton").SetActive(true);
    ASSERT_TRUE(Press("ratebutton"));
    EXPECT_FALSE(IsActive("ratebutton"));
    EXPECT_EQ(engine::Prefs::GetInt("Rate", 0), 1);
}

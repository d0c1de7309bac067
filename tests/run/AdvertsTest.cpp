/*
 * Drives the game's advert code against a fake advert service that logs calls and lets a test play
 * the user. The usual path is to let the loads arrive, choose a reward with AdsRewerd, show the
 * advert, end it as watched or closed early, then run a frame so the game reacts. Results are read
 * from the banked amount, the clock scale, the state code and the service's call log. Adverts are
 * used up by showing, so tests that show several must let each replacement load first.
 */
#include "run/Adverts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/ServiceIds.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/services/FakeAdService.h"
#include "run/SaveKeys.h"
#include "screens/DailyBonus.h"
#include "tests/support/ServicesFixture.h"

using Format = services::FakeAdService::Format;
using Action = services::FakeAdService::Action;
using Outcome = services::FakeAdService::Outcome;
using namespace StateCode;

namespace {

class Adverts_ : public ServicesFixture {
  protected:
    // Lets the start-up loads arrive.
    void Loaded() { Frames(1); }
    // Counts over the whole log, start-up included, so the first replacement of an advert brings
    // the result to 2.
    int Created(Format f) { return Adverts().Count(Action::Create, f); }
    // Sums over the plays recorded so far; callers that want one event's share take the count
    // before it and compare.
    int Plays(const std::string& clip) {
        int n = 0;
        for (const auto& p : AudioRecorder().Plays()) n += p.clipName == clip;
        return n;
    }
    // Shows the rewarded advert and lets it open.
    void ShowAndOpen() {
        // The frame is needed because the effects of opening, such as the stopped clock, are
        // checked straight after this.
        gm().adverts.ShowRAd();
        Frames(1);
    }
};

}  // namespace

TEST_F(Adverts_, StartUpAsksForEachAdvertOfItsUnitWithoutPersonalisation) {
    EXPECT_EQ(Created(Format::Rewarded), 1);
    EXPECT_EQ(Created(Format::Interstitial), 1);
    EXPECT_EQ(Created(Format::Banner), 1);
    EXPECT_EQ(GameManager::rewardcount, 1);
    // Create and show entries are skipped, as the request extras are checked on loads only.
    // Looking the key up with at() makes a load without it fail the test too.
    for (const auto& call : Adverts().Calls()) {
        if (call.action != Action::Load) continue;
        EXPECT_EQ(call.request.extras.at("npa"), "1");
        const std::string_view unit = call.format == Format::Rewarded ? ServiceIds::kRewardedUnitId
                                      : call.format == Format::Banner
                                          ? ServiceIds::kBannerUnitId
                                          : ServiceIds::kInterstitialUnitId;
        EXPECT_EQ(call.unitId, unit);
    }
}

// One row of the reward table: the kind given to AdsRewerd, the game values its amount is worked
// out from, and the amount that must be banked. A null hiddenControl skips both the reveal and the
// check that the control went away.
struct RewardCase {
    const char* name;
    int kind;
    std::function<void()> setUp;
    int paid;
    const char* hiddenControl;
};

class RewardKinds : public Adverts_, public ::testing::WithParamInterface<RewardCase> {};

// Follows one reward from choice to payment: opening the advert sets the home state and stops the
// clock, and closing it after a full watch restarts the clock, hides the control and banks the
// amount.
TEST_P(RewardKinds, WatchedToTheEndPaysTheKindsAmountAndHidesItsControl) {
    const RewardCase& c = GetParam();
    if (c.hiddenControl) Reveal(c.hiddenControl);
    c.setUp();  // after the reveal: the daily bonus panel works out its day when shown
    Loaded();
    gm().adverts.AdsRewerd(c.kind);
    gm().adverts.SetUads(4);
    ShowAndOpen();
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    // The fake reports whether there was an advert to end; without one the remaining checks would
    // mean nothing.
    ASSERT_TRUE(Adverts().UserWatchesToEnd());
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    if (c.hiddenControl) {
        EXPECT_FALSE(Object(c.hiddenControl).activeSelf());
    }
    EXPECT_EQ(BankedDia(), c.paid);
    EXPECT_EQ(Created(Format::Rewarded), 2) << "a closed advert is replaced";
}

// The amounts follow from the values set: bonus 37 gives 2 * 37 = 74, stage 12 gives 2 * 12 + 20 =
// 44, and day 4 gives 4 * 100 = 400. Kind 4 is a flat 20: stage 9 is set to show that it plays no
// part, since the stage clear sum would give 38.
INSTANTIATE_TEST_SUITE_P(
    Table, RewardKinds,
    ::testing::Values(RewardCase{"EndlessGameOverDoublesTheBonus", 3,
                                 [] { GameManager::bonus = 37; }, 74, "goverAdsButton"},
                      RewardCase{"StageGameOverPaysTwenty", 4, [] { GameManager::stage = 9; }, 20,
                                 "stGoverAdsButton"},
                      RewardCase{"StageClearPaysTwiceTheStagePlusTwenty", 5,
                                 [] { GameManager::stage = 12; }, 44, "stClearAdsButton"},
                      RewardCase{"DailyBonusPaysAHundredADay", 1, [] { DailyBonus::days = 4; }, 400,
                                 "bonusPanel"}),
    [](const auto& info) { return std::string(info.param.name); });

// Choosing the daily reward is what writes the claim, so the day counts as used even if no advert
// follows. The show count of 0 proves the mark was made first.
TEST_F(Adverts_, DailyRewardMarksTheDayClaimedBeforeTheAdvertShows) {
    DailyBonus::days = 4;
    gm().adverts.AdsRewerd(1);
    EXPECT_EQ(int(gm().adverts.rewardAmount), 400);
    EXPECT_EQ(engine::SecurePrefs::GetInt(SaveKeys::DayButtonKey(4), 0), 1);
    EXPECT_EQ(Adverts().Count(Action::Show, Format::Rewarded), 0);
}

// The same set-up would bank 74 if watched to the end. Closed early, it banks nothing and leaves
// the control on screen, but the used advert is still replaced.
TEST_F(Adverts_, ClosedEarlyPaysNothingRestartsTheClockAndAsksAgain) {
    GameManager::bonus = 37;
    Reveal("goverAdsButton");
    Loaded();
    gm().adverts.AdsRewerd(3);
    ShowAndOpen();
    ASSERT_TRUE(Adverts().UserClosesEarly());
    Frames(1);
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_TRUE(Object("goverAdsButton").activeSelf());
    EXPECT_EQ(BankedDia(), 0);
    EXPECT_EQ(Created(Format::Rewarded), 2);
}

// Three adverts are created: one at start-up, one by the explicit request whose load is scripted
// to fail, and one by the failure handler. rewardcount goes up with each.
TEST_F(Adverts_, FailedLoadRestartsTheClockAndAsksAgain) {
    Adverts().ScriptLoads(Format::Rewarded, {Outcome::Fail});
    gm().adverts.RequestRewardedAd();
    engine::Time::timeScale = 0.0f;  // as if the item panel or an advert had stopped it
    Loaded();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(Created(Format::Rewarded), 3);
    EXPECT_EQ(GameManager::rewardcount, 3);
}

// With no advert ready, ShowRAd only sends a new request. The state stays at the continue offer
// rather than going home as it does when an advert opens, and kind 6 stays chosen for a later try.
TEST_F(Adverts_, NothingLoadedShowsNothingAsksAgainAndKeepsTheChosenReward) {
    Adverts().ScriptLoads(Format::Rewarded, {Outcome::Fail, Outcome::Fail});
    gm().adverts.RequestRewardedAd();
    Loaded();  // fails, and the handler asks again (which fails too, next frame)
    GameManager::state = kEndlessContinueOffer;
    gm().adverts.AdsRewerd(6);
    // Taken after the failed load and its retry, so that only the request made by ShowRAd is
    // counted.
    const int before = Created(Format::Rewarded);
    gm().adverts.ShowRAd();
    EXPECT_EQ(Created(Format::Rewarded), before + 1);
    EXPECT_EQ(Adverts().Count(Action::Show, Format::Rewarded), 0);
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);
    EXPECT_EQ(int(gm().adverts.rewardKind), 6);
}

// Here the load succeeds and the show itself fails. The advert must be replaced just as a closed
// one is, or the next try would have nothing to show.
TEST_F(Adverts_, FailedShowAsksForANewAdvert) {
    Adverts().ScriptShows(Format::Rewarded, {Outcome::Fail});
    Loaded();
    gm().adverts.ShowRAd();
    Frames(1);
    EXPECT_EQ(Created(Format::Rewarded), 2);
    EXPECT_FALSE(Adverts().Showing().has_value());
}

TEST_F(Adverts_, BoostAdvertPlaysTheDoubleSoundOnCloseEarnedOrNot) {
    for (bool watched : {true, false}) {
        // On the second pass this lets the advert that replaced the first one arrive.
        Loaded();
        gm().adverts.AdsRewerd(2);
        ShowAndOpen();
        // Read with the advert already open, so the one extra play can only come from closing it.
        const int before = Plays("doublebonusSE");
        ASSERT_TRUE(watched ? Adverts().UserWatchesToEnd() : Adverts().UserClosesEarly());
        Frames(1);
        EXPECT_EQ(Plays("doublebonusSE"), before + 1) << "watched " << watched;
    }
}

TEST_F(Adverts_, ContinueAdvertAddsAContinue) {
    GameManager::conti = 1;
    GameManager::state = kEndlessContinueOffer;
    Loaded();
    gm().adverts.AdsRewerd(6);
    ShowAndOpen();
    ASSERT_TRUE(Adverts().UserWatchesToEnd());
    Frames(1);
    EXPECT_EQ(int(GameManager::conti), 2);
}

// Two calls pass before the first interstitial, but only one between later ones, so calls 3, 5 and
// 7 show it. playCount counts each call, whether an advert came up or not.
TEST_F(Adverts_, InterstitialComesAtTheThirdCallThenEverySecond) {
    Loaded();
    int shown = 0;
    std::string pattern;
    for (int call = 1; call <= 7; ++call) {
        gm().adverts.AdmobShow();
        // Showing() is empty when no advert is up, and an empty optional compares unequal to a
        // format.
        const bool up = Adverts().Showing() == Format::Interstitial;
        pattern += up ? 'I' : '.';
        if (up) {
            ++shown;
            EXPECT_EQ(engine::Time::timeScale, 0.0f);
            Adverts().UserWatchesToEnd();
            Frames(2);  // closed, and the new one loaded
            EXPECT_EQ(engine::Time::timeScale, 1.0f);
        }
    }
    EXPECT_EQ(pattern, "..I.I.I");
    EXPECT_EQ(gm().adverts.playCount, 7);
}

// Starts with the interstitial already due. The call that finds nothing loaded leaves adCount at
// 2, so the advert is still due and the next call shows it once the new load has arrived.
TEST_F(Adverts_, UnloadedInterstitialIsAskedForAgainAndTriedAtTheNextCall) {
    gm().adverts.adCount = 2;
    Adverts().ScriptLoads(Format::Interstitial, {Outcome::Fail});
    gm().adverts.RequestInterstitial();
    Frames(1);
    gm().adverts.AdmobShow();
    EXPECT_FALSE(Adverts().Showing().has_value());
    EXPECT_EQ(int(gm().adverts.adCount), 2);
    Frames(1);
    gm().adverts.AdmobShow();
    EXPECT_EQ(Adverts().Showing(), Format::Interstitial);
}

// An interstitial due at a count of 2 drops back to 1 when a reward has been earned, so the player
// does not get a second advert at the very next call.
TEST_F(Adverts_, EarnedRewardPutsADueInterstitialBack) {
    gm().adverts.adCount = 2;
    Loaded();
    gm().adverts.AdsRewerd(4);
    ShowAndOpen();
    Adverts().UserWatchesToEnd();
    Frames(1);
    EXPECT_EQ(int(gm().adverts.adCount), 1);
}

// Argument 0 leaves the banner up while linePattern is 1 and takes it down at 2. After that 7 does
// not bring it back, and 1 does, though linePattern is still 2.
TEST_F(Adverts_, BannerAnswersOnlyOncePastTheFirstGroup) {
    Loaded();
    gm().endless.linePattern = 1;
    gm().adverts.BadShow(0);
    EXPECT_TRUE(Adverts().BannerVisible());
    gm().endless.linePattern = 2;
    gm().adverts.BadShow(0);
    EXPECT_FALSE(Adverts().BannerVisible());
    gm().adverts.BadShow(7);
    EXPECT_FALSE(Adverts().BannerVisible());
    gm().adverts.BadShow(1);
    EXPECT_TRUE(Adverts().BannerVisible());
}

struct BonusCase {
    int k;
    int bonus;
    int stage;
    int boostX;
    int paid;
};

TEST_F(Adverts_, GetBonusPaysTheEndPanelsBonusTimesTheBoost) {
    // GetBonus(1) pays from bonus and GetBonus(2) from the stage, where stage 7 gives 17; a boost
    // of 2 makes these 50 and 34. GetBonus(3) pays nothing although both sources are set.
    const BonusCase cases[] = {
        {1, 25, 0, 1, 25}, {1, 25, 0, 2, 50}, {2, 0, 7, 1, 17}, {2, 0, 7, 2, 34}, {3, 25, 7, 2, 0}};
    for (const BonusCase& c : cases) {
        // The bank is not reset between cases, so each is judged by its difference.
        const int before = BankedDia();
        GameManager::bonus = c.bonus;
        GameManager::stage = c.stage;
        gm().diaBoost.boostX = c.boostX;
        gm().adverts.GetBonus(c.k);
        EXPECT_EQ(BankedDia() - before, c.paid) << "GetBonus(" << c.k << ") boost " << c.boostX;
    }
}

TEST_F(Adverts_, BonusControlPaysOnceAndHidesItself) {
    GameManager::bonus = 12;
    Reveal("goverBonusButton");
    ASSERT_TRUE(Press("goverBonusButton"));
    EXPECT_FALSE(IsActive("goverBonusButton"));
    EXPECT_EQ(BankedDia(), 12);
}

TEST_F(Adverts_, GameOverAdvertControlShowsFromFloorTen) {
    // 9 goes first, so that the control has not yet been switched on when its absence is checked.
    for (int floor : {9, 10}) {
        GameManager::floor = floor;
        gm().adverts.GoverAdsLineOn();
        EXPECT_EQ(Object("goverAdsButton").activeSelf(), floor > 9) << floor;
    }
}

// Floor 12 is past the limit, so only the delay holds the control back: it is still hidden one
// frame into the game over and shown a second later.
TEST_F(Adverts_, GameOverRevealsItsAdvertControlAfterTheHomeControlShows) {
    GameManager::floor = 12;
    GameManager::state = kEndlessGameOver;
    Frames(1);
    EXPECT_FALSE(Object("goverAdsButton").activeSelf());
    Seconds(1);
    EXPECT_TRUE(Object("goverAdsButton").activeSelf());
}

// Finishing the tutorial sets the done flag both live and in the saved data, gives the touch area
// back, closes the panel and pays 100.
TEST_F(Adverts_, FinishBonusPaysAHundredAndClosesTheTutorial) {
    Reveal("PanelItemDesTuto");
    Object("touchButton").SetActive(false);
    gm().items.FinishBonus();
    EXPECT_EQ(int(gm().items.itemTutoDone), 1);
    EXPECT_EQ(engine::SecurePrefs::GetInt("slo", 0), 1);
    EXPECT_TRUE(Object("touchButton").activeSelf());
    EXPECT_FALSE(Object("PanelItemDesTuto").activeSelf());
    EXPECT_EQ(BankedDia(), 100);
}

struct ControlCase {
    const char* control;
    int kind;
    int target;  // 0: the control sets none
};

TEST_F(Adverts_, EachAdvertControlChoosesItsRewardAndShowsTheAdvert) {
    const ControlCase cases[] = {{"ButtonDayAds", 1, 3},     {"ButtonBoostAds", 2, 0},
                                 {"goverAdsButton", 3, 4},   {"stGoverAdsButton", 4, 3},
                                 {"stClearAdsButton", 5, 3}, {"ButtonContiAds", 6, 0}};
    for (const ControlCase& c : cases) {
        Loaded();
        // Cleared so that a control that sets no target is seen to set none; otherwise the boost
        // control would appear to have the 3 left by the daily one.
        gm().adverts.rewardTarget = 0;
        const auto revealed = Reveal(c.control);
        ASSERT_TRUE(Press(c.control));
        EXPECT_EQ(int(gm().adverts.rewardKind), c.kind) << c.control;
        EXPECT_EQ(gm().adverts.rewardTarget, c.target) << c.control;
        EXPECT_EQ(Adverts().Showing(), Format::Rewarded) << c.control;
        // The advert must open before it can be closed, and the frame after closing lets the game
        // request the next one.
        Frames(1);
        Adverts().UserClosesEarly();
        Frames(1);
        Conceal(revealed);
    }
}

TEST_F(Adverts_, LeavingAnEndPanelCountsTowardsTheInterstitial) {
    for (const char* control : {"goverButton", "ButtonNextStage", "ButtonStageRetry"}) {
        const int before = gm().adverts.playCount;
        Reveal(control);
        ASSERT_TRUE(Press(control));
        EXPECT_EQ(gm().adverts.playCount, before + 1) << control;
        Frames(1);
    }
}

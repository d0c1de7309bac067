/*
 * Drives FakeAdService as a game would: it creates adverts, loads and shows them, and plays the
 * user with calls such as UserWatchesToEnd. Handlers do not run during those calls; their events
 * wait in the MainThreadQueue until DrainEvents. The fixture's handlers write event names to one
 * log, so a test can compare what arrived and in which order. Scripts and switches choose whether
 * loads and shows fail, and the service's own call record is checked too.
 */
#include "platform/services/FakeAdService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/services/MainThreadQueue.h"

namespace services {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Format = FakeAdService::Format;
using Action = FakeAdService::Action;
using Outcome = FakeAdService::Outcome;

const AdRequest kNoPersonalisation{{{"npa", "1"}}};

// Plays the game's side: every event lands in `log` in the order it was delivered.
class FakeAdServiceTest : public ::testing::Test {
  protected:
    // The handlers capture the fixture, so adverts that use them must not outlive it; the tests
    // keep them as locals, which go first.
    RewardedAdEvents LoggingRewardedEvents() {
        return {.loaded = [this] { log.push_back("loaded"); },
                .failedToLoad = [this](const std::string&) { log.push_back("failedToLoad"); },
                .opening = [this] { log.push_back("opening"); },
                .failedToShow = [this](const std::string&) { log.push_back("failedToShow"); },
                .earnedReward = [this] { log.push_back("earnedReward"); },
                .closed = [this] { log.push_back("closed"); }};
    }

    InterstitialAdEvents LoggingInterstitialEvents() {
        return {.loaded = [this] { log.push_back("loaded"); },
                .failedToLoad = [this](const std::string&) { log.push_back("failedToLoad"); },
                .opening = [this] { log.push_back("opening"); },
                .failedToShow = [this](const std::string&) { log.push_back("failedToShow"); },
                .leavingApplication = [this] { log.push_back("leavingApplication"); },
                .closed = [this] { log.push_back("closed"); }};
    }

    // Returns an advert that is ready to show. The drain delivers whatever else was waiting too,
    // and the clear removes it from the log, so a test sees only what happens afterwards.
    std::unique_ptr<RewardedAd> LoadedRewarded() {
        auto ad = ads.CreateRewardedAd("rewarded-unit", LoggingRewardedEvents());
        ad->Load(kNoPersonalisation);
        queue.DrainEvents();
        log.clear();
        return ad;
    }

    // Declared before the service that is built on it, and therefore destroyed after it.
    MainThreadQueue queue;
    FakeAdService ads{queue};
    std::vector<std::string> log;
};

TEST_F(FakeAdServiceTest, EventsWaitForTheDrainAndArriveInOrder) {
    auto ad = ads.CreateRewardedAd("rewarded-unit", LoggingRewardedEvents());
    ad->Load(kNoPersonalisation);
    EXPECT_THAT(log, IsEmpty());
    // Load on its own does not make the advert ready; that happens when its result is delivered.
    EXPECT_FALSE(ad->IsLoaded());

    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("loaded"));
    EXPECT_TRUE(ad->IsLoaded());

    ad->Show();
    // The advert already counts as showing before its "opening" event is delivered, so the user
    // can finish it and one drain then brings all three events.
    ASSERT_TRUE(ads.UserWatchesToEnd());
    EXPECT_THAT(log, ElementsAre("loaded"));

    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("loaded", "opening", "earnedReward", "closed"));
}

TEST_F(FakeAdServiceTest, FailedLoadThenRequestAgainSucceeds) {
    ads.ScriptLoads(Format::Rewarded, {Outcome::Fail});
    std::unique_ptr<RewardedAd> ad;
    // As the game does: a failed load replaces the advert from inside the handler.
    std::function<void()> request = [&] {
        auto events = LoggingRewardedEvents();
        // Calling request here assigns a new advert to ad and destroys the one whose handler is
        // still running, so delivery must survive that.
        events.failedToLoad = [&](const std::string&) {
            log.push_back("failedToLoad");
            request();
        };
        ad = ads.CreateRewardedAd("rewarded-unit", std::move(events));
        ad->Load(kNoPersonalisation);
    };
    request();

    // The load started inside the handler puts its result in the queue during this drain, and it
    // waits for the next one.
    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("failedToLoad"));
    EXPECT_FALSE(ad->IsLoaded());

    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("failedToLoad", "loaded"));
    EXPECT_TRUE(ad->IsLoaded());
    // The script held a single failure, so the second load falls back to succeeding. The one
    // destroyed advert is the one replaced in the handler.
    EXPECT_EQ(ads.Count(Action::Load, Format::Rewarded), 2);
    EXPECT_EQ(ads.Count(Action::Destroy, Format::Rewarded), 1);
}

TEST_F(FakeAdServiceTest, FailureSwitchesHoldUntilTurnedOffAndScriptsStillComeFirst) {
    ads.SetFailLoads(true);
    // The one scripted success goes to the first interstitial. The second finds the script used
    // up, and the rewarded advert has none for its format, so the switch fails both.
    ads.ScriptLoads(Format::Interstitial, {Outcome::Succeed});
    auto first = ads.CreateInterstitialAd("unit", LoggingInterstitialEvents());
    first->Load(kNoPersonalisation);
    auto second = ads.CreateInterstitialAd("unit", LoggingInterstitialEvents());
    second->Load(kNoPersonalisation);
    auto rewarded = ads.CreateRewardedAd("unit", LoggingRewardedEvents());
    rewarded->Load(kNoPersonalisation);
    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("loaded", "failedToLoad", "failedToLoad"));

    // Loads must work again here, or the advert would fail to show for want of a load and the show
    // switch would not be tested.
    ads.SetFailLoads(false);
    ads.SetFailShows(true);
    log.clear();
    auto shown = LoadedRewarded();
    shown->Show();
    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("failedToShow"));
    EXPECT_FALSE(ads.Showing());

    ads.SetFailShows(false);
    log.clear();
    auto again = LoadedRewarded();
    again->Show();
    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("opening"));
}

TEST_F(FakeAdServiceTest, KeepsOnlyTheNewestCallsButCountsThemAll) {
    constexpr int kLoads = 5000;  // an afternoon of requests
    auto ad = ads.CreateRewardedAd("unit", {});
    for (int i = 0; i < kLoads; ++i) ad->Load(kNoPersonalisation);
    EXPECT_EQ(ads.Count(Action::Load, Format::Rewarded), kLoads);
    EXPECT_LE(ads.Calls().size(), engine::BoundedLog<FakeAdService::Call>::kDefaultCapacity);
    // The extra call is the Create: 5000 loads make a total of 5001, though far fewer are kept.
    EXPECT_EQ(ads.CallLog().Total(), static_cast<std::uint64_t>(kLoads + 1));
    EXPECT_EQ(ads.Calls().back().action, Action::Load);
}

// One way for a rewarded advert to end, with the events it must give; name becomes part of the
// test's name.
struct EndingCase {
    const char* name;
    bool watchedToEnd;
    std::vector<std::string> events;
};

class RewardedEnding : public FakeAdServiceTest,
                       public ::testing::WithParamInterface<EndingCase> {};

TEST_P(RewardedEnding, PaysOnlyWhenWatchedToTheEnd) {
    auto ad = LoadedRewarded();
    ad->Show();
    EXPECT_EQ(ads.Showing(), Format::Rewarded);

    // Either call returns true only if it found an advert to end, so a show that did not take
    // effect stops the test here.
    ASSERT_TRUE(GetParam().watchedToEnd ? ads.UserWatchesToEnd() : ads.UserClosesEarly());
    queue.DrainEvents();

    EXPECT_EQ(log, GetParam().events);
    EXPECT_EQ(ads.Showing(), std::nullopt);
    // A show uses up the load, so the advert must be loaded again before the next one.
    EXPECT_FALSE(ad->IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(
    FakeAdService, RewardedEnding,
    ::testing::Values(EndingCase{"WatchedToEnd", true, {"opening", "earnedReward", "closed"}},
                      EndingCase{"ClosedEarly", false, {"opening", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ShowFailureCase {
    const char* name;
    bool loadFirst;
    bool scriptShowFailure;
};

class RewardedShowFailure : public FakeAdServiceTest,
                            public ::testing::WithParamInterface<ShowFailureCase> {};

TEST_P(RewardedShowFailure, ReportsFailedToShowAndNeverOpens) {
    // In the NotLoaded case the show is scripted to succeed, so the failure can come only from the
    // missing load.
    ads.ScriptShows(Format::Rewarded,
                    {GetParam().scriptShowFailure ? Outcome::Fail : Outcome::Succeed});
    auto ad = GetParam().loadFirst ? LoadedRewarded()
                                   : ads.CreateRewardedAd("rewarded-unit", LoggingRewardedEvents());
    ad->Show();
    queue.DrainEvents();

    EXPECT_THAT(log, ElementsAre("failedToShow"));
    EXPECT_EQ(ads.Showing(), std::nullopt);
    // Nothing is on screen, so there is no advert for the user to finish.
    EXPECT_FALSE(ads.UserWatchesToEnd());
    // In the scripted case the advert had been loaded, so this also shows that such a failure uses
    // up the load.
    EXPECT_FALSE(ad->IsLoaded());
}

INSTANTIATE_TEST_SUITE_P(FakeAdService, RewardedShowFailure,
                         ::testing::Values(ShowFailureCase{"NotLoaded", false, false},
                                           ShowFailureCase{"ScriptedFailure", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FakeAdServiceTest, RecordsEveryCallWithUnitIdAndExtras) {
    // No handlers are given, yet the drain below has a load result to deliver, so unset handlers
    // must be allowed.
    auto rewarded = ads.CreateRewardedAd("rewarded-unit", {});
    rewarded->Load(kNoPersonalisation);
    auto banner = ads.CreateBannerView("banner-unit");
    banner->Load(kNoPersonalisation);
    banner->Hide();
    queue.DrainEvents();
    rewarded->Show();
    banner.reset();

    const auto& calls = ads.Calls();
    // Two creates, two loads, a hide, a show and the banner's destroy. The rewarded advert is
    // still alive, so its destroy is not among them.
    ASSERT_EQ(calls.size(), 7u);
    const std::vector<std::pair<Action, std::string>> expected = {
        {Action::Create, "rewarded-unit"}, {Action::Load, "rewarded-unit"},
        {Action::Create, "banner-unit"},   {Action::Load, "banner-unit"},
        {Action::Hide, "banner-unit"},     {Action::Show, "rewarded-unit"},
        {Action::Destroy, "banner-unit"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(calls[i].action, expected[i].first) << "call " << i;
        EXPECT_EQ(calls[i].unitId, expected[i].second) << "call " << i;
    }
    // Calls 1 and 3 are the two loads; the extras are compared to show that the request was
    // recorded as given.
    EXPECT_EQ(calls[1].request.extras, kNoPersonalisation.extras);
    EXPECT_EQ(calls[3].request.extras, kNoPersonalisation.extras);
    EXPECT_EQ(ads.Count(Action::Show, Format::Rewarded), 1);
    EXPECT_EQ(ads.Count(Action::Show, Format::Banner), 0);
}

TEST_F(FakeAdServiceTest, ClosedHandlerMayReplaceItsOwnAdvert) {
    std::unique_ptr<RewardedAd> ad;
    auto events = LoggingRewardedEvents();
    events.closed = [&] {
        log.push_back("closed");
        // Replaces the advert whose closed event is being delivered. The new one gets the plain
        // handlers, so closing it would not start another round.
        ad = ads.CreateRewardedAd("rewarded-unit", LoggingRewardedEvents());
        ad->Load(kNoPersonalisation);
    };
    ad = ads.CreateRewardedAd("rewarded-unit", std::move(events));
    ad->Load(kNoPersonalisation);
    queue.DrainEvents();
    ad->Show();
    ads.UserWatchesToEnd();

    queue.DrainEvents();
    // The first drain ends with "closed"; the load requested in that handler arrives in this one.
    queue.DrainEvents();
    EXPECT_THAT(log, ElementsAre("loaded", "opening", "earnedReward", "closed", "loaded"));
    EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(FakeAdServiceTest, EventsOfADestroyedAdvertAreDropped) {
    auto ad = LoadedRewarded();
    ad->Show();
    ads.UserWatchesToEnd();
    // Three events, from "opening" to "closed", are still waiting at this point, and destroying
    // the advert must drop them all.
    ad.reset();

    queue.DrainEvents();
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(ads.Count(Action::Destroy, Format::Rewarded), 1);
}

TEST_F(FakeAdServiceTest, OnlyOneFullScreenAdvertShowsAtATime) {
    auto rewarded = LoadedRewarded();
    auto interstitial = ads.CreateInterstitialAd("interstitial-unit", LoggingInterstitialEvents());
    interstitial->Load(kNoPersonalisation);
    queue.DrainEvents();
    log.clear();

    rewarded->Show();
    interstitial->Show();
    queue.DrainEvents();

    EXPECT_THAT(log, ElementsAre("opening", "failedToShow"));
    EXPECT_EQ(ads.Showing(), Format::Rewarded);
    // Being refused because another advert holds the screen keeps the load, unlike the scripted
    // failure in RewardedShowFailure.
    EXPECT_TRUE(interstitial->IsLoaded());
}

TEST_F(FakeAdServiceTest, InterstitialLeavesTheAppThenClosesWithoutReward) {
    auto ad = ads.CreateInterstitialAd("interstitial-unit", LoggingInterstitialEvents());
    // Without an interstitial on screen there is nothing to leave the app from, so the call
    // reports false.
    EXPECT_FALSE(ads.UserLeavesApp());
    ad->Load(kNoPersonalisation);
    queue.DrainEvents();
    ad->Show();

    ASSERT_TRUE(ads.UserLeavesApp());
    // Leaving the app does not close the advert; it takes the next call to end it.
    EXPECT_EQ(ads.Showing(), Format::Interstitial);
    ASSERT_TRUE(ads.UserWatchesToEnd());
    queue.DrainEvents();

    EXPECT_THAT(log, ElementsAre("loaded", "opening", "leavingApplication", "closed"));
}

// A banner needs no Show call to appear: its load result puts it on screen. After that Hide, Show
// and destruction take effect at once, without a drain.
TEST_F(FakeAdServiceTest, BannerIsVisibleOnceLoadedUntilHidden) {
    auto banner = ads.CreateBannerView("banner-unit");
    banner->Load(kNoPersonalisation);
    EXPECT_FALSE(ads.BannerVisible());
    queue.DrainEvents();
    EXPECT_TRUE(ads.BannerVisible());

    banner->Hide();
    EXPECT_FALSE(ads.BannerVisible());
    banner->Show();
    EXPECT_TRUE(ads.BannerVisible());

    banner.reset();
    EXPECT_FALSE(ads.BannerVisible());
}

TEST_F(FakeAdServiceTest, BannerThatFailedToLoadStaysOffScreen) {
    ads.ScriptLoads(Format::Banner, {Outcome::Fail});
    auto banner = ads.CreateBannerView("banner-unit");
    banner->Load(kNoPersonalisation);
    // Asking to show it before the result arrives must not bring up a banner whose load then
    // fails.
    banner->Show();
    queue.DrainEvents();

    EXPECT_FALSE(ads.BannerVisible());
}

TEST_F(FakeAdServiceTest, InitializeCompletesThroughTheQueueAndConsentIsKept) {
    bool initialized = false;
    ads.Initialize([&] { initialized = true; });
    ads.SetMediatedNetworkConsent(true);

    EXPECT_FALSE(initialized);
    queue.DrainEvents();
    EXPECT_TRUE(initialized);
    EXPECT_EQ(ads.InitializeCalls(), 1);
    EXPECT_EQ(ads.MediatedNetworkConsent(), true);
}

// An advert may be held longer than the service that made it. Load and Show then have to do
// nothing: the drain reports 0 events run, and the advert stays unloaded.
TEST(FakeAdService, AdvertOutlivingTheServiceIsHarmless) {
    MainThreadQueue queue;
    auto fake = std::make_unique<FakeAdService>(queue);
    auto ad = fake->CreateRewardedAd("rewarded-unit", {});
    fake.reset();

    ad->Load(kNoPersonalisation);
    ad->Show();
    EXPECT_EQ(queue.DrainEvents(), 0u);
    EXPECT_FALSE(ad->IsLoaded());
}

}  // namespace
}  // namespace services

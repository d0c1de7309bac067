/*
 * Checks a service that draws its own rewarded, interstitial and banner adverts into an engine
 * scene. Tick moves load delays and showing time forward, while events wait in a MainThreadQueue
 * until it is drained, so a test needs both to see an outcome. The fixture joins the two steps and
 * records rewarded events in one ordered list, compared as a space-separated string. Further tests
 * cover lifetimes, such as an advert destroyed with events pending or a scene that goes before the
 * service.
 */
#include "platform/services/HouseAdService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/services/FixedLanguage.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace services {
namespace {

// A house advert service drawing into a scene of its own, with its events recorded in order.
class HouseAds : public ::testing::Test {
  protected:
    // Services reach this scene, and recorded events reach the list below, through lambdas that
    // capture the fixture, so tests hold services and adverts as locals that end before these
    // members.
    engine::Scene scene{"test"};
    MainThreadQueue queue;
    std::vector<std::string> events;

    std::unique_ptr<HouseAdService> Make(HouseAdService::Settings settings = {}) {
        // The scene is handed over as a function, so its answer can change during the service's
        // life; the HouseAdsScene test turns it to null midway.
        return std::make_unique<HouseAdService>(queue, settings, [this] { return &scene; });
    }
    RewardedAdEvents Recording() {
        // The lambdas are matched to the events by position, so a change of order would record
        // wrong names and still compile wherever the signatures agree.
        return {[this] { events.push_back("loaded"); },
                [this](const std::string&) { events.push_back("failedToLoad"); },
                [this] { events.push_back("opening"); },
                [this](const std::string&) { events.push_back("failedToShow"); },
                [this] { events.push_back("earnedReward"); },
                [this] { events.push_back("closed"); }};
    }
    // Time passes and the events of the next frame start arrive.
    void Pass(HouseAdService& ads, float seconds) {
        // Tick comes first because events it queues would otherwise arrive one Pass late.
        ads.Tick(seconds);
        queue.DrainEvents();
    }
    // Inactive objects must be found too, since tests look up panels to check that they have been
    // switched off.
    engine::GameObject* Named(const char* name) { return scene.FindIncludingInactive(name); }
    std::string Events() {
        std::string all;
        for (const auto& e : events) all += (all.empty() ? "" : " ") + e;
        return all;
    }
};

TEST_F(HouseAds, LoadCompletesAfterItsDelay) {
    auto ads = Make();
    auto ad = ads->CreateRewardedAd("unit", Recording());
    ad->Load({});
    // The advert is not loaded at 0.25 seconds but is at 0.5, so the default delay lies above the
    // first and no higher than the second.
    Pass(*ads, 0.25f);
    EXPECT_FALSE(ad->IsLoaded());
    Pass(*ads, 0.25f);
    EXPECT_TRUE(ad->IsLoaded());
    EXPECT_EQ(Events(), "loaded");
}

TEST_F(HouseAds, RewardedWatchedToTheEndEarnsThenClosesByItself) {
    auto ads = Make();
    auto ad = ads->CreateRewardedAd("unit", Recording());
    ad->Load({});
    Pass(*ads, 1);
    ad->Show();
    // A Pass of zero seconds drains the queue without using up showing time, so the counter still
    // reads the full 5.
    Pass(*ads, 0);
    ASSERT_TRUE(ads->Showing());
    EXPECT_TRUE(Named("HouseAdPanel")->activeSelf());
    EXPECT_EQ(Named("HouseAdCount")->GetComponent<engine::Text>()->text(), "5");
    Pass(*ads, 4.9f);
    EXPECT_EQ(Events(), "loaded opening") << "no reward before the end";
    // 4.9 + 0.2 = 5.1 seconds, just past the 5 the counter began with. The reward must be reported
    // before the close.
    Pass(*ads, 0.2f);
    EXPECT_EQ(Events(), "loaded opening earnedReward closed");
    EXPECT_FALSE(ads->Showing());
    EXPECT_FALSE(Named("HouseAdPanel")->activeSelf());
    EXPECT_FALSE(ad->IsLoaded()) << "one showing per advert";
}

TEST_F(HouseAds, ClosingEarlyClosesWithoutAReward) {
    auto ads = Make();
    auto ad = ads->CreateRewardedAd("unit", Recording());
    ad->Load({});
    Pass(*ads, 1);
    ad->Show();
    Pass(*ads, 2);
    ASSERT_TRUE(Named(HouseAdService::kCloseButton)->GetComponent<engine::Button>()->Press());
    // Ten more seconds would be ample to earn the reward if the showing were still running after
    // the button press.
    Pass(*ads, 10);
    EXPECT_EQ(Events(), "loaded opening closed");
    EXPECT_FALSE(ads->Close()) << "nothing left to close";
}

TEST_F(HouseAds, ToldToFailItFailsLoadsOrShows) {
    auto failing = Make(HouseAdService::Settings::FromText("fail-load"));
    auto ad = failing->CreateRewardedAd("unit", Recording());
    ad->Load({});
    Pass(*failing, 1);
    EXPECT_EQ(Events(), "failedToLoad");
    EXPECT_FALSE(ad->IsLoaded());

    // The first service stays alive and shares the queue and scene with the next, so its recorded
    // failure is cleared before the second comparison.
    events.clear();
    auto refusing = Make(HouseAdService::Settings::FromText("fail-show"));
    auto shown = refusing->CreateRewardedAd("unit", Recording());
    shown->Load({});
    Pass(*refusing, 1);
    shown->Show();
    Pass(*refusing, 10);
    EXPECT_EQ(Events(), "loaded failedToShow");
    EXPECT_FALSE(refusing->Showing());
}

TEST_F(HouseAds, ShowingUnloadedOrOverAnotherFails) {
    auto ads = Make();
    auto first = ads->CreateRewardedAd("unit", Recording());
    first->Show();
    Pass(*ads, 0);
    EXPECT_EQ(Events(), "failedToShow");
    // A refused showing does not use up the advert: the same object can still be loaded and then
    // shown.
    first->Load({});
    auto second = ads->CreateRewardedAd("unit", Recording());
    second->Load({});
    Pass(*ads, 1);
    first->Show();
    // This advert is loaded as well, so what refuses it is the showing of the first one, still in
    // progress.
    second->Show();
    Pass(*ads, 0);
    EXPECT_EQ(Events(), "failedToShow loaded loaded opening failedToShow");
}

TEST_F(HouseAds, InterstitialClosesAfterItsSecondsWithNoReward) {
    auto ads = Make();
    std::string seen;
    InterstitialAdEvents e;
    // One letter per event in a shared string checks order and count together: "oc" means one
    // opening followed by one close.
    e.opening = [&] { seen += "o"; };
    e.closed = [&] { seen += "c"; };
    auto ad = ads->CreateInterstitialAd("unit", e);
    ad->Load({});
    Pass(*ads, 1);
    ad->Show();
    // Still open at 2.9 seconds and closed at 3.1, which brackets the default length of an
    // interstitial.
    Pass(*ads, 2.9f);
    EXPECT_EQ(seen, "o");
    Pass(*ads, 0.2f);
    EXPECT_EQ(seen, "oc");
}

TEST_F(HouseAds, BannerShowsOnceLoadedHidesAndGoesWithItsObject) {
    auto ads = Make();
    auto banner = ads->CreateBannerView("unit");
    banner->Load({});
    Pass(*ads, 1);
    engine::GameObject* strip = Named(HouseAdService::kBannerName);
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->activeSelf());
    banner->Hide();
    EXPECT_FALSE(strip->activeSelf());
    banner->Show();
    EXPECT_TRUE(strip->activeSelf());
    // Destroying the view hides the strip but leaves the object in the scene, so the raw pointer
    // can still be read on the next line.
    banner.reset();
    EXPECT_FALSE(strip->activeSelf());
}

TEST_F(HouseAds, EventsOfADestroyedAdvertAreDropped) {
    auto ads = Make();
    auto ad = ads->CreateRewardedAd("unit", Recording());
    ad->Load({});
    ads->Tick(1);  // the load completes; its events wait in the queue
    // The event is already queued here, so it has to be dropped at the drain rather than at
    // posting.
    ad.reset();
    queue.DrainEvents();
    EXPECT_EQ(Events(), "");
}

TEST(HouseAdsScene, OverlayThatWentWithItsSceneIsNeverTouchedAgain) {
    MainThreadQueue queue;
    auto scene = std::make_unique<engine::Scene>("gone");
    engine::Scene* active = scene.get();
    // The lambda captures the pointer variable by reference, so clearing it later changes what the
    // service is given.
    HouseAdService ads(queue, {}, [&] { return active; });
    auto banner = ads.CreateBannerView("unit");
    auto ad = ads.CreateRewardedAd("unit", {});
    banner->Load({});
    ad->Load({});
    ads.Tick(1);
    queue.DrainEvents();
    ad->Show();
    // Cleared before the scene is destroyed, so the service can no longer be handed a pointer to a
    // dead scene.
    active = nullptr;
    scene.reset();
    // The showing still counts as open although its objects are gone, so Close returns true. This
    // call and those after it must not follow old pointers into the destroyed scene.
    EXPECT_TRUE(ads.Close());
    banner->Hide();
    banner.reset();
    ad.reset();
    queue.DrainEvents();
}

TEST_F(HouseAds, SettingsReadTheFailureSwitchesAndNameUnknownWords) {
    std::string unknown;
    // Spaces around words are ignored and order does not matter. A word that is no switch goes to
    // the second argument without stopping the known ones from taking effect.
    const auto both = HouseAdService::Settings::FromText(" fail-show , fail-load,loud", &unknown);
    EXPECT_TRUE(both.failLoads);
    EXPECT_TRUE(both.failShows);
    EXPECT_EQ(unknown, "loud");
    const auto none = HouseAdService::Settings::FromText("");
    EXPECT_FALSE(none.failLoads || none.failShows);
}

}  // namespace
}  // namespace services

namespace services {
namespace {

// On a Korean device the house adverts speak Korean, as the game does.
TEST_F(HouseAds, SpeakTheDevicesLanguage) {
    struct Case {
        const char* code;
        const char* tag;
        const char* banner;
    };
    for (const Case c : {Case{"en", "ADVERT", "Plinkrow  -  more games by quorvale"},
                         Case{"ko", "광고", "Plinkrow  -  quorvale의 다른 게임"}}) {
        SCOPED_TRACE(c.code);
        FixedLanguage language(c.code);
        // This global holds a raw pointer to a local of the loop body, so it must go back to null
        // before the pass ends. The checks use EXPECT, which carries on after a failure, so the
        // reset is still reached.
        Services::SetLanguage(&language);
        // A fresh scene for each language keeps the lookup by name from finding objects built for
        // the previous one.
        engine::Scene own{"own"};
        HouseAdService ads(queue, {}, [&] { return &own; });
        auto banner = ads.CreateBannerView("unit");
        banner->Load({});
        auto rewarded = ads.CreateRewardedAd("unit", {});
        rewarded->Load({});
        Pass(ads, 1);
        rewarded->Show();
        const auto text = [&](const char* name) {
            engine::GameObject* o = own.FindIncludingInactive(name);
            // A missing object gives "(none)", so the comparison fails with readable text instead
            // of dereferencing null.
            return o ? o->GetComponent<engine::Text>()->text() : std::string("(none)");
        };
        EXPECT_EQ(text("HouseAdTag"), c.tag);
        EXPECT_EQ(text("HouseBannerText"), c.banner);
        Services::SetLanguage(nullptr);
    }
}

}  // namespace
}  // namespace services

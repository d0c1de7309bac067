/*
 * Checks the shared access point through which game code reaches the platform: what answers before
 * anything is installed, how installed implementations are reached, and what a reset undoes.
 * Implementations are handed over by address, so the test locals must stay alive while they are in
 * use. The event queue and the back key are part of the same shared state, so a reset has to clear
 * them too.
 */
#include "platform/services/Services.h"

#include <gtest/gtest.h>

#include "platform/services/AdService.h"
#include "platform/services/AppControl.h"
#include "platform/services/BackKey.h"
#include "platform/services/Clock.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAppControl.h"
#include "platform/services/FakeGameServices.h"
#include "platform/services/FakeShareSheet.h"
#include "platform/services/FakeStoreOpener.h"
#include "platform/services/FixedClock.h"
#include "platform/services/FixedLanguage.h"
#include "platform/services/GameServices.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/StoreOpener.h"

namespace services {
namespace {

class ServicesTest : public ::testing::Test {
  protected:
    // The registry outlives each test while the installed objects are locals of the test body, so
    // it is reset before another test can reach them.
    void TearDown() override { Services::Reset(); }
};

TEST_F(ServicesTest, UnsetServicesAreSafeNoOps) {
    bool called = false;
    Services::Adverts().Initialize([&] { called = true; });
    // The loaded callback sets the same flag as the others, so one check at the end covers them
    // all.
    auto rewarded =
        Services::Adverts().CreateRewardedAd("unit", {.loaded = [&] { called = true; }});
    rewarded->Load({});
    rewarded->Show();
    Services::Adverts().CreateBannerView("unit")->Load({});
    Services::Games().SignIn([&](bool) { called = true; });
    Services::Games().ReportAchievementProgress("id", 100.0, [&](bool) { called = true; });
    Services::Share().ShareImage("/tmp/x.png", "s", "t");
    Services::App().Quit();
    // Drained before the flag is checked, so a callback that had been queued instead of called
    // directly would be noticed as well.
    Services::Events().DrainEvents();

    EXPECT_FALSE(called);
    EXPECT_FALSE(rewarded->IsLoaded());
    EXPECT_FALSE(Services::Store().OpenStorePage("com.maker.plinkrow"));
    EXPECT_EQ(Services::Language().LanguageCode(), "en");
    // FromCivil returns an optional, so this also fails if the date were rejected.
    EXPECT_EQ(Services::LocalClock().Now(), LocalDateTime::FromCivil(2000, 1, 1));
}

TEST_F(ServicesTest, GameCodeReachesTheInstalledImplementations) {
    // The ad and game fakes are given the shared event queue; the others need nothing from the
    // registry.
    FakeAdService ads(Services::Events());
    FakeGameServices games(Services::Events());
    FakeShareSheet share;
    FakeStoreOpener store;
    FixedLanguage korean("ko");
    // The dereference relies on 17 May 2024 being a valid date, since FromCivil would otherwise
    // return an empty optional.
    FixedClock clock(*LocalDateTime::FromCivil(2024, 5, 17));
    FakeAppControl app;
    Services::SetAdverts(&ads);
    Services::SetGames(&games);
    Services::SetShare(&share);
    Services::SetStore(&store);
    Services::SetLanguage(&korean);
    Services::SetLocalClock(&clock);
    Services::SetApp(&app);

    // From here the calls go through the registry alone, and the fakes are then asked what reached
    // them.
    Services::Adverts().CreateInterstitialAd("interstitial-unit", {});
    Services::Games().ShowAchievements();
    Services::Share().ShareImage("/tmp/shared img.png", "Plinkrow", "Top Record");
    Services::Store().OpenStorePage("com.maker.plinkrow");
    Services::App().Quit();

    EXPECT_EQ(ads.Count(FakeAdService::Action::Create, FakeAdService::Format::Interstitial), 1);
    EXPECT_EQ(games.Count(FakeGameServices::Action::ShowAchievements), 1);
    ASSERT_EQ(share.Shares().size(), 1u);
    EXPECT_EQ(share.Shares()[0].filePath, "/tmp/shared img.png");
    EXPECT_EQ(share.Shares()[0].subject, "Plinkrow");
    EXPECT_EQ(share.Shares()[0].text, "Top Record");
    EXPECT_EQ(store.Opened(), std::vector<std::string>{"com.maker.plinkrow"});
    EXPECT_EQ(Services::Language().LanguageCode(), "ko");
    EXPECT_EQ(Services::LocalClock().Now().day, 17);
    EXPECT_EQ(app.QuitRequests(), 1);
}

TEST_F(ServicesTest, ResetGoesBackToNullServicesAndEmptiesTheQueue) {
    FixedLanguage korean("ko");
    Services::SetLanguage(&korean);
    bool ran = false;
    Services::Events().Post([&] { ran = true; });
    // Left pending on purpose: without a BeginFrame() before the reset, the press has not yet
    // become visible.
    Services::Back().Press();

    Services::Reset();
    EXPECT_EQ(Services::Language().LanguageCode(), "en");
    // A count of 0 together with the untouched flag shows that the posted work was dropped by the
    // reset, not run by it.
    EXPECT_EQ(Services::Events().DrainEvents(), 0u);
    EXPECT_FALSE(ran);
    // A press that survived the reset would surface at this frame start, so checking without it
    // would prove nothing.
    Services::Back().BeginFrame();
    EXPECT_FALSE(Services::Back().WasPressedThisFrame());
}

TEST_F(ServicesTest, BackKeyCanBeReplaced) {
    BackKey own;
    Services::SetBack(&own);
    own.Press();
    // A press is reported for the frame that begins after it, hence Press() before BeginFrame().
    // Both go to the local key, and the query goes through the registry.
    own.BeginFrame();
    EXPECT_TRUE(Services::Back().WasPressedThisFrame());
}

}  // namespace
}  // namespace services

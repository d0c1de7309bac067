/*
 * Runs a whole game host without a window and checks its services, saves, frame loop, sound and
 * shutdown. Each test adjusts options() first, because Host() builds the host from them;
 * Relaunch() then ends that run and starts another on the same save folder. Much of the checking
 * goes through process-wide access points such as Services, Prefs, Random and Audio, which reach
 * whichever host is alive. The closing suite repeats one quit-and-restart scenario for three ways
 * of earning diamonds.
 */
#include "app/GameHost.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/prefs/Prefs.h"
#include "platform/prefs/PrefsDatabase.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/BackKey.h"
#include "platform/services/Clock.h"
#include "platform/services/DesktopShareSheet.h"
#include "platform/services/DeviceLanguage.h"
#include "platform/services/FakeAdService.h"
#include "platform/services/FakeAppControl.h"
#include "platform/services/FakeStoreOpener.h"
#include "platform/services/FixedClock.h"
#include "platform/services/HouseAdService.h"
#include "platform/services/LocalGameServices.h"
#include "platform/services/MainThreadQueue.h"
#include "platform/services/ScreenCapture.h"
#include "platform/services/Services.h"
#include "platform/services/StoreOpener.h"
#include "run/GameManager.h"
#include "run/InstanceManager.h"
#include "run/RunState.h"
#include "tests/support/SceneFixture.h"

namespace {

using services::Services;

class GameHostTest : public SceneFixture {};

// The date starts one minute before midnight, so a single minute on the test clock must carry: 9
// March 23:59 plus 1 minute is 10 March 00:00, and day reads 10. The store and quit calls go in
// through Services and are read back from the fakes, which shows that both ends are the same
// objects.
TEST_F(GameHostTest, WindowlessRunsSeeTheFakesAndTheChosenDevice) {
    options().lang = "ko";
    options().date = services::LocalDateTime::FromCivil(2024, 3, 9, 23, 59);
    Host();
    Services::Store().OpenStorePage("com.example.game");
    Services::App().Quit();
    EXPECT_EQ(Store().Opened(), std::vector<std::string>{"com.example.game"});
    EXPECT_TRUE(Host().QuitRequested());
    EXPECT_EQ(Services::Language().LanguageCode(), "ko");
    EXPECT_EQ(Services::LocalClock().Now(), *options().date);
    Clock().Advance(std::chrono::minutes(1));  // the day changes when a test says so
    EXPECT_EQ(Services::LocalClock().Now().day, 10);
}

// With no seed given the host uses 1, and a relaunch seeds again. The draw has to come straight
// after each start: one extra draw on either side would shift the sequence and the two numbers
// would no longer match.
TEST_F(GameHostTest, DefaultsAreFixedSoRunsRepeat) {
    Host();
    EXPECT_EQ(Services::Language().LanguageCode(), "en");
    EXPECT_EQ(Services::LocalClock().Now(), app::GameHost::kHeadlessDate);
    EXPECT_EQ(Host().seed(), 1u);
    const int first = engine::Random::Int(0, 1 << 30);
    Relaunch();
    EXPECT_EQ(engine::Random::Int(0, 1 << 30), first);
}

// One value goes into each store, plain and secure, because they are written through different
// classes. The default of 0 passed to the reads differs from both stored values, so a lost value
// cannot pass as a kept one.
TEST_F(GameHostTest, SavedValuesOutliveARelaunch) {
    Host();
    engine::Prefs::SetInt("warning", 1);
    engine::SecurePrefs::SetInt("dia", 300);
    Relaunch();
    EXPECT_EQ(engine::Prefs::GetInt("warning", 0), 1);
    EXPECT_EQ(engine::SecurePrefs::GetInt("dia", 0), 300);
}

// Neither level of the path exists yet, so parents have to be made too. Finding prefs.db inside
// shows that the database was opened in the chosen folder and not somewhere else.
TEST_F(GameHostTest, MakesAMissingSaveFolder) {
    options().dataDir = DataDir() / "nested" / "save";
    Host();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "nested" / "save" / "prefs.db"));
}

// A regular file stands where the folder should be, so no directory can be made or used there.
// Host() must then throw instead of starting a game whose saves go nowhere.
TEST_F(GameHostTest, AnUnusableSaveFolderThrows) {
    const auto file = DataDir() / "a-file";
    std::ofstream(file) << "x";
    options().dataDir = file;
    EXPECT_THROW(Host(), std::runtime_error);
}

// Post() and Back() may come in between frames, so both are held until a frame begins; game code
// then sees them at one fixed point. The checks before Frames(1) prove the holding, those after it
// the delivery. The scene is empty so that nothing else reacts to the back key.
TEST_F(GameHostTest, ServiceEventsAndTheBackKeyArriveAtTheNextFrameStart) {
    Host().engine().RegisterScene("empty", [](engine::Scene&) {});
    ASSERT_TRUE(LoadScene("empty"));
    int delivered = 0;
    Services::Events().Post([&delivered] { ++delivered; });
    Back();
    EXPECT_EQ(delivered, 0);
    EXPECT_FALSE(Services::Back().WasPressedThisFrame());
    Frames(1);
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(Services::Back().WasPressedThisFrame());
    Frames(1);
    EXPECT_FALSE(Services::Back().WasPressedThisFrame());  // one press, one frame
}

// The variable matters only while the host is being built: it is removed again before the advert
// is even created, and the load still fails. Removing it at once also keeps it from failing
// adverts in later tests of the same process.
TEST_F(GameHostTest, PlinkrowAdsFailsTheHeadlessAdvertsToo) {
    setenv("PLINKROW_ADS", "fail-load", 1);
    Host();
    unsetenv("PLINKROW_ADS");
    std::string failure;
    auto ad = Host().fakeAdverts()->CreateRewardedAd(
        "unit", {.failedToLoad = [&failure](const std::string& why) { failure = why; }});
    ad->Load({});
    // Runs the posted callbacks by hand, so the failure text can arrive without a scene or a
    // frame.
    Services::Events().DrainEvents();
    EXPECT_FALSE(ad->IsLoaded());
    EXPECT_EQ(failure, "scripted load failure");
}

// The count is 0 before any scene exists as well as right after a load. After 2 frames and a
// reload, one more frame must give 1; a counter that ran on would give 3.
TEST_F(GameHostTest, FramesInSceneStartAgainAtEveryLoad) {
    EXPECT_EQ(Host().framesInScene(), 0u);
    ASSERT_TRUE(LoadScene("game"));
    EXPECT_EQ(Host().framesInScene(), 0u);
    Frames(2);
    EXPECT_EQ(Host().framesInScene(), 2u);
    ASSERT_TRUE(LoadScene("game"));  // a reload of the same scene too
    EXPECT_EQ(Host().framesInScene(), 0u);
    Frames(1);
    EXPECT_EQ(Host().framesInScene(), 1u);
}

// Time is handed out in whole frames of 1/60 s, and a sliver still costs one: 0.001 s is 0.06 of a
// frame and runs 1. The 0.1 s case guards the other side, since 0.1 and 1/60 are both inexact in
// binary and rounding noise must not turn 6 frames into 7.
TEST_F(GameHostTest, SecondsRunWholeFramesOfASixtieth) {
    struct Case {
        double seconds;
        int frames;
    };
    for (const Case c : {Case{0, 0}, Case{0.001, 1}, Case{0.5, 30}, Case{1, 60}, Case{0.1, 6}}) {
        // The host is shared by the cases and its frame number keeps rising, so each case is
        // measured as a difference.
        const std::uint64_t before = Host().frame();
        EXPECT_EQ(Host().StepSeconds(c.seconds), c.frames) << c.seconds;
        EXPECT_EQ(Host().frame() - before, static_cast<std::uint64_t>(c.frames)) << c.seconds;
    }
}

TEST_F(GameHostTest, SoundsAreRecordedWithTheirFrame) {
    Host().engine().RegisterScene("empty", [](engine::Scene&) {});
    ASSERT_TRUE(LoadScene("empty"));
    Frames(2);
    const engine::AudioClip clip("beep", 1, {1000, -1000});
    engine::Audio::PlayOneShot(clip);
    // The play is listed at once, with no further frame needed, and carries the number of frames
    // run so far, here 2.
    ASSERT_EQ(AudioRecorder().Plays().size(), 1u);
    EXPECT_EQ(AudioRecorder().Plays()[0].clipName, "beep");
    EXPECT_EQ(AudioRecorder().Plays()[0].frame, 2);
}

// The host is a local object, not the fixture's, so that the audio variables can be set just
// before it is built and put back right after.
TEST_F(GameHostTest, WindowRunsSeeTheLocalServicesAndOnlyTheConfiguredStorePages) {
    options().headless = false;            // the services of a window; no window is opened here
    setenv("SDL_AUDIODRIVER", "disk", 1);  // a device that would open
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    app::GameHost host(options());
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // as the test runner has it
    unsetenv("SDL_DISKAUDIOFILE");
    // Zero here means that opening was put off, not that it failed, because the disk driver chosen
    // above would have succeeded.
    EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "the sound device opens after the first frame";
    engine::Audio::PlayOneShot(engine::AudioClip("beep", 1, {1000}));  // kept, no crash
    // A pointer dynamic_cast gives null for a wrong type, so these lines check which
    // implementation was installed, not merely that there is one.
    EXPECT_NE(dynamic_cast<services::HouseAdService*>(&Services::Adverts()), nullptr);
    auto* games = dynamic_cast<services::LocalGameServices*>(&Services::Games());
    ASSERT_NE(games, nullptr);
    EXPECT_TRUE(games->Persistent());
    EXPECT_NE(dynamic_cast<services::DesktopShareSheet*>(&Services::Share()), nullptr);
    EXPECT_EQ(Services::TemporaryCacheFolder(), DataDir() / "cache");
    EXPECT_FALSE(Services::Store().OpenStorePage("com.example.unlisted"));
    services::ScreenImage image;
    std::string error;
    EXPECT_FALSE(Services::Capture().Capture(image, error)) << "no scene is loaded yet";
    EXPECT_FALSE(error.empty());
}

// The inner block ends the host's life, so the checks below it run with no host at all. The same
// store call returns true inside and false outside. Had the host left its own objects registered,
// these calls would reach freed memory.
TEST_F(GameHostTest, EndingTheRunLeavesNothingPointingAtIt) {
    {
        app::GameHost host(options());
        EXPECT_TRUE(Services::Store().OpenStorePage("id"));
        EXPECT_NE(engine::PrefsDatabase::Current(), nullptr);
    }
    EXPECT_FALSE(Services::Store().OpenStorePage("id"));  // the null store, not a dead fake
    EXPECT_EQ(engine::PrefsDatabase::Current(), nullptr);
    engine::Audio::PlayOneShot(
        engine::AudioClip("beep", 1, {1000}));  // silent, not a dead recorder
}

// Quitting while diamonds are on their way: a claim stored at once whose diamonds fly, a bonus in
// flight, a long wallet count. Whatever was earned is there at the next start.
enum class Earning { DailyBonusClaim, RunBonus, WalletCount };

// Each parameter value is one way of earning. Earn() needs the game scene loaded and past its
// first frame, since it looks up live objects and presses a button.
class QuitWhileEarning : public GameHostTest, public ::testing::WithParamInterface<Earning> {
  protected:
    // Starts earning; returns the diamonds it earns.
    int Earn() {
        GameManager& gm = *Scene().Find("GameManager")->GetComponent<GameManager>();
        switch (GetParam()) {
            case Earning::DailyBonusClaim:
                // The press marks the claim as taken while its diamonds are still to land, so a
                // quit at this point puts the two out of step unless the game settles them.
                EXPECT_TRUE(Press("ButtonDayClaim"));
                EXPECT_EQ(engine::SecurePrefs::GetInt("daybutton01", 0), 1) << "claim stored";
                return 50;
            case Earning::RunBonus:
                // The static bonus has to be set before GetBonus() pays it out. The payout is
                // multiplied by boostX: with a boostX of 2 the 25 would become 50.
                GameManager::bonus = 25;
                gm.adverts.GetBonus(1);
                return 25 * gm.diaBoost.boostX;
            case Earning::WalletCount:
                InstanceManager::instance->AddDia(300);
                return 300;
        }
        // Reached only with a value outside the three enumerators; the caller's ASSERT_GT then
        // stops the test.
        return 0;
    }
};

// There are two restarts: the first makes a saved wallet of 40 the starting point, the second is
// the quit being tested. For the wallet count that means 40 + 300 = 340 afterwards, both in the
// store and in the field the game shows.
TEST_P(QuitWhileEarning, NextStartShowsEveryDiamondEarned) {
    RunState::ResetToClassSetUp();
    ASSERT_TRUE(LoadScene("game"));
    Frames(1);
    engine::SecurePrefs::SetInt("dia", 40);
    Relaunch();
    ASSERT_TRUE(LoadScene("game"));
    Frames(1);
    ASSERT_EQ(FieldNumber("dia"), 40);

    const int earned = Earn();
    ASSERT_GT(earned, 0);
    Frames(6);  // a flight takes about a second; a count of 100 or more a frame a diamond
    // Guards the test itself: if the whole amount had already arrived, the quit would interrupt
    // nothing and the final checks would pass without proving anything.
    ASSERT_LT(FieldNumber("dia"), 40 + earned) << "still on its way when the game quits";

    Relaunch();  // quitting: what ends a window's run ends this one
    ASSERT_TRUE(LoadScene("game"));
    Frames(1);
    EXPECT_EQ(engine::SecurePrefs::GetInt("dia", 0), 40 + earned);
    EXPECT_EQ(FieldNumber("dia"), 40 + earned);
}

// The lambda supplies the readable suffix of each test name, which GoogleTest requires to be
// unique. A new Earning value needs an entry in Values, a case here and a case in Earn().
INSTANTIATE_TEST_SUITE_P(Rewards, QuitWhileEarning,
                         ::testing::Values(Earning::DailyBonusClaim, Earning::RunBonus,
                                           Earning::WalletCount),
                         [](const auto& info) {
                             switch (info.param) {
                                 case Earning::DailyBonusClaim:
                                     return "DailyBonusClaim";
                                 case Earning::RunBonus:
                                     return "RunBonus";
                                 case Earning::WalletCount:
                                     return "WalletCount";
                             }
                             return "";
                         });

}  // namespace

/*
 * Drives the scene "game" through its run states and checks what each one leads to.
 * GameManager::state is the hub: a test writes a code or presses a button, steps frames, and looks
 * at the code, panels, sounds and counters that follow. The run's values are static and outlive a
 * scene, so Launch resets them before it hosts the game, loads the scene and runs the start-up
 * frame. Timed states are measured in frames, 60 to the second.
 */
#include "run/GameManager.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioOutput.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/SecurePrefs.h"
#include "platform/services/FakeAdService.h"
#include "tests/support/SceneFixture.h"

using namespace StateCode;

namespace {

// The scene "game" after its start-up frame, from a fresh process state, on a day whose
// daily bonus is already taken (so home is what shows).
class GameFlow : public SceneFixture {
  protected:
    void SetUp() override { Launch(); }
    void Launch() {
        // The reset comes first because these values survive a scene load and would carry over
        // from the test before. The saved day is written after Host and before the scene loads, so
        // that start-up already finds it.
        RunState::ResetToClassSetUp();
        Host();
        engine::SecurePrefs::SetInt("daycheck", 2);  // the headless date is the 1st
        ASSERT_TRUE(LoadScene("game"));
        Frames(1);
    }
    // The time scale is static, so a test that fails while the clock is stopped must not leave it
    // stopped for the next one.
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    GameManager& gm() { return *Scene().Find("GameManager")->GetComponent<GameManager>(); }
    // Searches switched-off objects too, since many panels and hints are off when a test needs
    // them.
    engine::GameObject& Object(const char* name) { return *Scene().FindIncludingInactive(name); }
    // Frames until `state` changes from `from` (or the limit), returning how many ran.
    int FramesWhile(int from, int limit = 2000) {
        // Reaching the limit ends the loop without a failure, so callers check the state
        // afterwards.
        int n = 0;
        while (GameManager::state == from && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    int Plays(const std::string& clip) {
        int n = 0;
        // Adds 1 for each recorded play of the clip. The count covers the whole recording, so
        // tests compare it with an earlier reading.
        for (const auto& p : AudioRecorder().Plays()) n += p.clipName == clip;
        return n;
    }
};

}  // namespace

TEST_F(GameFlow, StartUpEndsAtHomeWithItsValuesAndPanelSound) {
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_FLOAT_EQ(float(GameManager::boost), 300.0f);
    EXPECT_EQ(int(gm().diaBoost.boostX), 1);
    EXPECT_EQ(int(gm().endless.lineDir), 1);
    EXPECT_EQ(GameManager::tesselL, gm().tesselimageL01);
    EXPECT_EQ(int(GameManager::floor), 1);
    EXPECT_EQ(int(GameManager::conti), 1);
    EXPECT_EQ(GameManager::contidia, 100);
    EXPECT_EQ(GameManager::online, 1);
    EXPECT_FLOAT_EQ(GameManager::count, 3.0f);
    ASSERT_EQ(Plays("panelSE"), 1);
    EXPECT_FLOAT_EQ(AudioRecorder().Plays().front().volume, 0.5f);
    EXPECT_EQ(Adverts().InitializeCalls(), 1);
    EXPECT_TRUE(Adverts().MediatedNetworkConsent());
    EXPECT_EQ(Field("state"), "10");
}

TEST_F(GameFlow, KoreanDeviceSetsTheLanguageFlag) {
    options().lang = "ko";
    // SetUp has already launched the game without this language, so it is started over and
    // prepared a second time.
    Relaunch();
    Launch();
    EXPECT_EQ(GameManager::ko, 1);
    EXPECT_EQ(TextOf("ButtonEndlessLabel"), "무한 모드");
}

TEST_F(GameFlow, EndlessRunCountsDownThreeSecondsIntoPlay) {
    ASSERT_TRUE(Press("ButtonEndless"));
    ASSERT_TRUE(Press("ButtonEndlessMode01"));
    EXPECT_EQ(GameManager::state, kEndlessAsked);
    EXPECT_FALSE(IsActive("startPanel"));
    Frames(1);  // 1 builds the run and enters 2 in the same frame
    EXPECT_EQ(GameManager::state, kEndlessCountdown);
    Frames(2);  // the counter text follows within a frame of being shown
    EXPECT_TRUE(IsActive("endlessScore"));
    EXPECT_TRUE(IsActive("countText"));
    EXPECT_EQ(TextOf("TextCount2"), "3");
    const int frames = FramesWhile(kEndlessCountdown);
    // Three seconds at 60 frames make 180. The two frames stepped above already belong to the
    // countdown, hence the slack of 2.
    EXPECT_NEAR(frames, 180, 2);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    EXPECT_FALSE(IsActive("countText"));
    // The same counter serves the countdown and the continue offer; leaving the countdown loads it
    // with 10.
    EXPECT_FLOAT_EQ(GameManager::count, 10.0f);
}

TEST_F(GameFlow, CountdownStandsStillWhileTheClockIsStopped) {
    GameManager::state = kEndlessAsked;
    // The first frame enters the countdown and the second runs in it, so the clock is stopped
    // while the count is under way.
    Frames(2);
    engine::Time::timeScale = 0.0f;
    Frames(1);
    const float before = GameManager::count;
    // 600 frames would be ten seconds, over three times the countdown, so even a slow leak would
    // show.
    Frames(600);
    EXPECT_EQ(GameManager::count, before);
    EXPECT_EQ(GameManager::state, kEndlessCountdown);
    engine::Time::timeScale = 1.0f;
    FramesWhile(kEndlessCountdown);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
}

TEST_F(GameFlow, CountdownSpawnsDecorationsOnlyBeforeTheFirstContinue) {
    auto decorations = [&] { return Scene().FindGameObjectsWithTag("bgmove").size(); };
    GameManager::state = kEndlessAsked;
    Frames(1);
    FramesWhile(kEndlessCountdown);
    // The ten decorations come from the first countdown, while conti is still 1.
    EXPECT_EQ(decorations(), 10u);
    // A continue: conti went up, count back to 3, the countdown again.
    GameManager::conti = 2;
    // Clears the ten from before, so that any found at the end must have been spawned by the
    // second countdown.
    gm().HideBgMoves();
    // The counter stands at 10 after the first countdown and has to be put back by hand for one of
    // three seconds.
    GameManager::count = 3;
    GameManager::state = kEndlessCountdown;
    FramesWhile(kEndlessCountdown);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    EXPECT_EQ(decorations(), 0u);
}

// Each code the run flow owns, entered directly, and where it leads.
struct Transition {
    int from;
    int to;
    int maxFrames;  // 1: the same frame
};

class GameFlowTransitions : public GameFlow, public ::testing::WithParamInterface<Transition> {};

TEST_P(GameFlowTransitions, CodeLeadsToItsSuccessor) {
    const Transition t = GetParam();
    GameManager::state = t.from;
    // Five frames beyond the limit let a late change still happen, so it fails on the frame count
    // and not as a wrong state.
    const int frames = FramesWhile(t.from, t.maxFrames + 5);
    EXPECT_EQ(GameManager::state, t.to);
    EXPECT_LE(frames, t.maxFrames);
}

// The limits are upper bounds of the form seconds * 60 + 1: 3 * 60 + 1 = 181 and 10 * 60 + 1 =
// 601. A state that leaves sooner passes too.
INSTANTIATE_TEST_SUITE_P(
    StateTable, GameFlowTransitions,
    ::testing::Values(Transition{kEndlessAsked, kEndlessCountdown, 1},
                      Transition{kEndlessCountdown, kEndlessPlay, 181},
                      // Offers run their 10 s (count is 10 since the last countdown ended).
                      Transition{kEndlessContinueOffer, kEndlessGameOver, 601},
                      Transition{kEndlessGameOver, kHome, 1},
                      Transition{kStageAsked, kStageCountdown, 1},
                      Transition{kStageCountdown, kStagePlay, 181},
                      Transition{kStageCleared, kHome, 1}, Transition{kStageGameOver, kHome, 1},
                      Transition{kStageContinueOffer, kStageGameOver, 601}),
    [](const ::testing::TestParamInfo<Transition>& info) {
        // Builds names from the numeric codes, such as From1To2 for the first row.
        return "From" + std::to_string(info.param.from) + "To" + std::to_string(info.param.to);
    });

TEST_F(GameFlow, CodesWithoutACaseDoNothing) {
    for (int code : {0, 3, 7, 10, 20, 99, -1}) {
        GameManager::state = code;
        // Floor 5 is a marker: setting up a run would put it back to 1.
        GameManager::floor = 5;
        Frames(3);
        EXPECT_EQ(GameManager::state, code);
        EXPECT_EQ(int(GameManager::floor), 5);
    }
}

TEST_F(GameFlow, FailPlaysDeadSoundAndLeavesTheCodeToTheContinue) {
    GameManager::state = kEndlessFail;
    const int before = Plays("boxDeadSE");
    Frames(1);
    EXPECT_EQ(Plays("boxDeadSE"), before + 1);
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);  // the first fail of a run
}

TEST_F(GameFlow, EndlessGameOverShowsItsControlsThenHome) {
    GameManager::state = kEndlessGameOver;
    // One frame both shows the controls and moves on to home, so this state is never seen again
    // after it.
    Frames(1);
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_TRUE(IsActive("goverButton"));
    EXPECT_TRUE(IsActive("goverBonusButton"));
    EXPECT_FALSE(IsActive("goverAdsButton"));
    Frames(5);  // they stay up at home
    EXPECT_TRUE(IsActive("goverButton"));
    // Going home does not hide the controls; it takes the button to close them and bring back the
    // start panel.
    ASSERT_TRUE(Press("goverButton"));
    EXPECT_FALSE(IsActive("goverButton"));
    EXPECT_TRUE(IsActive("startPanel"));
    EXPECT_EQ(GameManager::state, kHome);
}

TEST_F(GameFlow, StageClearAndGameOverShowTheirPanels) {
    GameManager::state = kStageCleared;
    const int panel = Plays("panelSE");
    Frames(1);
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_TRUE(IsActive("stClearPanel"));
    EXPECT_FALSE(IsActive("stClearAdsButton"));
    EXPECT_EQ(Plays("panelSE"), panel + 1);

    GameManager::state = kStageGameOver;
    // The count of passed base lines is given a value so that its return to 0 can be seen. Without
    // that, leftovers would count towards the next stage.
    GameManager::stclear = 4;
    Frames(1);
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_TRUE(IsActive("stGameOverPanel"));
    EXPECT_TRUE(IsActive("stGoverAdsButton"));
    EXPECT_EQ(int(GameManager::stclear), 0);
}

TEST_F(GameFlow, StageClearsInTheFirstStepAfterAllBaseLinesArePassed) {
    // A stage clears when stclear reaches stageGroups: 2 of 3 must keep play going, and the third
    // ends it.
    gm().stages.stageGroups = 3;
    GameManager::state = kStagePlay;
    GameManager::stclear = 2;
    Frames(2);
    EXPECT_EQ(GameManager::state, kStagePlay);
    GameManager::stclear = 3;
    Frames(1);  // 23 → 24 in this step; 24 runs in the next
    EXPECT_EQ(GameManager::state, kStageCleared);
    EXPECT_EQ(int(GameManager::stclear), 0);
    Frames(1);
    EXPECT_TRUE(IsActive("stClearPanel"));
}

TEST_F(GameFlow, CheckTutoShowsTheTutorialToANewPlayerOnly) {
    // The two values sit on either side of the limit: 10 shows the tutorial and waits at home for
    // its button, 11 goes straight to the stage.
    GameManager::tf12 = 10;
    gm().CheckTuto();
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_TRUE(IsActive("tutoPanel"));
    EXPECT_TRUE(IsActive("tutoPanelbutton"));
    ASSERT_TRUE(Press("tutoPanelbutton"));
    EXPECT_EQ(GameManager::state, kStageAsked);
    EXPECT_FALSE(IsActive("tutoPanel"));

    GameManager::state = kHome;
    GameManager::tf12 = 11;
    gm().CheckTuto();
    EXPECT_EQ(GameManager::state, kStageAsked);
    EXPECT_FALSE(IsActive("tutoPanel"));
}

TEST_F(GameFlow, NextStageAfterStageThirtyReturnsToTheModeChoice) {
    // Stage 30 is the last, so there is no next one to ask for: the state stays at home and the
    // mode choice opens.
    GameManager::stage = 30;
    GameManager::state = kHome;
    Object("stClearPanel").SetActive(true);
    gm().NextStage();
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_FALSE(IsActive("stClearPanel"));
    EXPECT_TRUE(IsActive("stagegamemodePanel"));

    // Any earlier stage just moves on, here from 4 to 5, and asks for its run.
    GameManager::stage = 4;
    gm().NextStage();
    EXPECT_EQ(int(GameManager::stage), 5);
    EXPECT_EQ(GameManager::state, kStageAsked);
}

TEST_F(GameFlow, TouchActsOnlyInPlayAndJumpsOnlyFromALine) {
    auto& body = *Object("boxMove").GetComponent<engine::Rigidbody2D>();
    for (int code : {kHome, kEndlessCountdown, kEndlessFail, kStageCountdown}) {
        GameManager::state = code;
        // The hint is switched on for each code, since a touch that counts would hide it; online
        // must stay 1 for the same reason.
        Object("TextItem01").SetActive(true);
        ASSERT_TRUE(Touch());
        EXPECT_EQ(GameManager::online, 1) << code;
        EXPECT_TRUE(IsActive("TextItem01")) << code;
    }
    const int jumps = Plays("jumpSE");
    gm().stages.stageGroups = 99;  // keeps the stage from clearing while the box flies
    GameManager::state = kStagePlay;
    ASSERT_TRUE(Touch());
    // online is 1 while the box rests on a line and 0 once it has jumped, which is what blocks a
    // second jump.
    EXPECT_EQ(GameManager::online, 0);
    EXPECT_TRUE(IsActive("boxTail"));
    EXPECT_EQ(Plays("jumpSE"), jumps + 1);
    // The velocity is read after two frames, so that the jump has gone through the physics step.
    Frames(2);
    EXPECT_GT(body.velocity().y, 0.0f);

    // In the air: no second jump, but item 2's pause still ends and the hint goes.
    Object("TextItem02").SetActive(true);
    Object("TextItem01").SetActive(true);
    // Any value other than 0 would do; the touch has to clear it.
    GameManager::countItem = 7.5f;
    ASSERT_TRUE(Touch());
    EXPECT_EQ(Plays("jumpSE"), jumps + 1);
    EXPECT_FALSE(IsActive("TextItem02"));
    EXPECT_FALSE(IsActive("TextItem01"));
    EXPECT_EQ(GameManager::countItem, 0.0f);
}

TEST_F(GameFlow, GoHomeSetsUpTheRunAgain) {
    GameManager::state = kHome;
    // Each value is moved away from its start first, so that the checks below prove a reset and
    // not an untouched default.
    GameManager::floor = 40;
    GameManager::conti = 2;
    GameManager::online = 0;
    Object("boxMove").transform().SetPosition({1, 7, 0});
    gm().GoHome();
    EXPECT_EQ(GameManager::state, kHome);
    EXPECT_EQ(int(GameManager::floor), 1);
    EXPECT_EQ(int(GameManager::conti), 1);
    EXPECT_EQ(GameManager::online, 1);
    EXPECT_EQ(Object("boxMove").transform().position(), GameManager::kBoxStart);
    EXPECT_EQ(Object("mainCam").transform().position(), GameManager::kCameraStart);
    // The run starts with the two-slot group, so its face is the one shown.
    EXPECT_TRUE(IsActive("box2"));
    EXPECT_FALSE(IsActive("box4"));
}

TEST_F(GameFlow, ShowBoxShowsOneFaceAndIgnoresOtherCounts) {
    gm().ShowBox(9);
    EXPECT_TRUE(IsActive("box9"));
    EXPECT_FALSE(IsActive("box2"));
    // There is no face for 5, and the call must not hide the one already showing.
    gm().ShowBox(5);
    EXPECT_TRUE(IsActive("box9"));
}

TEST_F(GameFlow, RunStateSurvivesASceneReload) {
    GameManager::gamemode = 3;
    GameManager::stage = 5;
    // Loads the scene directly and not through Launch, which would reset the static values this
    // test wants to keep.
    ASSERT_TRUE(LoadScene("game"));
    Frames(1);
    EXPECT_EQ(int(GameManager::gamemode), 3);
    EXPECT_EQ(int(GameManager::stage), 5);
    EXPECT_EQ(GameManager::state, kHome);
}

TEST_F(GameFlow, RestartDestroysTheBannerAndOpensTheOpeningScene) {
    using Action = services::FakeAdService::Action;
    using Format = services::FakeAdService::Format;
    gm().ReStartApp();
    // The banner is gone at once, while the new scene is only checked after the next frame.
    EXPECT_EQ(Adverts().Count(Action::Destroy, Format::Banner), 1);
    Frames(1);
    EXPECT_EQ(Scene().name(), "start");
}

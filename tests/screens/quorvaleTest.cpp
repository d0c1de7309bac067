/*
 * Plays the opening scene from launch to the game scene: the logo, the notice on a first launch,
 * and the touch that moves on. Open hosts the app, stores the mark that the notice was seen if
 * asked to, loads the scene and runs one frame. The tests then let time pass or touch, and read
 * the scene's name, the step and the stored mark.
 */
#include "screens/quorvale.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/prefs/Prefs.h"
#include "run/RunState.h"
#include "screens/warning.h"
#include "tests/support/SceneFixture.h"

namespace {

class Opening : public SceneFixture {
  protected:
    // Replaces the base set-up without calling it, so no scene is loaded until a test calls Open
    // and options can still be changed first.
    void SetUp() override { RunState::ResetToClassSetUp(); }
    void Open(int warningSeen = 0) {
        Host();
        if (warningSeen) engine::Prefs::SetInt("warning", warningSeen);
        ASSERT_TRUE(LoadScene("start"));
        Frames(1);
    }
    std::string SceneName() { return Scene().name(); }
    int Step() { return Scene().Find("quorvale")->GetComponent<quorvale>()->step; }
};

}  // namespace

TEST_F(Opening, IsTheFirstSceneByDefault) {
    EXPECT_EQ(options().scene, "start");
}

TEST_F(Opening, FirstLaunchShowsTheLogoForSevenSecondsThenWaitsOnTheNotice) {
    Open();
    EXPECT_TRUE(IsActive("logo"));
    EXPECT_TRUE(IsActive("scbutton"));
    EXPECT_FALSE(IsActive("tex"));
    // Open has already run one frame. At 60 frames a second the logo ends at frame 420, so the
    // checks fall at 419 and 422.
    Frames(418);  // 419 frames: 6.98 s
    EXPECT_TRUE(IsActive("logo"));
    Frames(3);  // past 7.0 s
    EXPECT_FALSE(IsActive("logo"));
    EXPECT_FALSE(IsActive("scbutton"));
    EXPECT_TRUE(IsActive("tex"));
    Seconds(20);
    EXPECT_EQ(SceneName(), "start") << "the notice waits for a touch";
    EXPECT_EQ(engine::Prefs::GetInt("warning", 0), 0);
    ASSERT_TRUE(Press("ButtonTouch"));
    Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt("warning", 0), 1);
    EXPECT_EQ(SceneName(), "game");
}

TEST_F(Opening, TouchDuringTheLogoOfTheFirstLaunchGoesToTheNotice) {
    Open();
    ASSERT_TRUE(Press("ButtonTouch"));
    Frames(1);
    // The steps start at 1 for the logo, so one touch gives 2, the notice.
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(IsActive("tex"));
    Frames(5);
    EXPECT_EQ(SceneName(), "start");
}

TEST_F(Opening, LaterLaunchGoesFromTheLogoToTheGameWithoutTheNotice) {
    Open(1);
    // With the frame from Open this makes 421, just past the seven seconds.
    Frames(420);
    EXPECT_EQ(SceneName(), "game");
    EXPECT_EQ(engine::Prefs::GetInt("warning", 0), 1);
}

TEST_F(Opening, LaterLaunchTouchSkipsStraightToTheGame) {
    Open(1);
    ASSERT_TRUE(Press("ButtonTouch"));
    Frames(1);
    EXPECT_EQ(SceneName(), "game");
}

TEST_F(Opening, StepsPastThreeLeaveLikeThree) {
    Open();
    auto* opening = Scene().Find("quorvale")->GetComponent<quorvale>();
    // No frame runs between the touches, so the step goes from 1 to 5 unseen. Leaving must
    // therefore work for steps above 3 as well, and must still store the mark.
    for (int i = 0; i < 4; ++i) opening->Touch();  // step 5 before the frame runs
    Frames(1);
    EXPECT_EQ(SceneName(), "game");
    EXPECT_EQ(engine::Prefs::GetInt("warning", 0), 1);
}

TEST_F(Opening, NoticeSpeaksTheDevicesLanguage) {
    for (const char* lang : {"en", "ko"}) {
        options().lang = lang;
        Relaunch();
        // Each round stops at the notice, before the mark is stored, so the second language gets a
        // first launch too.
        Open();
        ASSERT_TRUE(Press("ButtonTouch"));
        Frames(2);  // the notice shows, then writes its text from its first frame on
        EXPECT_EQ(TextOf("warningText"),
                  std::string(lang == std::string("ko") ? warning::kKorean : warning::kEnglish))
            << lang;
    }
}

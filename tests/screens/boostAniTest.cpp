#include "screens/boostAni.h"

#include "platform/services/FakeAdService.h"

#include "tests/screens/PanelFixture.h"

namespace {

class BoostAnimation : public PanelFixture {};

}  // namespace

TEST_F(BoostAnimation, EventsRevealTheCaptionPlayTheSoundAndEnd) {
    engine::GameObject& ani = Scene().CreateObject("boostAniTest");
    engine::GameObject& caption = Scene().CreateObject("textboostTest", &ani);
    caption.SetActive(false);
    auto& events = ani.AddComponent<boostAni>();
    events.textboost = &caption;

    events.OnTextBoost();
    EXPECT_TRUE(caption.activeSelf());
    const int before = Plays("doublebonusSE");
    events.OnSound();
    Frames(1);
    EXPECT_EQ(Plays("doublebonusSE"), before + 1);
    events.Off();
    EXPECT_FALSE(ani.activeSelf());
}

TEST_F(BoostAnimation, TheBoostStartAnimationRevealsSoundsShowsTheClockAndEnds) {
    Frames(1);  // the rewarded advert has loaded
    CloseDailyBonus();
    Reopen("startPanel");
    ASSERT_TRUE(Press("boostStart"));
    ASSERT_TRUE(Press("ButtonBoostAds"));
    Frames(1);
    ASSERT_TRUE(Adverts().UserWatchesToEnd());
    Frames(1);  // the reward and the close arrive: the boost starts
    ASSERT_EQ(int(gm().diaBoost.boostX), 2);
    EXPECT_TRUE(IsActive("panelBoostAni"));
    EXPECT_FALSE(IsActive("textboost"));
    EXPECT_FALSE(IsActive("boostTextStart"));    // the animation brings the clock up
    const int closing = Plays("doublebonusSE");  // the advert's close plays it once already

    // The sound and the caption come at their events, once each, even over long frames.
    Seconds(0.2);
    EXPECT_EQ(Plays("doublebonusSE"), closing);
    EXPECT_FALSE(IsActive("textboost"));
    Seconds(0.3);
    EXPECT_EQ(Plays("doublebonusSE"), closing + 1);
    EXPECT_TRUE(IsActive("textboost"));
    EXPECT_FALSE(IsActive("boostTextStart"));
    // The caption flies into the clock and goes; the clock stays, the panel ends itself.
    Seconds(1.5);
    EXPECT_FALSE(IsActive("textboost"));
    EXPECT_TRUE(IsActive("boostTextStart"));
    EXPECT_TRUE(IsActive("panelBoostAni"));
    Seconds(0.5);
    EXPECT_FALSE(IsActive("panelBoostAni"));
    EXPECT_EQ(Plays("doublebonusSE"), closing + 1);
    EXPECT_TRUE(IsActive("boostTextStart"));

    // A run's end shows the boost marks and leaves the clock up.
    GameManager::state = StateCode::kEndlessGameOver;
    Frames(2);
    EXPECT_TRUE(IsActive("boostTextEnd"));
    EXPECT_TRUE(IsActive("boostTextStart"));
}

TEST_F(BoostAnimation, StandsStillWhileTheGameClockIsStopped) {
    gm().diaBoost.StartBoost();
    const int before = Plays("doublebonusSE");
    engine::Time::timeScale = 0.0f;
    Seconds(3);
    EXPECT_TRUE(IsActive("panelBoostAni"));
    EXPECT_EQ(Plays("doublebonusSE"), before);
    engine::Time::timeScale = 1.0f;
    Seconds(3);
    EXPECT_FALSE(IsActive("panelBoostAni"));
    EXPECT_EQ(Plays("doublebonusSE"), before + 1);
}

/*
 * Calls the animation's event methods by hand and checks that the caption appears, the sound plays
 * once and the object switches itself off.
 */
#include "screens/boostAni.h"

#include "tests/screens/panels/PanelFixture.h"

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
    // Plays is a running count, so the sound is measured against its earlier value.
    const int before = Plays("doublebonusSE");
    events.OnSound();
    Frames(1);
    EXPECT_EQ(Plays("doublebonusSE"), before + 1);
    events.Off();
    EXPECT_FALSE(ani.activeSelf());
}

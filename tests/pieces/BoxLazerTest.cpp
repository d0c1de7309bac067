#include "pieces/BoxLazer.h"

#include <gtest/gtest.h>

#include "tests/pieces/GameLines.h"

namespace {
class BoxLazerTest : public GameLines {};
}  // namespace

TEST_F(BoxLazerTest, LaserEventPlaysThePanelSoundOnce) {
    const int before = Plays("panelSE");
    Object("boxMove").AddComponent<BoxLazer>().PlayLazerSound();
    EXPECT_EQ(Plays("panelSE"), before + 1);
}

TEST_F(BoxLazerTest, TheBoxsLaserSweepPlaysThePanelSoundOnceEachTime) {
    // A face switches its clear effect on where the box leaves a base line.
    engine::GameObject& fx = Object("box4effect");
    engine::GameObject& beam = *fx.FindChild("laser");
    const float restY = beam.transform().localPosition().y;
    for (int pass = 1; pass <= 2; ++pass) {
        const int before = Plays("panelSE");
        fx.SetActive(true);
        EXPECT_EQ(Plays("panelSE"), before) << "not before the clip's first frame";
        Frames(1);
        EXPECT_EQ(Plays("panelSE"), before + 1) << pass;
        Frames(12);
        EXPECT_GT(beam.transform().localPosition().y, restY - 0.9f) << "the beam rises";
        Frames(60);  // the burst is spent: the effect has switched itself off
        EXPECT_FALSE(fx.activeSelf());
        EXPECT_EQ(Plays("panelSE"), before + 1) << pass;
        EXPECT_FLOAT_EQ(beam.transform().localPosition().y, restY);
    }
}

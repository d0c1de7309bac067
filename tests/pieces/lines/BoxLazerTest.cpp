/*
 * Checks that one PlayLazerSound call on a newly added BoxLazer raises the play count of "panelSE"
 * by exactly one.
 */
#include "pieces/BoxLazer.h"

#include <gtest/gtest.h>

#include "tests/pieces/lines/GameLines.h"

namespace {
class BoxLazerTest : public GameLines {};
}  // namespace

TEST_F(BoxLazerTest, LaserEventPlaysThePanelSoundOnce) {
    const int before = Plays("panelSE");
    Object("boxMove").AddComponent<BoxLazer>().PlayLazerSound();
    EXPECT_EQ(Plays("panelSE"), before + 1);
}

/*
 * Checks that the stage list shows the header of the current mode and no other, and none for a
 * mode outside 1 to 10. Tests set the mode, reopen the panel so that it picks the mode up, and
 * read back the active header; the last one gets there through the buttons.
 */
#include "screens/panelStage.h"

#include "tests/screens/PanelFixture.h"

namespace {

class StageHeaders : public PanelFixture {
  protected:
    panelStage& headers() { return On<panelStage>("panelStage"); }
    // Gives 0 for no header and -1 for several. With headers 2 and 5 active it goes 0, 2, -1, and
    // a third keeps it at -1.
    int ShownHeader() {
        int shown = 0;
        for (int m = 1; m <= 10; ++m)
            if (headers().top[m]->activeSelf()) shown = shown ? -1 : m;
        return shown;
    }
};

}  // namespace

TEST_F(StageHeaders, ShowsTheHeaderOfTheChosenModeAlone) {
    for (int mode = 1; mode <= 10; ++mode) {
        GameManager::gamemode = mode;
        Reopen("panelStage");
        EXPECT_EQ(ShownHeader(), mode);
        EXPECT_EQ(headers().shownMode, mode);
    }
}

TEST_F(StageHeaders, AModeOutsideTheTenShowsNoHeader) {
    for (int mode : {0, 11, -3}) {
        // Mode 4 is shown first, so the 0 below means that its header was taken down.
        GameManager::gamemode = 4;
        Reopen("panelStage");
        GameManager::gamemode = mode;
        Reopen("panelStage");
        EXPECT_EQ(ShownHeader(), 0) << mode;
        EXPECT_EQ(headers().shownMode, mode);
    }
}

TEST_F(StageHeaders, ChoosingAStageModeOpensTheListUnderItsHeader) {
    if (IsActive("bonusPanel")) {
        ASSERT_TRUE(Press("ButtonDayClose"));
    }
    GameManager::gstage[3] = 31;  // mode 4 open
    ASSERT_TRUE(Press("ButtonStage"));
    Reopen("stagegamemodePanel");
    ASSERT_TRUE(Press("ButtonStageMode04"));
    EXPECT_EQ(int(GameManager::gamemode), 4);
    EXPECT_FALSE(IsActive("stagegamemodePanel"));
    EXPECT_TRUE(IsActive("panelStage"));
    EXPECT_EQ(ShownHeader(), 4);
}

/*
 * Checks the stage list of mode 1: which of its thirty buttons are open, how they are numbered and
 * placed, and what a press does. Progress is the number of the next stage to play, so stages up to
 * it are open and 31 means that all thirty are done. OpenModeOne sets the progress and walks from
 * home to the list; the tests then ask IsOpen about the buttons, or press one and look at the
 * panels and the game's state.
 */
#include "screens/stagebutton.h"

#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tests/screens/PanelFixture.h"

namespace {

// The stage list of mode 1, reached from home through the stage mode choice.
class StageList : public PanelFixture {
  protected:
    void SetUp() override {
        PanelFixture::SetUp();
        if (IsActive("bonusPanel")) {
            ASSERT_TRUE(Press("ButtonDayClose"));
        }
    }
    void OpenModeOne(int progress) {
        // Written before the walk, so the panels find it when they open.
        GameManager::gstage[1] = progress;
        ASSERT_TRUE(Press("ButtonStage"));
        ASSERT_TRUE(Press("ButtonStageMode01"));
        ASSERT_TRUE(IsActive("panelStage"));
    }
    // Object names have two digits: 7 gives ButtonStage07 and 12 gives ButtonStage12.
    static std::string Name(int k) {
        return (k < 10 ? "ButtonStage0" : "ButtonStage") + std::to_string(k);
    }
    stagebutton& Stage(int k) { return On<stagebutton>(Name(k)); }
    // Reads five signs that must agree: lock state, whether it can be pressed, number, lock
    // picture and face colour. A button that mixes them fails the expectation and is then returned
    // as not open.
    bool IsOpen(int k) {
        stagebutton& b = Stage(k);
        const bool interactable = b.GetComponent<engine::Button>()->interactable;
        // The face is found by its place, the third child, so this depends on the order of the
        // button's children.
        const engine::Color face = b.gameObject().GetChild(2)->GetComponent<engine::Image>()->color;
        const bool open = b.lockState == 2 && interactable && b.numberOj->activeSelf() &&
                          !b.lockOj->activeSelf() && face == stagebutton::kOpenColor;
        const bool locked = b.lockState == 1 && !interactable && !b.numberOj->activeSelf() &&
                            b.lockOj->activeSelf() && face == engine::Color::Black();
        EXPECT_TRUE(open || locked) << "stage " << k << " is half open";
        return open;
    }
};

}  // namespace

TEST_F(StageList, StagesUpToTheNextToPlayAreOpenTheRestLocked) {
    OpenModeOne(7);
    // Choosing the mode also sets the stage to the next one to play.
    EXPECT_EQ(int(GameManager::stage), 7);
    for (int k = 1; k <= 30; ++k) EXPECT_EQ(IsOpen(k), k <= 7) << "stage " << k;
}

TEST_F(StageList, AFinishedModeOpensEveryStage) {
    OpenModeOne(31);
    for (int k = 1; k <= 30; ++k) EXPECT_TRUE(IsOpen(k)) << "stage " << k;
}

TEST_F(StageList, AFreshModeOpensOnlyTheFirstStage) {
    OpenModeOne(1);
    EXPECT_TRUE(IsOpen(1));
    for (int k = 2; k <= 30; ++k) EXPECT_FALSE(IsOpen(k)) << "stage " << k;
}

TEST_F(StageList, ButtonsStandForTheirOwnStagesInRows) {
    OpenModeOne(31);
    for (int k = 1; k <= 30; ++k) {
        EXPECT_EQ(Stage(k).stnumber, k);
        // The label has no leading zero, unlike the object's name.
        EXPECT_EQ(Stage(k).numberOj->GetComponent<engine::Text>()->text(), std::to_string(k));
    }
    // Five to a row, left to right, top to bottom.
    const auto at = [&](int k) { return Object(Name(k)).transform().localPosition(); };
    // Stages 1 and 5 share a row and 1 and 6 a column. y grows upwards, so the first row has the
    // larger value.
    EXPECT_EQ(at(1).y, at(5).y);
    EXPECT_LT(at(1).x, at(2).x);
    EXPECT_GT(at(5).y, at(6).y);
    EXPECT_EQ(at(1).x, at(6).x);
}

TEST_F(StageList, ANewPlayersStageShowsTheTutorialFirst) {
    OpenModeOne(1);
    // A total of 10 marks a new player: the press then opens the tutorial and the state stays at
    // home. Closing the tutorial is what asks for the stage.
    GameManager::tf12 = 10;
    ASSERT_TRUE(Press("ButtonStage01"));
    EXPECT_EQ(int(GameManager::stage), 1);
    EXPECT_FALSE(IsActive("panelStage"));
    EXPECT_TRUE(IsActive("tutoPanel"));
    EXPECT_EQ(GameManager::state, StateCode::kHome);
    ASSERT_TRUE(Press("tutoPanelbutton"));
    EXPECT_EQ(GameManager::state, StateCode::kStageAsked);
    EXPECT_FALSE(IsActive("tutoPanel"));
}

TEST_F(StageList, APlayerWithProgressStartsTheStageAtOnce) {
    OpenModeOne(7);
    // Matches the progress: 7 in mode 1 and 1 in each of the other nine make 16. Being above 10,
    // it skips the tutorial.
    GameManager::tf12 = 16;
    ASSERT_TRUE(Press("ButtonStage05"));
    // The pressed stage replaces the 7 that was set when the list opened.
    EXPECT_EQ(int(GameManager::stage), 5);
    EXPECT_EQ(GameManager::state, StateCode::kStageAsked);
    EXPECT_FALSE(IsActive("tutoPanel"));
    EXPECT_FALSE(IsActive("panelStage"));
}

TEST_F(StageList, BackReturnsToTheModeChoice) {
    OpenModeOne(1);
    ASSERT_TRUE(Press("ButtonStageBack"));
    EXPECT_FALSE(IsActive("panelStage"));
    EXPECT_TRUE(IsActive("stagegamemodePanel"));
}

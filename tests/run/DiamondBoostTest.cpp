/*
 * Follows the diamond multiplier through its life: offered at start-up, switched on by StartBoost,
 * worn down by seconds of play and set back to 1 when those run out. The tests write
 * GameManager::state directly, step frames, and read the shared static GameManager::boost together
 * with the scene's buttons, texts and panels.
 */
#include "run/DiamondBoost.h"

#include <gtest/gtest.h>

#include "tests/run/WalletFixture.h"

using namespace StateCode;

namespace {

class Boost : public WalletGame {
  protected:
    // Seconds of boost left.
    float BoostLeft() { return float(GameManager::boost); }
    // The notice of a running boost is the scene's when a start animation brings it up.
    bool NoticeExpected() { return gm().diaBoost.panelBoostAni == nullptr; }
};

}  // namespace

TEST_F(Boost, StartUpOffersTheBoost) {
    EXPECT_EQ(int(gm().diaBoost.boostX), 1);
    EXPECT_FLOAT_EQ(BoostLeft(), 300.0f);
    EXPECT_TRUE(Object("boostStart").activeSelf());
    EXPECT_FALSE(IsActive("boostTextStart"));
    // activeSelf above reads only the button's own flag, so the start panel is switched on before
    // the button is pressed.
    Object("startPanel").SetActive(true);
    ASSERT_TRUE(Press("boostStart"));
    EXPECT_TRUE(IsActive("panelBoost"));
    ASSERT_TRUE(Press("ButtonBoostClose"));
    EXPECT_FALSE(IsActive("panelBoost"));
}

TEST_F(Boost, ClockRunsOnlyInPlay) {
    gm().diaBoost.StartBoost();
    EXPECT_EQ(int(gm().diaBoost.boostX), 2);
    EXPECT_FALSE(Object("boostStart").activeSelf());
    EXPECT_EQ(IsActive("boostTextStart"), NoticeExpected());
    Seconds(5);  // at home
    EXPECT_FLOAT_EQ(BoostLeft(), 300.0f);

    StartEndlessPlay();
    const float atPlay = BoostLeft();
    // The way into play may cost up to one second of boost, so later checks measure from this
    // reading and not from 300.
    EXPECT_GE(atPlay, 299.0f);
    Seconds(10);
    EXPECT_NEAR(BoostLeft(), atPlay - 10.0f, 1.0f);
    Frames(2);
    // With 289.4 seconds left the cast gives 289 and the text is "4:49". The fixed 4 holds only
    // from 240 to 299 seconds.
    EXPECT_EQ(TextOf("TextBoost"), "4:" + std::to_string(int(BoostLeft()) - 240));

    // A stopped clock (the item panel) and the states around play take nothing.
    engine::Time::timeScale = 0.0f;
    const float stopped = BoostLeft();
    Frames(300);
    EXPECT_EQ(BoostLeft(), stopped);
    engine::Time::timeScale = 1.0f;
    for (int code : {kEndlessContinueOffer, kHome, kStageCountdown}) {
        GameManager::state = code;
        const float before = BoostLeft();
        Seconds(3);
        EXPECT_EQ(BoostLeft(), before) << code;
    }
    GameManager::state = kStagePlay;
    // A high group count keeps the stage from clearing, which would end play and stop the clock.
    gm().stages.stageGroups = 99;
    const float before = BoostLeft();
    Seconds(3);
    EXPECT_NEAR(BoostLeft(), before - 3.0f, 1.0f);
}

TEST_F(Boost, EndsAfterItsLastSecondOfPlayAndIsOfferedAgain) {
    gm().stages.stageGroups = 99;
    GameManager::state = kStagePlay;
    // Three seconds are used up by the two waits: 1.5 leaves the boost running, 1.5 + 2 = 3.5 is
    // past its end.
    GameManager::boost = 3.0f;
    gm().diaBoost.StartBoost();
    Seconds(1.5);
    EXPECT_EQ(int(gm().diaBoost.boostX), 2);
    Seconds(2);
    EXPECT_EQ(int(gm().diaBoost.boostX), 1);
    EXPECT_FLOAT_EQ(BoostLeft(), 300.0f);
    EXPECT_EQ(gm().RoutineCount(DiamondBoost::kBoostRoutine), 0);
    EXPECT_FALSE(IsActive("boostTextStart"));
    Seconds(3);
    EXPECT_FLOAT_EQ(BoostLeft(), 300.0f);
    GameManager::state = kHome;
    Object("startPanel").SetActive(true);
    EXPECT_TRUE(IsActive("boostStart"));
}

TEST_F(Boost, EndPanelsShowTheDoubleMarksWhileItRuns) {
    gm().diaBoost.StartBoost();
    GameManager::state = kEndlessGameOver;
    Frames(1);
    EXPECT_TRUE(IsActive("boostTextEnd"));
    EXPECT_TRUE(IsActive("boostX2EndBonus"));
    GameManager::state = kStageCleared;
    Frames(1);
    EXPECT_TRUE(IsActive("boostTextStage"));
    EXPECT_TRUE(IsActive("boostX2StageBonus"));

    gm().diaBoost.EndBoost();
    GameManager::state = kEndlessGameOver;
    Frames(1);
    // Proves that the end controls did come up, so the missing marks below mean something.
    EXPECT_TRUE(IsActive("goverButton"));
    EXPECT_FALSE(IsActive("boostTextEnd"));
    EXPECT_FALSE(IsActive("boostX2EndBonus"));
    GameManager::state = kStageCleared;
    Frames(1);
    EXPECT_FALSE(IsActive("boostTextStage"));
    EXPECT_FALSE(IsActive("boostX2StageBonus"));
}

TEST_F(Boost, OtherMultipliersChangeNothing) {
    // Multiplier 2 hides the offer first; a value wrongly treated as 1 would bring it back.
    gm().diaBoost.ShowBoost(2);
    for (int x : {0, 3, -1}) {
        gm().diaBoost.ShowBoost(x);
        EXPECT_FALSE(Object("boostStart").activeSelf());
    }
}

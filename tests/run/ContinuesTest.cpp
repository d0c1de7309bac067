/*
 * Checks the continue offer after a failed run: who gets it, what paying does, and how it ends by
 * refusal or by time. A test reports a fail through contiset, nowpoy and the state code, and the
 * next frame turns that into an offer or a game over depending on conti. Paying takes 100, raises
 * conti, puts the box and a special line at the right height and starts the countdown. The display
 * that is showing, endless score or stage, decides which mode's code comes next.
 */
#include "run/Continues.h"

#include <gtest/gtest.h>

#include "pieces/box2.h"
#include "pieces/lineMove.h"
#include "run/ObjectPooler.h"
#include "tests/run/WalletFixture.h"

using namespace StateCode;

namespace {

// An endless run in play whose lines the test lays itself: two-slot lines at the heights it
// names, as the generator leaves them (reset, sliding).
class Continue : public WalletGame {
  protected:
    void SetUp() override {
        WalletGame::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked about here before going on.
        if (HasFatalFailure()) return;
        StartEndlessPlay();
        // Takes the lines the run has laid out of play, leaving only those the test places.
        gm().HideAllLines();
    }
    lineMove& LineAt(float y) {
        engine::GameObject* o = ObjectPooler::SharedInstance->GetPooledObject("line2");
        // The method returns a reference, so a gtest ASSERT, which needs a void function, cannot
        // be used; the exception fails the test instead.
        if (!o) throw std::runtime_error("no free line2");
        auto* line = o->GetComponent<lineMove>();
        // Reset and placed before it is switched on, so the line is never active at the height of
        // its last use.
        line->Reset();
        o->transform().SetPosition({0, y, 0});
        o->SetActive(true);
        return *line;
    }
    // The fail a piece or a bar has just reported, at the height of its line.
    void Fail(int cause, float y, int code = kEndlessFail) {
        // The cause and the height are set before the code, as the step that reacts to the code
        // needs both. Cause 1 is a failing piece and cause 2 a bar that ran out.
        GameManager::contiset = cause;
        GameManager::nowpoy = y;
        GameManager::state = code;
        Frames(1);
    }
    engine::GameObject* ContinueLine() { return Scene().FindWithTag("lineC"); }
};

}  // namespace

TEST_F(Continue, AFirstFailIsOfferedASecondEndsTheRun) {
    struct Case {
        int conti;
        int fail;
        int next;
        bool offer;
    };
    const Case cases[] = {{1, kEndlessFail, kEndlessContinueOffer, true},
                          {1, kStageFail, kStageContinueOffer, true},
                          {2, kEndlessFail, kEndlessGameOver, false},
                          {2, kStageFail, kStageGameOver, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail * 10 + c.conti);
        // An earlier case may have left the panel open, which would spoil the check for a case
        // without an offer.
        Object("contiPanel").SetActive(false);
        GameManager::conti = c.conti;
        GameManager::state = c.fail;
        Frames(1);
        EXPECT_EQ(GameManager::state, c.next);
        EXPECT_EQ(IsActive("contiPanel"), c.offer);
    }
    // Any other code is left to its own step.
    GameManager::conti = 1;
    GameManager::state = kHome;
    // Called directly, so that nothing but CheckConti could change the code.
    gm().continues.CheckConti();
    EXPECT_EQ(GameManager::state, kHome);
}

// For a bar that ran out, the box goes back to the reported height itself, here 2, and the floor
// count stays at 7. The price of 100 leaves 50 of 150.
TEST_F(Continue, PaidAfterABarRanOutPutsTheBoxBackOnThatHeight) {
    SetWallet(150);
    LineAt(0);
    LineAt(2);
    GameManager::floor = 7;
    Fail(2, 2.0f);
    ASSERT_EQ(GameManager::state, kEndlessContinueOffer);
    Frames(2);
    EXPECT_EQ(TextOf("TextContiDia"), "100");
    const int buttons = Plays("buttonSE");
    ASSERT_TRUE(Press("ButtonContiPay"));
    EXPECT_EQ(GameManager::state, kEndlessCountdown);
    EXPECT_FLOAT_EQ(GameManager::count, 3.0f);
    EXPECT_EQ(int(GameManager::conti), 2);
    EXPECT_EQ(int(GameManager::floor), 7);
    EXPECT_EQ(Stored(), 50);
    EXPECT_EQ(Plays("buttonSE"), buttons + 1);
    EXPECT_FALSE(IsActive("contiPanel"));
    EXPECT_TRUE(IsActive("boxMove"));
    EXPECT_FLOAT_EQ(gm().continues.contiY, 2.0f);
    EXPECT_EQ(Object("boxMove").transform().position(), (engine::Vector3{0, 2, 0}));
    ASSERT_NE(ContinueLine(), nullptr);
    EXPECT_EQ(ContinueLine()->transform().position(), (engine::Vector3{0, 2, 0}));

    // Three seconds on, the run is in play again; the next fail ends it without an offer.
    EXPECT_NEAR(FramesWhile(kEndlessCountdown), 180, 2);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    // The saved wallet drops at once, while GameManager::dia counts down over some frames, so it
    // is read only after the counting is done.
    FinishCounts();
    EXPECT_EQ(int(GameManager::dia), 50);
    Fail(2, 2.0f);
    EXPECT_EQ(GameManager::state, kEndlessGameOver);
    EXPECT_FALSE(IsActive("contiPanel"));
}

// For a failing piece, the box goes one line down, from 2 to 0, and the floor count falls from 9
// to 8. The failing line stays and is set going again, since the player has to pass it once more.
TEST_F(Continue, PaidAfterAFailingPieceRestartsItsLineAndRestoresTheFace) {
    SetWallet(100);
    lineMove& below = LineAt(0);
    lineMove& failing = LineAt(2);
    failing.NotMove();  // the failing piece landed and stopped it
    auto* face = Object("box2").GetComponent<box2>();
    ASSERT_NE(face, nullptr);
    // The saved pair differs from the current one, so the checks below can tell a restored face
    // from one left alone.
    face->savedBlack01 = 1;
    face->savedBlack02 = 0;
    face->black01 = 2;  // the overlap that failed the run
    face->black02 = 1;
    GameManager::floor = 9;
    Fail(1, 2.0f);
    ASSERT_TRUE(Press("ButtonContiPay"));
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(int(GameManager::floor), 8);
    EXPECT_FLOAT_EQ(gm().continues.contiY, 0.0f);
    EXPECT_EQ(Object("boxMove").transform().position(), (engine::Vector3{0, 0, 0}));
    EXPECT_FALSE(below.gameObject().activeSelf());  // the continue line takes its place
    ASSERT_NE(ContinueLine(), nullptr);
    EXPECT_EQ(ContinueLine()->transform().position().y, 0.0f);
    EXPECT_TRUE(failing.gameObject().activeSelf());
    EXPECT_EQ(int(failing.passline), 0);
    // Exactly one: none would leave the line standing, and two would move its pieces twice.
    EXPECT_EQ(failing.RoutineCount("MoveBoxes"), 1);
    for (int k = 1; k <= 4; ++k) EXPECT_TRUE(failing.Piece(k)->activeSelf()) << k;
    EXPECT_EQ(gm().continues.contiLineReset, 0);
    EXPECT_EQ(face->black01, 1);
    EXPECT_EQ(face->black02, 0);
    EXPECT_EQ(GameManager::inblack01, 1);
}

TEST_F(Continue, PaidInStagePlayReturnsToTheStageCountDown) {
    SetWallet(100);
    LineAt(4);
    // Swapping the two displays is what marks this as stage play; paying looks at them to choose
    // the stage countdown.
    Object("endlessScore").SetActive(false);
    Object("stageUI").SetActive(true);
    Fail(2, 4.0f, kStageFail);
    ASSERT_EQ(GameManager::state, kStageContinueOffer);
    ASSERT_TRUE(Press("ButtonContiPay"));
    EXPECT_EQ(GameManager::state, kStageCountdown);
    EXPECT_FLOAT_EQ(GameManager::count, 3.0f);
    EXPECT_EQ(int(GameManager::conti), 2);
    EXPECT_EQ(Object("boxMove").transform().position(), (engine::Vector3{0, 4, 0}));
}

// One short of the price. The press plays the fail sound and shows the red notice, but takes
// nothing, leaves conti at 1 and does not restart the offer's clock.
TEST_F(Continue, ShortWalletKeepsTheOfferRunningDown) {
    SetWallet(99);
    Fail(2, 2.0f);
    Object("subRed").SetActive(false);
    const int fails = Plays("boxDeadSE");
    Seconds(1);
    ASSERT_TRUE(Press("ButtonContiPay"));
    EXPECT_EQ(Plays("boxDeadSE"), fails + 1);
    EXPECT_TRUE(IsActive("subRed"));
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);
    EXPECT_TRUE(IsActive("contiPanel"));
    EXPECT_EQ(Stored(), 99);
    EXPECT_EQ(int(GameManager::conti), 1);
    // One second had passed before the press, and 9 seconds, or 540 frames, remain, so the offer
    // lasts about 10 seconds in all.
    EXPECT_NEAR(FramesWhile(kEndlessContinueOffer), 540, 2);
    EXPECT_EQ(GameManager::state, kEndlessGameOver);
    EXPECT_FALSE(IsActive("contiPanel"));
    EXPECT_FALSE(IsActive("subRed"));
    EXPECT_EQ(Stored(), 99);
}

TEST_F(Continue, DeclineEndsTheRunOfTheDisplayShown) {
    Fail(2, 2.0f);
    ASSERT_TRUE(Press("ButtonContiNo"));
    EXPECT_EQ(GameManager::state, kEndlessGameOver);
    EXPECT_FALSE(IsActive("contiPanel"));

    Object("endlessScore").SetActive(false);
    Object("stageUI").SetActive(true);
    // The first fail of a run is the one that gets an offer, so conti is set to 1 for the second
    // half.
    GameManager::conti = 1;
    Fail(2, 2.0f, kStageFail);
    ASSERT_EQ(GameManager::state, kStageContinueOffer);
    ASSERT_TRUE(Press("ButtonContiNo"));
    EXPECT_EQ(GameManager::state, kStageGameOver);

    // Neither display shown: the code stays, for the continue too.
    Object("stageUI").SetActive(false);
    GameManager::state = kStageContinueOffer;
    gm().continues.ContiXbutton();
    EXPECT_EQ(GameManager::state, kStageContinueOffer);
    // A known cause is set, so the missing display is the only reason the code stays and the count
    // is not set to 3.
    GameManager::contiset = 2;
    GameManager::count = 6;
    gm().continues.SetContiYes();
    EXPECT_EQ(GameManager::state, kStageContinueOffer);
    EXPECT_FLOAT_EQ(GameManager::count, 6.0f);
}

// With contiset at 0 there is no height to return to, so the panel closes but the state, count,
// floor and box keep their values and no continue line is laid.
TEST_F(Continue, WithoutAKnownCauseOnlyTheOfferCloses) {
    Fail(2, 2.0f);
    const engine::Vector3 box = Object("boxMove").transform().position();
    GameManager::contiset = 0;
    GameManager::floor = 5;
    const float count = GameManager::count;
    gm().continues.SetContiYes();
    EXPECT_FALSE(IsActive("contiPanel"));
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);
    EXPECT_EQ(GameManager::count, count);
    EXPECT_EQ(int(GameManager::floor), 5);
    EXPECT_EQ(Object("boxMove").transform().position(), box);
    EXPECT_EQ(ContinueLine(), nullptr);
}

// The lines in the whole game: endless runs played through the jump control, with the faces,
// the box controller and the line generator of the scene "game".

#include <gtest/gtest.h>

#include <cmath>

#include "pieces/CarriedPiece.h"
#include "pieces/lineMove.h"
#include "pieces/onLine.h"
#include "tests/pieces/GameLines.h"

using namespace StateCode;

namespace {

// Plays endless runs by stepping frames and touching at the right moment. The helpers use fatal
// assertions, which return from the helper alone, so the test body goes on after one of them
// fails.
class LinePlay : public GameLines {
  protected:
    // Seconds from the touch until the face reaches the pieces of the line above.
    static constexpr float kReachSec = 0.12f;

    // The asked state turns into play only after some frames, so this steps until it does. The
    // bound of 600 frames, 10 s at 60 a second, keeps a run that never starts from hanging the
    // test.
    void StartEndless() {
        gm().SetState(kEndlessAsked);
        for (int n = 0; n < 600 && GameManager::state != kEndlessPlay; ++n) Frames(1);
        ASSERT_EQ(GameManager::state, kEndlessPlay);
    }
    // Looks through the four ordinary line tags only, so a base line or a continue line at that
    // height is not found and the result is null. The small tolerance allows for rounding in the
    // height.
    lineMove* LineAt(float y) {
        for (const char* tag : {"line2", "line4", "line9", "line16"})
            for (engine::GameObject* o : Scene().FindGameObjectsWithTag(tag))
                if (std::fabs(o->transform().position().y - y) < 1e-3f)
                    return o->GetComponent<lineMove>();
        return nullptr;
    }
    // A line marks its fitting piece with the value 1 in boxOrder, whose slots 1 to 4 stand for
    // the pieces. Since 0 is no piece number, it can mean that none was found.
    static int FittingPiece(const lineMove& line) {
        for (int k = 1; k <= 4; ++k)
            if (line.boxOrder[static_cast<std::size_t>(k)] == 1) return k;
        return 0;
    }
    // Waits until the dealt fitting piece will be over the box when the box gets there, then
    // touches.
    void JumpIntoFittingPiece(lineMove& line) {
        for (int n = 0; n < 1200; ++n) {
            // Read again on each frame, so the choice follows the line's present order and not an
            // earlier one.
            const int k = FittingPiece(line);
            ASSERT_NE(k, 0);
            engine::GameObject& piece = *line.Piece(k);
            // A black piece has not been dealt yet and would fail the run, so it is let pass even
            // when it comes over the box.
            const bool dealt = piece.activeSelf() &&
                               piece.GetComponent<CarriedPiece>()->bcolor != engine::Color::Black();
            // The piece slides on while the box rises, so its place at the meeting counts, not its
            // place now. At speed 3 it moves 0.36 in 0.12 s, so the touch comes when it is within
            // 0.3 of x -0.36.
            const float x = piece.transform().position().x + float(line.lineSpeed) * kReachSec;
            if (dealt && std::fabs(x) < 0.3f) {
                ASSERT_TRUE(Touch());
                return;
            }
            Frames(1);
        }
        FAIL() << "the fitting piece never came round";
    }
    float BoxY() { return Object("boxMove").transform().position().y; }
};

}  // namespace

TEST_F(LinePlay, FittingPieceLandsStopsTheLineAndCountsAFloor) {
    StartEndless();
    lineMove* line = LineAt(0.0f);
    ASSERT_NE(line, nullptr);
    // Kept from before the jump, to tell the taken piece from the three that drop.
    const int k = FittingPiece(*line);
    JumpIntoFittingPiece(*line);
    Seconds(1);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    EXPECT_EQ(int(GameManager::floor), 2);
    EXPECT_EQ(GameManager::online, 1);
    EXPECT_EQ(int(line->passline), 1);
    EXPECT_TRUE(line->lineScaleOn);
    EXPECT_LT(line->line->transform().localScale().x, 30.0f);
    EXPECT_FALSE(line->Piece(k)->activeSelf());
    EXPECT_TRUE(line->Marker()->onBox);
    EXPECT_NEAR(BoxY(), 0.0f, 0.05f);
    // Either of the two slots may have been the one to fill, so the flags are added up instead of
    // naming one.
    EXPECT_EQ(GameManager::inblack01 + GameManager::inblack02, 1);
    // The pieces left on the line dropped away, clear of the box.
    for (int other = 1; other <= 4; ++other) {
        if (other != k) {
            EXPECT_LT(line->Piece(other)->transform().position().y, -1.0f);
        }
    }
}

TEST_F(LinePlay, BarRunningOutUnderTheBoxFailsTheRun) {
    StartEndless();
    lineMove* line = LineAt(0.0f);
    ASSERT_NE(line, nullptr);
    JumpIntoFittingPiece(*line);
    Seconds(1);
    ASSERT_EQ(int(line->passline), 1);
    // Ends as soon as a failure is reported, or after 15 s if the bar never runs out.
    for (int n = 0; n < 60 * 15 && GameManager::contiset == 0; ++n) Frames(1);
    // A bar that ran out reports 2, where a failing piece reports 1. The height stored with it is
    // that of the failed line, here 0.
    EXPECT_EQ(GameManager::contiset, 2);
    EXPECT_EQ(GameManager::nowpoy, 0.0f);
    EXPECT_FALSE(line->gameObject().activeSelf());
    // The continue offer is checked one frame after the report, not in the frame that made it.
    Frames(1);
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);
}

TEST_F(LinePlay, JumpIntoAHiddenPieceFailsTheRun) {
    StartEndless();
    // The count-down has dealt the first line's pieces; made as new, they are hidden again.
    lineMove* line = LineAt(0.0f);
    ASSERT_NE(line, nullptr);
    line->Reset();
    ASSERT_TRUE(Touch());
    Seconds(0.5);
    EXPECT_EQ(GameManager::contiset, 1);
    EXPECT_EQ(GameManager::nowpoy, 0.0f);
    EXPECT_EQ(GameManager::state, kEndlessContinueOffer);
}

TEST_F(LinePlay, GroupFilledAndBaseLinePassedSwitchesToTheFourSlotFace) {
    StartEndless();
    // Fills both slots of the two-slot face, one from each line. The next line up is then the base
    // line, and passing it changes the face.
    for (float y : {0.0f, 2.0f}) {
        lineMove* line = LineAt(y);
        ASSERT_NE(line, nullptr) << y;
        JumpIntoFittingPiece(*line);
        Seconds(0.6);
        ASSERT_EQ(GameManager::state, kEndlessPlay) << y;
    }
    EXPECT_EQ(GameManager::inblack01 + GameManager::inblack02, 2);
    // Counted just before the third jump, so the one flight more at the end can only come from
    // passing the base line.
    const int flights = static_cast<int>(Active("dia"));
    ASSERT_TRUE(Touch());
    Seconds(0.6);
    EXPECT_EQ(GameManager::state, kEndlessPlay);
    EXPECT_NEAR(BoxY(), 4.0f, 0.05f);
    EXPECT_EQ(int(GameManager::floor), 4);
    EXPECT_TRUE(Object("box4").activeSelf());
    EXPECT_FALSE(Object("box2").activeSelf());
    // The new face starts empty, so the two flags set by the earlier landings must be gone as
    // well.
    for (int k = 1; k <= 16; ++k) EXPECT_EQ(GameManager::inblack[k], 0) << k;
    EXPECT_EQ(static_cast<int>(Active("dia")), flights + 1);
}

TEST_F(LinePlay, ContinueAfterAFailingPiecePutsTheBoxOnAContinueLineBelowTheSlidingLine) {
    StartEndless();
    lineMove* first = LineAt(0.0f);
    lineMove* second = LineAt(2.0f);
    ASSERT_TRUE(first && second);
    JumpIntoFittingPiece(*first);
    Seconds(0.6);
    second->Reset();  // hidden pieces again: the next jump fails on one
    ASSERT_TRUE(Touch());
    Seconds(0.5);
    ASSERT_EQ(GameManager::state, kEndlessContinueOffer);
    ASSERT_EQ(GameManager::contiset, 1);
    // The failure happened on the second line, so its height of 2 is stored, although the box last
    // stood at 0.
    ASSERT_EQ(GameManager::nowpoy, 2.0f);

    gm().continues.SetContiYes();
    EXPECT_FALSE(first->gameObject().activeSelf());  // replaced by the continue line
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(int(second->passline), 0);
    // The line goes on sliding with exactly one slide routine. The move of piece 1 over the next
    // second shows that this routine is really running.
    EXPECT_EQ(second->RoutineCount("MoveBoxes"), 1);
    const float x = second->Piece(1)->transform().localPosition().x;
    Seconds(1);
    EXPECT_NE(second->Piece(1)->transform().localPosition().x, x);
    EXPECT_NEAR(BoxY(), 0.0f, 0.05f);
    bool continueLine = false;
    for (engine::GameObject* o : Scene().FindGameObjectsWithTag("lineC"))
        continueLine |= o->transform().position().y == 0.0f;
    EXPECT_TRUE(continueLine);
}

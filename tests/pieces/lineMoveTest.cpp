/*
 * Steps single lines, without the rest of the game, through their life: pieces slide and wrap
 * round as a ring, a landing ends the slide and starts the shrinking bar, and the bar's end may
 * fail the run. Slide and bar are separate routines, counted by name. A routine takes its first
 * step when started and another on each frame, which is why some expected widths include two steps
 * after one frame. Lines are reused, so several tests check what Reset restores and what it leaves
 * alone.
 */
#include "pieces/lineMove.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "pieces/onLine.h"
#include "platform/engine/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "tests/pieces/LineScene.h"

using namespace StateCode;
using engine::Color;
using engine::Vector3;

namespace {

// The same colour as the default in Spawn, so finding it on a piece shows that the piece was dealt
// from its line.
const Color kGreen = Color::Bytes(132, 194, 85);

class lineMoveTest : public LineScene {
  protected:
    void SetUp() override {
        LineScene::SetUp();
        // Copy 0 is the sixteen-slot line and copy 1 the two-slot one; the tests choose between
        // them by this index.
        Load({LineTemplate(16), LineTemplate(2)});
    }
    static float BarWidth(const lineMove& line) { return line.line->transform().localScale().x; }
    // A hidden piece stays active and only its sprite turns transparent, so activeSelf cannot tell
    // the two apart.
    static bool Visible(CarriedPiece& p) {
        return p.gameObject().GetChild(1)->GetComponent<engine::SpriteRenderer>()->color.a > 0;
    }
};

}  // namespace

TEST_F(lineMoveTest, NewLineShowsNoPieceUntilItWraps) {
    lineMove& line = Spawn(0, 1.0f);
    Frames(2);
    for (int k = 1; k <= 4; ++k) {
        CarriedPiece& p = PieceOf(line, k);
        EXPECT_TRUE(p.gameObject().activeSelf());
        EXPECT_EQ(p.bcolor, Color::Black());
        EXPECT_FALSE(Visible(p));
    }
}

TEST_F(lineMoveTest, MovingRightTheFirstWrapIsPieceFourGoingLeftOfPieceOne) {
    lineMove& line = Spawn(0, 6.0f);
    EXPECT_EQ(X(line, 1), -4.0f + 6.0f * 0.0f);
    float before[5] = {};
    for (int frame = 0; frame < 200; ++frame) {
        // Movement to the right only raises x, so a piece whose x went down in a frame has
        // wrapped.
        for (int k = 1; k <= 4; ++k) before[k] = X(line, k);
        Frames(1);
        int wrapped = 0;
        for (int k = 1; k <= 4; ++k)
            if (X(line, k) < before[k]) wrapped = k;
        if (!wrapped) continue;
        ASSERT_EQ(wrapped, 4) << "frame " << frame;
        // The wrapped piece is placed by its neighbour and not by a fixed x, which keeps the gap
        // at exactly 2.
        EXPECT_EQ(X(line, 4), X(line, 1) - 2.0f);
        EXPECT_EQ(PieceOf(line, 4).bcolor, kGreen);
        EXPECT_TRUE(Visible(PieceOf(line, 4)));
        EXPECT_EQ(PieceOf(line, 1).bcolor, Color::Black());
        return;
    }
    FAIL() << "no piece wrapped";
}

TEST_F(lineMoveTest, MovingLeftPieceOneWrapsRightOfPieceFourAtOnce) {
    lineMove& line = Spawn(0, -6.0f);
    Frames(1);
    EXPECT_EQ(X(line, 1), X(line, 4) + 2.0f);
    // Piece 1 starts at -4, already at the left end, so the first frame sends it round. Piece 4 is
    // then near 1.9, which puts piece 1 near 3.9.
    EXPECT_GT(X(line, 1), 3.5f);
    EXPECT_EQ(PieceOf(line, 1).bcolor, kGreen);
}

TEST_F(lineMoveTest, PiecesKeepTheirRingOrderTwoApart) {
    lineMove& line = Spawn(0, 7.0f);
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        float xs[4];
        for (int k = 1; k <= 4; ++k) xs[k - 1] = X(line, k);
        // Wrapping changes which piece is leftmost, so the gaps are measured in order of place,
        // not of number.
        std::sort(xs, xs + 4);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(xs[i + 1] - xs[i], 2.0f, 1e-3f);
        // A piece may pass the limit before it wraps, by up to one frame's way: 7 / 60 is about
        // 0.12, within the 0.2 allowed.
        EXPECT_LE(xs[3], line.limitpox + 0.2f);
        EXPECT_GE(xs[0], -line.limitpox - 0.2f);
    }
}

TEST_F(lineMoveTest, StillLineNeitherMovesNorWraps) {
    lineMove& line = Spawn(0, 0.0f);
    Frames(60);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(X(line, k), -6.0f + 2.0f * static_cast<float>(k));
}

TEST_F(lineMoveTest, SlowMotionHalvesTheSlideAndTheBar) {
    GameManager::allspeed = 0.5f;
    lineMove& line = Spawn(0, 2.0f);
    Frames(1);
    const float start = X(line, 3);
    Frames(30);
    // Half of speed 2 over half a second is 0.5. Piece 3 starts at the middle, so no wrap falls
    // within the measured time.
    EXPECT_NEAR(X(line, 3) - start, 2.0f * 0.5f * 30 * kFrameSec, 1e-4f);

    line.NotMove();
    Frames(1);
    const float width = BarWidth(line);
    Frames(30);
    EXPECT_NEAR(width - BarWidth(line), 3.0f * 0.5f * 30 * kFrameSec, 1e-3f);
}

TEST_F(lineMoveTest, EveryLineDealsExactlyOnePieceToFit) {
    // Forty lines, because the deal is random and a single one could not show both outcomes. The
    // seed is fixed in the base fixture, so the result repeats.
    std::vector<engine::Prefab> many(40, LineTemplate(2));
    Load(many);
    for (std::size_t i = 0; i < copies.size(); ++i) Spawn(i, 0.0f);
    Frames(1);
    int unswapped = 0;
    for (engine::GameObject* o : copies) {
        const auto& order = o->GetComponent<lineMove>()->boxOrder;
        EXPECT_EQ(std::count(order.begin() + 1, order.begin() + 5, 1), 1);
        // The values 1 to 4 are dealt once each, and at most two change places: 3, 2, 1, 4 has two
        // out of place, while 1, 2, 3, 4 has none. Slots 0 and 5 stay unused.
        EXPECT_EQ(order[1] + order[2] + order[3] + order[4], 10);
        int misplaced = 0;
        for (int i = 1; i <= 4; ++i) misplaced += order[static_cast<std::size_t>(i)] != i;
        EXPECT_TRUE(misplaced == 0 || misplaced == 2);
        unswapped += misplaced == 0;
        EXPECT_EQ(order[0], 0);
        EXPECT_EQ(order[5], 0);
    }
    EXPECT_GT(unswapped, 0);
    EXPECT_LT(unswapped, 40);
}

TEST_F(lineMoveTest, LandingStopsTheSlideStartsTheBarAndDropsThePieces) {
    lineMove& line = Spawn(0, 3.0f);
    Frames(5);
    // The face takes the piece it met (here the one over the landing surface) before stopping
    // the line.
    line.Piece(3)->SetActive(false);
    line.NotMove();
    EXPECT_EQ(int(line.passline), 1);
    EXPECT_TRUE(line.lineScaleOn);
    EXPECT_TRUE(line.lineFx->activeSelf());
    EXPECT_EQ(line.RoutineCount("MoveBoxes"), 0);
    EXPECT_EQ(line.RoutineCount("LineScale"), 1);
    float xs[5];
    for (int k = 1; k <= 4; ++k) {
        // Kept to show that the pieces fall straight down once the slide has ended.
        xs[k] = X(line, k);
        EXPECT_FALSE(line.Piece(k)->GetComponent<engine::Collider2D>()->isTrigger());
        EXPECT_EQ(line.Piece(k)->GetComponent<engine::Rigidbody2D>()->gravityScale(), 1.0f);
    }
    Frames(20);
    // Piece 3 was switched off as the taken one, so only the others are expected to fall.
    for (int k : {1, 2, 4}) {
        EXPECT_NEAR(X(line, k), xs[k], 1e-4f);
        EXPECT_LT(line.Piece(k)->transform().localPosition().y, -0.3f);
    }
    EXPECT_LT(BarWidth(line), 30.0f);
    EXPECT_EQ(line.line2->transform().localScale(), (Vector3{BarWidth(line), 0.3f, 1}));
}

TEST_F(lineMoveTest, FrozenBarGoesOnFromItsWidth) {
    lineMove& line = Spawn(0, 3.0f);
    line.NotMove();
    Frames(10);
    line.StopLineA();
    EXPECT_FALSE(line.lineScaleOn);
    // Changed while the bar is frozen, to show that it goes on from the width it has and not from
    // one remembered.
    line.line->transform().SetLocalScale({12, 1, 1});
    Frames(10);
    EXPECT_EQ(BarWidth(line), 12.0f);
    line.GoLine();
    EXPECT_TRUE(line.lineScaleOn);
    Frames(1);
    // Restarting takes one step and the frame another, each 3 / 60 = 0.05, so 12 becomes 11.9.
    EXPECT_NEAR(BarWidth(line), 12.0f - 2 * 3.0f * kFrameSec, 1e-4f);
}

TEST_F(lineMoveTest, BarSwitchesNeedALanding) {
    lineMove& line = Spawn(0, 3.0f);
    line.GoLine();
    EXPECT_FALSE(line.lineScaleOn);
    EXPECT_EQ(line.RoutineCount("LineScale"), 0);
    // Set by hand without a landing: StopLine then does nothing, while StopLineA clears the flag
    // all the same.
    line.lineScaleOn = true;
    line.StopLine();
    EXPECT_TRUE(line.lineScaleOn);
    line.StopLineA();
    EXPECT_FALSE(line.lineScaleOn);
}

TEST_F(lineMoveTest, ReleasingItemsOverARunningBarShrinksItTwiceAsFast) {
    lineMove& line = Spawn(0, 3.0f);
    line.NotMove();
    Frames(1);
    const float a = BarWidth(line);
    Frames(1);
    const float perFrame = a - BarWidth(line);
    line.GoLine();
    // GoLine does not look for a routine already running. Both then shorten the same bar on each
    // frame, which doubles its speed.
    EXPECT_EQ(line.RoutineCount("LineScale"), 2);
    const float b = BarWidth(line);
    Frames(1);
    EXPECT_NEAR(b - BarWidth(line), 2 * perFrame, 1e-4f);
}

namespace {
// One way for a bar to end: the run state and whether the box stands on the line, then the state
// expected afterwards and whether the failure is reported.
struct RunOutCase {
    int state;
    bool onBox;
    int stateAfter;
    bool reports;
};
}  // namespace

TEST_F(lineMoveTest, BarRunningOutFailsOnlyUnderTheBox) {
    const RunOutCase cases[] = {
        {kEndlessPlay, true, kEndlessFail, true},   {kStagePlay, true, kStageFail, true},
        {kEndlessFail, true, kEndlessFail, true},   {kHome, true, kHome, true},
        {kEndlessPlay, false, kEndlessPlay, false},
    };
    for (const RunOutCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " onBox " << c.onBox);
        GameManager::state = c.state;
        GameManager::contiset = 0;
        // No line has this height, so an unchanged -1 shows that nothing was reported.
        GameManager::nowpoy = -1;
        lineMove& line = Spawn(0, 3.0f, 1, kGreen, 6.0f);
        // Ten units a step use up the bar of 30 in about three steps, well within the ten frames
        // below. It is set after Spawn, which writes its own speed.
        line.lineScaleSpeed = 600.0f;
        // Must follow Spawn, whose Reset clears the mark.
        line.Marker()->onBox = c.onBox;
        line.NotMove();
        Frames(10);
        EXPECT_FALSE(line.gameObject().activeSelf());
        // Only the two play states turn into their fail states. In other states the report is
        // still made under the box, but the state stays.
        EXPECT_EQ(GameManager::state, c.stateAfter);
        EXPECT_EQ(GameManager::contiset, c.reports ? 2 : 0);
        EXPECT_EQ(GameManager::nowpoy, c.reports ? 6.0f : -1.0f);
        // The bars keep the width that fell under 0.1, negative or not.
        EXPECT_LT(BarWidth(line), 0.1f);
        EXPECT_EQ(BarWidth(line), line.lineScaleX);
    }
}

TEST_F(lineMoveTest, ResetMakesALandedLineAsNew) {
    lineMove& line = Spawn(0, 3.0f);
    Frames(40);
    line.NotMove();
    line.Marker()->onBox = true;
    Frames(30);
    line.Reset();
    EXPECT_EQ(int(line.passline), 0);
    EXPECT_FALSE(line.Marker()->onBox);
    EXPECT_EQ(line.line->transform().localScale(), (Vector3{30, 1, 1}));
    EXPECT_EQ(line.line2->transform().localScale(), (Vector3{30, 0.3f, 1}));
    for (int k = 1; k <= 4; ++k) {
        engine::GameObject& piece = *line.Piece(k);
        EXPECT_EQ(piece.transform().localPosition(), (Vector3{-6.0f + 2.0f * k, 0, 0}));
        EXPECT_TRUE(piece.GetComponent<engine::Collider2D>()->isTrigger());
        auto& body = *piece.GetComponent<engine::Rigidbody2D>();
        EXPECT_EQ(body.gravityScale(), 0.0f);
        // Gravity alone is not enough: a piece that kept its falling speed would go on sinking
        // after the reset.
        EXPECT_EQ(body.velocity().y, 0.0f);
        EXPECT_EQ(PieceOf(line, k).bcolor, Color::Black());
    }
    // The continue starts the slide again; the pieces stay on the line's height.
    line.StartRoutine("MoveBoxes", line.MoveBoxes());
    Frames(30);
    for (int k = 1; k <= 4; ++k)
        EXPECT_NEAR(line.Piece(k)->transform().localPosition().y, 0.0f, 1e-4f);
}

TEST_F(lineMoveTest, LineOfAnotherTagNeitherHidesNorDealsItsPieces) {
    lineMove& line = Spawn(1, 0.0f);
    // Painted so that a reset which hid the pieces would turn it black again; with an unknown tag
    // the colour must stay.
    PieceOf(line, 1).SetBoxColor(kGreen);
    line.gameObject().SetTag("bogus");
    line.Reset();
    EXPECT_EQ(PieceOf(line, 1).bcolor, kGreen);
}

TEST_F(lineMoveTest, ResetNeitherStartsNorStopsARoutine) {
    lineMove& sliding = Spawn(0, 3.0f);
    Frames(2);
    sliding.Reset();
    EXPECT_EQ(sliding.RoutineCount("MoveBoxes"), 1);
    sliding.NotMove();
    sliding.Reset();
    EXPECT_EQ(sliding.RoutineCount("MoveBoxes"), 0);
    EXPECT_EQ(sliding.RoutineCount("LineScale"), 1);
    // A bar routine still running keeps counting down its own width, over the reset's full bar.
    Frames(1);
    // The routine counts from 30 in a width of its own: one step at the landing and one in this
    // frame give 29.9, although the reset had drawn the bar full in between.
    EXPECT_NEAR(BarWidth(sliding), 30.0f - 2 * 3.0f * kFrameSec, 1e-3f);
}

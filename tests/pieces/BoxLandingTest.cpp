// The box always lands: whatever the moment of a touch or a continue, the box comes to rest on a
// landing surface able to jump again, and its next jump reaches the line above. Endless runs of
// the scene "game", played through the jump control and the continue offer.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "pieces/box16.h"
#include "pieces/box2.h"
#include "pieces/box4.h"
#include "pieces/box9.h"
#include "pieces/boxMove.h"
#include "pieces/lineMove.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "tests/pieces/GameLines.h"

using namespace StateCode;

namespace {

constexpr int kSecond = 60;        // frames
constexpr float kLineStep = 2.0f;  // lines stand this far apart
constexpr float kRestError = 0.05f;

class BoxLanding : public GameLines {
  protected:
    void StartEndless(int mode = 1) {
        GameManager::gamemode = mode;
        gm().SetState(kEndlessAsked);
        for (int n = 0; n < 10 * kSecond && GameManager::state != kEndlessPlay; ++n) Frames(1);
        ASSERT_EQ(GameManager::state, kEndlessPlay);
    }
    // The faces stop judging the pieces they meet (their colliders stay on the box): what a
    // jump meets could fail the run at any moment, and this is about the landing alone.
    void FacesIgnorePieces() {
        Object("box2").GetComponent<box2>()->SetEnabled(false);
        Object("box4").GetComponent<box4>()->SetEnabled(false);
        Object("box9").GetComponent<box9>()->SetEnabled(false);
        Object("box16").GetComponent<box16>()->SetEnabled(false);
    }
    boxMove& Controller() { return *Object("boxMove").GetComponent<boxMove>(); }
    engine::Rigidbody2D& Body() { return *Object("boxMove").GetComponent<engine::Rigidbody2D>(); }
    float BoxY() { return Object("boxMove").transform().position().y; }
    bool CanJump() {
        return GameManager::online == 1 &&
               std::fabs(Body().velocity().y) <= engine::Collider2D::kRisingSpeed;
    }
    // Runs at least one frame, then until the box rests able to jump, for at most a second in
    // all; false when it never does.
    bool SettlesWithinASecond() {
        for (int n = 0; n < kSecond; ++n) {
            Frames(1);
            if (CanJump()) return true;
        }
        return false;
    }
    // The next touch: a jump that lands on the line above, able to jump again.
    void JumpReachesTheNextLine(const std::string& what) {
        SCOPED_TRACE(what);
        ASSERT_EQ(GameManager::state, kEndlessPlay);
        ASSERT_TRUE(CanJump());
        const float y = BoxY();
        ASSERT_TRUE(Touch());
        ASSERT_TRUE(SettlesWithinASecond())
            << "box at " << BoxY() << ", online " << GameManager::online;
        EXPECT_NEAR(BoxY(), y + kLineStep, kRestError);
    }
};

class SecondTouch : public BoxLanding, public ::testing::WithParamInterface<int> {};

class ContinuePaid : public BoxLanding, public ::testing::WithParamInterface<int> {};

class EveryModeAndFace : public BoxLanding, public ::testing::WithParamInterface<int> {};

}  // namespace

// A second touch at any moment after a jump: in the air it is ignored; at the landing, while
// the box still falls onto the line, it is a full jump; either way the box rests on a line
// within a second and jumps on from there.
TEST_P(SecondTouch, AtAnyFrameAfterAJumpLeavesABoxThatLandsOnTheNextLine) {
    StartEndless();
    FacesIgnorePieces();
    ASSERT_TRUE(CanJump());
    ASSERT_TRUE(Touch());
    Frames(GetParam());
    const bool accepted = GameManager::online == 1;
    ASSERT_TRUE(Touch());
    ASSERT_TRUE(SettlesWithinASecond()) << "box at " << BoxY();
    // From the first platform to the first line, and one line more if the touch was a jump.
    EXPECT_NEAR(BoxY(), GameManager::kBoxStart.y + kLineStep * (accepted ? 2 : 1), kRestError)
        << (accepted ? "second touch accepted" : "second touch in the air");
    JumpReachesTheNextLine("after the second touch");
}

// With the clock stopped the jump waits, and so does the landing: a second touch meanwhile is
// not a second jump.
TEST_F(BoxLanding, TouchesWhileTheClockStandsMakeOneJump) {
    StartEndless();
    FacesIgnorePieces();
    engine::Time::timeScale = 0.0f;
    ASSERT_TRUE(Touch());
    Frames(10);
    EXPECT_EQ(GameManager::online, 0);
    ASSERT_TRUE(Touch());
    Frames(10);
    engine::Time::timeScale = 1.0f;
    ASSERT_TRUE(SettlesWithinASecond()) << "box at " << BoxY();
    EXPECT_NEAR(BoxY(), GameManager::kBoxStart.y + kLineStep, kRestError);
}

// The player's report: a seeded run whose fourth touch comes in the frame the box lands.
TEST_F(BoxLanding, TouchInTheFrameOfALandingIsAFullJump) {
    options().seed = 13;
    Relaunch();
    RunState::ResetToClassSetUp();
    ASSERT_TRUE(LoadScene("game"));
    Frames(1);
    ASSERT_TRUE(Press("ButtonDayClose"));
    ASSERT_TRUE(Press("ButtonEndless"));
    ASSERT_TRUE(Press("ButtonEndlessMode01"));
    Seconds(3.5);
    for (int wait : {57, 64, 35}) {
        ASSERT_TRUE(Touch());
        Frames(wait);
    }
    ASSERT_TRUE(Touch());
    ASSERT_TRUE(SettlesWithinASecond()) << "box at " << BoxY();
    EXPECT_NEAR(BoxY(), GameManager::kBoxStart.y + kLineStep * 4, kRestError);
    JumpReachesTheNextLine("after the fourth touch");
}

INSTANTIATE_TEST_SUITE_P(Frames0To45, SecondTouch, ::testing::Range(0, 46));

// A continue paid at any moment of the offer puts the box on the continue line able to jump;
// once the count-down is over its next touch lands on the line above.
TEST_P(ContinuePaid, AtAnyFrameAfterAFailLeavesABoxThatLandsOnTheNextLine) {
    StartEndless();
    GameManager::dia = 1000;
    // The first line made as new hides its pieces: the jump into it fails on one.
    lineMove* first = nullptr;
    for (engine::GameObject* o : Scene().FindGameObjectsWithTag("line2"))
        if (o->transform().position().y == 0.0f) first = o->GetComponent<lineMove>();
    ASSERT_NE(first, nullptr);
    first->Reset();
    ASSERT_TRUE(Touch());
    for (int n = 0; n < kSecond && GameManager::state != kEndlessContinueOffer; ++n) Frames(1);
    ASSERT_EQ(GameManager::state, kEndlessContinueOffer);
    FacesIgnorePieces();

    Frames(GetParam());
    ASSERT_TRUE(Press("ButtonContiPay"));
    ASSERT_EQ(GameManager::state, kEndlessCountdown);
    ASSERT_TRUE(SettlesWithinASecond()) << "box at " << BoxY();
    EXPECT_NEAR(BoxY(), GameManager::kBoxStart.y, kRestError);  // the line below the fail
    for (int n = 0; n < 4 * kSecond && GameManager::state != kEndlessPlay; ++n) Frames(1);
    JumpReachesTheNextLine("after the continue");
}

INSTANTIATE_TEST_SUITE_P(Frames0To60, ContinuePaid, ::testing::Range(0, 61));

// The jump is the same for every face the box wears and every mode's line speeds.
TEST_P(EveryModeAndFace, EveryJumpReachesTheNextLine) {
    StartEndless(GetParam());
    FacesIgnorePieces();
    for (int kind = 1; kind <= 4; ++kind) {
        Controller().BoxSetActive(kind);
        JumpReachesTheNextLine("face kind " + std::to_string(kind));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes1To10, EveryModeAndFace, ::testing::Range(1, 11));

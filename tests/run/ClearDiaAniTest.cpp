/*
 * Flies a bonus diamond from a start point to its target and checks when it arrives, how it moves
 * and what it pays. MakeBonusDia takes one from the pool and runs its first step at once; later
 * steps follow game time. Arrival plays the sound, adds the count to the stored wallet and
 * switches the object off. Every test starts with 50 in the wallet, so the expected totals are 50
 * plus the counts that have landed.
 */
#include "run/ClearDiaAni.h"

#include <gtest/gtest.h>

#include <cmath>

#include "RewardSceneFixture.h"

using engine::Vector3;

namespace {

class ClearDiaAniTest : public RewardScene {
  protected:
    // The base fixture goes first, then the scene is loaded, and the wallet gets its known start
    // of 50.
    void SetUp() override {
        RewardScene::SetUp();
        Load();
        SetWallet(50);
    }
    // Steps until the diamond sound has played `plays` times in all; the frames, or -1.
    int FramesUntilArrival(int plays = 1) {
        return StepUntil([&] { return PlaysOf("diaSE") >= plays; });
    }
};

}  // namespace

TEST_F(ClearDiaAniTest, FlightTakesMoveTimeOfGameTimeThenSoundsAndBanks) {
    struct Case {
        float moveTime;
        int frames;  // at 60 frames a second
    };
    const Case cases[] = {{1.0f, 60}, {0.5f, 30}, {2.0f, 120}};
    int banked = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moveTime);
        // Set on the whole pool, since the test does not choose which object the next flight gets.
        for (engine::GameObject* o : pool->pooledObjects)
            o->GetComponent<ClearDiaAni>()->moveTime = c.moveTime;
        manager->MakeBonusDia({0, -300, 0}, 4, 1);
        ClearDiaAni* dia = Flying();
        ASSERT_NE(dia, nullptr);
        EXPECT_EQ(dia->textOj->text(), "+1");
        EXPECT_EQ(PlaysOf("diaSE"), banked);
        EXPECT_EQ(Stored(), 50 + banked);

        const int frames = FramesUntilArrival(banked + 1);
        // The window is uneven because the first step is taken inside MakeBonusDia and the flight
        // ends slightly short of the target, within kArrivalSlack.
        EXPECT_GE(frames, c.frames - 2);
        EXPECT_LE(frames, c.frames + 1);
        ++banked;
        EXPECT_EQ(Stored(), 50 + banked);
        EXPECT_EQ(RunState::dia, 50 + banked);  // a count of 1 is done before AddDia returns
        EXPECT_EQ(WalletCount::Pending(), 0);
        EXPECT_FALSE(dia->gameObject().activeSelf());
        EXPECT_NEAR(dia->transform().localPosition().y, kTarget04.y, ClearDiaAni::kArrivalSlack);
    }
}

TEST_F(ClearDiaAniTest, MovesAndGrowsAlongItsCurvesOnTheWay) {
    manager->MakeBonusDia({0, -300, 0}, 4, 1);
    ClearDiaAni* dia = Flying();
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->startScale, (Vector3{0.5f, 0.5f, 1}));
    EXPECT_EQ(dia->endScale, (Vector3{1, 1, 1}));
    Step(29);  // the first step ran at once: t is 30/60 now
    EXPECT_NEAR(dia->t, 0.5f, 1e-4f);
    // Halfway through, the height is midway between -300 and the target, and the scale is 0.5 +
    // 0.5 * (1 - 0.5) = 0.75. The z scale runs from 1 to 1 and so must not change.
    EXPECT_NEAR(dia->transform().localPosition().y, -300 + 0.5f * (kTarget04.y + 300), 0.5f);
    EXPECT_NEAR(dia->transform().localScale().x, 0.75f, 1e-3f);
    EXPECT_NEAR(dia->transform().localScale().z, 1.0f, 1e-6f);
    EXPECT_EQ(PlaysOf("diaSE"), 0);
}

TEST_F(ClearDiaAniTest, FollowsACustomCurveWithoutClamping) {
    // Holds still for half the flight, then overshoots: it arrives as soon as it crosses the
    // target's height, long before t reaches 1.
    for (engine::GameObject* o : pool->pooledObjects)
        o->GetComponent<ClearDiaAni>()->curve =
            engine::AnimationCurve({{0, 0}, {0.5f, 0}, {0.75f, 2}, {1, 1}});
    manager->MakeBonusDia({0, -300, 0}, 4, 1);
    ClearDiaAni* dia = Flying();
    ASSERT_NE(dia, nullptr);
    // With the step at launch t is 21/60 = 0.35, still on the flat part of the curve, so the
    // height has not moved.
    Step(20);
    EXPECT_FLOAT_EQ(dia->transform().localPosition().y, -300);
    const int frames = FramesUntilArrival();
    EXPECT_GT(frames, 0);
    // The curve reaches 2 at t = 0.75, which is frame 45, so it passes 1, the target's height,
    // before that.
    EXPECT_LT(20 + frames, 45);
    EXPECT_EQ(Stored(), 51);
}

TEST_F(ClearDiaAniTest, ArrivesInItsFirstStepWhenNotBelowTarget) {
    // Level with the target, well above it, and below it by less than the arrival slack. All three
    // land within MakeBonusDia, so no flying object is found and no Step is needed. The sound
    // plays once a flight, not once for each of the 5 diamonds.
    const float starts[] = {kTarget04.y, kTarget04.y + 200, kTarget04.y - 0.05f};
    int banked = 0;
    for (float y : starts) {
        SCOPED_TRACE(y);
        manager->MakeBonusDia({40, y, 0}, 4, 5);
        banked += 5;
        EXPECT_EQ(Flying(), nullptr);
        EXPECT_EQ(PlaysOf("diaSE"), banked / 5);
        EXPECT_EQ(Stored(), 50 + banked);
    }
}

TEST_F(ClearDiaAniTest, StandsStillWhileTheGameClockIsStopped) {
    manager->MakeBonusDia({0, -300, 0}, 4, 3);
    ClearDiaAni* dia = Flying();
    ASSERT_NE(dia, nullptr);
    const Vector3 before = dia->transform().localPosition();
    engine::Time::timeScale = 0;
    Step(300);
    EXPECT_EQ(dia->transform().localPosition(), before);
    EXPECT_EQ(PlaysOf("diaSE"), 0);
    EXPECT_EQ(Stored(), 50);
    engine::Time::timeScale = 1;
    // Only the launch step was taken before the stop, so nearly the full 60 frames remain.
    const int frames = FramesUntilArrival();
    EXPECT_GE(frames, 57);
    EXPECT_LE(frames, 60);
    EXPECT_EQ(Stored(), 53);
}

// An unknown kind ignores the position it is given and reuses the last start and target, but its
// own count is still paid: 50 + 1 + 2 = 53.
TEST_F(ClearDiaAniTest, UnknownKindFliesThePreviousFlightAgain) {
    manager->MakeBonusDia({0, -300, 0}, 1, 1);
    ASSERT_GT(FramesUntilArrival(), 0);

    manager->MakeBonusDia({300, -600, 0}, 9, 2);
    ClearDiaAni* dia = Flying();
    ASSERT_NE(dia, nullptr);
    EXPECT_EQ(dia->start, (Vector3{0, -300, 0}));
    EXPECT_EQ(dia->target, kTarget01);
    // One step of 1/60 from x = 0. A flight from the given position would be near 300 instead.
    EXPECT_NEAR(dia->transform().localPosition().x, kTarget01.x / 60, 1.0f);
    ASSERT_GT(FramesUntilArrival(2), 0);
    EXPECT_EQ(Stored(), 53);
}

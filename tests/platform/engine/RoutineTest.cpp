/*
 * Checks how a component's routines start, wait, stop and reuse memory. Each test starts routines
 * on one Owner in a running scene, steps frames of 1/60 s and reads the Owner's counters; a
 * counter that stands still shows that its routine has ended or is waiting.
 */
#include "platform/engine/Routine.h"

#include <gtest/gtest.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

using namespace engine;

namespace {

struct Owner : Component {
    int ticks = 0;
    int waits = 0;
    int afterStop = 0;

    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
    Routine Wait(float sec) {
        for (;;) {
            ++waits;
            co_await WaitSeconds{sec};
        }
    }
    Routine StopsItself() {
        StopAllRoutines();
        ++afterStop;  // runs on to the next await, then ends
        co_await NextFrame{};
        ++afterStop;
    }
    // The routine keeps a reference, so the caller's counter must outlive it. It takes three
    // steps, the first at the start, and ends when the following frame resumes it.
    Routine Counted(int& steps) {
        for (int i = 0; i < 3; ++i) {
            ++steps;
            co_await NextFrame{};
        }
    }
};

class RoutineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        engine.RegisterScene(
            "t", [this](Scene& s) { owner = &s.CreateObject("o").AddComponent<Owner>(); });
        engine.LoadScene("t");
        // One frame passes before each test body, so the owner has already been through its first
        // frame.
        Frames(1);
    }
    void TearDown() override { Time::timeScale = 1.0f; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1 / 60.0f);
    }
    Engine engine;
    Owner* owner = nullptr;
};

}  // namespace

TEST_F(RoutineFixture, FirstStepRunsAtOnceThenOncePerFrame) {
    owner->StartRoutine("tick", owner->Tick());
    EXPECT_EQ(owner->ticks, 1);
    Frames(5);
    EXPECT_EQ(owner->ticks, 6);
}

TEST_F(RoutineFixture, StopByNameEndsEveryRoutineOfThatNameAndNoOther) {
    owner->StartRoutine("tick", owner->Tick());
    owner->StartRoutine("tick", owner->Tick());
    // A wait of 0 s still yields and resumes once a frame, which gives the three extra waits
    // below.
    owner->StartRoutine("other", owner->Wait(0.0f));
    EXPECT_EQ(owner->RoutineCount("tick"), 2);
    owner->StopRoutine("tick");
    EXPECT_EQ(owner->RoutineCount("tick"), 0);
    EXPECT_EQ(owner->RoutineCount("other"), 1);
    const int ticks = owner->ticks, waits = owner->waits;
    Frames(3);
    EXPECT_EQ(owner->ticks, ticks);
    EXPECT_EQ(owner->waits, waits + 3);
}

TEST_F(RoutineFixture, SwitchingTheObjectOffEndsAllItsRoutines) {
    owner->StartRoutine("tick", owner->Tick());
    owner->StartRoutine("wait", owner->Wait(0.05f));
    owner->gameObject().SetActive(false);
    // Counts the routines of the whole scene, and the owner's are the only ones here.
    EXPECT_EQ(owner->scene().routines().Running(), 0);
    // Switching on brings no routine back, as Owner does not start any in OnEnable; both counters
    // stay at their first step.
    owner->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(owner->ticks, 1);
    EXPECT_EQ(owner->waits, 1);
}

TEST_F(RoutineFixture, WaitResumesAfterItsScaledTimeAndStandsStillAtScaleZero) {
    owner->StartRoutine("wait", owner->Wait(0.05f));
    EXPECT_EQ(owner->waits, 1);
    Frames(2);
    EXPECT_EQ(owner->waits, 1);
    Frames(1);  // 3 × 1/60 s = 0.05 s
    EXPECT_EQ(owner->waits, 2);

    Time::timeScale = 0.0f;
    Frames(1);  // the scale takes effect from the next frame
    Frames(60);
    EXPECT_EQ(owner->waits, 2);
    Time::timeScale = 0.5f;
    // Five half-speed frames make about 0.042 s, still short of 0.05.
    Frames(5);
    EXPECT_EQ(owner->waits, 2);
    Frames(1);  // six half-speed frames make 0.05 s
    EXPECT_EQ(owner->waits, 3);
}

TEST_F(RoutineFixture, RoutineThatStopsItselfRunsToItsNextAwaitThenEnds) {
    // The first step runs inside StartRoutine, so the routine stops itself before that call
    // returns. The second increment after the await must not be reached.
    owner->StartRoutine("self", owner->StopsItself());
    EXPECT_EQ(owner->afterStop, 1);
    Frames(3);
    EXPECT_EQ(owner->afterStop, 1);
    EXPECT_EQ(owner->scene().routines().Running(), 0);
}

TEST_F(RoutineFixture, StartOnInactiveObjectIsIgnored) {
    owner->gameObject().SetActive(false);
    // Calling Tick only makes the routine; its body waits for StartRoutine to run it. Since the
    // start is ignored, ticks stays 0.
    owner->StartRoutine("tick", owner->Tick());
    EXPECT_EQ(owner->ticks, 0);
}

TEST_F(RoutineFixture, FinishedFramesAreReusedAndStepsAllocateNothing) {
    int steps = 0;
    owner->StartRoutine("c", owner->Counted(steps));
    Frames(5);
    ASSERT_EQ(steps, 3);
    // Taken after one routine has run to its end, so a frame of the right size is already there
    // for reuse.
    const std::size_t before = RoutineFramePool::SystemAllocations();
    for (int round = 0; round < 10; ++round) {
        owner->StartRoutine("c", owner->Counted(steps));
        Frames(5);
    }
    // 3 steps from the first routine and 3 from each of the 10 rounds.
    EXPECT_EQ(steps, 33);
    EXPECT_EQ(RoutineFramePool::SystemAllocations(), before);
}

// A count of routines rising during play (more lines standing than ever before) takes frames
// from the system in doubling batches, not one by one.
TEST_F(RoutineFixture, RisingRoutineCountTakesFramesInFewBatches) {
    const std::size_t before = RoutineFramePool::SystemAllocations();
    // The long wait keeps all 200 routines standing together, so none can reuse another's frame.
    for (int i = 0; i < 200; ++i) owner->StartRoutine("w", owner->Wait(10.0f));
    EXPECT_EQ(owner->RoutineCount("w"), 200);
    // Seven batches, 4 + 4 + 8 + 16 + 32 + 64 + 128, hold 256 frames; six would hold only 128.
    EXPECT_LE(RoutineFramePool::SystemAllocations() - before, 7u);  // 4, 4, 8, ... 128
    owner->StopRoutine("w");
    const std::size_t grown = RoutineFramePool::SystemAllocations();
    // The 200 frames given back by StopRoutine serve the second round, so the system is not asked
    // again.
    for (int i = 0; i < 200; ++i) owner->StartRoutine("w", owner->Wait(10.0f));
    EXPECT_EQ(RoutineFramePool::SystemAllocations(), grown);
}

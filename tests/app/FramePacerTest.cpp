#include "app/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double kPeriod = 1.0 / 60.0;

// Frames of 2 ms each: the loop sleeps out the rest of every 1/60 s slot, and the frames start
// a slot apart, with no drift over many frames.
TEST(FramePacer, ShortFramesSleepToTheNextSlotWithoutDrift) {
    app::FramePacer pacer(kPeriod);
    double now = 1.0;
    EXPECT_EQ(pacer.WaitSec(now), 0.0) << "the first frame sets the pace";
    double start = now, sleptSec = 0;
    for (int frame = 0; frame < 600; ++frame) {
        now += 0.002;  // the frame's work
        const double wait = pacer.WaitSec(now);
        EXPECT_GE(wait, 0.0);
        sleptSec += wait;
        now += wait;
    }
    EXPECT_NEAR(now - start, 600 * kPeriod, 1e-6) << "600 frames take 10 s";
    EXPECT_NEAR(sleptSec / (now - start), 1.0 - 0.002 / kPeriod, 1e-3) << "88 % of the time asleep";
}

// A frame that takes longer than its slot is followed at once, and the pace resumes from there
// instead of rushing frames to catch up.
TEST(FramePacer, AnOverrunStartsTheNextFrameAtOnceWithoutCatchingUp) {
    app::FramePacer pacer(kPeriod);
    pacer.WaitSec(0.0);
    EXPECT_NEAR(pacer.WaitSec(0.002), kPeriod - 0.002, 1e-9);
    EXPECT_EQ(pacer.WaitSec(kPeriod + 0.1), 0.0) << "a 100 ms stall";
    EXPECT_NEAR(pacer.WaitSec(kPeriod + 0.102), kPeriod - 0.002, 1e-9) << "one slot on, no burst";
}

}  // namespace

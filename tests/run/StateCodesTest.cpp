/*
 * Runs the state rules over a list of codes: which ones count as play, what a failure turns them
 * into and what follows the failure. The second test applies the same rules through the shared run
 * state.
 */
#include "run/StateCodes.h"

#include <gtest/gtest.h>

#include "run/RunState.h"

using namespace StateCode;

namespace {

// Includes a number that is no code, to show that unknown values pass through unchanged.
constexpr int kEveryCode[] = {
    kBeforeStart, kEndlessAsked,         kEndlessCountdown,   kEndlessPlay,
    kEndlessFail, kEndlessContinueOffer, kEndlessGameOver,    kHome,
    kStageAsked,  kStageCountdown,       kStagePlay,          kStageCleared,
    kStageFail,   kStageGameOver,        kStageContinueOffer, 7 /* no such code */};

}  // namespace

TEST(StateCodes, OnlyPlayFailsAndOnlyFailsAreDecided) {
    for (int code : kEveryCode) {
        const bool play = code == kEndlessPlay || code == kStagePlay;
        EXPECT_EQ(InPlay(code), play) << code;
        const int failed = code == kEndlessPlay ? kEndlessFail
                           : code == kStagePlay ? kStageFail
                                                : code;
        EXPECT_EQ(FailedFrom(code), failed) << code;
        // The two fail codes are the only ones that move on, so they are checked separately below.
        if (code != kEndlessFail && code != kStageFail) {
            EXPECT_EQ(AfterFail(code, true), code) << code;
            EXPECT_EQ(AfterFail(code, false), code) << code;
        }
    }
    EXPECT_EQ(AfterFail(kEndlessFail, true), kEndlessContinueOffer);
    EXPECT_EQ(AfterFail(kEndlessFail, false), kEndlessGameOver);
    EXPECT_EQ(AfterFail(kStageFail, true), kStageContinueOffer);
    EXPECT_EQ(AfterFail(kStageFail, false), kStageGameOver);
}

TEST(StateCodes, AFailRecordsItsCauseAndLineEvenWhenItChangesNoState) {
    for (int code : kEveryCode) {
        // Reset for every code, so values recorded in the previous round cannot satisfy the
        // checks.
        RunState::ResetToClassSetUp();
        RunState::state = code;
        RunState::FailRun(FailCause::kBarRanOut, 14.0f);
        EXPECT_EQ(RunState::state, FailedFrom(code)) << code;
        EXPECT_EQ(RunState::contiset, 2) << code;
        EXPECT_EQ(RunState::nowpoy, 14.0f) << code;
    }
    // The run state is static, so it is restored for tests that run later in the process.
    RunState::ResetToClassSetUp();
}

#include "platform/services/BackKey.h"

#include <gtest/gtest.h>

namespace services {
namespace {

TEST(BackKey, APressIsSeenInExactlyOneFrame) {
    BackKey back;
    back.BeginFrame();
    EXPECT_FALSE(back.WasPressedThisFrame());

    back.Press();
    EXPECT_FALSE(back.WasPressedThisFrame());  // seen from the next frame's start
    back.BeginFrame();
    EXPECT_TRUE(back.WasPressedThisFrame());
    EXPECT_TRUE(back.WasPressedThisFrame());  // asking twice in a frame does not consume it
    back.BeginFrame();
    EXPECT_FALSE(back.WasPressedThisFrame());
}

TEST(BackKey, SeveralPressesBeforeAFrameCountOnce) {
    BackKey back;
    back.Press();
    back.Press();
    back.BeginFrame();
    EXPECT_TRUE(back.WasPressedThisFrame());
    back.BeginFrame();
    EXPECT_FALSE(back.WasPressedThisFrame());
}

TEST(BackKey, APressDuringAFrameIsNotLost) {
    BackKey back;
    back.Press();
    back.BeginFrame();
    back.Press();  // arrives while this frame's press is being handled
    EXPECT_TRUE(back.WasPressedThisFrame());
    back.BeginFrame();
    EXPECT_TRUE(back.WasPressedThisFrame());
}

}  // namespace
}  // namespace services

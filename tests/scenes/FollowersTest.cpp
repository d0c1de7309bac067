/*
 * Runs the game scene from home into an endless run and checks what follows the box: the camera
 * rig, which climbs to the box's start height, and the on-screen marker, whose interface position
 * must match the box's projection through the camera.
 */
#include "scenes/Followers.h"

#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "tests/pieces/GameLines.h"

using namespace StateCode;

namespace {
class FollowersTest : public GameLines {};
}  // namespace

TEST_F(FollowersTest, CameraRisesFromBelowToTheBoxWhenARunIsSetUp) {
    Seconds(4);
    gm().SetState(kEndlessAsked);
    Frames(1);
    const float startY = Object("mainCam").transform().position().y;
    EXPECT_LT(startY, -9.5f);
    Seconds(3);
    const engine::Vector3 rig = Object("mainCam").transform().position();
    EXPECT_NEAR(rig.y, GameManager::kBoxStart.y, 0.05f);
    EXPECT_EQ(rig.x, 0.0f);
    EXPECT_EQ(rig.z, -10.0f);
    // The view keeps the box in its lower half, with the lines above it in sight.
    const auto& eye = *Object("Main Camera").GetComponent<engine::Camera>();
    const float eyeY = eye.transform().position().y;
    EXPECT_GT(eyeY, rig.y);
    // Position plus orthographicSize is the top edge of the view, so at least 6 units above the
    // rig stay visible.
    EXPECT_GT(eyeY + eye.orthographicSize, rig.y + 6.0f);
}

TEST_F(FollowersTest, MarkerStandsOverTheBoxOnlyDuringARun) {
    EXPECT_FALSE(IsActive("boxFollow"));
    EXPECT_FALSE(IsActive("boxFollowStage"));
    gm().SetState(kEndlessAsked);
    Frames(2);
    ASSERT_TRUE(IsActive("boxFollow"));
    Frames(1);
    const auto& eye = *Object("Main Camera").GetComponent<engine::Camera>();
    const engine::Vector2 screen =
        eye.WorldToScreen(Object("boxMove").transform().position(), {720, 1280});
    const engine::Vector3 parent = Object("endlessScore").transform().localPosition();
    const engine::Vector3 local = Object("boxFollow").transform().localPosition();
    EXPECT_NEAR(parent.x + local.x, screen.x - 360, 1.0f);
    // Screen points count from the top left of a 720 by 1280 view, interface positions from its
    // centre with y upwards. A box at screen (360, 900) therefore belongs at (0, -260).
    EXPECT_NEAR(parent.y + local.y, 640 - screen.y, 1.0f);
}

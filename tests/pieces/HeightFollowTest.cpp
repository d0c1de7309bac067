/*
 * Checks how a follower closes on a target, first through the step function on plain vectors, then
 * through a camera and a band chasing one box in a live scene. The fixture builds that scene anew
 * for each test and steps it by hand at 1/60 s, so an expected height is the distance times the
 * rate times the frame. Only the height is chased; x and z do not go to the box's.
 */
#include "pieces/HeightFollow.h"

#include <gtest/gtest.h>

#include "pieces/cameraMove.h"
#include "pieces/itemMove.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

using engine::Vector3;

// Rate 0.3 over a 0.5 s frame covers 0.15 of the 10 units, which is 1.5. Rate 30 would cover 15
// times the way, so the step ends on the target. A zero frame and a negative rate both leave the
// height at 4.
TEST(FollowStep, MovesTheRateTimesTheFrameOfTheWayAndNeverPastTheTarget) {
    EXPECT_EQ(FollowStep({0, 0, 0}, {0, 10, 0}, 0.3f, 0.5f), (Vector3{0, 1.5f, 0}));
    EXPECT_EQ(FollowStep({0, 0, 0}, {0, 10, 0}, 30.0f, 0.5f), (Vector3{0, 10, 0}));
    EXPECT_EQ(FollowStep({0, 4, 0}, {0, 10, 0}, 0.3f, 0.0f), (Vector3{0, 4, 0}));
    EXPECT_EQ(FollowStep({0, 4, 0}, {0, 10, 0}, -2.0f, 0.5f), (Vector3{0, 4, 0}));
}

namespace {

// The two followers chasing one box, in a scene of their own.
class HeightFollowers : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Time::Reset();
        m_engine.RegisterScene("f", [this](engine::Scene& s) {
            box = &s.CreateObject("box");
            box->transform().SetPosition({3, 12, 4});
            cam = &s.CreateObject("cam").AddComponent<cameraMove>();
            cam->box = box;
            cam->transform().SetPosition({0, -10, -10});
            band = &s.CreateObject("band").AddComponent<itemMove>();
            band->box = box;
            band->itemSpeed = 2.0f;
            band->transform().SetPosition({1, 0, 2});
        });
        m_engine.LoadScene("f");
    }
    // The time scale is static and outlives the fixture, so a value set by a test is undone here.
    void TearDown() override { engine::Time::timeScale = 1.0f; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(1.0f / 60.0f);
    }
    engine::GameObject* box = nullptr;
    cameraMove* cam = nullptr;
    itemMove* band = nullptr;

  private:
    engine::Engine m_engine;
};

}  // namespace

TEST_F(HeightFollowers, ChaseTheBoxHeightOnTheirOwnAxis) {
    EXPECT_EQ(cam->camSpeed, 0.3f);
    Frames(1);
    const Vector3 c = cam->transform().position();
    EXPECT_EQ(c.x, 0.0f);
    EXPECT_EQ(c.z, -10.0f);
    // From -10 up to 12 is 22 units; 0.3 of that per second, over one frame, is 0.11, so the
    // camera stands at -9.89.
    EXPECT_NEAR(c.y, -10.0f + 22.0f * 0.3f / 60.0f, 1e-4f);
    // The band was placed at x 1 and z 2 and is brought to 0 on both, while the camera kept its z
    // of -10.
    const Vector3 b = band->transform().position();
    EXPECT_EQ(b.x, 0.0f);
    EXPECT_EQ(b.z, 0.0f);
    EXPECT_NEAR(b.y, 12.0f * 2.0f / 60.0f, 1e-4f);
    Frames(60 * 30);
    EXPECT_NEAR(cam->transform().position().y, 12.0f, 0.05f);
    EXPECT_NEAR(band->transform().position().y, 12.0f, 1e-3f);
}

TEST_F(HeightFollowers, StandStillWhileTheClockIsStopped) {
    Frames(5);
    const float camY = cam->transform().position().y;
    const float bandY = band->transform().position().y;
    engine::Time::timeScale = 0.0f;
    Frames(30);
    EXPECT_EQ(cam->transform().position().y, camY);
    EXPECT_EQ(band->transform().position().y, bandY);
}

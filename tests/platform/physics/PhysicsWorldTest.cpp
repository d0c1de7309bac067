/*
 * Checks how the physics world turns frame time into fixed steps, and how it keeps bodies,
 * colliders and contacts in line with objects that code moves. The tests build objects with the
 * fixture's helpers, run frames, and then read velocity, position, step count, ray casts or the
 * trigger log. The tests that loop over a case table call SetUp for each row, which resets the
 * clock and loads the scene again, so a row does not build on the objects of the row before.
 */
#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using PhysicsWorldTest = PhysicsFixture;

constexpr float kGravity = 9.81f;

// Free fall measures how much world time the steps covered: v = -g × t.
TEST_F(PhysicsWorldTest, StepsSpendWallClockTimeAndScaleEachStepsLength) {
    struct Case {
        const char* name;
        float frameSec;
        int frames;
        float timeScale;
        int expectedSteps;
        // World time covered: steps × step length × time scale. Four steps at scale 0.5 give 2 ×
        // step, and the expected fall speed is 9.81 times that.
        float expectedWorldSec;
    };
    const float step = PhysicsWorld::kFixedStepSec;
    // In the half-frame row the first frame is too short for a step, so its time has to be carried
    // over; the second frame then completes one step.
    const Case cases[] = {
        {"one frame, one step", step, 1, 1.0f, 1, step},
        {"a double-length frame runs two steps", 2 * step, 1, 1.0f, 2, 2 * step},
        {"half frames add up to a step", step / 2, 2, 1.0f, 1, step},
        {"half speed halves the step, not the count", step, 4, 0.5f, 4, 2 * step},
        {"double speed doubles the step", step, 1, 2.0f, 1, 2 * step},
        {"stopped clock still counts steps, moves nothing", step, 3, 0.0f, 3, 0.0f},
        {"a long stall is capped", 1.0f, 1, 1.0f, PhysicsWorld::kMaxStepsPerFrame,
         PhysicsWorld::kMaxStepsPerFrame * step},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Rigidbody2D& body = DynamicBox("faller", {0, 10});
        // Only the difference between two readings is checked, so the counter need not start at
        // zero.
        const std::uint64_t before = world().stepCount();
        Time::timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) engine.Step(c.frameSec);
        EXPECT_EQ(world().stepCount() - before, static_cast<std::uint64_t>(c.expectedSteps));
        EXPECT_NEAR(body.velocity().y, -kGravity * c.expectedWorldSec, 1e-4f);
        // With no world time there is nothing to integrate, so the position is compared exactly
        // and not within a tolerance.
        if (c.expectedWorldSec == 0.0f) {
            EXPECT_EQ(body.position(), (Vector2{0, 10}));
        }
    }
}

TEST_F(PhysicsWorldTest, BacklogBeyondTheCapIsDroppedNotReplayed) {
    DynamicBox("faller", {0, 10});
    engine.Step(1.0f);
    const std::uint64_t after = world().stepCount();
    // If the rest of the one-second frame had been kept, this frame would run more than the single
    // step expected of it.
    Frames(1);
    EXPECT_EQ(world().stepCount(), after + 1);
}

TEST_F(PhysicsWorldTest, GravityIsSettable) {
    EXPECT_EQ(world().gravity(), (Vector2{0.0f, -9.81f}));
    world().SetGravity({3.0f, 0.0f});
    Rigidbody2D& body = DynamicBox("drifter", {0, 0});
    Frames(1);
    EXPECT_NEAR(body.velocity().x, 3.0f * PhysicsWorld::kFixedStepSec, 1e-5f);
    EXPECT_EQ(body.velocity().y, 0.0f);
}

TEST_F(PhysicsWorldTest, StoppedClockFreezesBodiesAndContacts) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {2, 2}, true);
    auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
    // The box's lower edge is at 2.5 and the zone's top at 1. At speed 6 the gap of 1.5 takes 0.25
    // s of world time, so a clock that still ran would soon show up as movement.
    Rigidbody2D& box = DynamicBox("box", {0, 3});
    box.SetGravityScale(0.0f);
    box.SetVelocity({0, -6});
    Time::timeScale = 0.0f;

    Frames(60);
    EXPECT_EQ(box.position(), (Vector2{0, 3}));
    EXPECT_EQ(box.transform().position(), (Vector3{0, 3, 0}));
    EXPECT_EQ(box.velocity(), (Vector2{0, -6}));

    // Moved into the zone by code while stopped: it is there, but no contact begins.
    box.transform().SetPosition({0, 0, 0});
    Frames(10);
    EXPECT_TRUE(zoneLog.entries.empty());
    // The zone's top at y = 1 lies above the box's top at 0.5, so a ray coming down from y = 5
    // reaches the zone first. Passing the zone's object keeps it out of the result, and the box is
    // found at its new place.
    EXPECT_EQ(world().RayCast({0.25f, 5}, {0, -1}, 10, &zone.gameObject()).collider,
              &ColliderOf(box));

    Time::timeScale = 1.0f;
    // Without velocity and with gravity scale 0 the box stays inside the zone, so a single enter
    // and no exit is the whole log.
    box.SetVelocity({});
    Frames(2);
    EXPECT_EQ(zoneLog.Calls(),
              (std::vector<std::pair<bool, Collider2D*>>{{kEnter, &ColliderOf(box)}}));
}

// Bodies and static colliders follow objects moved by code, directly or through a parent.
TEST_F(PhysicsWorldTest, ObjectMovedByCodeDragsItsBody) {
    struct Case {
        const char* name;
        bool withBody;
        bool moveParent;
    };
    const Case cases[] = {
        {"dynamic, moved itself", true, false},
        {"dynamic, parent moved", true, true},
        {"static, moved itself", false, false},
        {"static, parent moved", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        world().SetGravity({0, 0});
        GameObject& holder = Object("holder", {0, 0});
        GameObject& thing = Object("thing", {0, 0}, &holder);
        if (c.withBody) thing.AddComponent<Rigidbody2D>();
        auto& collider = thing.AddComponent<BoxCollider2D>();
        // Steps are run at the old place first, so that the checks below are about a move and not
        // about a first placement.
        Frames(2);

        // Both objects start at the origin, so moving the holder to (5, 3) brings the child there
        // too, and one expected position serves each row.
        GameObject& moved = c.moveParent ? holder : thing;
        moved.transform().SetPosition({5, 3, 0});
        // Queries see the new place at once, before any step.
        EXPECT_EQ(world().RayCast({-10, 3}, {1, 0}, 20).collider, &collider);
        EXPECT_FALSE(world().RayCast({-10, 0}, {1, 0}, 20));
        Frames(1);
        // The step must not write the body's old position back over the place that code gave the
        // object.
        EXPECT_EQ(thing.transform().position(), (Vector3{5, 3, 0}));
        if (c.withBody) {
            EXPECT_EQ(thing.GetComponent<Rigidbody2D>()->position(), (Vector2{5, 3}));
        }
    }
}

TEST_F(PhysicsWorldTest, FallingBoxLandsOnSurfaceMovedThereByCode) {
    BoxCollider2D& floor = StaticBox("floor", {20, 0}, {6, 0.2f});
    Rigidbody2D& box = DynamicBox("box", {0, 3});
    // One step is taken with the floor still away. It spans x from 17 to 23 there, so the box at x
    // = 0 would fall past it if the later move went unnoticed.
    Frames(1);
    floor.transform().SetPosition({0, 0, 0});
    Frames(180);
    // Half the floor's height plus half the box's: 0.1 + 0.5 = 0.6.
    EXPECT_NEAR(box.position().y, 0.6f, 0.03f);
}

TEST_F(PhysicsWorldTest, SceneUnloadWithLiveContactsTearsDownCleanly) {
    engine.RegisterScene("busy", [](Scene& s) {
        GameObject& floor = s.CreateObject("floor");
        floor.AddComponent<BoxCollider2D>(Vector2{10, 0.2f}).SetOneWay(true);
        GameObject& zone = s.CreateObject("zone");
        zone.AddComponent<BoxCollider2D>(Vector2{4, 4}).SetIsTrigger(true);
        zone.AddComponent<TriggerLog>();
        GameObject& box = s.CreateObject("box");
        box.transform().SetLocalPosition({0, 1, 0});
        box.AddComponent<Rigidbody2D>();
        box.AddComponent<BoxCollider2D>();
        GameObject& face = s.CreateObject("face", &box);
        face.AddComponent<BoxCollider2D>().SetIsTrigger(true);
    });
    engine.RegisterScene("empty", [](Scene&) {});
    engine.LoadScene("busy");
    Frames(30);
    // Shows that a contact really began, so the scene change below has contacts to tear down.
    ASSERT_FALSE(engine.activeScene()->Find("zone")->GetComponent<TriggerLog>()->entries.empty());
    engine.LoadScene("empty");
    // In the busy scene this ray along y = 0 would cross the zone, which spans x from -2 to 2. A
    // hit here would mean that a collider outlived its scene.
    EXPECT_FALSE(Physics2D::Raycast({-5, 0}, {1, 0}, 10));
    engine.LoadScene("busy");
    Frames(5);
}

}  // namespace
}  // namespace physics_test

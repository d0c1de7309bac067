/*
 * Checks how a rigid body answers to forces, velocity, placement, frozen rotation and being
 * switched off. Gravity is zero unless a test sets it, so a change in speed can be put down to the
 * call under test. Forces are gathered and take effect at the next step that covers world time,
 * while SetPosition acts at once. Expected speeds are worked out from kStep, so they do not depend
 * on one particular step length.
 */
#include "platform/physics/Rigidbody2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

class Rigidbody2DTest : public PhysicsFixture {
  protected:
    // The base call comes first because it loads the scene whose world is changed here. Tests that
    // call SetUp inside a loop get this version, and so zero gravity, on each pass.
    void SetUp() override {
        PhysicsFixture::SetUp();
        world().SetGravity({0, 0});
    }
};

constexpr float kStep = PhysicsWorld::kFixedStepSec;

// A force acts over one step: Δv = F / m × step, with m from the solid colliders or fixed.
TEST_F(Rigidbody2DTest, ForceChangesVelocityByItsMassOverOneStep) {
    struct Case {
        const char* name;
        Vector2 size;
        float density;
        bool trigger;
        // Zero leaves the mass to the colliders; only a value above zero is passed to SetMass.
        float fixedMass;
        float expectedMass;
    };
    // Mass is area × density: a 2 × 1 box at density 1 weighs 2, and a 1 × 1 box at density 3
    // weighs 3. In the last row the 2 × 2 box would weigh 4, but the fixed 0.5 replaces it.
    const Case cases[] = {
        {"unit box", {1, 1}, 1, false, 0, 1},
        {"area counts", {2, 1}, 1, false, 0, 2},
        {"density counts", {1, 1}, 3, false, 0, 3},
        {"a trigger weighs nothing: default mass", {4, 4}, 1, true, 0, 1},
        {"fixed mass wins", {2, 2}, 1, false, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Rigidbody2D& body = DynamicBox("body", {0, 0}, c.size, c.trigger);
        // The density changes after the collider has joined the body, so the mass has to follow
        // the current value and not the one at creation.
        ColliderOf(body).SetDensity(c.density);
        if (c.fixedMass > 0) body.SetMass(c.fixedMass);
        EXPECT_NEAR(body.mass(), c.expectedMass, 1e-4f);

        body.AddForce({6, 0});
        EXPECT_EQ(body.velocity(), (Vector2{}));  // nothing until the step
        Frames(1);
        // A force of 6 on mass 2 gives 3 × step, and on mass 0.5 it gives 12 × step.
        const float dv = 6 / c.expectedMass * kStep;
        EXPECT_NEAR(body.velocity().x, dv, 1e-5f);
        Frames(1);  // used up
        EXPECT_NEAR(body.velocity().x, dv, 1e-5f);
    }
}

TEST_F(Rigidbody2DTest, ForcesAddedBeforeOneStepAddUp) {
    Rigidbody2D& body = DynamicBox("body", {0, 0});
    body.AddForce({0, 30});
    body.AddForce({0, 30});
    Frames(1);
    // The unit box weighs 1, so 30 + 30 gives 60 × step. If the second call replaced the first,
    // this would read 30 × step.
    EXPECT_NEAR(body.velocity().y, 60 * kStep, 1e-5f);
}

// A jump asked for while the game clock is stopped happens when it runs again, not never.
TEST_F(Rigidbody2DTest, ForceWaitsWhileTheClockIsStopped) {
    Rigidbody2D& body = DynamicBox("body", {0, 0});
    Time::timeScale = 0.0f;
    body.AddForce({0, 60});
    // These frames still run steps, but of zero length. If such a step used the force up, the last
    // check would find no speed.
    Frames(5);
    EXPECT_EQ(body.velocity(), (Vector2{}));
    EXPECT_EQ(body.position(), (Vector2{}));
    Time::timeScale = 1.0f;
    Frames(1);
    EXPECT_NEAR(body.velocity().y, 60 * kStep, 1e-5f);
}

TEST_F(Rigidbody2DTest, GravityScaleChangesAtRunTime) {
    world().SetGravity({0, -10});
    Rigidbody2D& body = DynamicBox("body", {0, 0});
    body.SetGravityScale(0.0f);
    Frames(30);
    EXPECT_EQ(body.position(), (Vector2{}));
    // The body has been still for 30 frames, and the new scale must take hold at the very next
    // step: -10 × 2 = -20 per second.
    body.SetGravityScale(2.0f);
    EXPECT_EQ(body.gravityScale(), 2.0f);
    Frames(1);
    EXPECT_NEAR(body.velocity().y, -20 * kStep, 1e-5f);
}

TEST_F(Rigidbody2DTest, SetPositionMovesBodyAndObjectAtOnceKeepingVelocity) {
    Rigidbody2D& body = DynamicBox("body", {0, 0});
    // The 2D body knows nothing of depth, so z = -3 has to survive both the step and SetPosition,
    // which takes only x and y.
    body.transform().SetLocalPosition({0, 0, -3});
    Frames(1);
    body.SetVelocity({1, 0});
    body.SetPosition({3, 4});
    EXPECT_EQ(body.position(), (Vector2{3, 4}));
    EXPECT_EQ(body.transform().position(), (Vector3{3, 4, -3}));
    Frames(1);
    // One step at speed 1 adds 1 × step to x, so the jump to (3, 4) did not cost the body its
    // velocity.
    EXPECT_NEAR(body.position().x, 3 + kStep, 1e-5f);
    EXPECT_EQ(body.velocity(), (Vector2{1, 0}));
}

// Positions are written back in the world frame, through a moved and turned parent.
TEST_F(Rigidbody2DTest, WritesBackWorldPlacementUnderATurnedParent) {
    world().SetGravity({0, -10});
    GameObject& holder = Object("holder", {10, 0});
    holder.transform().SetLocalRotationZ(90);
    holder.transform().SetLocalScale({2, 2, 1});
    GameObject& thing = Object("thing", {0, 0}, &holder);
    auto& body = thing.AddComponent<Rigidbody2D>();
    thing.AddComponent<BoxCollider2D>();
    Frames(60);
    const Vector3 p = thing.transform().position();
    // The holder is turned by 90 degrees, so a fall written back as a local offset would show up
    // along world x and move it away from 10.
    EXPECT_NEAR(p.x, 10.0f, 1e-4f);
    EXPECT_LT(p.y, -4.0f);
    EXPECT_NEAR(p.y, body.position().y, 1e-4f);
    EXPECT_NEAR(thing.transform().rotationZ(), 90.0f, 1e-4f);
}

TEST_F(Rigidbody2DTest, FrozenRotationKeepsATiltedBoxTilted) {
    for (bool freeze : {true, false}) {
        SCOPED_TRACE(freeze ? "frozen" : "free");
        SetUp();
        // SetUp has just put gravity back to zero, so each pass has to set it again.
        world().SetGravity({0, -9.81f});
        StaticBox("ground", {0, 0}, {20, 0.2f});
        Rigidbody2D& box = DynamicBox("box", {0, 2});
        // Rotation is frozen by default; the free pass depends on the explicit call below.
        EXPECT_TRUE(box.freezeRotation());
        box.SetFreezeRotation(freeze);
        box.transform().SetLocalRotationZ(30);
        Frames(240);
        const float rotation = box.transform().rotationZ();
        if (freeze) {
            EXPECT_EQ(rotation, 30.0f);
        } else {
            // Tipped over onto a face: a multiple of 90 degrees.
            const float offFace = std::abs(std::remainder(rotation, 90.0f));
            EXPECT_LT(offFace, 1.0f) << rotation;
        }
    }
}

TEST_F(Rigidbody2DTest, SwitchedOffBodyComesBackAtRestAtItsPlacement) {
    world().SetGravity({0, -10});
    Rigidbody2D& body = DynamicBox("body", {0, 0});
    // The first of the 30 steps uses this force up. The speed it leaves must be gone after the
    // body has been off.
    body.AddForce({100, 0});
    Frames(30);
    ASSERT_LT(body.velocity().y, -1.0f);
    body.gameObject().SetActive(false);
    body.transform().SetPosition({5, 5, 0});
    body.AddForce({100, 0});  // added while off: waits for the body's first step
    body.gameObject().SetActive(true);
    EXPECT_EQ(body.position(), (Vector2{5, 5}));
    EXPECT_EQ(body.velocity(), (Vector2{}));
    Frames(1);
    EXPECT_NEAR(body.velocity().y, -10 * kStep, 1e-5f);
    // Only the force added while the body was off counts. Had the earlier speed been kept, this
    // would be 200 × step.
    EXPECT_NEAR(body.velocity().x, 100 * kStep, 1e-4f);
}

TEST_F(Rigidbody2DTest, VelocitySetBeforeTheBodyExistsIsItsStartingVelocity) {
    GameObject& o = Object("late", {0, 0});
    // The object is switched off before the body is added, so the component itself has to hold the
    // velocity until the object comes on.
    o.SetActive(false);
    auto& body = o.AddComponent<Rigidbody2D>();
    o.AddComponent<BoxCollider2D>();
    body.SetVelocity({0, 6});
    EXPECT_EQ(body.velocity(), (Vector2{0, 6}));
    o.SetActive(true);
    Frames(1);
    EXPECT_NEAR(body.position().y, 6 * kStep, 1e-5f);
}

}  // namespace
}  // namespace physics_test

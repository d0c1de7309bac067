/*
 * Checks ray casts against a row of boxes, both directly on the PhysicsWorld and through the
 * static Physics2D call that uses the active scene. The fixture lays out the row, and a table of
 * rays states which box is met and how far away. Further tests cover a body moved through its
 * transform just before the cast, and an engine with no scene or no physics world.
 */
#include "platform/physics/Physics2D.h"

#include <gtest/gtest.h>

#include <string_view>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

// Three boxes one unit wide lie along the x axis: near spans 1.5 to 2.5, mid 3.5 to 4.5 and far
// 5.5 to 6.5.
class RayCastTest : public PhysicsFixture {
  protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        // Made out of order along the ray, so the nearest is not the first made.
        far = &StaticBox("far", {6, 0}, {1, 1});
        group = &Object("group", {0, 0});
        near = &group->AddComponent<BoxCollider2D>();
        // The collider is offset while its object stays at the origin, so a hit has to come from
        // the shape's place and not the object's.
        near->SetOffset({2, 0});
        near->SetIsTrigger(true);
        mid = &StaticBox("mid", {4, 0}, {1, 1});
    }
    // Any name other than near and mid yields far, so table rows must use just these three names.
    BoxCollider2D* Named(std::string_view name) const {
        return name == "near" ? near : name == "mid" ? mid : far;
    }
    BoxCollider2D* far = nullptr;
    BoxCollider2D* near = nullptr;
    BoxCollider2D* mid = nullptr;
    GameObject* group = nullptr;
};

TEST_F(RayCastTest, ReturnsTheNearestColliderWithItsPointDistanceAndObject) {
    struct Case {
        const char* name;
        Vector2 origin;
        Vector2 direction;
        float distance;
        bool ignoreGroup;
        const char* expected;  // near, mid, far or none
        float expectedDistance;
    };
    // Distances run to the facing edge: from 0 to near is 2 - 0.5 = 1.5, from 10 back to far is 10
    // - 6.5 = 3.5, and from 2 to mid is 3.5 - 2 = 1.5. A reach of 1.4 stops short of 1.5, and a
    // height of 0.6 clears the half height of 0.5.
    const Case cases[] = {
        {"nearest, a trigger", {0, 0}, {1, 0}, 10, false, "near", 1.5f},
        {"direction length does not matter", {0, 0}, {5, 0}, 10, false, "near", 1.5f},
        {"ignored object and its children are skipped", {0, 0}, {1, 0}, 10, true, "mid", 3.5f},
        {"from inside: met at once", {2, 0}, {1, 0}, 10, false, "near", 0.0f},
        {"from inside an ignored one", {2, 0}, {1, 0}, 10, true, "mid", 1.5f},
        {"from the far side", {10, 0}, {-1, 0}, 10, false, "far", 3.5f},
        {"too short", {0, 0}, {1, 0}, 1.4f, false, nullptr, 0},
        {"pointing away", {0, 0}, {-1, 0}, 10, false, nullptr, 0},
        {"no direction", {0, 0}, {0, 0}, 10, false, nullptr, 0},
        {"passes above", {0, 0.6f}, {1, 0}, 10, false, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameObject* ignore = c.ignoreGroup ? group : nullptr;
        // Both entry points must agree on every row.
        for (bool throughActiveScene : {false, true}) {
            const RaycastHit2D hit =
                throughActiveScene ? Physics2D::Raycast(c.origin, c.direction, c.distance, ignore)
                                   : world().RayCast(c.origin, c.direction, c.distance, ignore);
            if (!c.expected) {
                EXPECT_FALSE(hit);
                EXPECT_EQ(hit.gameObject, nullptr);
                continue;
            }
            BoxCollider2D* expected = Named(c.expected);
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit.collider, expected);
            EXPECT_EQ(hit.gameObject, &expected->gameObject());
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-4f);
            // Rows that expect a hit point straight left or right, so the sign of x is enough to
            // get the unit direction; a slanted row would need real normalising.
            const Vector2 unit = c.direction.x > 0 ? Vector2{1, 0} : Vector2{-1, 0};
            const Vector2 point = c.origin + unit * c.expectedDistance;
            EXPECT_NEAR(hit.point.x, point.x, 1e-4f);
            EXPECT_NEAR(hit.point.y, point.y, 1e-4f);
            // A ray that starts inside a box crosses no face, so its normal is left unchecked.
            if (c.expectedDistance > 0) {
                EXPECT_EQ(hit.normal, (Vector2{-unit.x, 0}));
            }
        }
    }
}

TEST_F(RayCastTest, SeesBodiesWhereTheirObjectsNowAre) {
    Rigidbody2D& body = DynamicBox("body", {0, -20});
    body.SetGravityScale(0.0f);
    Frames(1);
    // Set on the transform with no frame run afterwards, so the cast must pick up the new place by
    // itself rather than use the one from the last step.
    body.transform().SetPosition({1, 0, 0});  // between the origin and `near`
    EXPECT_EQ(world().RayCast({-5, 0}, {1, 0}, 20).collider, &ColliderOf(body));
}

// Uses no fixture, because it needs an engine that has no physics world.
TEST(Physics2D, RaycastWithoutSceneOrWorldMeetsNothing) {
    Time::Reset();
    Engine engine;
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    engine.RegisterScene("bare", [](Scene& s) { s.CreateObject("plain"); });
    engine.LoadScene("bare");
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 10));
    // Asked after the cast, to show that casting does not create a world as a side effect.
    EXPECT_EQ(engine.activeScene()->FindSystem<PhysicsWorld>(), nullptr);
}

}  // namespace
}  // namespace physics_test

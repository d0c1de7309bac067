/*
 * Checks where a box collider ends up in the physics world as its size, offset, scale and rotation
 * change. Most results are read by casting rays at the box and comparing the hit point with its
 * expected edge. Contact continuity is read from a TriggerLog, which records enter and exit calls
 * as frames are run.
 */
#include "platform/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/physics/PhysicsFixture.h"

namespace physics_test {
namespace {

using Calls = std::vector<std::pair<bool, Collider2D*>>;
using BoxCollider2DTest = PhysicsFixture;

TEST_F(BoxCollider2DTest, SizeAndOffsetPlaceTheBoxInTheObjectsScaledSpace) {
    GameObject& o = Object("o", {10, 0});
    o.transform().SetLocalScale({2, 3, 1});
    auto& box = o.AddComponent<BoxCollider2D>(Vector2{1, 2});
    box.SetOffset({1, 0});
    // Centre at 10 + 1 × 2 = 12, half width 1 × 2 / 2 = 1, half height 2 × 3 / 2 = 3.
    EXPECT_NEAR(world().RayCast({0, 0}, {1, 0}, 20).point.x, 11.0f, 1e-4f);
    EXPECT_NEAR(world().RayCast({12, 10}, {0, -1}, 20).point.y, 3.0f, 1e-4f);
    // Passes 0.2 above the top edge at 3, so a box built too tall would be hit.
    EXPECT_FALSE(world().RayCast({0, 3.2f}, {1, 0}, 20));
}

// Resizing reshapes in place: a contact that still overlaps goes on without exit and enter.
TEST_F(BoxCollider2DTest, ResizingKeepsContactsThatStillOverlap) {
    BoxCollider2D& zone = StaticBox("zone", {0, 0}, {4, 4}, true);
    auto& zoneLog = zone.gameObject().AddComponent<TriggerLog>();
    Rigidbody2D& box = DynamicBox("box", {0, 0});
    box.SetGravityScale(0.0f);
    Frames(2);
    ASSERT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}}));

    zone.SetSize({3, 3});
    Frames(3);
    // Size 3 at scale 0.5 leaves the zone 1.5 wide around the origin, where the weightless box
    // still sits.
    zone.transform().SetLocalScale({0.5f, 0.5f, 1});
    Frames(3);
    EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}}));

    // The offset is scaled too: 10 × 0.5 = 5, less the half width 0.75, puts the near edge at
    // 4.25, clear of the box.
    zone.SetOffset({10, 0});
    Frames(3);
    EXPECT_EQ(zoneLog.Calls(), (Calls{{kEnter, &ColliderOf(box)}, {kExit, &ColliderOf(box)}}));
}

// A box scaled or sized to nothing has no shape (Box2D cannot build it) until it grows again.
TEST_F(BoxCollider2DTest, BoxScaledToNothingLeavesTheWorldUntilItGrows) {
    enum class Shrink { Scale, Size, ParentScale };
    for (Shrink how : {Shrink::Scale, Shrink::Size, Shrink::ParentScale}) {
        SCOPED_TRACE(static_cast<int>(how));
        // gtest has already called this once before the body; calling it again sets up each case
        // separately.
        SetUp();
        GameObject& parent = Object("parent", {0, 0});
        GameObject& o = Object("o", {0, 0}, &parent);
        o.AddComponent<Rigidbody2D>().SetGravityScale(0.0f);
        auto& box = o.AddComponent<BoxCollider2D>();
        // Only one axis goes to zero in each case (x for the object's scale, y for the size and
        // the parent's scale), which is enough to leave the box without area.
        auto shrink = [&](bool shrunk) {
            const float k = shrunk ? 0.0f : 1.0f;
            switch (how) {
                case Shrink::Scale:
                    o.transform().SetLocalScale({k, 1, 1});
                    break;
                case Shrink::Size:
                    box.SetSize({1, k});
                    break;
                case Shrink::ParentScale:
                    parent.transform().SetLocalScale({1, k, 1});
                    break;
            }
        };
        shrink(true);
        Frames(2);
        EXPECT_FALSE(box.hasShape());
        EXPECT_FALSE(world().RayCast({-5, 0}, {1, 0}, 10));
        shrink(false);
        // No frame runs between growing and this cast, so the query itself must already find the
        // rebuilt shape.
        EXPECT_EQ(world().RayCast({-5, 0}, {1, 0}, 10).collider, &box);
        EXPECT_TRUE(box.hasShape());
        Frames(2);
    }
}

TEST_F(BoxCollider2DTest, TurnedObjectTurnsItsBox) {
    GameObject& o = Object("o", {0, 0});
    // Turned before the collider is added, so the shape has to take the rotation when it is first
    // built.
    o.transform().SetLocalRotationZ(90);
    o.AddComponent<BoxCollider2D>(Vector2{4, 1});
    // Four long along y now, one wide along x.
    EXPECT_NEAR(world().RayCast({0, 10}, {0, -1}, 20).point.y, 2.0f, 1e-4f);
    EXPECT_NEAR(world().RayCast({-10, 0}, {1, 0}, 20).point.x, -0.5f, 1e-4f);
}

}  // namespace
}  // namespace physics_test

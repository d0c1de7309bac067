/*
 * Checks how a child's world placement is derived from its parent's, and how it is solved
 * backwards when a world position is set or a parent changes. Each test builds a small hierarchy
 * in its own Scene, writes local values and compares the results within 1e-4.
 */
#include "platform/engine/Transform.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"

using namespace engine;

namespace {
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Transform, ChildWorldPositionFollowsParentMoveRotateAndScale) {
    Scene s("t");
    GameObject& parent = s.CreateObject("p");
    GameObject& child = s.CreateObject("c", &parent);
    child.transform().SetLocalPosition({1, 0, 0});
    parent.transform().SetLocalPosition({0, 2, 0});
    parent.transform().SetLocalRotationZ(90);
    parent.transform().SetLocalScale({2, 2, 1});
    // Scale applies first, then rotation, then translation: (1, 0) doubles to (2, 0), turns 90
    // degrees to (0, 2) and moves up 2 to (0, 4).
    ExpectNear(child.transform().position(), {0, 4, 0});
    EXPECT_NEAR(child.transform().rotationZ(), 90, 1e-4f);
    ExpectNear(child.transform().lossyScale(), {2, 2, 1});
}

TEST(Transform, SettingWorldPositionUnderParentRoundTrips) {
    Scene s("t");
    GameObject& parent = s.CreateObject("p");
    GameObject& child = s.CreateObject("c", &parent);
    parent.transform().SetLocalPosition({3, -1, 0});
    parent.transform().SetLocalRotationZ(30);
    parent.transform().SetLocalScale({0.5f, 2, 1});
    // With a turned, unevenly scaled parent, the setter must undo the move, the rotation and the
    // scale in that order, or the read-back differs.
    child.transform().SetPosition({0, 0, 0});
    ExpectNear(child.transform().position(), {0, 0, 0});
}

TEST(Transform, ReparentKeepingWorldPlacement) {
    Scene s("t");
    GameObject& canvas = s.CreateObject("Canvas");
    canvas.transform().SetLocalScale({0.01f, 0.01f, 1});
    canvas.transform().SetLocalPosition({5, 5, 0});
    GameObject& dia = s.CreateObject("dia");
    dia.transform().SetLocalPosition({6, 5, 0});
    dia.SetParent(&canvas, true);
    // World offset 6 - 5 = 1, divided by the canvas scale 0.01, gives 100; the scale becomes 1 /
    // 0.01 likewise.
    ExpectNear(dia.transform().localPosition(), {100, 0, 0});
    ExpectNear(dia.transform().position(), {6, 5, 0});
    ExpectNear(dia.transform().localScale(), {100, 100, 1});
}

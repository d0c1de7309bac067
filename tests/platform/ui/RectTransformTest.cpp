/*
 * Checks how an element's rectangle follows from its anchor, pivot, position, size and scale,
 * first directly on a canvas and then inside a scaled parent. The anchor picks a point of the
 * parent's rectangle as a fraction, the position moves the pivot away from that point, and the
 * scaled size is laid out around the pivot. Rectangles are given by their lower-left corner, with
 * y pointing up.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

using namespace engine;

namespace {

struct RectCase {
    const char* name;
    Vector2 anchor, pivot, pos, size, scale;
    CanvasRect expected;
};

// Compares with a few units of float rounding allowed; the name tells which case failed.
void ExpectRect(const CanvasRect& r, const CanvasRect& e, const char* name) {
    EXPECT_FLOAT_EQ(r.x, e.x) << name;
    EXPECT_FLOAT_EQ(r.y, e.y) << name;
    EXPECT_FLOAT_EQ(r.w, e.w) << name;
    EXPECT_FLOAT_EQ(r.h, e.h) << name;
}

}  // namespace

// The canvas is 720 × 1280 around the origin: its corners are (±360, ±640).
TEST(RectTransform, AnchorPivotAndScalePlaceAnElementOnTheCanvas) {
    // Worked example for the safe margin case: anchor (0, 1) is the corner (-360, 640), and adding
    // (32, -32) puts the pivot at (-328, 608). Pivot (0, 1) is the element's own top-left, so y is
    // 608 - 100 = 508. In the last case the pivot is the lower-left corner, so that corner stays
    // at (10, 10) while the size becomes 50 x 120.
    const RectCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1}, {-50, -25, 100, 50}},
        {"offset from centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {-130, 600},
         {100, 50},
         {1, 1},
         {-180, 575, 100, 50}},
        {"top-left corner, safe margin",
         {0, 1},
         {0, 1},
         {32, -32},
         {100, 100},
         {1, 1},
         {-328, 508, 100, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {0, 0}, {200, 80}, {1, 1}, {160, -640, 200, 80}},
        {"pivot at the bottom edge",
         {0.5f, 0.5f},
         {0.5f, 0},
         {0, 0},
         {100, 100},
         {1, 1},
         {-50, 0, 100, 100}},
        {"scaled about its pivot",
         {0.5f, 0.5f},
         {0, 0},
         {10, 10},
         {100, 60},
         {0.5f, 2},
         {10, 10, 50, 120}},
    };
    for (const RectCase& c : cases) {
        Scene scene("s");
        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<Canvas>();
        GameObject& o = scene.CreateObject("e", &canvas);
        auto& rt = o.AddComponent<RectTransform>();
        rt.anchor = c.anchor;
        rt.pivot = c.pivot;
        rt.size = c.size;
        // Position and scale live on the object's transform, while anchor, pivot and size belong
        // to the RectTransform.
        o.transform().SetLocalPosition({c.pos.x, c.pos.y, 0});
        o.transform().SetLocalScale({c.scale.x, c.scale.y, 1});
        ExpectRect(rt.Rect(), c.expected, c.name);
    }
}

TEST(RectTransform, ChildIsPlacedInItsParentsRectAndScale) {
    Scene scene("s");
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = scene.CreateObject("panel", &canvas);
    // Anchor and pivot keep their defaults, which centre the panel on its position.
    panel.AddComponent<RectTransform>().size = {400, 200};
    panel.transform().SetLocalPosition({100, 100, 0});
    GameObject& child = scene.CreateObject("child", &panel);
    auto& rt = child.AddComponent<RectTransform>();
    rt.size = {50, 20};
    rt.anchor = {1, 1};
    rt.pivot = {1, 1};
    // The pivot lands at (300 - 10, 200 - 10) = (290, 190), and taking off the size gives (240,
    // 170). With the panel scaled by 2 the offset becomes 20 and the size 100 x 40: (500 - 20 -
    // 100, 300 - 20 - 40) = (380, 240).
    child.transform().SetLocalPosition({-10, -10, 0});
    // The panel spans (-100, 0)–(300, 200); the child hangs 10 units inside its top-right corner.
    ExpectRect(rt.Rect(), {240, 170, 50, 20}, "unscaled parent");

    // Scaling the panel scales the child's offset from the anchor and its size.
    panel.transform().SetLocalScale({2, 2, 1});
    // The panel now spans (-300, -100)–(500, 300).
    ExpectRect(rt.Rect(), {380, 240, 100, 40}, "parent scaled twice");
}

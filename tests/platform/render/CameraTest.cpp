/*
 * Pins the mapping between world units and output pixels in both directions. The scale is the
 * output height over twice the orthographic size, applied about the camera's position with y
 * turned over. z is lost on the way to pixels, so only x and y are compared on the way back.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/engine/Scene.h"

using namespace engine;

TEST(Camera, MapsWorldToOutputPixelsAroundItsPosition) {
    Scene scene("s");
    GameObject& o = scene.CreateObject("Main Camera");
    o.transform().SetLocalPosition({0, -10, -10});
    const Camera& cam = o.AddComponent<Camera>();
    const Vector2 out{720, 1280};
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(out), 64);

    struct Case {
        Vector3 world;
        Vector2 screen;
    };
    const Case cases[] = {
        {{0, -10, 0}, {360, 640}},  // the camera's own position is the centre
        {{0, 0, 0}, {360, 0}},      // 10 units up is the top edge
        {{0, -2, 5}, {360, 128}},   // z does not matter
        {{2, -12, 0}, {488, 768}},
    };
    for (const Case& c : cases) {
        const Vector2 s = cam.WorldToScreen(c.world, out);
        EXPECT_FLOAT_EQ(s.x, c.screen.x);
        EXPECT_FLOAT_EQ(s.y, c.screen.y);
        const Vector3 w = cam.ScreenToWorld(c.screen, out);
        EXPECT_FLOAT_EQ(w.x, c.world.x);
        EXPECT_FLOAT_EQ(w.y, c.world.y);
    }
}

TEST(Camera, VisibleHeightFollowsOrthographicSizeNotOutputShape) {
    Scene scene("s");
    auto& cam = scene.CreateObject("cam").AddComponent<Camera>();
    cam.orthographicSize = 5;
    // 1280 pixels over 2 × 5 units gives 128, and the 2000 px wide output gives the same, as width
    // plays no part.
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit({720, 1280}), 128);
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit({2000, 1280}), 128);
    EXPECT_EQ(cam.backgroundColor, Color::Bytes(0x16, 0x1A, 0x33));
}

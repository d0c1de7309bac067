/*
 * Checks how a 720 × 1280 canvas with its origin in the centre is fitted into outputs of other
 * shapes. The smaller of the two axis ratios sets the scale, and the space left over is halved
 * into the offsets that both point conversions use.
 */
#include "platform/render/CanvasMapping.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CanvasMapping, FitsTheCanvasWholeAndCentresIt) {
    struct Case {
        Vector2 output;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {{720, 1280}, 1, 0, 0},      {{1440, 2560}, 2, 0, 0},
        {{1280, 1280}, 1, 280, 0},    // wide: bars left and right
        {{720, 1600}, 1, 0, 160},     // tall phone: bars above and below
        {{360, 1280}, 0.5f, 0, 320},  // narrow: width limits
    };
    for (const Case& c : cases) {
        const CanvasMapping m = CanvasMapping::ForOutput(c.output);
        EXPECT_FLOAT_EQ(m.scale, c.scale) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(m.offsetX, c.offsetX) << c.output.x << "x" << c.output.y;
        EXPECT_FLOAT_EQ(m.offsetY, c.offsetY) << c.output.x << "x" << c.output.y;
    }
}

TEST(CanvasMapping, ScreenAndCanvasPointsRoundTrip) {
    // The scale is min(1080 / 720, 2400 / 1280) = 1.5 and offsetY is (2400 - 1920) / 2 = 240, so
    // the trip crosses a real scale and offset.
    const CanvasMapping m = CanvasMapping::ForOutput({1080, 2400});
    const Vector2 points[] = {{0, 0}, {-360, 640}, {360, -640}, {-270, 316}, {123.5f, -77.25f}};
    for (Vector2 p : points) {
        const Vector2 back = m.ToCanvas(m.ToScreen(p));
        EXPECT_NEAR(back.x, p.x, 1e-3f);
        EXPECT_NEAR(back.y, p.y, 1e-3f);
    }
    // +y is up on the canvas and down on the screen.
    EXPECT_LT(m.ToScreen({0, 100}).y, m.ToScreen({0, 0}).y);
}

TEST(CanvasMapping, LetterboxBarsMapOutsideTheCanvas) {
    const CanvasMapping m = CanvasMapping::ForOutput({1280, 1280});
    // Pixel 10 lies in the 280 px left bar and gives 10 - 280 - 360 = -630: points are not clamped
    // to the canvas edge.
    EXPECT_LT(m.ToCanvas({10, 640}).x, -360);
    EXPECT_GT(m.ToCanvas({1270, 640}).x, 360);
    EXPECT_EQ(CanvasMapping::ForOutput({0, 0}).scale, 0);
}

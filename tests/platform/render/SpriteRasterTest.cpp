#include "platform/render/SpriteRaster.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;

namespace {

// Alpha at a point of the shape's square, given in -1..1 (+y up).
int AlphaAt(const SpriteImage& im, float x, float y) {
    const int px = static_cast<int>((x + 1) / 2 * static_cast<float>(im.size - 1) + 0.5f);
    const int py = static_cast<int>((1 - y) / 2 * static_cast<float>(im.size - 1) + 0.5f);
    return im.AlphaAt(px, py);
}

struct ShapeCase {
    SpriteShape shape;
    float inX, inY;    // a point well inside the shape
    float outX, outY;  // a point inside the square but outside the shape
};

}  // namespace

// Each shape is recognisable by where it is filled and where it is empty.
TEST(SpriteRaster, ShapesFillWhereTheyShouldAndNowhereElse) {
    const ShapeCase cases[] = {
        {SpriteShape::Square, 0.95f, 0.95f, 2, 2},  // filled to the corner; nothing outside
        {SpriteShape::Frame, 0.9f, 0, 0, 0},
        {SpriteShape::Bar, 0, 0, 0.9f, 0.9f},
        {SpriteShape::Circle, 0.6f, 0.6f, 0.9f, 0.9f},
        {SpriteShape::RoundRect, 0.9f, 0, 0.97f, 0.97f},
        {SpriteShape::RoundFrame, 0.92f, 0, 0, 0},
        {SpriteShape::Gem, 0, 0.5f, 0, 0.9f},
        {SpriteShape::Lock, 0.5f, -0.3f, 0, -0.2f},  // the keyhole is a hole
        {SpriteShape::Hand, -0.2f, 0.6f, 0.3f, 0.6f},
        {SpriteShape::Box, 0.7f, 0.7f, 0.95f, 0.95f},
        {SpriteShape::Ring, 0.68f, 0, 0, 0},
        {SpriteShape::Triangle, 0, 0, -0.7f, 0.6f},
        {SpriteShape::Diamond, 0, 0.8f, 0.5f, 0.6f},
        {SpriteShape::Heart, -0.4f, 0.3f, 0, 0.8f},  // two lobes, a notch between
        {SpriteShape::Clover, 0, 0.45f, 0.4f, 0.5f},
        {SpriteShape::Spade, 0, 0.6f, 0.5f, 0.75f},
        {SpriteShape::Star, 0, 0.8f, 0.5f, 0.7f},
        {SpriteShape::Crescent, -0.7f, 0, 0.3f, 0.1f},
        {SpriteShape::Snow, 0.8f, 0, 0.3f, 0.1f},
    };
    for (const ShapeCase& c : cases) {
        for (SpriteSize size : {SpriteSize::Small, SpriteSize::Large}) {
            const SpriteImage im = SpriteRaster::Rasterize({c.shape, size});
            ASSERT_EQ(im.size, SpriteRaster::TextureSize(size));
            EXPECT_EQ(AlphaAt(im, c.inX, c.inY), 255) << static_cast<int>(c.shape);
            if (c.outX <= 1) {
                EXPECT_EQ(AlphaAt(im, c.outX, c.outY), 0) << static_cast<int>(c.shape);
            }
        }
    }
}

TEST(SpriteRaster, EdgesAreAntiAliased) {
    const SpriteImage im = SpriteRaster::Rasterize({SpriteShape::Circle, SpriteSize::Small});
    std::set<int> levels;
    for (int x = 0; x < im.size; ++x) levels.insert(im.AlphaAt(x, im.size / 4));
    // A hard edge would give only 0 and 255.
    EXPECT_GT(levels.size(), 2u);
    EXPECT_TRUE(levels.count(0) && levels.count(255));
}

TEST(SpriteRaster, FacetedGemCarriesSeveralGreyLevelsOthersAreWhite) {
    const SpriteImage gem = SpriteRaster::Rasterize({SpriteShape::Gem, SpriteSize::Small});
    std::set<int> lumas;
    for (int y = 0; y < gem.size; ++y)
        for (int x = 0; x < gem.size; ++x)
            if (gem.AlphaAt(x, y) == 255) lumas.insert(gem.LumaAt(x, y) / 16);
    EXPECT_GE(lumas.size(), 4u);

    const SpriteImage star = SpriteRaster::Rasterize({SpriteShape::Star, SpriteSize::Small});
    for (int y = 0; y < star.size; ++y)
        for (int x = 0; x < star.size; ++x) ASSERT_EQ(star.LumaAt(x, y), 255);
}

TEST(SpriteRaster, NoneIsEmptyAndModesMapToTheTenShapes) {
    EXPECT_EQ(SpriteRaster::Rasterize({}).size, 0);
    EXPECT_EQ(Sprite::Mode(1, SpriteSize::Small).shape, SpriteShape::Box);
    EXPECT_EQ(Sprite::Mode(10, SpriteSize::Large).shape, SpriteShape::Snow);
    EXPECT_FALSE(Sprite::Mode(11, SpriteSize::Large));
}

TEST(SpriteRaster, SliceBordersKeepCornersAndLinesEven) {
    struct Case {
        SpriteShape shape;
        float w, h, maxCorner, border;
    };
    const Case cases[] = {
        {SpriteShape::Bar, 8, 0.5f, 100, 0.25f},     // pill: half the thickness
        {SpriteShape::RoundRect, 400, 100, 32, 25},  // a quarter of the short side...
        {SpriteShape::RoundRect, 600, 400, 32, 32},  // ...never more than the cap
        {SpriteShape::Frame, 2, 1, 100, 0.25f},
        {SpriteShape::Star, 400, 100, 32, 0},  // stretched whole
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(SpriteRaster::SliceBorder(c.shape, c.w, c.h, c.maxCorner), c.border)
            << static_cast<int>(c.shape);
}

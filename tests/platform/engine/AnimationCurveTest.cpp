#include "platform/engine/AnimationCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;

TEST(AnimationCurve, DefaultIsLinearFromZeroToOneAndHoldsItsEnds) {
    const AnimationCurve curve;
    struct Case {
        float time, value;
    };
    const Case cases[] = {{-1, 0}, {0, 0}, {0.25f, 0.25f}, {0.5f, 0.5f}, {1, 1}, {1.7f, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

TEST(AnimationCurve, InterpolatesBetweenNeighbouringKeys) {
    // Given out of order: the curve sorts its keys.
    const AnimationCurve curve({{1, 1}, {0, 0}, {0.5f, 2}});
    ASSERT_EQ(curve.keys().size(), 3u);
    EXPECT_EQ(curve.keys()[1], (Keyframe{0.5f, 2}));
    struct Case {
        float time, value;
    };
    const Case cases[] = {{0.25f, 1}, {0.5f, 2}, {0.75f, 1.5f}, {-3, 0}, {3, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrder) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 2);
    curve.AddKey(1, 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 0);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 2);
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_FLOAT_EQ(AnimationCurve(std::vector<Keyframe>{}).Evaluate(0.5f), 0);
    const AnimationCurve single({{0.3f, 7}});
    EXPECT_FLOAT_EQ(single.Evaluate(0), 7);
    EXPECT_FLOAT_EQ(single.Evaluate(0.3f), 7);
    EXPECT_FLOAT_EQ(single.Evaluate(9), 7);
    // A step: two keys at the same time jump at that time.
    const AnimationCurve step({{0, 0}, {0.5f, 0}, {0.5f, 1}, {1, 1}});
    EXPECT_FLOAT_EQ(step.Evaluate(0.49f), 0);
    EXPECT_FLOAT_EQ(step.Evaluate(0.51f), 1);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(std::numeric_limits<float>::infinity()), 1);
}

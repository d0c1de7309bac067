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

TEST(AnimationCurve, NamedEasingsKeepTheirEndsAndShapeTheMiddle) {
    using engine::Ease;
    using engine::Easing;
    struct Case {
        Easing easing;
        float atHalf;
    };
    const Case cases[] = {
        {Easing::Linear, 0.5f},        {Easing::Constant, 0.0f},    {Easing::EaseIn, 0.125f},
        {Easing::EaseOut, 0.875f},     {Easing::EaseInOut, 0.5f},   {Easing::BackIn, -0.0876975f},
        {Easing::BackOut, 1.0876975f}, {Easing::Bounce, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        EXPECT_FLOAT_EQ(Ease(c.easing, 0), 0);
        EXPECT_FLOAT_EQ(Ease(c.easing, 1), 1);
        EXPECT_FLOAT_EQ(Ease(c.easing, -2), 0);  // progress is clamped
        EXPECT_FLOAT_EQ(Ease(c.easing, 3), 1);
        EXPECT_NEAR(Ease(c.easing, 0.5f), c.atHalf, 1e-5f);
    }
    // A curve's stretch takes the easing of the key it leaves, scaled to the keys' values.
    const AnimationCurve eased = AnimationCurve::Eased(Easing::EaseOut, 1, 10, 3, 20);
    EXPECT_FLOAT_EQ(eased.Evaluate(2), 18.75f);
    EXPECT_FLOAT_EQ(eased.Evaluate(3), 20);
    // Back overshoots past the end key in between, then lands on it.
    const AnimationCurve back = AnimationCurve::Eased(Easing::BackOut, 0, 0, 1, 1);
    EXPECT_GT(back.Evaluate(0.7f), 1.0f);
    EXPECT_FLOAT_EQ(back.Evaluate(1), 1);
}

TEST(AnimationCurve, TangentsShapeACubicThroughTheKeys) {
    using engine::Easing;
    // Flat tangents: a smooth step, 0.5 at the middle, slow at both ends.
    const AnimationCurve smooth({{0, 0, Easing::Tangents, 0, 0}, {2, 1, Easing::Linear, 0, 0}});
    EXPECT_FLOAT_EQ(smooth.Evaluate(1), 0.5f);
    EXPECT_NEAR(smooth.Evaluate(0.2f), 0.028f, 1e-6f);
    // Tangents that follow the straight line give the straight line.
    const AnimationCurve line({{0, 0, Easing::Tangents, 0, 0.5f}, {2, 1, Easing::Linear, 0.5f, 0}});
    for (float t : {0.3f, 1.0f, 1.7f}) EXPECT_NEAR(line.Evaluate(t), t / 2, 1e-6f) << t;
    // A steep start overshoots the later key's value before it.
    const AnimationCurve steep({{0, 0, Easing::Tangents, 0, 6}, {1, 1, Easing::Linear, 0, 0}});
    EXPECT_FLOAT_EQ(steep.Evaluate(0.5f), 1.25f);
    EXPECT_FLOAT_EQ(steep.Evaluate(1), 1);
}

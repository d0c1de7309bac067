/*
 * Builds the demo scene, checks that it holds each sprite mode in both sizes, then draws one frame
 * offscreen and checks the result twice. The renderer's own counts show that each kind of content
 * was drawn, and the pixels left on the target show that it reached the output.
 */
#include "platform/render/RenderDemo.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/platform/render/PixelProbe.h"

using namespace engine;

TEST(RenderDemo, ShowsEveryShapeSmallAndLargeAndDrawsWholly) {
    Time::Reset();
    Random::Seed(7);
    OffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    Engine eng;
    eng.RegisterScene("demo", BuildRenderDemo);
    eng.LoadScene("demo");
    std::set<int> smallShapes, largeShapes;
    for (const auto& o : eng.activeScene()->objects())
        if (const auto* sr = o->GetComponent<SpriteRenderer>())
            (sr->sprite.size == SpriteSize::Large ? largeShapes : smallShapes)
                .insert(static_cast<int>(sr->sprite.shape));
    for (int m = 1; m <= 10; ++m) {
        // Only the shape is taken from this sprite, so the small one serves the check of the large
        // set too.
        const int shape = static_cast<int>(Sprite::Mode(m, SpriteSize::Small).shape);
        EXPECT_TRUE(smallShapes.count(shape)) << "mode " << m;
        EXPECT_TRUE(largeShapes.count(shape)) << "mode " << m;
    }
    {
        Renderer renderer(target.renderer());
        // Runs 0.2 s of the scene before the single drawing, which is expected to have particles
        // in it.
        for (int i = 0; i < 12; ++i) eng.Step(1 / 60.0f);
        renderer.Draw(*eng.activeScene());
        const RenderStats& st = renderer.lastStats();
        EXPECT_GE(st.sprites, 40);
        EXPECT_GT(st.particles, 0);
        EXPECT_GE(st.texts, 8);
        EXPECT_GE(st.images, 10);
        EXPECT_EQ(renderer.sprites().lastError(), "");
    }
    // Much of the frame is drawn on, not just cleared.
    const int drawn = probe::CountDiffering(target.surface(), {0, 0, 720, 1280}, probe::kNight, 8);
    // At least a fifth of the 921,600 pixels, 184,320, must differ from the night background by
    // more than 8 in some channel.
    EXPECT_GT(drawn, 720 * 1280 / 5);
    Time::Reset();
}

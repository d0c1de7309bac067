#include "platform/render/SpriteCache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/UiBuilder.h"

using namespace engine;

namespace {

// Sprites of every drawing kind: whole and nine-sliced, opaque and half-transparent, world and
// UI, at positions that fall between pixels.
void BuildScene(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0.013f, 0.37f, -10});
    cam.AddComponent<Camera>();
    struct Row {
        SpriteShape shape;
        Vector2 pos, size;
        Color color;
    };
    const Row rows[] = {
        {SpriteShape::Square, {-3.3f, 6.1f}, {1.7f, 1.7f}, Color::Bytes(231, 52, 106)},
        {SpriteShape::Frame, {0.21f, 6.03f}, {2.23f, 2.23f}, Color::Bytes(195, 217, 78)},
        {SpriteShape::Bar, {0.4f, 2.1f}, {12.3f, 0.45f}, Color::Bytes(90, 96, 150)},
        {SpriteShape::Bar, {-0.2f, -1.3f}, {30.0f, 1.1f}, {1, 1, 1, 0.28f}},
        {SpriteShape::Gem, {2.6f, -4.4f}, {1.3f, 1.3f}, Color::Bytes(80, 220, 255)},
        {SpriteShape::Star, {-2.2f, -4.9f}, {2.1f, 2.1f}, {1, 0.8f, 0.2f, 0.6f}},
    };
    for (const Row& r : rows) {
        GameObject& o = scene.CreateObject("sprite");
        o.transform().SetLocalPosition({r.pos.x, r.pos.y, 0});
        auto& sr = o.AddComponent<SpriteRenderer>();
        sr.sprite = {r.shape};
        sr.size = r.size;
        sr.color = r.color;
    }
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    ui::Picture(canvas, "panel", {SpriteShape::RoundRect}, {10.5f, -300.25f}, {500, 220},
                {0.1f, 0.1f, 0.2f, 0.8f});
    ui::Picture(canvas, "button", {SpriteShape::RoundFrame}, {-20.3f, -480.6f}, {301, 97},
                Color::Bytes(209, 0, 255));
}

std::vector<std::uint32_t> Pixels(const OffscreenTarget& t) {
    const SDL_Surface* s = t.surface();
    std::vector<std::uint32_t> out(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
    for (int y = 0; y < s->h; ++y)
        std::memcpy(&out[static_cast<std::size_t>(y * s->w)],
                    static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch,
                    static_cast<std::size_t>(s->w) * 4);
    return out;
}

int ChannelDiff(std::uint32_t a, std::uint32_t b) {
    int worst = 0;
    for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
    return worst;
}

}  // namespace

// The first frames draw every sprite stretched; once kept, they come from the cache. The picture
// stays the same: only SDL's blend rounding of half-transparent pixels may move a channel by a
// level or two.
TEST(SpriteCache, CachedFrameShowsTheStretchedFrame) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    Scene scene("s");
    BuildScene(scene);
    Renderer renderer(target.renderer());
    renderer.Draw(scene);
    const std::vector<std::uint32_t> stretched = Pixels(target);
    EXPECT_EQ(renderer.spriteCache().size(), 0u) << "nothing kept after one frame";
    for (int frame = 1; frame < SpriteCache::kKeepAfterFrames; ++frame) renderer.Draw(scene);
    EXPECT_GE(renderer.spriteCache().size(), 8u);
    const std::vector<std::uint32_t> cached = Pixels(target);

    int differing = 0, worst = 0;
    for (std::size_t i = 0; i < cached.size(); ++i) {
        const int d = ChannelDiff(stretched[i], cached[i]);
        differing += d > 0;
        worst = std::max(worst, d);
    }
    EXPECT_LE(worst, 2);
    EXPECT_LT(differing, static_cast<int>(cached.size() / 10));
}

// A layout shown frame after frame is kept; so are the two widths a sliding sprite takes by
// turns; a size that changes every frame never is.
// A bar that shrinks every frame is drawn from its kept ends and middle strip, and shows what a
// stretched bar of that width shows.
TEST(SpriteCache, ShrinkingBarIsLaidFromKeptPartsAsItWouldBeStretched) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    Scene scene("s");
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
    GameObject& bar = scene.CreateObject("bar");
    auto& sr = bar.AddComponent<SpriteRenderer>();
    sr.sprite = {SpriteShape::Bar};
    sr.size = {1, 0.45f};
    sr.color = Color::Bytes(195, 217, 78);
    Renderer laid(target.renderer());
    for (int frame = 0; frame < 30; ++frame) {
        bar.transform().SetLocalScale({30.0f - 0.37f * static_cast<float>(frame), 1, 1});
        laid.Draw(scene);
    }
    const std::vector<std::uint32_t> fromParts = Pixels(target);
    EXPECT_LE(laid.spriteCache().size(), 20u)
        << "its slices (a pixel wider or narrower), not a bar a frame";
    Renderer fresh(target.renderer());
    fresh.Draw(scene);  // the first frame keeps nothing: stretched
    const std::vector<std::uint32_t> stretched = Pixels(target);
    int worst = 0;
    for (std::size_t i = 0; i < stretched.size(); ++i)
        worst = std::max(worst, ChannelDiff(stretched[i], fromParts[i]));
    EXPECT_LE(worst, 1);
}

TEST(SpriteCache, KeepsLayoutsThatComeBackButNotOnesThatKeepChanging) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    SpriteAtlas atlas(target.renderer());
    SpriteCache cache(target.renderer(), atlas);
    const SpriteLayout square{
        {SpriteShape::Square}, false, {255, 0, 0, 255}, -1, {40, 0, 0}, {40, 0, 0}};
    SpriteLayout sliding = square, shrinking = square;
    sliding.sprite = {SpriteShape::Frame};
    sliding.sliced = true;
    constexpr int kFrames = 12;
    int squareFrom = -1, slidingKept = 0;
    for (int frame = 0; frame < kFrames; ++frame) {
        shrinking.cols[0] = static_cast<std::int16_t>(100 - frame);
        EXPECT_EQ(cache.Get(shrinking), nullptr) << "frame " << frame;
        if (cache.Get(square) && squareFrom < 0) squareFrom = frame;
        sliding.cols = {10, static_cast<std::int16_t>(30 + frame % 2), 10};
        slidingKept += cache.Get(sliding) != nullptr;
        cache.EndFrame();
    }
    EXPECT_EQ(squareFrom, SpriteCache::kKeepAfterFrames - 1);
    EXPECT_GE(slidingKept, kFrames - 2 * SpriteCache::kKeepAfterFrames);
    EXPECT_EQ(cache.size(), 3u) << "the square and both widths of the sliding frame";
    EXPECT_EQ(cache.madeCount(), 3u);
}

TEST(SpriteCache, StaysWithinItsBudgetDroppingWhatWentUnused) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok());
    SpriteAtlas atlas(target.renderer());
    constexpr std::size_t kBudget = 3 * 100 * 100 * 4;  // three 100 × 100 textures
    SpriteCache cache(target.renderer(), atlas, kBudget);
    for (int size = 60; size <= 100; size += 10) {
        const SpriteLayout l{{SpriteShape::Circle},
                             false,
                             {255, 255, 255, 255},
                             -1,
                             {static_cast<std::int16_t>(size), 0, 0},
                             {100, 0, 0}};
        for (int frame = 1; frame < SpriteCache::kKeepAfterFrames; ++frame) {
            cache.Get(l);
            cache.EndFrame();
        }
        EXPECT_NE(cache.Get(l), nullptr) << size;
        cache.EndFrame();
        EXPECT_LE(cache.bytes(), kBudget);
    }
    EXPECT_EQ(cache.madeCount(), 5u);
    EXPECT_LE(cache.size(), 3u);
}

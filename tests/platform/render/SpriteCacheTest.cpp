#include "platform/render/SpriteCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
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

void AddCamera(Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<Camera>();
}

// The largest channel difference between `laid` and the scene drawn by a fresh renderer, whose
// first frame keeps nothing and so draws every sprite stretched.
int WorstDiffFromStretched(const OffscreenTarget& target, Scene& scene,
                           const std::vector<std::uint32_t>& laid) {
    Renderer fresh(target.renderer());
    fresh.Draw(scene);
    const std::vector<std::uint32_t> stretched = Pixels(target);
    int worst = 0;
    for (std::size_t i = 0; i < stretched.size(); ++i)
        worst = std::max(worst, ChannelDiff(stretched[i], laid[i]));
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
    AddCamera(scene);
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
    EXPECT_LE(WorstDiffFromStretched(target, scene, fromParts), 1);
}

// Frames sliding by fractions of a pixel, each at its own offset between pixels, take many
// pixel layouts; they are laid from slices those layouts share (their empty middles not at
// all), so the cache soon holds all they need, in less room than a few whole frames, and makes
// nothing more; and they show what stretched frames show.
TEST(SpriteCache, SlidingFramesAreLaidFromSlicesTheirLayoutsShare) {
    OffscreenTarget target;
    ASSERT_TRUE(target.ok()) << target.error();
    Scene scene("s");
    AddCamera(scene);
    constexpr int kCount = 12;
    std::vector<GameObject*> frames;
    for (int k = 0; k < kCount; ++k) {
        GameObject& frame = scene.CreateObject("frame");
        auto& sr = frame.AddComponent<SpriteRenderer>();
        sr.sprite = {SpriteShape::Frame};
        sr.size = {2.23f, 2.23f};
        sr.color = Color::Bytes(195, 217, 78);
        frames.push_back(&frame);
    }
    Renderer laid(target.renderer());
    constexpr int kFrames = 90;
    std::uint64_t madeBefore = 0;
    for (int i = 0; i < kFrames; ++i) {
        const float t = static_cast<float>(i);
        for (int k = 0; k < kCount; ++k) {
            const float x =
                -4.0f + 2.4f * static_cast<float>(k % 4) + 0.0053f * static_cast<float>(k);
            const float y =
                5.0f - 2.9f * static_cast<float>(k / 4) + 0.0071f * static_cast<float>(k);
            frames[static_cast<std::size_t>(k)]->transform().SetLocalPosition(
                {x + 0.0137f * t, y - 0.0089f * t, 0});
        }
        laid.Draw(scene);
        if (i == kFrames / 2) madeBefore = laid.spriteCache().madeCount();
    }
    const std::vector<std::uint32_t> fromSlices = Pixels(target);
    EXPECT_EQ(laid.spriteCache().madeCount(), madeBefore) << "nothing new in the second half";
    const std::size_t frameBytes = 143 * 143 * 4;
    EXPECT_LT(laid.spriteCache().bytes(), 4 * frameBytes) << "slices, not a frame a layout";
    EXPECT_LE(WorstDiffFromStretched(target, scene, fromSlices), 1);
}

// A layout the cache does not keep is stretched into a scratch texture tinted as it is copied
// out: whatever the tint, and however tints of other kinds came between, the copy shows what
// a tinted, stretched copy of the sprite shows.
TEST(SpriteCache, UnkeptLayoutsOfEveryTintShowATintedStretchedCopy) {
    OffscreenTarget out(256, 256), direct(256, 256);
    ASSERT_TRUE(out.ok() && direct.ok());
    SpriteAtlas atlas(out.renderer()), directAtlas(direct.renderer());
    SpriteCache cache(out.renderer(), atlas);
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 90}, {231, 52, 106, 255}, {80, 220, 255, 140}};
    for (int i = 0; i < 12; ++i) {
        const SDL_Color tint = tints[i % 4];
        const auto side = static_cast<std::int16_t>(30 + 7 * i);
        const SpriteLayout l{{SpriteShape::Star}, false, tint, -1, {side, 0, 0}, {side, 0, 0}};
        const SDL_Rect dst{5 + i, 9, side, side};
        SDL_Rect area{};
        SDL_Texture* scratch = cache.Stretch(l, area);
        ASSERT_NE(scratch, nullptr);
        SDL_RenderCopy(out.renderer(), scratch, &area, &dst);
        SDL_Texture* sprite = directAtlas.Get(l.sprite);
        SDL_SetTextureColorMod(sprite, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sprite, tint.a);
        SDL_RenderCopy(direct.renderer(), sprite, nullptr, &dst);
        cache.EndFrame();
    }
    EXPECT_EQ(Pixels(out), Pixels(direct));
}

// A layout said to be one colour (a one-colour sprite, the middle of a panel or a bar) is drawn
// unkept without a scratch texture; its colour is what every pixel of its tinted stretch holds.
// Layouts that are not one colour are not taken for one.
TEST(SpriteCache, OneColourLayoutsHoldTheirColourEverywhere) {
    OffscreenTarget target(256, 256);
    ASSERT_TRUE(target.ok());
    SDL_Renderer* r = target.renderer();
    SpriteAtlas atlas(r);
    SpriteCache cache(r, atlas);
    SDL_Texture* copy =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 192, 192);
    ASSERT_NE(copy, nullptr);
    const SDL_Color tints[] = {{255, 255, 255, 255}, {22, 26, 51, 255}, {6, 8, 20, 220}};
    struct Case {
        SpriteLayout layout;
        bool oneColour;
    };
    const auto slice = [](SpriteShape shape, SpriteSize size, std::int8_t part, std::int16_t w,
                          std::int16_t h) {
        SpriteLayout l{{shape, size}, true, {}, part, {}, {}};
        l.cols[static_cast<std::size_t>(part % 3)] = w;
        l.rows[static_cast<std::size_t>(part / 3)] = h;
        return l;
    };
    const Case cases[] = {
        {{{SpriteShape::Square}, false, {}, -1, {45, 0, 0}, {96, 0, 0}}, true},
        {slice(SpriteShape::Square, SpriteSize::Large, 4, 192, 192), true},
        {slice(SpriteShape::RoundRect, SpriteSize::Large, 4, 128, 128), true},
        {slice(SpriteShape::RoundRect, SpriteSize::Small, 4, 61, 17), true},
        {slice(SpriteShape::Bar, SpriteSize::Large, 4, 128, 15), true},
        {slice(SpriteShape::RoundRect, SpriteSize::Large, 3, 26, 128), false},
        {slice(SpriteShape::Frame, SpriteSize::Large, 4, 128, 128), true},  // clear
        {{{SpriteShape::Circle}, false, {}, -1, {84, 0, 0}, {84, 0, 0}}, false},
        {{{SpriteShape::RoundRect}, true, {}, -1, {26, 128, 26}, {26, 128, 26}}, false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(atlas.Get(c.layout.sprite), nullptr);
        for (const SDL_Color tint : tints) {
            SpriteLayout l = c.layout;
            l.tint = tint;
            std::uint32_t colour = 0;
            const bool one = cache.OneColour(l, colour);
            EXPECT_EQ(one, c.oneColour)
                << static_cast<int>(l.sprite.shape) << " part " << int{l.part};
            if (!one) continue;
            SDL_Rect area{};
            SDL_Texture* scratch = cache.Stretch(l, area);
            ASSERT_NE(scratch, nullptr);
            SDL_SetRenderTarget(r, copy);
            SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(r, scratch, &area, &area);
            SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(area.w * area.h));
            SDL_RenderReadPixels(r, &area, SDL_PIXELFORMAT_ARGB8888, pixels.data(), area.w * 4);
            SDL_SetRenderTarget(r, nullptr);
            EXPECT_EQ(std::count(pixels.begin(), pixels.end(), colour),
                      static_cast<std::ptrdiff_t>(pixels.size()))
                << static_cast<int>(l.sprite.shape) << " tint " << int{tint.r} << "," << int{tint.g}
                << "," << int{tint.b} << "," << int{tint.a};
        }
    }
    SDL_DestroyTexture(copy);
}

// A backdrop of one colour larger than the output is laid from one kept tile, whether it stays
// or fades (a tint the cache never keeps), and shows what a stretched, tinted copy shows.
TEST(SpriteCache, LargeFillIsLaidFromOneTile) {
    OffscreenTarget target, direct;
    ASSERT_TRUE(target.ok() && direct.ok());
    Scene scene("s");
    GameObject& canvas = ui::CanvasRoot(scene, "Canvas");
    GameObject& backdrop = ui::Picture(canvas, "backdrop", {SpriteShape::Square}, {7, -11},
                                       {760, 1330}, Color::Bytes(40, 30, 80));
    auto* image = backdrop.GetComponent<Image>();
    Renderer laid(target.renderer());
    SpriteAtlas directAtlas(direct.renderer());
    for (int frame = 0; frame < 8; ++frame) {
        if (frame >= SpriteCache::kKeepAfterFrames) image->color.a = 0.9f - 0.05f * frame;
        laid.Draw(scene);
        if (frame + 1 == SpriteCache::kKeepAfterFrames) {
            const std::size_t tile = Renderer::kFillTile * Renderer::kFillTile * 4;
            EXPECT_LE(laid.spriteCache().bytes(), tile);
        }
        const SDL_Color bg = {0x16, 0x1A, 0x33, 255};
        SDL_SetRenderDrawColor(direct.renderer(), bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(direct.renderer());
        SDL_Texture* square = directAtlas.Get({SpriteShape::Square});
        SDL_SetTextureColorMod(square, 40, 30, 80);
        SDL_SetTextureAlphaMod(
            square, static_cast<Uint8>(std::lround(std::clamp(image->color.a, 0.0f, 1.0f) * 255)));
        const SDL_Rect dst{360 + 7 - 380, 640 + 11 - 665, 760, 1330};
        SDL_RenderCopy(direct.renderer(), square, nullptr, &dst);
        int differing = 0;
        const std::vector<std::uint32_t> a = Pixels(target), b = Pixels(direct);
        for (std::size_t i = 0; i < a.size(); ++i) differing += ChannelDiff(a[i], b[i]) > 0;
        EXPECT_EQ(differing, 0) << "frame " << frame;
    }
}

// A kept texture holds what a tinted, stretched, unblended copy of the sprite holds, whatever
// the tint: texel for texel.
TEST(SpriteCache, KeptTextureHoldsTheTintedStretch) {
    OffscreenTarget target(256, 256);
    ASSERT_TRUE(target.ok());
    SDL_Renderer* r = target.renderer();
    SpriteAtlas atlas(r);
    SpriteCache cache(r, atlas);
    const auto read = [r](SDL_Texture* t, int w, int h) {
        std::vector<std::uint32_t> out(static_cast<std::size_t>(w * h));
        SDL_SetRenderTarget(r, t);
        SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(), w * 4);
        SDL_SetRenderTarget(r, nullptr);
        return out;
    };
    const SDL_Color tints[] = {
        {255, 255, 255, 255}, {255, 255, 255, 90}, {231, 52, 106, 255}, {80, 220, 255, 140}};
    for (const SDL_Color tint : tints) {
        const SpriteLayout l{{SpriteShape::Gem}, false, tint, -1, {77, 0, 0}, {53, 0, 0}};
        SDL_Texture* kept = nullptr;
        for (int frame = 0; frame < SpriteCache::kKeepAfterFrames; ++frame, cache.EndFrame())
            kept = cache.Get(l);
        ASSERT_NE(kept, nullptr);
        SDL_Texture* direct =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 77, 53);
        SDL_Texture* sprite = atlas.Get(l.sprite);
        SDL_SetRenderTarget(r, direct);
        SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_NONE);
        SDL_SetTextureColorMod(sprite, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(sprite, tint.a);
        SDL_RenderCopy(r, sprite, nullptr, nullptr);
        SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(sprite, 255, 255, 255);
        SDL_SetTextureAlphaMod(sprite, 255);
        EXPECT_EQ(read(kept, 77, 53), read(direct, 77, 53))
            << int{tint.r} << " " << int{tint.g} << " " << int{tint.b} << " " << int{tint.a};
        SDL_DestroyTexture(direct);
    }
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

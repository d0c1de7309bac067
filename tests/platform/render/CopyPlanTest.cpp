/*
 * Checks that drawing a kept sprite by its plan, with runs of one colour filled and clear runs
 * skipped, ends in the same pixels as blending the whole texture. The first test takes real
 * sprites from the cache, draws each one both ways over the same noise and compares every pixel.
 * The second builds plans by hand from rows of pixels, so the exact bands can be checked: rows
 * become runs, and runs that agree from row to row become bands.
 */
#include "platform/render/CopyPlan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/FlatFill.h"
#include "platform/render/OffscreenTarget.h"
#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteCache.h"

using namespace engine;

namespace {

constexpr int kW = 300, kH = 260;

// A background no two neighbours share, alpha too (a panel's picture is drawn on a clear one).
void PaintNoise(SDL_Renderer* r, SDL_Texture* noise) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kW * kH));
    std::uint32_t s = 12345;
    // A fixed seed and wrapping 32-bit arithmetic give the same noise on every call, so the two
    // drawings that are compared start from equal backgrounds.
    for (auto& p : px) p = s = s * 1664525u + 1013904223u;
    SDL_UpdateTexture(noise, nullptr, px.data(), kW * 4);
    SDL_RenderCopy(r, noise, nullptr, nullptr);
}

std::vector<std::uint32_t> Read(SDL_Renderer* r) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(kW * kH));
    // Reads whichever target is bound at the time, so one helper serves both the output and the
    // picture.
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), kW * 4);
    return px;
}

}  // namespace

// Kept sprites of every kind laid by their plans, on the output and on a panel's clear picture,
// whole and in part (a middle strip), inside and across the edge: the pixels one blended copy
// gives, exactly.
TEST(CopyPlan, LaysThePixelsOfOneBlendedCopy) {
    OffscreenTarget target(kW, kH);
    ASSERT_TRUE(target.ok()) << target.error();
    SDL_Renderer* r = target.renderer();
    // Locals are destroyed in reverse order, so the atlas, cache and fill go while the SDL
    // renderer they were built on still exists.
    SpriteAtlas atlas(r);
    SpriteCache cache(r, atlas);
    FlatFill fill(r);
    SDL_Texture* noise =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH);
    SDL_Texture* picture =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH);
    ASSERT_TRUE(noise && picture);
    // Without this the noise would be blended by its own alpha over the previous drawing, and the
    // second background would differ from the first.
    SDL_SetTextureBlendMode(noise, SDL_BLENDMODE_NONE);

    struct Case {
        const char* name;
        SpriteLayout layout;
        // A one-colour band need not be opaque: the faint bar has alpha 71 and is still expected
        // to fill.
        bool fills, skips;  // what its plan must do, so the case is not a plain copy
    };
    const Case cases[] = {
        {"square",
         {{SpriteShape::Square}, false, {231, 52, 106, 255}, -1, {90, 0, 0}, {70, 0, 0}},
         true,
         false},
        {"frame",
         {{SpriteShape::Frame}, false, {195, 217, 78, 255}, -1, {143, 0, 0}, {143, 0, 0}},
         true,
         true},
        {"panel",
         {{SpriteShape::RoundRect}, true, {40, 44, 90, 255}, -1, {24, 120, 24}, {24, 90, 24}},
         true,
         false},
        {"outline",
         {{SpriteShape::RoundFrame}, true, {209, 0, 255, 255}, -1, {20, 160, 20}, {20, 60, 20}},
         true,
         true},
        {"circle",
         {{SpriteShape::Circle}, false, {255, 255, 255, 255}, -1, {80, 0, 0}, {80, 0, 0}},
         true,
         false},
        {"gem",
         {{SpriteShape::Gem, SpriteSize::Large},
          false,
          {255, 255, 255, 255},
          -1,
          {100, 0, 0},
          {100, 0, 0}},
         true,
         true},
        {"faint bar",
         {{SpriteShape::Bar}, true, {90, 96, 150, 71}, -1, {15, 200, 15}, {15, 0, 15}},
         true,
         false},
    };
    for (const Case& c : cases) {
        const CopyPlan* plan = nullptr;
        SDL_Texture* t = nullptr;
        // The cache hands out a texture only once a layout has been asked for over several frames,
        // so each turn asks and then ends the frame. EndFrame also runs after the turn that
        // succeeds, so the texture and plan are used past that frame's end.
        for (int frame = 0; frame < SpriteCache::kKeepAfterFrames && !t; ++frame, cache.EndFrame())
            t = cache.Get(c.layout, &plan);
        ASSERT_TRUE(t && plan) << c.name;
        bool fills = false, skips = false;
        // A band with fill 0 is a clear one to skip; any other value is the colour to fill with.
        for (int i = 0; i < plan->bandCount(); ++i)
            (plan->band(i).fill != 0 ? fills : skips) = true;
        EXPECT_EQ(fills, c.fills) << c.name;
        EXPECT_EQ(skips, c.skips) << c.name;

        const int w = c.layout.width(), h = c.layout.height();
        // In order: the whole sprite, a part 37 px narrower and 20 px shorter, one hanging over
        // the bottom right corner and one over the top left.
        const SDL_Rect dsts[] = {{31, 17, w, h},
                                 {150, 40, w - 37, h - 20},
                                 {kW - w / 2, kH - h / 3, w, h},
                                 {-w / 3, -5, w, h}};
        for (SDL_Texture* onto : {static_cast<SDL_Texture*>(nullptr), picture}) {
            for (const SDL_Rect& dst : dsts) {
                SDL_SetRenderTarget(r, onto);
                // The part has the destination's size, so the reference copy is never scaled and
                // texels match pixels one to one.
                const SDL_Rect part{0, 0, dst.w, dst.h};
                PaintNoise(r, noise);
                SDL_RenderCopy(r, t, &part, &dst);
                const std::vector<std::uint32_t> once = Read(r);
                PaintNoise(r, noise);
                // The surface holds the output's own pixels, so it is passed only while the output
                // is the target; for the picture it would be the wrong memory.
                plan->Lay(r, t, dst, fill, onto ? nullptr : target.surface());
                const std::vector<std::uint32_t> laid = Read(r);
                int differing = 0;
                for (std::size_t i = 0; i < once.size(); ++i) differing += once[i] != laid[i];
                EXPECT_EQ(differing, 0)
                    << c.name << (onto ? " on a picture" : " on the output") << " at " << dst.x
                    << "," << dst.y << " " << dst.w << "x" << dst.h;
            }
        }
        // Unbinds the picture, so the next case's cache work starts on the output and the texture
        // is not the current target when it is destroyed.
        SDL_SetRenderTarget(r, nullptr);
    }
    SDL_DestroyTexture(picture);
    SDL_DestroyTexture(noise);
}

// A frame's rows: opaque across its top and bottom edges, clear inside between its sides.
TEST(CopyPlan, FillsEdgesAndSkipsTheInsideOfAnOutline) {
    constexpr int w = 100, h = 100, edge = 10;
    std::vector<CopyPlan::RowRuns> rows;
    std::vector<std::uint32_t> row(w);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const bool inside = x >= edge && x < w - edge && y >= edge && y < h - edge;
            row[static_cast<std::size_t>(x)] = inside ? 0x00000000u : 0xFF102030u;
        }
        rows.push_back(CopyPlan::Runs(row.data(), w));
    }
    const CopyPlan plan = CopyPlan::FromRows(rows.data(), h, w);
    ASSERT_EQ(plan.bandCount(), 3);
    const CopyPlan::Band top = plan.band(0), middle = plan.band(1), bottom = plan.band(2);
    EXPECT_EQ(top.fill, 0xFF102030u);
    EXPECT_EQ(top.top, 0);
    EXPECT_EQ(top.bottom, edge);
    EXPECT_EQ(top.right - top.left, w);
    // The clear band covers only columns 10 to 90 of rows 10 to 90. The frame's sides beside it
    // belong to no band and are left to ordinary blending.
    EXPECT_EQ(middle.fill, 0u);
    EXPECT_EQ(middle.left, edge);
    EXPECT_EQ(middle.right, w - edge);
    EXPECT_EQ(middle.top, edge);
    EXPECT_EQ(middle.bottom, h - edge);
    EXPECT_EQ(bottom.fill, 0xFF102030u);
    EXPECT_EQ(bottom.bottom, h);

    // Rows of no one colour and nothing clear: blended whole.
    for (int y = 0; y < h; ++y) {
        // Neighbours in a row differ by 7, so no run of one colour forms. The largest value, 99 ×
        // 7 + 99 = 792, stays clear of the alpha byte, so every pixel is opaque.
        for (int x = 0; x < w; ++x)
            row[static_cast<std::size_t>(x)] = 0xFF000000u | static_cast<std::uint32_t>(x * 7 + y);
        rows[static_cast<std::size_t>(y)] = CopyPlan::Runs(row.data(), w);
    }
    EXPECT_EQ(CopyPlan::FromRows(rows.data(), h, w).bandCount(), 0);
}

/*
 * Compares SurfaceBlend::Fill, which blends one ARGB colour into a rectangle of a surface, with
 * SDL's own blended texture copy, and checks that it clips to the surface. Both tests draw on the
 * surface of an OffscreenTarget and read pixels back through At; Put builds the background for the
 * comparison. That comparison is skipped when SurfaceBlend::Works turns the surface down.
 */
#include "platform/render/SurfaceBlend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/render/OffscreenTarget.h"

using namespace engine;

namespace {

// Rows are found by pitch, not width * 4, because SDL may pad them. The memcpy reads four bytes
// with no demand on alignment or type.
std::uint32_t At(const SDL_Surface* s, int x, int y) {
    std::uint32_t p = 0;
    std::memcpy(&p, static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, 4);
    return p;
}

void Put(SDL_Surface* s, int x, int y, std::uint32_t p) {
    std::memcpy(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4, &p, 4);
}

}  // namespace

// Every alpha over every level of each channel: blended here, the pixel SDL's blended copy of
// that colour gives, all 32 bits of it.
TEST(SurfaceBlend, GivesTheBlendedCopysPixelsForEveryAlphaAndLevel) {
    OffscreenTarget target(256, 256);
    ASSERT_TRUE(target.ok()) << target.error();
    SDL_Surface* out = target.surface();
    if (!SurfaceBlend::Works(out)) GTEST_SKIP() << "SDL rounds otherwise: the renderer copies";
    SDL_Surface* under = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Texture* colour = SDL_CreateTexture(target.renderer(), SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, 256, 256);
    std::vector<std::uint32_t> pixels(256 * 256);
    ASSERT_TRUE(under && colour);
    SDL_SetTextureBlendMode(colour, SDL_BLENDMODE_BLEND);
    // Each row one level under every channel (and the spare byte), cycled differently.
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // The factors 1, 3 and 7 are odd, so across a row each of those channels runs through
            // all 256 levels. At y = 10, x = 100, c(3) is 310 & 0xFF = 54, while c(0) stays 10
            // along the row.
            const auto c = [&](int k) { return static_cast<std::uint32_t>((y + x * k) & 0xFF); };
            Put(under, x, y, c(0) << 24 | c(1) << 16 | c(3) << 8 | c(7));
        }
    int wrong = 0;
    for (std::uint32_t a = 1; a < 255 && wrong == 0; ++a) {
        for (std::uint32_t rgb : {0x000000u, 0xFFFFFFu, 0x5A6096u, 0xC3D94Eu}) {
            const std::uint32_t argb = a << 24 | rgb;
            std::fill(pixels.begin(), pixels.end(), argb);
            SDL_UpdateTexture(colour, nullptr, pixels.data(), 256 * 4);
            // The background is put back before each of the two ways of blending, so both start
            // from the same pixels.
            SDL_BlitSurface(under, nullptr, out, nullptr);
            SDL_RenderCopy(target.renderer(), colour, nullptr, nullptr);
            SDL_Surface* copy = SDL_DuplicateSurface(out);
            SDL_BlitSurface(under, nullptr, out, nullptr);
            SurfaceBlend::Fill(out, {0, 0, 3, 256}, argb);    // pixel by pixel
            // With the three columns above this covers the full width, and 253 = 63 * 4 + 1 leaves
            // one pixel over after the groups of four.
            SurfaceBlend::Fill(out, {3, 0, 253, 256}, argb);  // four at a time, and the rest
            for (int y = 0; y < 256; ++y)
                for (int x = 0; x < 256; ++x) wrong += At(copy, x, y) != At(out, x, y);
            SDL_FreeSurface(copy);
            EXPECT_EQ(wrong, 0) << "alpha " << a << " colour " << std::hex << rgb;
        }
    }
    SDL_DestroyTexture(colour);
    SDL_FreeSurface(under);
}

// Only the part of the rectangle on the surface is touched.
TEST(SurfaceBlend, KeepsToTheSurface) {
    OffscreenTarget target(40, 30);
    ASSERT_TRUE(target.ok()) << target.error();
    SDL_Surface* out = target.surface();
    SDL_FillRect(out, nullptr, 0xFF102030u);
    // The rectangle spans x -10..14 and y 20..59, so on a 40 x 30 surface just x 0..14 and y
    // 20..29 may change.
    SurfaceBlend::Fill(out, {-10, 20, 25, 40}, 0x80FFFFFFu);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            EXPECT_EQ(At(out, x, y) == 0xFF102030u, !(x < 15 && y >= 20)) << x << "," << y;
}

/*
 * Checks the rows TurnedSampler writes for a turned, tinted and possibly nine-sliced sprite
 * against a plain sampler that works out each pixel on its own. An image is rasterized,
 * SpriteRegions::Find looks for its areas of one value, and the sampler gets both along with the
 * transform and slice cuts. A second test checks those regions texel by texel, since a region that
 * held a second value would put wrong pixels into the rows.
 */
#include "platform/render/TurnedSampler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/SpriteRaster.h"

using namespace engine;

namespace {

// The straightforward sampling the rows must match: every pixel of the row from its own
// position along the row, its nearest texel looked up and tinted channel by channel.
std::uint32_t Straight(const SpriteImage& image, SDL_Color color, const TurnedSampler::Affine& m,
                       std::array<float, 4> xs, std::array<float, 4> ys, int border,
                       SDL_Point origin, int width, int col, int row) {
    const int n = image.size;
    // Each axis ties four cut positions in local units to the texture's n texels, with border
    // texels kept for the outer slices.
    const SliceAxis ax(xs, static_cast<float>(n), static_cast<float>(border)),
        ay(ys, static_cast<float>(n), static_cast<float>(border));
    // The transform is x' = a*x + c*y + tx and y' = b*x + d*y + ty. Its inverse, needed to go from
    // output pixel to local position, divides by this determinant, which must not be zero.
    const float det = m.a * m.d - m.b * m.c;
    // The inverse is multiplied by each axis's sign() because lo, hi and Texel are used with
    // positions in that direction; xs rises but ys falls in these tests.
    const float ia = m.d / det * ax.sign(), ic = -m.c / det * ax.sign();
    const float ib = -m.b / det * ay.sign(), id = m.a / det * ay.sign();
    // The added half samples at the pixel's centre rather than its corner.
    const float sx = static_cast<float>(origin.x) + 0.5f - m.tx;
    const float sy = static_cast<float>(origin.y + row) + 0.5f - m.ty;
    const float lx = ia * sx + ic * sy, ly = ib * sx + id * sy;
    int first = 0, last = width;
    // Cuts [first, last) down to the columns whose position lies within both axes; a column
    // outside it is clear.
    Narrow(lx, ia, ax.lo(), ax.hi(), first, last);
    Narrow(ly, ib, ay.lo(), ay.hi(), first, last);
    if (col < first || col >= last) return 0;
    const float fc = static_cast<float>(col);
    // Works from column 0 with one multiplication, so rounding does not pile up along the row as
    // it would with repeated additions. The clamp keeps a position on the far edge from giving
    // texel n, one past the end.
    const int tu = std::clamp(static_cast<int>(ax.Texel(lx + ia * fc)), 0, n - 1);
    const int tv = std::clamp(static_cast<int>(ay.Texel(ly + ib * fc)), 0, n - 1);
    const std::uint32_t t = image.pixels[static_cast<std::size_t>(tv * n + tu)];
    // Multiplies two 0..255 values and rounds to the nearest: 200 by 90 is 18000, plus 127 makes
    // 18127, and / 255 gives 71 where plain division would give 70.
    const auto mul = [](std::uint32_t channel, std::uint32_t by) {
        return (channel * by + 127) / 255;
    };
    return mul(t >> 24, color.a) << 24 | mul((t >> 16) & 0xFF, color.r) << 16 |
           mul((t >> 8) & 0xFF, color.g) << 8 | mul(t & 0xFF, color.b);
}

struct Case {
    Sprite sprite;
    float degrees, w, h;  // local size in output pixels
    bool sliced, mirrored;
    SDL_Color tint;
    float cx, cy;  // the centre in the 320 × 300 output
};

}  // namespace

// Every pixel of every row, against the straightforward sampling: filled middles, clear margins
// and the sampled outline between them meet at the same columns, at any angle, size, tint, nine
// slicing and mirroring, and where the sprite runs past the output's edges and corners.
TEST(TurnedSamplerTest, RowsMatchSamplingEveryPixel) {
    const SDL_Color faint{255, 255, 255, 18}, red{230, 40, 60, 255}, half{90, 200, 255, 128};
    const Case cases[] = {
        {{SpriteShape::Box, SpriteSize::Large}, 7, 250, 250, false, false, faint, 160, 150},
        {{SpriteShape::Box, SpriteSize::Large}, 45, 200, 200, false, false, red, 160, 150},
        {{SpriteShape::Box, SpriteSize::Large}, 90, 180, 180, false, false, half, 160, 150},
        {{SpriteShape::Box, SpriteSize::Large}, 123.4f, 301, 120, false, true, faint, 10, 290},
        {{SpriteShape::Star, SpriteSize::Large}, 200, 260, 260, false, false, half, 300, 20},
        {{SpriteShape::Ring, SpriteSize::Large}, 333, 150, 150, false, false, red, 160, 150},
        {{SpriteShape::Crescent, SpriteSize::Large}, 17, 90, 280, false, true, faint, 160, 150},
        {{SpriteShape::Circle, SpriteSize::Small}, 3, 64, 64, false, false, red, 40, 15},
        {{SpriteShape::Circle, SpriteSize::Small}, 61, 12, 9, false, false, red, 100, 100},
        {{SpriteShape::RoundRect, SpriteSize::Small}, 30, 260, 90, true, false, half, 160, 150},
        {{SpriteShape::RoundRect, SpriteSize::Small}, 181, 40, 220, true, true, red, 319, 299},
        {{SpriteShape::Bar, SpriteSize::Small}, 75, 300, 24, true, false, faint, 160, 150},
        {{SpriteShape::RoundFrame, SpriteSize::Small}, 268, 140, 100, true, false, red, 160, 150},
    };
    constexpr int kW = 320, kH = 300;
    for (const Case& c : cases) {
        const SpriteImage image = SpriteRaster::Rasterize(c.sprite);
        const SpriteRegions regions = SpriteRegions::Find(image);
        const int border = c.sliced ? SpriteRaster::TexelBorder(c.sprite) : 0;
        // The slice width is a quarter of the shorter side: 260 x 90 gives 22.5, so xs is -130,
        // -107.5, 107.5, 130. Unsliced, it is 0 and the inner cuts fall on the outer ones, leaving
        // one stretched middle.
        const float bx = c.sliced ? std::min(c.w, c.h) / 4 : 0, by = bx;
        const std::array<float, 4> xs{-c.w / 2, -c.w / 2 + bx, c.w / 2 - bx, c.w / 2};
        // Runs from top to bottom because local y points up while texture rows count downwards.
        const std::array<float, 4> ys{c.h / 2, c.h / 2 - by, -c.h / 2 + by, -c.h / 2};
        const float r = c.degrees * 3.14159265f / 180, flip = c.mirrored ? -1.0f : 1.0f;
        // At 0 degrees a is 1 and d is -1, which turns local y-up into output y-down; at 90
        // degrees local +x points up the output. Mirroring negates a and b, the local x axis. The
        // determinant is -1, or 1 when mirrored, so the inverse exists.
        const TurnedSampler::Affine m{
            flip * std::cos(r), -flip * std::sin(r), -std::sin(r), -std::cos(r), c.cx, c.cy};
        // The second origin makes the rows start at output pixel 37,11, leaving 283 columns and
        // 289 rows; the sprite must stay where it was in the output.
        for (const SDL_Point origin : {SDL_Point{0, 0}, SDL_Point{37, 11}}) {
            const TurnedSampler sampler(image, regions, c.tint, m, xs, ys, border, origin);
            const int width = kW - origin.x;
            // The buffer is reused for all rows without being cleared, so Row has to write the
            // clear columns too, or pixels of the row before would show up as differences.
            std::vector<std::uint32_t> out(static_cast<std::size_t>(width));
            int differing = 0, filled = 0;
            for (int row = 0; row < kH - origin.y; ++row) {
                sampler.Row(row, out.data(), width);
                for (int col = 0; col < width; ++col) {
                    const std::uint32_t want =
                        Straight(image, c.tint, m, xs, ys, border, origin, width, col, row);
                    filled += want != 0;
                    // differing goes up for each wrong pixel, but only the first is described,
                    // which keeps a broken case from flooding the output.
                    if (out[static_cast<std::size_t>(col)] != want && differing++ == 0)
                        ADD_FAILURE() << "shape " << static_cast<int>(c.sprite.shape) << " at "
                                      << c.degrees << "°, origin " << origin.x << "," << origin.y
                                      << ": pixel " << col << "," << row << " is " << std::hex
                                      << out[static_cast<std::size_t>(col)] << ", sampled " << want;
                }
            }
            EXPECT_EQ(differing, 0) << "shape " << static_cast<int>(c.sprite.shape);
            // Two empty pictures would also agree, so something must have been drawn.
            EXPECT_GT(filled, 0) << "shape " << static_cast<int>(c.sprite.shape) << " drawn";
        }
    }
}

// The regions found are of one value: a Box's filled middle covers most of it, and every texel
// outside the visible rectangle is the clear one.
TEST(TurnedSamplerTest, RegionsHoldOneValue) {
    for (const Sprite sprite :
         {Sprite{SpriteShape::Box, SpriteSize::Large}, Sprite{SpriteShape::Ring, SpriteSize::Small},
          Sprite{SpriteShape::Gem, SpriteSize::Small}}) {
        const SpriteImage image = SpriteRaster::Rasterize(sprite);
        const SpriteRegions r = SpriteRegions::Find(image);
        const int n = image.size;
        for (int v = 0; v < n; ++v)
            for (int u = 0; u < n; ++u) {
                const std::uint32_t t = image.pixels[static_cast<std::size_t>(v * n + u)];
                for (const TexelRect& m : r.middles)
                    if (u >= m.u0 && u <= m.u1 && v >= m.v0 && v <= m.v1)
                        ASSERT_EQ(t, m.value) << u << "," << v;
                // visible.value is the value found outside the rectangle, unlike the value of a
                // middle, which is the one inside it. The bounds of both are inclusive.
                if (u < r.visible.u0 || u > r.visible.u1 || v < r.visible.v0 || v > r.visible.v1)
                    ASSERT_EQ(t, r.visible.value) << u << "," << v;
            }
    }
    const SpriteImage box = SpriteRaster::Rasterize({SpriteShape::Box, SpriteSize::Large});
    const SpriteRegions r = SpriteRegions::Find(box);
    const TexelRect& square = r.middles[0];
    // Inclusive bounds need the + 1 to give a count of texels.
    EXPECT_GT((square.u1 - square.u0 + 1) * (square.v1 - square.v0 + 1), 380 * 380);
    // The order of middles is checked here as well: the first is compared with a wider second and
    // a taller third.
    EXPECT_GT(r.middles[1].u1 - r.middles[1].u0, square.u1 - square.u0) << "wider";
    EXPECT_GT(r.middles[2].v1 - r.middles[2].v0, square.v1 - square.v0) << "taller";
    EXPECT_LT(r.visible.u0, 60);
    EXPECT_GT(r.visible.u0, 40) << "the clear margin around the box";
}

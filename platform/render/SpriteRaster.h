#pragma once
// Draws the game's procedural sprites into pixels, on the CPU, with no SDL involved.
//
// Each shape is a signed distance field in a square of side 2 (centre origin, +y up); a pixel's
// alpha is the shape's coverage of it, taken from the distance at its centre, which gives smooth
// anti-aliased edges at any resolution. Shapes are white; faceted ones (the gem, the hand's
// finger lines) carry grey levels, averaged over 4 × 4 samples per pixel, so a tint keeps their
// relief. Transparent pixels are white too, so filtered edges never darken.
//
// Outlines and rounded rectangles are nine-sliced when drawn: their corners keep their shape at
// any aspect ratio and only the middle stretches. SliceFraction and SliceBorder say how.

#include <cstdint>
#include <vector>

#include "platform/render/Sprite.h"

namespace engine {

/// One sprite's pixels: `size` × `size` ARGB8888 words (straight alpha), rows top to bottom.
struct SpriteImage {
    int size = 0;
    std::vector<std::uint32_t> pixels;

    std::uint8_t AlphaAt(int x, int y) const { return pixels[y * size + x] >> 24; }
    std::uint8_t LumaAt(int x, int y) const { return (pixels[y * size + x] >> 8) & 0xFF; }
};

class SpriteRaster {
  public:
    /// Texture side in pixels: small sprites for cells and icons, large for full-screen shapes.
    static constexpr int kSmallSize = 128;
    static constexpr int kLargeSize = 512;
    static int TextureSize(SpriteSize size) {
        return size == SpriteSize::Large ? kLargeSize : kSmallSize;
    }

    /// The sprite's pixels. None gives an empty image. Pure: the same value gives the same
    /// pixels; costs milliseconds for a large sprite (spread over up to 8 cores), so callers
    /// cache the result. Any thread.
    static SpriteImage Rasterize(Sprite sprite);

    /// Fraction of the texture side that each nine-slice border takes; 0 for shapes stretched
    /// whole.
    static float SliceFraction(SpriteShape shape);
    /// Texels of the sprite's texture that each nine-slice border takes (0: stretched whole).
    static int TexelBorder(Sprite sprite);
    /// Border length, in the units of w and h, when drawing the shape into a w × h rectangle:
    /// a pill for Bar, a line of even thickness for the frames, corners of a rounded rectangle
    /// no larger than `maxCorner`. 0 for shapes that are not sliced.
    static float SliceBorder(SpriteShape shape, float w, float h, float maxCorner);
};

}  // namespace engine

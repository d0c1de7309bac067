#pragma once
// A turned sprite sampled on the CPU, row by row: the nearest texel of each output pixel's
// centre, nine-sliced and tinted. Most of a large shape's rows cross texels of one value (its
// filled middle, the clear margin around it), so each row is split analytically into spans of
// columns: those whose texels lie in such a region are filled with the one tinted value, and
// only the rest (the anti-aliased outline, the corners) is sampled pixel by pixel. The spans'
// ends are checked with the same per-pixel sampling, so the pixels are those of sampling all.

#include <SDL.h>

#include <array>
#include <cstdint>

#include "platform/render/Sprite.h"
#include "platform/render/SpriteRaster.h"

namespace engine {

/// A rectangle of a sprite's texels, bounds inclusive, and the value its texels share.
struct TexelRect {
    int u0 = 0, v0 = 0, u1 = -1, v1 = -1;
    std::uint32_t value = 0;
    bool empty() const { return u1 < u0 || v1 < v0; }
};

/// Where a sprite's texels are of one value, found once per sprite.
struct SpriteRegions {
    // Rectangles around the centre texel, every texel of its value: the largest square-ish
    // one, and the widest and tallest ones (a rounded shape's arms between its corners).
    std::array<TexelRect, 3> middles;
    TexelRect visible;  // every texel outside this rectangle has its value (the clear texel)

    static SpriteRegions Find(const SpriteImage& image);
};

/// The regions of each sprite drawn turned, found when it is first drawn so.
class SpriteRegionCache {
  public:
    const SpriteRegions& Get(Sprite sprite, const SpriteImage& image);

  private:
    static constexpr std::size_t kSlots = static_cast<std::size_t>(kSpriteShapeCount) * 2;
    std::array<SpriteRegions, kSlots> m_regions{};
    std::array<bool, kSlots> m_found{};
};

/// One axis of a nine-sliced sprite: local edges (ascending or descending) to texel edges.
class SliceAxis {
  public:
    SliceAxis(std::array<float, 4> edges, float size, float border);
    /// The local coordinates, in sign-adjusted form, the sprite spans: [lo(), hi()).
    float sign() const { return m_sign; }
    float lo() const { return m_e[0]; }
    float hi() const { return m_e[3]; }
    /// The texel coordinate of sign-adjusted local coordinate x inside [lo(), hi()).
    float Texel(float x) const {
        const std::size_t k = x < m_e[1] ? 0 : x < m_e[2] ? 1 : 2;
        return m_t[k] + (x - m_e[k]) * m_scale[k];
    }
    /// About where Texel reaches texel coordinate t: the inverse of Texel.
    float Local(float t) const;

  private:
    float m_sign;
    std::array<float, 4> m_e{};
    std::array<float, 3> m_scale{}, m_t{};
};

/// The columns [first, last) of a row where start + step * col lies in [lo, hi).
void Narrow(float start, float step, float lo, float hi, int& first, int& last);

class TurnedSampler {
  public:
    /// Local to output pixels: x' = a x + c y + tx, y' = b x + d y + ty.
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    };

    /// The sprite over local column edges xs and row edges ys (rows top to bottom), its slices
    /// `border` texels wide (0: stretched whole), tinted by `color`, sampled for the output
    /// pixels from `origin` on. m must not be singular.
    TurnedSampler(const SpriteImage& image, const SpriteRegions& regions, SDL_Color color,
                  const Affine& m, std::array<float, 4> xs, std::array<float, 4> ys, int border,
                  SDL_Point origin);

    /// A row's columns [first, last) by what they hold: clear texels, the middles' value, or
    /// texels sampled one by one. Runs cover the sprite's columns in order; 0 lies around them.
    struct Run {
        enum Kind { Clear, Middle, Sampled } kind;
        int first, last;
    };
    struct Runs {
        std::array<Run, 2 * 3 + 3> run;  // clear, (sampled, middle) per middle, sampled, clear
        int count = 0;
    };
    /// Output row origin.y + row, columns origin.x .. origin.x + width - 1, into out: the tinted
    /// nearest texel of each pixel's centre, 0 where the sprite does not lie.
    /// Runs of one value are left out of `out` unless `ones` (they are filled, not sampled).
    Runs Row(int row, std::uint32_t* out, int width, bool ones = true) const;
    /// The same row blended straight into `surface` (see SurfaceBlend::Works) as SDL blends a
    /// copy of it, `scratch` holding width pixels; the tint's alpha must be below 255.
    void BlendRow(int row, int width, SDL_Surface* surface, std::uint32_t* scratch) const;

    /// A texel tinted: each channel times the tint's, rounded.
    static std::uint32_t Tint(std::uint32_t texel, SDL_Color color);

  private:
    struct Line {
        float start, step;  // the row's sign-adjusted local coordinate at column 0, and per column
        float inverse;      // 1 / step, 0 for a step of 0
        const SliceAxis* axis;
        int Texel(int col, int n) const;
    };
    std::uint32_t Sample(const Line& x, const Line& y, int col) const;
    // Narrows [first, last) to the columns whose texel along `line` lies in [t0, t1].
    // Local coordinates l0, l1 are about where the texel coordinate reaches t0 and t1 + 1.
    void Span(const Line& line, int t0, int t1, float l0, float l1, int& first, int& last) const;
    // A rectangle's columns along a row: Span for both axes.
    void Span(const Line& x, const Line& y, std::size_t rect, int& first, int& last) const;

    const SpriteImage& m_image;
    SDL_Color m_color;
    SliceAxis m_ax, m_ay;
    float m_ia, m_ib, m_ic, m_id;  // output to sign-adjusted local: the inverse of m
    float m_tx, m_ty;
    SDL_Point m_origin;
    std::array<TexelRect, 4> m_rects;              // the visible rectangle, then the middles
    std::array<std::array<float, 4>, 4> m_locals;  // each rect's edges in local coordinates
    std::uint32_t m_middleTinted, m_clearTinted;
};

}  // namespace engine

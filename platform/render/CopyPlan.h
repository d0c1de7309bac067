#pragma once
// How a kept sprite texture is laid on the output with the least blending. SDL's software
// blending reads and tests every pixel of a copy, even where the texture is one opaque colour
// (the middle of a panel, a face cell) or fully clear (the inside of an outline); a plan marks
// bands of rows whose middle columns are one or the other, so those are filled with the colour,
// unblended, or left out, and only the rest is blended. Blending a fully opaque pixel gives the
// pixel itself and a fully clear one leaves the output as it was, so the picture is the one a
// single blended copy gives. (A fill rather than an unblended copy: switching a texture's blend
// mode makes SDL remap, and allocate for, its next copy.) A band of one half-transparent colour
// is blended straight into the output's pixels where the output is a software renderer's
// surface (see SurfaceBlend.h).
//
// A plan is made once, from the texture's pixels when it is kept, and holds a few bands in place
// (no heap).

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine {

class FlatFill;

class CopyPlan {
  public:
    static constexpr int kMaxBands = 6;
    /// The tallest texture a plan is made for; taller ones are blended whole.
    static constexpr int kMaxRows = 2048;

    /// Rows [top, bottom) whose columns [left, right) are all the ARGB colour `fill`, or all
    /// clear (skipped) when `fill` is 0.
    struct Band {
        std::int16_t top = 0, bottom = 0, left = 0, right = 0;
        std::uint32_t fill = 0;
    };
    /// The longest run of pixels of one colour (not clear), and of clear pixels, in one row:
    /// [first, last) columns.
    struct RowRuns {
        std::int16_t flatFirst = 0, flatLast = 0, clearFirst = 0, clearLast = 0;
        std::uint32_t colour = 0;  // of the one-colour run
    };
    /// The runs of a row of `width` ARGB8888 pixels (straight alpha).
    static RowRuns Runs(const std::uint32_t* row, int width);
    /// The plan for a texture `width` wide whose rows, top to bottom, have these runs (at most
    /// kMaxRows of them).
    static CopyPlan FromRows(const RowRuns* rows, int count, int width);

    /// Lays the texture's top-left dst.w × dst.h part at dst on the renderer's target, as one
    /// blended copy would: the rows outside the bands and the sides of each band blended, a
    /// band's middle filled (by `fill`, or blended into `surface`: the pixels the renderer
    /// draws into, when it can be blended there) or left out.
    void Lay(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst, FlatFill& fill,
             SDL_Surface* surface) const;

    int bandCount() const { return m_count; }
    const Band& band(int i) const { return m_bands[static_cast<std::size_t>(i)]; }

  private:
    std::array<Band, kMaxBands> m_bands{};  // by top, not overlapping
    int m_count = 0;
};

}  // namespace engine

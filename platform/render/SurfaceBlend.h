#pragma once
// One colour laid over a rectangle of the output straight in memory, where the output is a
// software renderer's 32-bit XRGB surface. SDL's software blitter blends a
// copy pixel by pixel through a general loop (about 3 ns a pixel here); a band of one colour
// (a faint bar's middle) needs only two multiplications a pixel, done here with SDL's own
// rounding, so the pixels are the ones its blended copy gives. Before first use, a sample of
// every alpha is blended both ways and compared: should a different SDL round otherwise, the
// renderer keeps to its copies.

#include <SDL.h>

#include <cstdint>

namespace engine {

class SurfaceBlend {
  public:
    /// The surface `renderer` draws the output into when it is SDL's software renderer on a
    /// window (nullptr otherwise, or when a texture is its target).
    static SDL_Surface* WindowSurface(SDL_Renderer* renderer);
    /// Blending here gives SDL's pixels on `surface` (its format checked; the comparison made
    /// once for the process).
    static bool Works(const SDL_Surface* surface);
    /// Blends the ARGB colour `argb` (alpha 1 to 254) over `rect` clipped to the surface, as
    /// SDL blends a copy of a texture of that colour.
    static void Fill(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t argb);
    /// Paints `rect` clipped to the surface the RGB colour `rgb` (opaque): what a copy of an
    /// opaque texture of that colour gives.
    static void Paint(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t rgb);
    /// Blends `n` ARGB pixels (alphas 0 to 254) over the surface's row y from column x (all
    /// inside it), as SDL blends a copy of them: a clear pixel leaves the output as it is.
    static void BlendRow(SDL_Surface* surface, int x, int y, const std::uint32_t* argb, int n);
};

}  // namespace engine

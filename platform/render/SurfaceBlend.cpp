/*
 * Writes colours and rows of pixels straight into a software renderer's 32-bit surface, using
 * integer sums meant to equal SDL's own blit. A caller takes the surface from WindowSurface and
 * asks Works about it before drawing, since the drawing calls check neither format nor locking.
 * Works rests on one trial blend against SDL, whose answer is kept for the process. Fill and Paint
 * clip their rectangle first, while BlendRow relies on its caller for bounds.
 */
#include "platform/render/SurfaceBlend.h"

#include <algorithm>
#include <array>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace engine {

namespace {

// SDL's rounding, a channel at a time: (s·a >> 8) + (d·(255 − a) >> 8), its spare byte blended
// as an alpha of 255. Two channels share a multiplication: each product fits its 16 bits.
inline std::uint32_t Over(std::uint32_t d, std::uint32_t source, std::uint32_t inverse) {
    // The mask after the shift drops the fraction bits that slide down from the upper channel's
    // slot.
    const std::uint32_t lo = (((d & 0x00FF00FFu) * inverse) >> 8) & 0x00FF00FFu;
    // Shifted down before the multiplication and not after it, so each product's top byte already
    // stands in its channel's place.
    const std::uint32_t hi = (((d >> 8) & 0x00FF00FFu) * inverse) & 0xFF00FF00u;
    // Plain addition cannot carry into the next channel while the two weights add up to 255: c·a +
    // d·(255 − a) is at most 65025, which is 254 after the shift.
    return source + lo + hi;
}

// The colour's share of the sum, the same for each pixel it covers. For 0x80FF0000 the alpha is
// 128, so 255 becomes 127 and the result is 0x7F7F0000.
inline std::uint32_t SourceTerm(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    auto term = [a](std::uint32_t c) { return (c * a) >> 8; };
    return term(255) << 24 | term((argb >> 16) & 0xFF) << 16 | term((argb >> 8) & 0xFF) << 8 |
           term(argb & 0xFF);
}

// SDL's blend of a sample of every alpha but opaque and a spread of colours against ours.
bool SameAsSdl() {
    // A width of 255 makes i % kW run through alphas 0 to 254 on each row.
    constexpr int kW = 255, kH = 8;
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    // Any failed SDL call leaves `same` false, which skips the later steps and counts as a
    // mismatch.
    bool same = src && dst && SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND) == 0;
    std::array<std::uint32_t, kW * kH> under{}, colour{};
    std::uint32_t seed = 0x2545F491u;
    for (int i = 0; same && i < kW * kH; ++i) {
        seed = seed * 1664525u + 1013904223u;
        under[static_cast<std::size_t>(i)] = seed;
        seed = seed * 1664525u + 1013904223u;
        colour[static_cast<std::size_t>(i)] =
            static_cast<std::uint32_t>(i % kW) << 24 | (seed & 0xFFFFFFu);
    }
    for (int y = 0; same && y < kH; ++y) {
        // Copied row by row, because a surface's pitch may be larger than its 1020 bytes of
        // pixels.
        std::memcpy(static_cast<std::uint8_t*>(src->pixels) + y * src->pitch, &colour[y * kW],
                    kW * 4);
        std::memcpy(static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch, &under[y * kW],
                    kW * 4);
    }
    same = same && SDL_BlitSurface(src, nullptr, dst, nullptr) == 0;
    for (int y = 0; same && y < kH; ++y)
        for (int x = 0; same && x < kW; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * kW + x);
            const std::uint32_t a = colour[i] >> 24;
            std::uint32_t got = 0;
            std::memcpy(&got, static_cast<std::uint8_t*>(dst->pixels) + y * dst->pitch + x * 4, 4);
            // Clear pixels are expected untouched: Over with an inverse of 255 would turn a
            // channel of 200 into 199.
            same = got == (a == 0 ? under[i] : Over(under[i], SourceTerm(colour[i]), 255 - a));
        }
    if (src) SDL_FreeSurface(src);
    if (dst) SDL_FreeSurface(dst);
    return same;
}

}  // namespace

SDL_Surface* SurfaceBlend::WindowSurface(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 ||
        !(info.flags & SDL_RENDERER_SOFTWARE) || SDL_GetRenderTarget(renderer))
        return nullptr;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    return window ? SDL_GetWindowSurface(window) : nullptr;
}

bool SurfaceBlend::Works(const SDL_Surface* surface) {
    // Runs on the first call, even one with a null surface; a failed trial is not repeated.
    static const bool same = SameAsSdl();
    return surface && !SDL_MUSTLOCK(surface) && surface->format &&
           surface->format->format == SDL_PIXELFORMAT_RGB888 && same;
}

namespace {

// The surface's rows [y0, y1), columns [x0, x1) of `rect` clipped to it; false when none.
bool Clip(const SDL_Surface* surface, const SDL_Rect& rect, int& x0, int& y0, int& x1, int& y1) {
    // A rect at x = -5 with width 20 becomes columns [0, 15); a zero or negative size leaves
    // nothing.
    x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    x1 = std::min(rect.x + rect.w, surface->w), y1 = std::min(rect.y + rect.h, surface->h);
    return x0 < x1 && y0 < y1;
}

std::uint32_t* Row(SDL_Surface* surface, int y) {
    // The pitch counts bytes, so the step is taken before the cast to pixels.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface->pitch);
}

}  // namespace

void SurfaceBlend::Fill(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t argb) {
    int x0, y0, x1, y1;
    if (!Clip(surface, rect, x0, y0, x1, y1)) return;
    const std::uint32_t source = SourceTerm(argb), inverse = 255 - (argb >> 24);
#ifdef __SSE2__
    // Four pixels at a time, a channel a 16-bit lane: the same sums as Over.
    const __m128i zero = _mm_setzero_si128();
    const __m128i by = _mm_set1_epi16(static_cast<short>(inverse));
    const __m128i add = _mm_set1_epi32(static_cast<int>(source));
#endif
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = Row(surface, y);
        int x = x0;
#ifdef __SSE2__
        for (; x + 4 <= x1; x += 4) {
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            // Bytes widen to 16 bits; the low half of the product is all of it, and the logical
            // shift treats it as unsigned.
            const __m128i lo = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), by), 8);
            const __m128i hi = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), by), 8);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x),
                             _mm_add_epi8(_mm_packus_epi16(lo, hi), add));
        }
#endif
        // The last one to three pixels, or the whole row without SSE2.
        for (; x < x1; ++x) row[x] = Over(row[x], source, inverse);
    }
}

void SurfaceBlend::Paint(SDL_Surface* surface, const SDL_Rect& rect, std::uint32_t rgb) {
    int x0, y0, x1, y1;
    if (!Clip(surface, rect, x0, y0, x1, y1)) return;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = Row(surface, y);
        std::fill(row + x0, row + x1, 0xFF000000u | rgb);
    }
}

void SurfaceBlend::BlendRow(SDL_Surface* surface, int x, int y, const std::uint32_t* argb, int n) {
    std::uint32_t* row = Row(surface, y) + x;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t a = argb[i] >> 24;
        // Skipping alpha 0 is needed for exactness, as the blend would darken the pixel by
        // rounding.
        if (a != 0) row[i] = Over(row[i], SourceTerm(argb[i]), 255 - a);
    }
}

}  // namespace engine

#pragma once
// Reading back what the render tests drew: pixels of any SDL surface and counts over a rect.

#include <SDL.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>

namespace probe {

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb PixelAt(SDL_Surface* s, int x, int y) {
    const int bpp = s->format->BytesPerPixel;
    const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
    std::uint32_t value = 0;
    if (bpp == 3) {
        // Byte order as stored, whatever the machine's endianness: what RGB24 means.
        Uint8 r, g, b;
        value = SDL_BYTEORDER == SDL_LIL_ENDIAN ? (p[0] | (p[1] << 8) | (p[2] << 16))
                                                : ((p[0] << 16) | (p[1] << 8) | p[2]);
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r, g, b};
    }
    std::memcpy(&value, p, static_cast<std::size_t>(bpp));
    Uint8 r, g, b;
    SDL_GetRGB(value, s->format, &r, &g, &b);
    return {r, g, b};
}

inline bool Near(Rgb a, Rgb b, int tolerance = 4) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

/// Pixels in the rect that differ from `background` by more than the tolerance.
inline int CountDiffering(SDL_Surface* s, SDL_Rect r, Rgb background, int tolerance = 24) {
    int n = 0;
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) n += !Near(PixelAt(s, x, y), background, tolerance);
    return n;
}

constexpr Rgb kNight{0x16, 0x1A, 0x33};

}  // namespace probe

/*
 * Paints opaque rectangles by repeating a small one-colour texture from a fixed cache. Fill() asks
 * TileOf() for the colour's texture, which is found, created or repainted there, then copies it
 * across the area.
 */
#include "platform/render/FlatFill.h"

#include <algorithm>

namespace engine {

FlatFill::~FlatFill() {
    for (Tile& t : m_tiles)
        if (t.texture) SDL_DestroyTexture(t.texture);
}

SDL_Texture* FlatFill::TileOf(std::uint32_t rgb) {
    Tile* tile = &m_tiles[0];
    for (Tile& t : m_tiles) {
        if (t.texture && t.colour == rgb) {
            t.used = ++m_uses;
            return t.texture;
        }
        // Unused tiles have a use count of 0, so they are taken before a painted one is given up;
        // after that the smallest count marks the least recently used.
        if (t.used < tile->used) tile = &t;
    }
    if (!tile->texture) {
        tile->texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STREAMING, kTileWidth, kTileHeight);
        if (!tile->texture) return nullptr;
        SDL_SetTextureBlendMode(tile->texture, SDL_BLENDMODE_NONE);
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(tile->texture, nullptr, &pixels, &pitch) != 0) return nullptr;
    for (int y = 0; y < kTileHeight; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels) +
                                                     static_cast<std::ptrdiff_t>(y) * pitch);
        // The alpha is forced to opaque, as the tile is copied without blending.
        std::fill(row, row + kTileWidth, 0xFF000000u | rgb);
    }
    SDL_UnlockTexture(tile->texture);
    tile->colour = rgb;
    tile->used = ++m_uses;
    return tile->texture;
}

bool FlatFill::Fill(const SDL_Rect& dst, std::uint32_t argb) {
    SDL_Texture* tile = TileOf(argb & 0xFFFFFFu);
    if (!tile) return false;
    for (int y = dst.y; y < dst.y + dst.h; y += kTileHeight)
        for (int x = dst.x; x < dst.x + dst.w; x += kTileWidth) {
            // The last column and row are cut to what remains: a width of 300 is laid as 128, 128
            // and 44.
            const SDL_Rect to{x, y, std::min(kTileWidth, dst.x + dst.w - x),
                              std::min(kTileHeight, dst.y + dst.h - y)};
            const SDL_Rect from{0, 0, to.w, to.h};
            SDL_RenderCopy(m_renderer, tile, &from, &to);
        }
    return true;
}

}  // namespace engine

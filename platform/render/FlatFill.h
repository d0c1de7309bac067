#pragma once
// Fills rectangles of the output with an opaque colour by unblended copies of small one-colour
// textures. SDL's own rectangle fill streams its stores past the cache, which costs more than
// blending for the small rectangles a sprite's middle makes; a copy between textures of the
// output's kind of pixel is a plain row copy.

#include <SDL.h>

#include <array>
#include <cstdint>

namespace engine {

class FlatFill {
  public:
    static constexpr int kTileWidth = 128, kTileHeight = 32;
    /// Colours kept at once; the one used longest ago is painted over for a new one.
    static constexpr int kTiles = 8;

    /// The renderer must outlive this object (its textures are destroyed with it).
    explicit FlatFill(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~FlatFill();
    FlatFill(const FlatFill&) = delete;
    FlatFill& operator=(const FlatFill&) = delete;

    /// Fills `dst` (output pixels) with the ARGB colour `argb` (its alpha ignored: opaque).
    /// False, with nothing drawn, when no tile texture could be made.
    bool Fill(const SDL_Rect& dst, std::uint32_t argb);

  private:
    struct Tile {
        SDL_Texture* texture = nullptr;
        std::uint32_t colour = 0;
        std::uint64_t used = 0;
    };
    SDL_Texture* TileOf(std::uint32_t rgb);

    SDL_Renderer* m_renderer;
    std::array<Tile, kTiles> m_tiles{};
    std::uint64_t m_uses = 0;
};

}  // namespace engine

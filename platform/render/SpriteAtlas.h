#pragma once
// The textures of the procedural sprites for one SDL renderer: each distinct Sprite value is
// rasterised once, on first use, and kept until the atlas goes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/SpriteRaster.h"

#include "platform/render/Sprite.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// A sprite's pixels rasterised ahead (on any thread), for an atlas to make its texture from.
struct RasterizedSprite {
    Sprite sprite;
    SpriteImage image;
};

class SpriteAtlas {
  public:
    /// The renderer must outlive the atlas (its textures are destroyed here).
    explicit SpriteAtlas(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// The sprite's texture (white, straight alpha, blended, linear filtering), or nullptr for
    /// None or when the texture cannot be made (reported once on stderr, kept in lastError()).
    SDL_Texture* Get(Sprite sprite);
    /// Takes sprites rasterised ahead: Get makes their textures from these pixels instead of
    /// rasterising them, and lets each go once its texture holds it.
    void Adopt(std::vector<RasterizedSprite> sprites);
    /// Lets go of the pixels rasterised ahead that Get has not asked for (the sprites of a
    /// screen not shown yet): they are rasterised again if ever asked for.
    void LetGoAhead();
    /// Whether every column of the sprite's middle column of slices is the same, texel for
    /// texel (the middle then stretches to any width as copies of one column); likewise the
    /// rows of its middle row. False for shapes that are not sliced, and before Get made it.
    bool UniformMiddleColumns(Sprite sprite) const;
    bool UniformMiddleRows(Sprite sprite) const;
    /// Whether every texel of the sprite is the same (a filled square), so that stretched to
    /// any size it is one colour. False before Get made it.
    bool Uniform(Sprite sprite) const;
    /// Whether the sprite's middle slice is fully transparent (an outline's), so drawing it
    /// changes nothing. False for shapes that are not sliced, and before Get made it.
    bool EmptyMiddle(Sprite sprite) const;
    /// Whether the sprite's middle slice, stretched to any size, is one colour (the whole
    /// sprite's for a one-colour sprite), and that texel (ARGB, straight alpha). False before
    /// Get made it.
    bool OneColourMiddle(Sprite sprite, std::uint32_t& argb) const;
    /// The sprite's texels (as its texture holds them), kept from the first call on, for
    /// drawing it turned on the CPU; nullptr for None or when Get cannot make it.
    const SpriteImage* Image(Sprite sprite);
    /// Textures made so far.
    int textureCount() const;
    const std::string& lastError() const { return m_lastError; }

  private:
    SDL_Texture* Make(Sprite sprite, const SpriteImage& image);

    static constexpr int kSlots = kSpriteShapeCount * 2;
    /// One of the flags of what a sprite's texels hold; false for no sprite.
    static bool FlagOf(const std::array<bool, kSlots>& flags, Sprite sprite);
    SDL_Renderer* m_renderer;
    std::array<SDL_Texture*, kSlots> m_textures{};
    std::array<bool, kSlots> m_failed{};
    std::array<bool, kSlots> m_uniformColumns{};
    std::array<bool, kSlots> m_uniformRows{};
    std::array<bool, kSlots> m_emptyMiddle{};
    std::array<bool, kSlots> m_uniform{};
    std::array<std::uint32_t, kSlots> m_centre{};  // the texel at the middle
    std::array<SpriteImage, kSlots> m_images;      // only those asked for
    std::array<SpriteImage, kSlots> m_ahead;       // rasterised ahead, until Get or LetGoAhead
    bool m_anyAhead = false;
    std::string m_lastError;
};

}  // namespace engine

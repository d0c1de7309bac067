/*
 * Turns sprite values into textures on demand and remembers what their texels look like. Get
 * returns the kept texture, else builds one from pixels handed over by Adopt, else rasterises.
 * Either way Make uploads the pixels and derives the flags from them, so the queries answer false
 * until Get has succeeded for that sprite. The arrays run in parallel, all indexed by Slot.
 */
#include "platform/render/SpriteAtlas.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/render/SpriteRaster.h"

namespace engine {

SpriteAtlas::~SpriteAtlas() {
    for (SDL_Texture* t : m_textures)
        if (t) SDL_DestroyTexture(t);
}

int SpriteAtlas::textureCount() const {
    int n = 0;
    for (SDL_Texture* t : m_textures) n += t != nullptr;
    return n;
}

namespace {

// Two slots per shape, Small then Large: shape 3 takes slots 6 and 7. The shape must already be
// known to be in range, since nothing is checked here.
std::size_t Slot(Sprite sprite) {
    return static_cast<std::size_t>(static_cast<int>(sprite.shape) * 2 +
                                    (sprite.size == SpriteSize::Large));
}

// Texel (x, y), or (y, x) when `transposed`, so one loop checks columns and rows.
bool MiddleAlike(const SpriteImage& image, int border, bool transposed) {
    if (border <= 0) return false;
    const auto at = [&](int u, int v) {
        return transposed ? image.pixels[static_cast<std::size_t>(u * image.size + v)]
                          : image.pixels[static_cast<std::size_t>(v * image.size + u)];
    };
    // The loop over v covers the full side, border rows included, and compares each texel with the
    // first one past the border. With size 64 and border 16, columns 17 to 47 are compared with
    // column 16.
    for (int v = 0; v < image.size; ++v)
        for (int u = border + 1; u < image.size - border; ++u)
            if (at(u, v) != at(border, v)) return false;
    return true;
}

// Looks only at alpha, and only inside the borders on both axes; colour left in transparent texels
// does not matter.
bool MiddleEmpty(const SpriteImage& image, int border) {
    if (border <= 0) return false;
    for (int v = border; v < image.size - border; ++v)
        for (int u = border; u < image.size - border; ++u)
            if (image.AlphaAt(u, v) != 0) return false;
    return true;
}

}  // namespace

bool SpriteAtlas::FlagOf(const std::array<bool, kSlots>& flags, Sprite sprite) {
    const int shape = static_cast<int>(sprite.shape);
    // The range tests must come before Slot, as they keep None and out-of-range shapes from
    // indexing the array.
    return shape > 0 && shape < kSpriteShapeCount && flags[Slot(sprite)];
}

bool SpriteAtlas::UniformMiddleColumns(Sprite sprite) const {
    return FlagOf(m_uniformColumns, sprite);
}

bool SpriteAtlas::UniformMiddleRows(Sprite sprite) const {
    return FlagOf(m_uniformRows, sprite);
}

bool SpriteAtlas::Uniform(Sprite sprite) const {
    return FlagOf(m_uniform, sprite);
}

bool SpriteAtlas::EmptyMiddle(Sprite sprite) const {
    return FlagOf(m_emptyMiddle, sprite);
}

bool SpriteAtlas::OneColourMiddle(Sprite sprite, std::uint32_t& argb) const {
    // Alike columns and alike rows together mean that the middle slice repeats a single texel, so
    // the centre one can stand for it. argb is written only when the answer is true.
    if (!Uniform(sprite) && !(UniformMiddleColumns(sprite) && UniformMiddleRows(sprite)))
        return false;
    argb = m_centre[Slot(sprite)];
    return true;
}

SDL_Texture* SpriteAtlas::Get(Sprite sprite) {
    if (!sprite) return nullptr;
    const int shape = static_cast<int>(sprite.shape);
    if (shape < 0 || shape >= kSpriteShapeCount) return nullptr;
    const std::size_t slot = Slot(sprite);
    // A failed slot returns its nullptr here, so a texture that could not be made is neither tried
    // nor reported again.
    if (m_textures[slot] || m_failed[slot]) return m_textures[slot];
    if (!m_ahead[slot].pixels.empty()) {
        SDL_Texture* t = Make(sprite, m_ahead[slot]);
        m_ahead[slot] = {};
        return t;
    }
    return Make(sprite, SpriteRaster::Rasterize(sprite));
}

void SpriteAtlas::Adopt(std::vector<RasterizedSprite> sprites) {
    for (RasterizedSprite& s : sprites) {
        const int shape = static_cast<int>(s.sprite.shape);
        if (!s.sprite || shape < 0 || shape >= kSpriteShapeCount || s.image.pixels.empty())
            continue;
        const std::size_t slot = Slot(s.sprite);
        // Get would return early for such a slot and never use the pixels, so they are not stored.
        // Of duplicates in the list, the last one wins.
        if (m_textures[slot] || m_failed[slot]) continue;
        m_ahead[slot] = std::move(s.image);
        m_anyAhead = true;
    }
}

void SpriteAtlas::LetGoAhead() {
    if (!m_anyAhead) return;
    for (SpriteImage& image : m_ahead) image = {};
    m_anyAhead = false;
}

SDL_Texture* SpriteAtlas::Make(Sprite sprite, const SpriteImage& image) {
    const std::size_t slot = Slot(sprite);
    SDL_Texture* t = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, image.size, image.size);
    // Texels are 32-bit and tightly packed, hence a pitch of size * 4 bytes.
    if (t && SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.size * 4) != 0) {
        SDL_DestroyTexture(t);
        t = nullptr;
    }
    if (!t) {
        m_failed[slot] = true;
        m_lastError = std::string("cannot make a sprite texture: ") + SDL_GetError();
        std::fprintf(stderr, "[render] %s\n", m_lastError.c_str());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    m_textures[slot] = t;
    // Set only once the texture exists; after a failure the flags keep their initial false.
    m_uniformColumns[slot] = MiddleAlike(image, SpriteRaster::TexelBorder(sprite), false);
    m_uniformRows[slot] = MiddleAlike(image, SpriteRaster::TexelBorder(sprite), true);
    m_emptyMiddle[slot] = MiddleEmpty(image, SpriteRaster::TexelBorder(sprite));
    m_uniform[slot] = std::all_of(image.pixels.begin(), image.pixels.end(),
                                  [&](std::uint32_t p) { return p == image.pixels.front(); });
    const std::size_t centre = static_cast<std::size_t>(image.size / 2);
    m_centre[slot] = image.pixels[centre * static_cast<std::size_t>(image.size) + centre];
    return t;
}

const SpriteImage* SpriteAtlas::Image(Sprite sprite) {
    // Going through Get first keeps None, bad shapes and failed textures away from Slot and the
    // rasteriser. The pointer returned is into a member array and lasts as long as the atlas.
    if (!Get(sprite)) return nullptr;
    SpriteImage& image = m_images[Slot(sprite)];
    if (image.pixels.empty()) image = SpriteRaster::Rasterize(sprite);
    return &image;
}

}  // namespace engine

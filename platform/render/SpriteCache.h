#pragma once
// Sprites already scaled to the pixels they are drawn at and tinted. A procedural sprite's
// texture is drawn stretched (and nine-sliced) into rectangles of the output and tinted by a
// colour; stretching and tinting it again every frame is most of the cost of a software-drawn
// frame, and SDL's software renderer allocates a scratch surface for every stretched, blended
// copy. This cache keeps each sprite at each tint and pixel layout it is drawn with as a texture
// of exactly that size, made once with SDL's own stretch and tint (so the pixels are the ones a
// tinted, stretched copy would give), and the frame then copies it 1:1 with plain blending. The
// one difference: SDL blends an untinted copy with its own rounding, which can differ from a
// tinted copy's by one level in a half-transparent pixel.
//
// A layout is new when a sprite's size on screen changes; a size that changes every frame (a
// shrinking timer bar, a fading particle) would fill the cache with textures used once or twice,
// so a layout is kept only once it has been asked for in kKeepAfterFrames frames, each less than
// kMissWindowFrames after the one before (a sliding sprite that lands on one of two pixel widths
// by turns gets both kept; a bar that shrinks a pixel every few frames none). One it does not
// keep is stretched, untinted, into a scratch texture and tinted as it is copied from there:
// the same pixels as a stretched copy, without the scratch surface SDL would allocate for it.
// There is a scratch texture for each way of tinting (colour, alpha, both or neither): SDL
// remaps a texture, with a heap call, whenever the kind of tint it is copied with changes.
//
// Textures unused for a while go first when the cache is over its byte budget.

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "platform/render/CopyPlan.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteAtlas;

/// A sprite as drawn on screen: its tint and pixel sizes, three columns and three rows of nine
/// slices, or one of each (the rest 0) for a sprite stretched whole; or one of its slices only
/// (`part` row × 3 + column, the other columns' widths and rows' heights 0).
struct SpriteLayout {
    Sprite sprite;
    bool sliced = false;
    SDL_Color tint{255, 255, 255, 255};
    std::int8_t part = -1;
    std::array<std::int16_t, 3> cols{};
    std::array<std::int16_t, 3> rows{};

    int width() const { return cols[0] + cols[1] + cols[2]; }
    int height() const { return rows[0] + rows[1] + rows[2]; }
    bool operator==(const SpriteLayout& o) const {
        return sprite == o.sprite && sliced == o.sliced && part == o.part && tint.r == o.tint.r &&
               tint.g == o.tint.g && tint.b == o.tint.b && tint.a == o.tint.a && cols == o.cols &&
               rows == o.rows;
    }
};

class SpriteCache {
  public:
    static constexpr std::size_t kDefaultBudgetBytes = 8u << 20;
    static constexpr int kKeepAfterFrames = 4;
    static constexpr std::uint64_t kMissWindowFrames = 30;
    /// The largest side of a kept texture; larger layouts are drawn stretched.
    static constexpr int kMaxSide = 2048;
    /// The scratch textures' size.
    static constexpr int kScratchWidth = 192;
    static constexpr int kScratchHeight = 192;

    /// Both must outlive the cache (its textures are destroyed with it).
    SpriteCache(SDL_Renderer* renderer, SpriteAtlas& atlas,
                std::size_t budgetBytes = kDefaultBudgetBytes);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The layout's texture (tinted, straight alpha, blended; draw it untinted), or nullptr
    /// when the cache does not keep it (yet): then draw it stretched (Stretch). Makes the texture
    /// in the kKeepAfterFrames-th frame that asks for it. With `plan`, also how to lay it (see
    /// CopyPlan.h).
    SDL_Texture* Get(const SpriteLayout& layout, const CopyPlan** plan = nullptr);
    /// The layout stretched but untinted into a scratch texture at `area`, that texture's
    /// colour and alpha modulation set to the layout's tint (copy it out as it is; valid until
    /// the next call), or nullptr when it does not fit there.
    SDL_Texture* Stretch(const SpriteLayout& layout, SDL_Rect& area);
    /// Whether every pixel of the layout is one colour, and that colour (ARGB, straight alpha,
    /// tinted as SDL tints a copy): a one-colour sprite, or the middle slice of one whose middle
    /// is one colour. Such a layout needs no scratch texture to be drawn.
    bool OneColour(const SpriteLayout& layout, std::uint32_t& argb) const;
    /// A frame ends.
    void EndFrame() { ++m_frame; }

    /// Textures held, their bytes, and textures made so far.
    std::size_t size() const { return m_entries.size(); }
    std::size_t bytes() const { return m_bytes; }
    std::uint64_t madeCount() const { return m_made; }

  private:
    struct Hash {
        std::size_t operator()(const SpriteLayout& k) const;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastUsed = 0;
        CopyPlan plan;
    };
    // Layouts asked for and not kept, with the frames that asked: a fixed table, so a miss
    // allocates nothing; a new miss takes the place of the one seen longest ago.
    static constexpr std::size_t kMissSlots = 256;
    struct Miss {
        SpriteLayout layout;
        std::uint64_t lastFrame = 0;
        int frames = 0;
    };
    /// Notes a miss of this frame; true once the layout has missed in enough frames to keep it.
    bool NoteMiss(const SpriteLayout& layout);

    SDL_Texture* Make(const SpriteLayout& layout, CopyPlan& plan);
    /// How to lay a kept texture of w × h pixels, from its pixels.
    CopyPlan Plan(SDL_Texture* texture, int w, int h);
    /// Lays the layout, tinted, unblended, at the target's top-left corner by way of a scratch
    /// texture; false when it does not fit one.
    bool Tint(const SpriteLayout& layout, SDL_Texture* target);
    /// Draws the layout's slices at the current target's top-left corner, tinted, unblended.
    bool Compose(const SpriteLayout& layout, SDL_Color tint, SDL_Texture* target);
    void EvictFor(std::size_t bytes);

    SDL_Renderer* m_renderer;
    SpriteAtlas& m_atlas;
    std::size_t m_budget;
    std::size_t m_bytes = 0;
    std::uint64_t m_frame = 1;
    std::uint64_t m_made = 0;
    std::unordered_map<SpriteLayout, Entry, Hash> m_entries;
    std::array<SDL_Texture*, 4> m_scratch{};  // by tint kind, each made on first use
    // What each holds, so a layout laid many times over (the tiles of a fading backdrop) is
    // stretched once.
    std::array<SpriteLayout, 4> m_scratchHolds{};
    std::array<Miss, kMissSlots> m_misses{};
};

}  // namespace engine

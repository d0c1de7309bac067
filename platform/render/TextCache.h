#pragma once
// Rendered UI texts, kept as textures for one SDL renderer. Texts are rendered white and tinted
// when drawn, so a colour or fade animation reuses one texture; the key is everything that
// changes the pixels: the string, the line height, the wrap width and the alignment. The cache
// holds at most `capacity` textures and drops the least recently used, so a counter that
// changes every frame costs one texture a frame and never grows the cache.
//
// A wrapped text that needed no break (a caption far narrower than its box) is kept for every
// wrap width it fits in, not only the one it was asked with: a box whose width wobbles by a
// pixel as it pops renders its text once.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/render/FontLibrary.h"
#include "platform/ui/Text.h"

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // owned by the cache; valid until it is dropped
    int width = 0;
    int height = 0;
};

class TextCache {
  public:
    static constexpr std::size_t kDefaultCapacity = 256;

    /// Both must outlive the cache.
    TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity = kDefaultCapacity);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The white texture of `text` with lines linePx high, broken to wrapPx (0: only at '\n'),
    /// lines aligned among themselves. A text with nothing to draw, or one that failed to
    /// render (reported once), gives a null texture. The texture stays valid until a later Get
    /// pushes it out, so draw it before asking for more than capacity() other texts.
    TextTexture Get(std::string_view text, int linePx, int wrapPx, TextAlign align);

    /// Textures held now, and the most it holds.
    std::size_t size() const { return m_lru.size(); }
    std::size_t capacity() const { return m_capacity; }
    /// Textures rendered so far (cache misses).
    std::uint64_t renderCount() const { return m_renders; }
    /// Drops every texture (the output's scale changed, say).
    void Clear();

  private:
    struct KeyView {
        std::string_view text;
        int linePx;
        int wrapPx;
        TextAlign align;
        bool operator==(const KeyView&) const = default;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const {
            std::size_t h = std::hash<std::string_view>{}(k.text);
            h ^= static_cast<std::size_t>(k.linePx) * 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h ^= static_cast<std::size_t>(k.wrapPx) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
            return h ^ static_cast<std::size_t>(k.align);
        }
    };
    // The wrap width an entry is kept under when a wrap broke none of its lines; it then serves
    // every wrap width from fitsFrom on.
    static constexpr int kAnyWrap = -1;
    struct Entry {
        std::string text;
        int linePx;
        int wrapPx;
        TextAlign align;
        TextTexture texture;
        int fitsFrom = 0;  // kAnyWrap entries: the widest line's width
        KeyView View() const { return {text, linePx, wrapPx, align}; }
    };
    using Lru = std::list<Entry>;

    TextTexture Found(Lru::iterator it);
    /// The texture; with a wrap, `fitsFrom` becomes the widest line's width when the wrap broke
    /// no line (else it stays 0).
    TextTexture Render(std::string_view text, int linePx, int wrapPx, TextAlign align,
                       int& fitsFrom);

    SDL_Renderer* m_renderer;
    FontLibrary& m_fonts;
    std::size_t m_capacity;
    Lru m_lru;  // most recently used first
    std::unordered_map<KeyView, Lru::iterator, KeyHash, std::equal_to<>> m_index;
    std::uint64_t m_renders = 0;
    bool m_reported = false;
};

}  // namespace engine

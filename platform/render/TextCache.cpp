/*
 * Turns strings into white textures and keeps them in a list ordered by last use, with a hash
 * index pointing into it. Get looks for the exact wrap width, then for an unbroken rendering that
 * fits, and only then calls Render, which breaks, rasterises and uploads the text. The index keys
 * are views of the strings held in the list entries, so an entry must be in the list before it is
 * indexed and leave the index before it is destroyed.
 */
#include "platform/render/TextCache.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/render/TextLayout.h"

namespace engine {

// A capacity of at least one keeps the entry Get has just added from being evicted before it is
// returned.
TextCache::TextCache(SDL_Renderer* renderer, FontLibrary& fonts, std::size_t capacity)
    : m_renderer(renderer), m_fonts(fonts), m_capacity(std::max<std::size_t>(capacity, 1)) {}

TextCache::~TextCache() {
    Clear();
}

// The index goes first because its keys view strings owned by the list.
void TextCache::Clear() {
    m_index.clear();
    for (Entry& e : m_lru)
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    m_lru.clear();
}

TextTexture TextCache::Get(std::string_view text, int linePx, int wrapPx, TextAlign align) {
    if (linePx <= 0 || text.find_first_not_of(" \t\n") == std::string_view::npos) return {};
    // Negative widths become 0, so no request can collide with kAnyWrap, which is -1.
    if (wrapPx < 0) wrapPx = 0;
    const KeyView key{text, linePx, wrapPx, align};
    if (auto it = m_index.find(key); it != m_index.end()) return Found(it->second);
    const KeyView anyWrap{text, linePx, kAnyWrap, align};
    const auto unbroken = wrapPx > 0 ? m_index.find(anyWrap) : m_index.end();
    // A caption 120 px wide first asked for with wrap 300 also serves wrap 299, while wrap 100
    // goes on to render its own broken lines.
    if (unbroken != m_index.end() && unbroken->second->fitsFrom <= wrapPx)
        return Found(unbroken->second);
    int fitsFrom = 0;
    const TextTexture texture = Render(text, linePx, wrapPx, align, fitsFrom);
    // If an unbroken entry already exists, the new one goes under its own wrap width, as the
    // shared key is taken.
    const bool anyWidth = fitsFrom > 0 && unbroken == m_index.end();
    Entry entry{std::string(text), linePx, anyWidth ? kAnyWrap : wrapPx, align, texture, fitsFrom};
    // A failed render is stored too, with a null texture, so it is not tried again while its entry
    // lasts.
    m_lru.push_front(std::move(entry));
    // The key is taken from the entry in its final place, since moving a short string can move its
    // characters.
    m_index.emplace(m_lru.front().View(), m_lru.begin());
    while (m_lru.size() > m_capacity) {
        Entry& old = m_lru.back();
        m_index.erase(old.View());
        if (old.texture.texture) SDL_DestroyTexture(old.texture.texture);
        m_lru.pop_back();
    }
    return m_lru.front().texture;
}

TextTexture TextCache::Found(Lru::iterator it) {
    // Splicing relinks the node without moving it, so the stored iterator and the key's view stay
    // valid.
    m_lru.splice(m_lru.begin(), m_lru, it);
    return it->texture;
}

TextTexture TextCache::Render(std::string_view text, int linePx, int wrapPx, TextAlign align,
                              int& fitsFrom) {
    ++m_renders;
    auto fail = [this](const char* what) {
        if (!m_reported) std::fprintf(stderr, "[render] cannot draw a text: %s\n", what);
        m_reported = true;
        return TextTexture{};
    };
    TTF_Font* font = m_fonts.Get(FontLibrary::FaceFor(text), linePx);
    if (!font) return fail("no font");

    std::string scratch;
    const TextLayout::Measure measure = [&](std::string_view run) {
        // SDL_ttf needs a terminated string, which a view does not promise.
        scratch.assign(run);
        int w = 0;
        if (scratch.empty() || TTF_SizeUTF8(font, scratch.c_str(), &w, nullptr) != 0) return 0;
        return w;
    };
    const std::vector<std::string> lines = TextLayout::BreakLines(text, wrapPx, measure);

    constexpr SDL_Color kWhite{255, 255, 255, 255};
    std::vector<SDL_Surface*> rendered(lines.size(), nullptr);
    int width = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line has no surface but still takes up its line's height below.
        if (lines[i].empty()) continue;
        rendered[i] = TTF_RenderUTF8_Blended(font, lines[i].c_str(), kWhite);
        if (rendered[i]) width = std::max(width, rendered[i]->w);
    }
    // No line broken: any wrap at least as wide as the widest line lays it out so (SDL_ttf
    // sizes a line as it renders it, so that is the widest rendered line).
    if (wrapPx > 0 && width > 0 && lines == TextLayout::BreakLines(text, 0, measure))
        fitsFrom = width;
    const int lineSkip = TTF_FontLineSkip(font);
    // BreakLines gives at least one line, so the subtraction cannot wrap. Three lines with a skip
    // of 30 and a height of 28 make 88.
    const int height = lineSkip * static_cast<int>(lines.size() - 1) + TTF_FontHeight(font);
    constexpr int kMaxSide = 8192;

    TextTexture result;
    const auto upload = [&](SDL_Surface* pixels) {
        result.texture = SDL_CreateTextureFromSurface(m_renderer, pixels);
        if (!result.texture) return;
        SDL_SetTextureBlendMode(result.texture, SDL_BLENDMODE_BLEND);
        result.width = width;
        result.height = height;
    };
    const SDL_Surface* only = lines.size() == 1 ? rendered[0] : nullptr;
    SDL_Surface* canvas = nullptr;
    if (only && only->w == width && only->h == height &&
        only->format->format == SDL_PIXELFORMAT_ARGB8888) {
        upload(rendered[0]);  // one line filling the picture: the picture is that line
    } else if (width > 0 && width <= kMaxSide && height <= kMaxSide) {
        canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    if (canvas) {
        // Transparent white, so filtered edges never pick up a dark fringe.
        SDL_FillRect(canvas, nullptr, 0x00FFFFFFu);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SDL_Surface* line = rendered[i];
            if (!line) continue;
            int x = 0;
            if (align == TextAlign::Center) x = (width - line->w) / 2;
            if (align == TextAlign::Right) x = width - line->w;
            SDL_Rect dst{x, static_cast<int>(i) * lineSkip, line->w, line->h};
            // Without blending, the glyphs' alpha is copied to the canvas as it is.
            SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(line, nullptr, canvas, &dst);
        }
        upload(canvas);
        SDL_FreeSurface(canvas);
    }
    // Uploading copies the pixels, so the line surfaces are still ours to free.
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    if (!result.texture)
        return fail(width > kMaxSide || height > kMaxSide ? "text too large" : SDL_GetError());
    return result;
}

}  // namespace engine

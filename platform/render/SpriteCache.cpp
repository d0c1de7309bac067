/*
 * Keeps stretched and tinted sprites as textures of their final pixel size, within a byte budget.
 * Get returns a kept layout or counts a miss, and builds the texture only after misses on enough
 * frames. Stretch serves a layout without keeping it: it composes untinted into a shared scratch
 * texture and sets the tint as modulation. Make uses that same path through Tint, and falls back
 * to Compose with the tint applied directly. Entries are stamped with m_frame, which decides what
 * may be evicted, and code that switches the render target puts the previous one back.
 */
#include "platform/render/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "platform/render/SpriteAtlas.h"
#include "platform/render/SpriteRaster.h"

namespace engine {

std::size_t SpriteCache::Hash::operator()(const SpriteLayout& k) const {
    std::size_t h = static_cast<std::size_t>(k.sprite.shape) * 2 +
                    (k.sprite.size == SpriteSize::Large) + (k.sliced ? 0x100 : 0) +
                    static_cast<std::size_t>(k.part + 1) * 0x1000;
    // Multiplying between additions makes the order of the sizes count, so swapped columns give a
    // different hash. The last shift folds high bits into the low ones.
    for (int i = 0; i < 3; ++i) {
        h = h * 0x9E3779B97F4A7C15ull +
            static_cast<std::uint16_t>(k.cols[static_cast<std::size_t>(i)]);
        h = h * 0xC2B2AE3D27D4EB4Full +
            static_cast<std::uint16_t>(k.rows[static_cast<std::size_t>(i)]);
    }
    h = h * 0x9E3779B97F4A7C15ull + (static_cast<std::uint32_t>(k.tint.r) << 24 |
                                     static_cast<std::uint32_t>(k.tint.g) << 16 |
                                     static_cast<std::uint32_t>(k.tint.b) << 8 | k.tint.a);
    return h ^ (h >> 29);
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, SpriteAtlas& atlas, std::size_t budgetBytes)
    : m_renderer(renderer), m_atlas(atlas), m_budget(budgetBytes) {
    m_entries.reserve(512);
}

SpriteCache::~SpriteCache() {
    for (SDL_Texture* t : m_scratch)
        if (t) SDL_DestroyTexture(t);
    for (auto& [layout, entry] : m_entries)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

// A null result is normal, not just an error: the layout may be too large, too new or over budget,
// and the caller must draw it another way. The plan points into the entry, so it is good only
// until that entry is evicted.
SDL_Texture* SpriteCache::Get(const SpriteLayout& layout, const CopyPlan** plan) {
    if (auto it = m_entries.find(layout); it != m_entries.end()) {
        // This stamp also protects the texture from eviction for the rest of the frame.
        it->second.lastUsed = m_frame;
        if (plan) *plan = &it->second.plan;
        return it->second.texture;
    }
    const int w = layout.width(), h = layout.height();
    // Checked before NoteMiss, so a layout that can never be kept does not push another out of the
    // miss table.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return nullptr;
    if (!NoteMiss(layout)) return nullptr;
    CopyPlan made;
    SDL_Texture* t = Make(layout, made);
    if (!t) return nullptr;
    const Entry& e = m_entries.emplace(layout, Entry{t, m_frame, made}).first->second;
    if (plan) *plan = &e.plan;
    return t;
}

// Finds the layout's own slot, or else takes over the one with the oldest lastFrame. Several
// misses in one frame count once, and a gap longer than kMissWindowFrames starts the count again
// at 1. If kKeepAfterFrames were 3, misses on frames 10, 11 and 12 would return true on frame 12,
// given a window that spans them.
bool SpriteCache::NoteMiss(const SpriteLayout& layout) {
    Miss* slot = &m_misses[0];
    for (Miss& m : m_misses) {
        if (m.frames > 0 && m.layout == layout) {
            slot = &m;
            break;
        }
        if (m.lastFrame < slot->lastFrame) slot = &m;
    }
    if (slot->frames == 0 || !(slot->layout == layout) ||
        m_frame - slot->lastFrame > kMissWindowFrames) {
        *slot = Miss{layout, m_frame, 1};
    } else if (slot->lastFrame != m_frame) {
        slot->lastFrame = m_frame;
        ++slot->frames;
    }
    if (slot->frames < kKeepAfterFrames) return false;
    // Frees the slot. If the texture then cannot be made, the layout has to gather its misses
    // afresh before the next attempt.
    slot->frames = 0;
    return true;
}

// Drops the least recently used entries one at a time, with a full scan for each. It may return
// without having made enough room, so the caller has to check the budget again.
void SpriteCache::EvictFor(std::size_t bytes) {
    while (m_bytes + bytes > m_budget && !m_entries.empty()) {
        auto oldest = m_entries.begin();
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it)
            if (it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        if (oldest->second.lastUsed >= m_frame) return;  // everything is in use this frame
        int w = 0, h = 0;
        SDL_QueryTexture(oldest->second.texture, nullptr, nullptr, &w, &h);
        // Must mirror what Make added: a 100 × 20 texture counts for 8000 bytes both ways.
        m_bytes -= static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        SDL_DestroyTexture(oldest->second.texture);
        m_entries.erase(oldest);
    }
}

SDL_Texture* SpriteCache::Make(const SpriteLayout& layout, CopyPlan& plan) {
    const int w = layout.width(), h = layout.height();
    const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    EvictFor(bytes);
    if (m_bytes + bytes > m_budget) return nullptr;
    SDL_Texture* t =
        SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!t) return nullptr;
    // Tint fails when, for one, the layout is larger than the scratch texture; Compose then writes
    // straight into the target.
    if (!Tint(layout, t) && !Compose(layout, layout.tint, t)) {
        SDL_DestroyTexture(t);
        return nullptr;
    }
    // A plan that cannot be read back comes out empty, and the texture is still kept.
    plan = Plan(t, w, h);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    m_bytes += bytes;
    ++m_made;
    return t;
}

SDL_Texture* SpriteCache::Stretch(const SpriteLayout& layout, SDL_Rect& area) {
    const int w = layout.width(), h = layout.height();
    if (w <= 0 || h <= 0 || w > kScratchWidth || h > kScratchHeight) return nullptr;
    const SDL_Color tint = layout.tint;
    const bool coloured = tint.r != 255 || tint.g != 255 || tint.b != 255;
    // One scratch texture for each mix of colour and alpha tint: opaque white uses 0, and a red at
    // alpha 128 uses 2 + 1 = 3. Layouts of one kind overwrite each other, so the result must be
    // copied before the next Stretch of that kind.
    const std::size_t kind = (coloured ? 2u : 0u) + (tint.a != 255 ? 1u : 0u);
    SDL_Texture*& scratch = m_scratch[kind];
    if (!scratch) {
        scratch = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kScratchWidth, kScratchHeight);
        if (!scratch) return nullptr;
        SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    }
    if (!(m_scratchHolds[kind] == layout)) {
        // Cleared first, so that a composition that fails is not later taken for the layout held
        // before.
        m_scratchHolds[kind] = {};
        if (!Compose(layout, SDL_Color{255, 255, 255, 255}, scratch)) return nullptr;
        m_scratchHolds[kind] = layout;
    }
    // Set on every call, even when the pixels are reused, because the modulation belongs to the
    // shared texture.
    SDL_SetTextureColorMod(scratch, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(scratch, tint.a);
    area = SDL_Rect{0, 0, w, h};
    return scratch;
}

bool SpriteCache::OneColour(const SpriteLayout& layout, std::uint32_t& argb) const {
    std::uint32_t texel = 0;
    if (!m_atlas.OneColourMiddle(layout.sprite, texel)) return false;
    // A sprite of one colour qualifies whatever its slices; otherwise only part 4, the centre (row
    // 1, column 1), does.
    if (!m_atlas.Uniform(layout.sprite) && !(layout.sliced && layout.part == 4)) return false;
    const SDL_Color t = layout.tint;
    // Rounds down: a channel of 200 under a tint of 128 gives 25600 / 255 = 100.
    const auto mod = [](std::uint32_t channel, std::uint32_t by) { return channel * by / 255; };
    argb = mod(texel >> 24, t.a) << 24 | mod((texel >> 16) & 0xFF, t.r) << 16 |
           mod((texel >> 8) & 0xFF, t.g) << 8 | mod(texel & 0xFF, t.b);
    return true;
}

bool SpriteCache::Tint(const SpriteLayout& layout, SDL_Texture* target) {
    // SDL stretches a tinted copy untinted into a surface it makes for the purpose, then tints
    // it as it copies it on; the scratch texture serves as that surface.
    SDL_Rect area{};
    SDL_Texture* scratch = Stretch(layout, area);
    if (!scratch) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, target) != 0) return false;
    // Without blending the copy replaces the target's texels, alpha included, whatever they held.
    // Blending is put back afterwards because Stretch hands the same texture out for drawing.
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_NONE);
    const bool copied = SDL_RenderCopy(m_renderer, scratch, &area, &area) == 0;
    SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(m_renderer, previous);
    return copied;
}

CopyPlan SpriteCache::Plan(SDL_Texture* texture, int w, int h) {
    // Row by row, so reading it back needs no buffer the size of the texture.
    static_assert(kMaxSide <= CopyPlan::kMaxRows);
    // Fixed buffers suffice because Get turns away layouts with a side above kMaxSide.
    std::array<std::uint32_t, kMaxSide> row{};
    std::array<CopyPlan::RowRuns, kMaxSide> runs{};
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, texture) != 0) return {};
    bool read = true;
    for (int y = 0; y < h && read; ++y) {
        const SDL_Rect rect{0, y, w, 1};
        read = SDL_RenderReadPixels(m_renderer, &rect, SDL_PIXELFORMAT_ARGB8888, row.data(),
                                    w * 4) == 0;
        runs[static_cast<std::size_t>(y)] = CopyPlan::Runs(row.data(), w);
    }
    SDL_SetRenderTarget(m_renderer, previous);
    // After a failed read the runs hold stale pixels, so they are thrown away.
    return read ? CopyPlan::FromRows(runs.data(), h, w) : CopyPlan{};
}

bool SpriteCache::Compose(const SpriteLayout& layout, SDL_Color tint, SDL_Texture* target) {
    SDL_Texture* source = m_atlas.Get(layout.sprite);
    if (!source) return false;
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    // Switching the target before touching the source means that a failure here leaves the atlas
    // texture's state as it was.
    if (SDL_SetRenderTarget(m_renderer, target) != 0) return false;
    // The stretch and the tint, with nothing blended: the pixels a tinted copy blends.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(source, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(source, tint.a);
    const int n = SpriteRaster::TextureSize(layout.sprite.size);
    const int b = layout.sliced ? SpriteRaster::TexelBorder(layout.sprite) : 0;
    // Texel edges of the slices, the same for columns and rows. With n = 64 and b = 16 they are 0,
    // 16, 48, 64, so a middle column 100 pixels wide is stretched from 32 texels.
    const int us[4] = {0, b, n - b, n};
    const int count = layout.sliced ? 3 : 1;
    int y = 0;
    for (int row = 0; row < count; ++row) {
        const int rh = layout.rows[static_cast<std::size_t>(row)];
        int x = 0;
        for (int col = 0; col < count && rh > 0; ++col) {
            const int cw = layout.cols[static_cast<std::size_t>(col)];
            // A part of 0 or more picks one slice, counted row by row: part 5 is row 1, column 2.
            // A negative part draws them all.
            if (cw <= 0 || (layout.part >= 0 && (col != layout.part % 3 || row != layout.part / 3)))
                continue;
            const SDL_Rect src = layout.sliced ? SDL_Rect{us[col], us[row], us[col + 1] - us[col],
                                                          us[row + 1] - us[row]}
                                               : SDL_Rect{0, 0, n, n};
            const SDL_Rect dst{x, y, cw, rh};
            SDL_RenderCopy(m_renderer, source, &src, &dst);
            x += cw;
        }
        y += rh;
    }
    // The atlas hands this texture to other users, who expect it blended and unmodulated.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    SDL_SetRenderTarget(m_renderer, previous);
    return true;
}

}  // namespace engine

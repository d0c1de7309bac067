#include "platform/render/CopyPlan.h"

#include <algorithm>
#include <utility>

#include "platform/render/FlatFill.h"
#include "platform/render/SurfaceBlend.h"

namespace engine {

namespace {

// What a band saves, in nanoseconds as measured on SDL's software renderer: blending costs about
// 1 a pixel where the texture is opaque, 0.8 where it is clear and 3 where it is half
// transparent (less blended straight into the output's pixels), filling next to nothing; each
// band's extra copies cost a few hundred.
constexpr float kOpaqueGain = 1.0f, kClearGain = 0.8f, kOverGain = 2.0f;
constexpr float kFillCost = 400.0f, kClearCost = 250.0f;

struct Choice {
    float benefit = 0;        // the most saved over rows [0, j)
    std::int16_t start = -1;  // the band ending at j starts here; -1: row j - 1 is blended
    bool fill = false;
    float own = 0;  // what that band saves
};

}  // namespace

CopyPlan::RowRuns CopyPlan::Runs(const std::uint32_t* row, int width) {
    RowRuns runs;
    int flatFrom = 0, clearFrom = 0;
    for (int x = 0; x <= width; ++x) {
        const std::uint32_t p = x < width ? row[x] : 0u;  // ends both runs
        if (x == width || p != row[flatFrom]) {
            if (x - flatFrom > runs.flatLast - runs.flatFirst && row[flatFrom] >> 24 != 0) {
                runs.flatFirst = static_cast<std::int16_t>(flatFrom);
                runs.flatLast = static_cast<std::int16_t>(x);
                runs.colour = row[flatFrom];
            }
            flatFrom = x;
        }
        if (p >> 24 != 0) {
            if (x - clearFrom > runs.clearLast - runs.clearFirst) {
                runs.clearFirst = static_cast<std::int16_t>(clearFrom);
                runs.clearLast = static_cast<std::int16_t>(x);
            }
            clearFrom = x + 1;
        }
    }
    return runs;
}

CopyPlan CopyPlan::FromRows(const RowRuns* rows, int count, int width) {
    CopyPlan plan;
    if (count <= 0 || count > kMaxRows || width <= 0) return plan;
    // best[j]: row j - 1 blended, or the end of a band starting at some i whose columns are the
    // runs' common part over rows [i, j) (a filled band's rows of one colour).
    std::array<Choice, kMaxRows + 1> best{};
    for (int j = 1; j <= count; ++j) {
        Choice& c = best[static_cast<std::size_t>(j)];
        c = {best[static_cast<std::size_t>(j - 1)].benefit, -1, false, 0};
        const std::uint32_t colour = rows[j - 1].colour;
        const float fillGain = colour >> 24 == 255 ? kOpaqueGain : kOverGain;
        int f0 = 0, f1 = width, c0 = 0, c1 = width;
        for (int i = j - 1; i >= 0 && (f1 > f0 || c1 > c0); --i) {
            const RowRuns& r = rows[i];
            if (r.colour != colour) f1 = f0;
            f0 = std::max<int>(f0, r.flatFirst), f1 = std::min<int>(f1, r.flatLast);
            c0 = std::max<int>(c0, r.clearFirst), c1 = std::min<int>(c1, r.clearLast);
            const float area = static_cast<float>(j - i);
            const float fill =
                area * static_cast<float>(std::max(0, f1 - f0)) * fillGain - kFillCost;
            const float clear =
                area * static_cast<float>(std::max(0, c1 - c0)) * kClearGain - kClearCost;
            const float own = std::max(fill, clear);
            const float total = best[static_cast<std::size_t>(i)].benefit + own;
            if (own > 0 && total > c.benefit)
                c = {total, static_cast<std::int16_t>(i), fill >= clear, own};
        }
    }
    // Back from the last row; with more bands than a plan holds, the ones saving least are
    // blended.
    std::array<std::pair<float, Band>, kMaxRows> found{};
    int n = 0;
    for (int j = count; j > 0;) {
        const Choice& c = best[static_cast<std::size_t>(j)];
        if (c.start < 0) {
            --j;
            continue;
        }
        int x0 = 0, x1 = width;
        for (int i = c.start; i < j; ++i) {
            const RowRuns& r = rows[i];
            x0 = std::max<int>(x0, c.fill ? r.flatFirst : r.clearFirst);
            x1 = std::min<int>(x1, c.fill ? r.flatLast : r.clearLast);
        }
        found[static_cast<std::size_t>(n++)] = {
            c.own, Band{c.start, static_cast<std::int16_t>(j), static_cast<std::int16_t>(x0),
                        static_cast<std::int16_t>(x1), c.fill ? rows[j - 1].colour : 0u}};
        j = c.start;
    }
    const auto kept = found.begin() + std::min(n, kMaxBands);
    std::partial_sort(found.begin(), kept, found.begin() + n,
                      [](const auto& a, const auto& b) { return a.first > b.first; });
    std::sort(found.begin(), kept,
              [](const auto& a, const auto& b) { return a.second.top < b.second.top; });
    for (auto it = found.begin(); it != kept; ++it)
        plan.m_bands[static_cast<std::size_t>(plan.m_count++)] = it->second;
    return plan;
}

void CopyPlan::Lay(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect& dst,
                   FlatFill& fill, SDL_Surface* surface) const {
    auto blend = [&](int x, int y, int w, int h) {
        if (w <= 0 || h <= 0) return;
        const SDL_Rect part{x, y, w, h}, to{dst.x + x, dst.y + y, w, h};
        SDL_RenderCopy(renderer, texture, &part, &to);
    };
    int y = 0;  // the rows above are laid
    for (int i = 0; i < m_count && y < dst.h; ++i) {
        const Band& b = m_bands[static_cast<std::size_t>(i)];
        const int top = std::min<int>(b.top, dst.h), bottom = std::min<int>(b.bottom, dst.h);
        blend(0, y, dst.w, top - y);
        y = std::max(y, bottom);
        const int left = std::min<int>(b.left, dst.w), right = std::min<int>(b.right, dst.w);
        const int rows = bottom - top;
        const SDL_Rect middle{dst.x + left, dst.y + top, right - left, rows};
        const bool opaque = b.fill >> 24 == 255, clear = b.fill == 0;
        if (rows <= 0 || right <= left || (!opaque && !clear && !surface)) {
            blend(0, top, dst.w, rows);
            continue;
        }
        blend(0, top, left, rows);
        if (surface && !clear) {
            SDL_RenderFlush(renderer);  // what was asked for is in the pixels
            if (opaque)
                SurfaceBlend::Paint(surface, middle, b.fill & 0xFFFFFFu);
            else
                SurfaceBlend::Fill(surface, middle, b.fill);
        } else if (opaque && !fill.Fill(middle, b.fill)) {
            blend(left, top, right - left, rows);
        }
        blend(right, top, dst.w - right, rows);
    }
    blend(0, y, dst.w, dst.h - y);
}

}  // namespace engine

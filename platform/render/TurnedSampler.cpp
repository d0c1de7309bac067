/*
 * Draws a bordered sprite through an affine transform, one output row at a time, sampling only
 * where its value varies. SpriteRegions::Find locates the rectangle outside which the sprite is
 * clear and three middles of one value, and SpriteRegionCache keeps them per sprite. TurnedSampler
 * inverts the transform, so a row becomes a straight line through sprite space, and SliceAxis
 * relates positions on it to texels, scaling the borders and the centre separately. Row cuts the
 * line into clear, middle and sampled runs, which BlendRow passes to SurfaceBlend.
 */
#include "platform/render/TurnedSampler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/SurfaceBlend.h"

namespace engine {

namespace {

bool ColumnIs(const SpriteImage& image, int u, int v0, int v1, std::uint32_t value) {
    for (int v = v0; v <= v1; ++v)
        if (image.pixels[static_cast<std::size_t>(v * image.size + u)] != value) return false;
    return true;
}

bool RowIs(const SpriteImage& image, int v, int u0, int u1, std::uint32_t value) {
    const auto* row = image.pixels.data() + static_cast<std::ptrdiff_t>(v) * image.size;
    // The bounds are inclusive, hence the extra one for the end pointer.
    return std::all_of(row + u0, row + u1 + 1, [value](std::uint32_t t) { return t == value; });
}

}  // namespace

SpriteRegions SpriteRegions::Find(const SpriteImage& image) {
    SpriteRegions r;
    const int n = image.size;
    if (n <= 0) return r;
    const auto at = [&](int u, int v) { return image.pixels[static_cast<std::size_t>(v * n + u)]; };
    // The clear texel is the corner's; the visible rectangle bounds every texel unlike it.
    r.visible.value = at(0, 0);
    // Starts inside out, so an image of a single value keeps u1 < u0, which Span takes as empty
    // and Row draws as all clear.
    r.visible.u0 = n, r.visible.v0 = n, r.visible.u1 = -1, r.visible.v1 = -1;
    for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u)
            if (at(u, v) != r.visible.value) {
                r.visible.u0 = std::min(r.visible.u0, u), r.visible.u1 = std::max(r.visible.u1, u);
                r.visible.v0 = std::min(r.visible.v0, v), r.visible.v1 = std::max(r.visible.v1, v);
            }
    // Each middle grows from the centre texel a side at a time while the new column or row is
    // all of its value, the square one by turns, the wide one sideways first, the tall one
    // upwards first: the shapes are centred, so these cover most of a filled middle.
    const std::uint32_t value = at(n / 2, n / 2);
    const auto grow = [&](TexelRect& m, bool across, bool along) {
        // Repeats until a whole pass moves no side, since a side that has moved changes the length
        // the others are tested over.
        for (bool grew = true; grew;) {
            grew = false;
            if (across) {
                if (m.u0 > 0 && ColumnIs(image, m.u0 - 1, m.v0, m.v1, value)) --m.u0, grew = true;
                if (m.u1 < n - 1 && ColumnIs(image, m.u1 + 1, m.v0, m.v1, value))
                    ++m.u1, grew = true;
            }
            if (along) {
                if (m.v0 > 0 && RowIs(image, m.v0 - 1, m.u0, m.u1, value)) --m.v0, grew = true;
                if (m.v1 < n - 1 && RowIs(image, m.v1 + 1, m.u0, m.u1, value)) ++m.v1, grew = true;
            }
        }
    };
    // All three start as the centre texel alone, so none is ever empty.
    for (TexelRect& m : r.middles) m = {n / 2, n / 2, n / 2, n / 2, value};
    grow(r.middles[0], true, true);
    // Sideways until stuck, then both ways, to pick up the rows that are still plain over the full
    // width.
    grow(r.middles[1], true, false);
    grow(r.middles[1], true, true);
    grow(r.middles[2], false, true);
    grow(r.middles[2], true, true);
    return r;
}

const SpriteRegions& SpriteRegionCache::Get(Sprite sprite, const SpriteImage& image) {
    const std::size_t slot =
        static_cast<std::size_t>(sprite.shape) * 2 + (sprite.size == SpriteSize::Large ? 1 : 0);
    // The first image seen for a shape and size settles its regions; later images for that slot
    // are not examined, so a sprite's pixels must stay the same.
    if (!m_found[slot]) {
        m_regions[slot] = SpriteRegions::Find(image);
        m_found[slot] = true;
    }
    return m_regions[slot];
}

// Edges that run backwards (a mirrored sprite) are multiplied by -1, so m_e ascends either way:
// 100, 90, 10, 0 becomes -100, -90, -10, 0. Positions given to the axis must carry the same sign.
SliceAxis::SliceAxis(std::array<float, 4> edges, float size, float border)
    : m_sign(edges[3] > edges[0] ? 1.0f : -1.0f) {
    const std::array<float, 4> texels{0, border, size - border, size};
    for (std::size_t k = 0; k < 4; ++k) m_e[k] = edges[k] * m_sign;
    for (std::size_t k = 0; k < 3; ++k) {
        const float span = m_e[k + 1] - m_e[k];
        // With edges 0, 10, 90, 100, size 32 and border 8 the scales are 0.8, 0.2 and 0.8 texels
        // per unit. A piece without length gets 0 instead of a division by zero.
        m_scale[k] = span > 0 ? (texels[k + 1] - texels[k]) / span : 0.0f;
        m_t[k] = texels[k];
    }
}

// The way back, from texel to position: in that example texel 16 lies at 10 + (16 − 8) / 0.2 = 50.
// Pieces of scale 0 are passed over.
float SliceAxis::Local(float t) const {
    for (std::size_t k = 0; k < 3; ++k)
        if (m_scale[k] > 0 && (k == 2 || t < m_t[k + 1])) return m_e[k] + (t - m_t[k]) / m_scale[k];
    return m_e[3];
}

// Shrinks the columns [first, last) to those where start + step · column lies between lo and hi.
// It needs first <= last on entry and keeps it so, because std::clamp requires ordered bounds.
void Narrow(float start, float step, float lo, float hi, int& first, int& last) {
    if (step == 0) {
        // The value is the same in each column, so either all stay or none do.
        if (start < lo || start >= hi) last = first;
        return;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    // Within [first, last] before the casts, so a far edge does not overflow them.
    const float lo0 = static_cast<float>(first), hi0 = static_cast<float>(last);
    // Rounding both ends up suits a half-open range: start -3, step 2 and limits 0 to 10 give 1.5
    // and 6.5, so columns 2 to 6 with values 1 to 9.
    first = static_cast<int>(std::ceil(std::clamp(a, lo0, hi0)));
    last = static_cast<int>(std::ceil(std::clamp(b, lo0, hi0)));
}

TurnedSampler::TurnedSampler(const SpriteImage& image, const SpriteRegions& regions,
                             SDL_Color color, const Affine& m, std::array<float, 4> xs,
                             std::array<float, 4> ys, int border, SDL_Point origin)
    : m_image(image),
      m_color(color),
      m_ax(xs, static_cast<float>(image.size), static_cast<float>(border)),
      m_ay(ys, static_cast<float>(image.size), static_cast<float>(border)),
      m_tx(m.tx),
      m_ty(m.ty),
      m_origin(origin),
      m_rects{regions.visible, regions.middles[0], regions.middles[1], regions.middles[2]},
      m_middleTinted(Tint(regions.middles[0].value, color)),
      m_clearTinted(Tint(regions.visible.value, color)) {
    // The determinant must not be zero. Folding each axis's sign into the inverse saves Row from
    // handling mirrored sprites.
    const float det = m.a * m.d - m.b * m.c;
    m_ia = m.d / det * m_ax.sign(), m_ic = -m.c / det * m_ax.sign();
    m_ib = -m.b / det * m_ay.sign(), m_id = m.a / det * m_ay.sign();
    for (std::size_t k = 0; k < m_rects.size(); ++k) {
        const TexelRect& r = m_rects[k];
        // Texel bounds are inclusive, so the far edge is where the next texel begins.
        m_locals[k] = {
            m_ax.Local(static_cast<float>(r.u0)), m_ax.Local(static_cast<float>(r.u1 + 1)),
            m_ay.Local(static_cast<float>(r.v0)), m_ay.Local(static_cast<float>(r.v1 + 1))};
    }
}

// Multiplies with rounding to nearest; 255 leaves a channel as it is, and a texel of alpha 0 keeps
// alpha 0 under any tint.
std::uint32_t TurnedSampler::Tint(std::uint32_t t, SDL_Color color) {
    const auto mul = [](std::uint32_t channel, std::uint32_t by) {
        return (channel * by + 127) / 255;
    };
    return mul(t >> 24, color.a) << 24 | mul((t >> 16) & 0xFF, color.r) << 16 |
           mul((t >> 8) & 0xFF, color.g) << 8 | mul(t & 0xFF, color.b);
}

int TurnedSampler::Line::Texel(int col, int n) const {
    // Computed from the column itself, not accumulated, so Span and Sample get the same texel for
    // a column. The clamp keeps a position on or rounded past an edge inside the image.
    return std::clamp(static_cast<int>(axis->Texel(start + step * static_cast<float>(col))), 0,
                      n - 1);
}

std::uint32_t TurnedSampler::Sample(const Line& x, const Line& y, int col) const {
    const int n = m_image.size;
    return Tint(m_image.pixels[static_cast<std::size_t>(y.Texel(col, n) * n + x.Texel(col, n))],
                m_color);
}

// Takes the allowed columns in first and last and narrows them to those whose texel is in [t0,
// t1]; the result never leaves the range passed in.
void TurnedSampler::Span(const Line& line, int t0, int t1, float l0, float l1, int& first,
                         int& last) const {
    const int lo = first, hi = last, n = m_image.size;
    if (t1 < t0) {
        last = first;
        return;
    }
    // About where the texel coordinate lies in [t0, t1 + 1), then each end moved to the first
    // column the sampling itself puts in or out: a row's texels run monotonically along each
    // axis.
    if (line.step == 0) {
        if (line.start < l0 || line.start >= l1) last = first;
    } else {
        float a = (l0 - line.start) * line.inverse, b = (l1 - line.start) * line.inverse;
        if (a > b) std::swap(a, b);
        const float lo0 = static_cast<float>(lo), hi0 = static_cast<float>(hi);
        first = static_cast<int>(std::ceil(std::clamp(a, lo0, hi0)));
        last = static_cast<int>(std::ceil(std::clamp(b, lo0, hi0)));
    }
    // Settles the ends by the real sampling, because float rounding can put the estimate a column
    // off, and a wrong column would get the run's single value instead of its own texel.
    const auto in = [&](int col) {
        const int t = line.Texel(col, n);
        return t >= t0 && t <= t1;
    };
    while (first < last && !in(first)) ++first;
    while (first > lo && in(first - 1)) --first;
    if (last < first) last = first;
    while (last > first && !in(last - 1)) --last;
    while (last < hi && in(last)) ++last;
}

void TurnedSampler::Span(const Line& x, const Line& y, std::size_t rect, int& first,
                         int& last) const {
    const TexelRect& r = m_rects[rect];
    const std::array<float, 4>& l = m_locals[rect];
    // The second call starts from the first one's result, so what remains satisfies both axes.
    Span(x, r.u0, r.u1, l[0], l[1], first, last);
    Span(y, r.v0, r.v1, l[2], l[3], first, last);
}

TurnedSampler::Runs TurnedSampler::Row(int row, std::uint32_t* out, int width, bool ones) const {
    // Samples at pixel centres, hence the half.
    const float sx = static_cast<float>(m_origin.x) + 0.5f - m_tx;
    const float sy = static_cast<float>(m_origin.y + row) + 0.5f - m_ty;
    const Line x{m_ia * sx + m_ic * sy, m_ia, m_ia != 0 ? 1 / m_ia : 0, &m_ax},
        y{m_ib * sx + m_id * sy, m_ib, m_ib != 0 ? 1 / m_ib : 0, &m_ay};
    int first = 0, last = width;
    Narrow(x.start, x.step, m_ax.lo(), m_ax.hi(), first, last);
    Narrow(y.start, y.step, m_ay.lo(), m_ay.hi(), first, last);
    last = std::max(first, last);
    std::fill(out, out + first, 0u);
    std::fill(out + last, out + width, 0u);

    Runs runs;
    // Runs arrive in column order and empty ones are dropped. Without `ones`, clear and middle
    // runs leave `out` unwritten, so the caller must take their colour from the run's kind.
    const auto add = [&](Run::Kind kind, int from, int to) {
        if (to <= from) return;
        runs.run[static_cast<std::size_t>(runs.count++)] = {kind, from, to};
        if (kind == Run::Sampled) {
            for (int col = from; col < to; ++col) out[col] = Sample(x, y, col);
        } else if (ones) {
            std::fill(out + from, out + to, kind == Run::Clear ? m_clearTinted : m_middleTinted);
        }
    };
    int vf = first, vl = last;  // the columns inside the visible rectangle, clear around them
    Span(x, y, 0, vf, vl);
    // The row misses the visible rectangle, so whatever the sprite covers is one clear run.
    if (vf >= vl) {
        add(Run::Clear, first, last);
        return runs;
    }
    // The columns inside each middle, merged where they meet, in column order.
    std::array<std::pair<int, int>, 3> spans{};
    for (std::size_t k = 0; k < spans.size(); ++k) {
        int mf = vf, ml = vl;
        Span(x, y, k + 1, mf, ml);
        spans[k] = {mf, mf < ml ? ml : mf};
    }
    // Sorted by start, so one pass from left to right can lay them.
    std::sort(spans.begin(), spans.end());
    add(Run::Clear, first, vf);
    int at = vf;  // columns before it are laid
    for (std::size_t k = 0; k < spans.size(); ++k) {
        auto [from, to] = spans[k];
        // Skips empty spans and those wholly inside what is already laid.
        if (to <= from || to <= at) continue;
        from = std::max(from, at);
        // Spans 10–40 and 30–60 in a visible 5–70 give sampled 5–10, middle 10–60 and sampled
        // 60–70.
        while (k + 1 < spans.size() && spans[k + 1].first <= to && spans[k + 1].second > to)
            to = spans[++k].second;
        add(Run::Sampled, at, from);
        add(Run::Middle, from, to);
        at = to;
    }
    add(Run::Sampled, at, vl);
    add(Run::Clear, vl, last);
    return runs;
}

// The columns from the origin over `width` must lie on the surface, as sampled runs are not
// clipped, and scratch must hold `width` pixels.
void TurnedSampler::BlendRow(int row, int width, SDL_Surface* surface,
                             std::uint32_t* scratch) const {
    const Runs runs = Row(row, scratch, width, false);
    const int x = m_origin.x, y = m_origin.y + row;
    for (int k = 0; k < runs.count; ++k) {
        const Run& r = runs.run[static_cast<std::size_t>(k)];
        if (r.kind == Run::Sampled) {
            SurfaceBlend::BlendRow(surface, x + r.first, y, scratch + r.first, r.last - r.first);
            continue;
        }
        // A run of one value blends as one colour; a clear one leaves the output as it is.
        const std::uint32_t argb = r.kind == Run::Clear ? m_clearTinted : m_middleTinted;
        // Fill has no exception for alpha 0 and would darken the output by rounding.
        if ((argb >> 24) != 0)
            SurfaceBlend::Fill(surface, {x + r.first, y, r.last - r.first, 1}, argb);
    }
}

}  // namespace engine

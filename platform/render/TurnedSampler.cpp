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
    r.visible.u0 = n, r.visible.v0 = n, r.visible.u1 = -1, r.visible.v1 = -1;
    for (int v = 0; v < n; ++v)
        for (int u = 0; u < n; ++u)
            if (at(u, v) != r.visible.value) {
                r.visible.u0 = std::min(r.visible.u0, u), r.visible.u1 = std::max(r.visible.u1, u);
                r.visible.v0 = std::min(r.visible.v0, v), r.visible.v1 = std::max(r.visible.v1, v);
            }
    // The middle grows from the centre texel a side at a time while the new column or row is
    // all of its value: the shapes are centred, so this finds most of a filled middle.
    TexelRect& m = r.middle;
    m.u0 = m.u1 = n / 2, m.v0 = m.v1 = n / 2;
    m.value = at(n / 2, n / 2);
    for (bool grew = true; grew;) {
        grew = false;
        if (m.u0 > 0 && ColumnIs(image, m.u0 - 1, m.v0, m.v1, m.value)) --m.u0, grew = true;
        if (m.u1 < n - 1 && ColumnIs(image, m.u1 + 1, m.v0, m.v1, m.value)) ++m.u1, grew = true;
        if (m.v0 > 0 && RowIs(image, m.v0 - 1, m.u0, m.u1, m.value)) --m.v0, grew = true;
        if (m.v1 < n - 1 && RowIs(image, m.v1 + 1, m.u0, m.u1, m.value)) ++m.v1, grew = true;
    }
    return r;
}

const SpriteRegions& SpriteRegionCache::Get(Sprite sprite, const SpriteImage& image) {
    const std::size_t slot =
        static_cast<std::size_t>(sprite.shape) * 2 + (sprite.size == SpriteSize::Large ? 1 : 0);
    if (!m_found[slot]) {
        m_regions[slot] = SpriteRegions::Find(image);
        m_found[slot] = true;
    }
    return m_regions[slot];
}

SliceAxis::SliceAxis(std::array<float, 4> edges, float size, float border)
    : m_sign(edges[3] > edges[0] ? 1.0f : -1.0f) {
    const std::array<float, 4> texels{0, border, size - border, size};
    for (std::size_t k = 0; k < 4; ++k) m_e[k] = edges[k] * m_sign;
    for (std::size_t k = 0; k < 3; ++k) {
        const float span = m_e[k + 1] - m_e[k];
        m_scale[k] = span > 0 ? (texels[k + 1] - texels[k]) / span : 0.0f;
        m_t[k] = texels[k];
    }
}

float SliceAxis::Local(float t) const {
    for (std::size_t k = 0; k < 3; ++k)
        if (m_scale[k] > 0 && (k == 2 || t < m_t[k + 1])) return m_e[k] + (t - m_t[k]) / m_scale[k];
    return m_e[3];
}

void Narrow(float start, float step, float lo, float hi, int& first, int& last) {
    if (step == 0) {
        if (start < lo || start >= hi) last = first;
        return;
    }
    float a = (lo - start) / step, b = (hi - start) / step;
    if (a > b) std::swap(a, b);
    // Within [first, last] before the casts, so a far edge does not overflow them.
    const float lo0 = static_cast<float>(first), hi0 = static_cast<float>(last);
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
      m_middle(regions.middle),
      m_visible(regions.visible),
      m_middleTinted(Tint(regions.middle.value, color)),
      m_clearTinted(Tint(regions.visible.value, color)) {
    const float det = m.a * m.d - m.b * m.c;
    m_ia = m.d / det * m_ax.sign(), m_ic = -m.c / det * m_ax.sign();
    m_ib = -m.b / det * m_ay.sign(), m_id = m.a / det * m_ay.sign();
}

std::uint32_t TurnedSampler::Tint(std::uint32_t t, SDL_Color color) {
    const auto mul = [](std::uint32_t channel, std::uint32_t by) {
        return (channel * by + 127) / 255;
    };
    return mul(t >> 24, color.a) << 24 | mul((t >> 16) & 0xFF, color.r) << 16 |
           mul((t >> 8) & 0xFF, color.g) << 8 | mul(t & 0xFF, color.b);
}

int TurnedSampler::Line::Texel(int col, int n) const {
    return std::clamp(static_cast<int>(axis->Texel(start + step * static_cast<float>(col))), 0,
                      n - 1);
}

std::uint32_t TurnedSampler::Sample(const Line& x, const Line& y, int col) const {
    const int n = m_image.size;
    return Tint(m_image.pixels[static_cast<std::size_t>(y.Texel(col, n) * n + x.Texel(col, n))],
                m_color);
}

void TurnedSampler::Span(const Line& line, int t0, int t1, int& first, int& last) const {
    const int lo = first, hi = last, n = m_image.size;
    if (t1 < t0) {
        last = first;
        return;
    }
    // Where the texel coordinate lies in [t0, t1 + 1), then each end moved to the first column
    // the sampling itself puts in or out: a row's texels run monotonically along each axis.
    Narrow(line.start, line.step, line.axis->Local(static_cast<float>(t0)),
           line.axis->Local(static_cast<float>(t1 + 1)), first, last);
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

void TurnedSampler::Sampled(const Line& x, const Line& y, std::uint32_t* out, int first,
                            int last) const {
    for (int col = first; col < last; ++col) out[col] = Sample(x, y, col);
}

TurnedSampler::Spans TurnedSampler::Row(int row, std::uint32_t* out, int width) const {
    const float sx = static_cast<float>(m_origin.x) + 0.5f - m_tx;
    const float sy = static_cast<float>(m_origin.y + row) + 0.5f - m_ty;
    const Line x{m_ia * sx + m_ic * sy, m_ia, &m_ax}, y{m_ib * sx + m_id * sy, m_ib, &m_ay};
    int first = 0, last = width;
    Narrow(x.start, x.step, m_ax.lo(), m_ax.hi(), first, last);
    Narrow(y.start, y.step, m_ay.lo(), m_ay.hi(), first, last);
    last = std::max(first, last);
    std::fill(out, out + first, 0u);
    std::fill(out + last, out + width, 0u);

    int vf = first, vl = last;  // the columns inside the visible rectangle, clear around them
    Span(x, m_visible.u0, m_visible.u1, vf, vl);
    Span(y, m_visible.v0, m_visible.v1, vf, vl);
    if (vf >= vl) {
        std::fill(out + first, out + last, m_clearTinted);
        return {first, last, first, first, first, first};
    }
    std::fill(out + first, out + vf, m_clearTinted);
    std::fill(out + vl, out + last, m_clearTinted);
    int mf = vf, ml = vl;  // the columns inside the middle, one value
    Span(x, m_middle.u0, m_middle.u1, mf, ml);
    Span(y, m_middle.v0, m_middle.v1, mf, ml);
    if (mf >= ml) {
        Sampled(x, y, out, vf, vl);
        return {first, last, vf, vl, vl, vl};
    }
    Sampled(x, y, out, vf, mf);
    std::fill(out + mf, out + ml, m_middleTinted);
    Sampled(x, y, out, ml, vl);
    return {first, last, vf, vl, mf, ml};
}

void TurnedSampler::BlendRow(int row, int width, SDL_Surface* surface,
                             std::uint32_t* scratch) const {
    const Spans s = Row(row, scratch, width);
    const int x = m_origin.x, y = m_origin.y + row;
    // Spans of one value blend as one colour; a clear one leaves the output as it is.
    const auto fill = [&](int first, int last, std::uint32_t argb) {
        if (last > first && (argb >> 24) != 0)
            SurfaceBlend::Fill(surface, {x + first, y, last - first, 1}, argb);
    };
    fill(s.first, s.visibleFirst, m_clearTinted);
    SurfaceBlend::BlendRow(surface, x + s.visibleFirst, y, scratch + s.visibleFirst,
                           s.middleFirst - s.visibleFirst);
    fill(s.middleFirst, s.middleLast, m_middleTinted);
    SurfaceBlend::BlendRow(surface, x + s.middleLast, y, scratch + s.middleLast,
                           s.visibleLast - s.middleLast);
    fill(s.visibleLast, s.last, m_clearTinted);
}

}  // namespace engine

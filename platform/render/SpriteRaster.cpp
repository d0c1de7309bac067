/*
 * Turns a sprite's shape and size into a square of white or grey pixels with alpha, and works out
 * the nine-slice borders used to draw it. Rasterize splits the image into bands of rows that run
 * in parallel. For a pixel centre, RasterizeRows asks Distance for the signed distance to the
 * shape's edge and turns it into alpha; shaded shapes then get a grey level from Shade. The shape
 * functions combine a few distance primitives and share no mutable state, so bands need no
 * locking. The slice functions at the end depend on the proportions of the shapes drawn here.
 */
#include "platform/render/SpriteRaster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>
#include <vector>

namespace engine {

namespace {

struct V {
    float x = 0, y = 0;
};
V operator+(V a, V b) {
    return {a.x + b.x, a.y + b.y};
}
V operator-(V a, V b) {
    return {a.x - b.x, a.y - b.y};
}
V operator*(V a, float s) {
    return {a.x * s, a.y * s};
}
float Dot(V a, V b) {
    return a.x * b.x + a.y * b.y;
}
float Len(V a) {
    return std::sqrt(Dot(a, a));
}
// Positive when b lies anticlockwise of a (+y up); InTriangle reads only its sign.
float Cross(V a, V b) {
    return a.x * b.y - a.y * b.x;
}

constexpr float kPi = std::numbers::pi_v<float>;

// --- distance primitives: negative inside, in the units of p ---

float Circle(V p, V c, float r) {
    return Len(p - c) - r;
}

// Along an axis, q is how far p lies beyond the side, negative within it. Outside, the length of
// the positive parts is the distance; inside, the larger part is the nearest side. With half sizes
// of 1, the point (0.5, 0) gives q = (-0.5, -1) and so -0.5.
float Box(V p, V c, V half) {
    const V q{std::abs(p.x - c.x) - half.x, std::abs(p.y - c.y) - half.y};
    const V outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f);
}

// The box is shrunk by r and its distance then lowered by r, so the straight sides stay at `half`
// and only the corners become round. r must not exceed either half size.
float RoundBox(V p, V c, V half, float r) {
    return Box(p, c, {half.x - r, half.y - r}) - r;
}

// A line with round ends and half-thickness r. h is the place of the nearest point along a to b,
// clamped so that points past an end measure to that end. a and b must differ, since the squared
// length is a divisor.
float Segment(V p, V a, V b, float r) {
    const V pa = p - a, ba = b - a;
    const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.0f, 1.0f);
    return Len(pa - ba * h) - r;
}

// Any simple polygon: the distance to the nearest edge, negative when an even-odd crossing
// count says the point is inside.
template <std::size_t N>
float Polygon(V p, const std::array<V, N>& v) {
    float best = Dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i by one vertex and starts at the last, so the closing edge is covered too.
    for (std::size_t i = 0, j = N - 1; i < N; j = i++) {
        const V e = v[j] - v[i], w = p - v[i];
        const V b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        // Squared distances are compared, which leaves one square root for the end.
        best = std::min(best, Dot(b, b));
        // One strict comparison for both ends counts a vertex shared by two edges consistently. It
        // also skips horizontal edges, which would make the division below divide by zero.
        if ((v[i].y > p.y) != (v[j].y > p.y) &&
            p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    return inside ? -std::sqrt(best) : std::sqrt(best);
}

// Inside only where p is in a and not in b.
float Subtract(float a, float b) {
    return std::max(a, -b);
}

// A union that fills the creases where shapes meet, as a drawn outline would.
float SmoothUnion(float a, float b, float k) {
    // Where the distances differ by k or more, h is 0 or 1 and the result is the plain minimum.
    // Where they are equal, h is 0.5 and the result is k / 4 lower: k = 0.06 adds 0.015 of fill. k
    // must be above 0.
    const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1.0f - h);
}

// Works for either winding: p is inside unless the three cross products have mixed signs. Zero
// counts as neither sign, so a point on an edge is inside.
bool InTriangle(V p, V a, V b, V c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    const bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

V Rotate(V p, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * p.x - s * p.y, s * p.x + c * p.y};
}

// --- the shapes, each filling the square [-1, 1]² with a small margin ---

// A square turned 45° with a circle on each upper side: the classic heart. Fits ±0.9 across.
float Heart(V p) {
    constexpr float h = 0.746f;   // half diagonal of the square
    constexpr float c = -0.077f;  // its centre, placing the heart's middle at 0
    const V q = p - V{0, c};
    // Turns the point by 45° so that the tilted square can be measured as an upright Box.
    const V r{(q.x + q.y) * std::numbers::sqrt2_v<float> / 2,
              (q.y - q.x) * std::numbers::sqrt2_v<float> / 2};
    const float square =
        Box(r, {0, 0}, {h / std::numbers::sqrt2_v<float>, h / std::numbers::sqrt2_v<float>});
    // Half the square's side: each lobe is centred on the middle of an upper side and spans it
    // exactly. The top is then at 0.373 + 0.527 - 0.077 = 0.823 and the bottom tip at -0.746 -
    // 0.077 = -0.823.
    const float radius = h / std::numbers::sqrt2_v<float>;
    const float lobes =
        std::min(Circle(q, {-h / 2, h / 2}, radius), Circle(q, {h / 2, h / 2}, radius));
    return std::min(square, lobes);
}

// The flared stem under a club or a spade.
float Stem(V p) {
    static const std::array<V, 6> stem{V{-0.08f, -0.1f}, V{0.08f, -0.1f},  V{0.1f, -0.5f},
                                       V{0.32f, -0.9f},  V{-0.32f, -0.9f}, V{-0.1f, -0.5f}};
    // Lowering the distance by 0.02 grows the outline by that much and rounds its corners; Star,
    // Triangle and Diamond do the same.
    return Polygon(p, stem) - 0.02f;
}

float Clover(V p) {
    // Moving the point down moves the drawn shape up, stem included.
    p.y -= 0.06f;
    float d = Circle(p, {0, 0.45f}, 0.33f);
    d = SmoothUnion(d, Circle(p, {-0.42f, -0.06f}, 0.33f), 0.06f);
    d = SmoothUnion(d, Circle(p, {0.42f, -0.06f}, 0.33f), 0.06f);
    // The two lower lobes are 0.84 apart but their radii add up to only 0.66, so this smaller disc
    // fills the middle.
    d = SmoothUnion(d, Circle(p, {0, 0.1f}, 0.22f), 0.06f);
    return SmoothUnion(d, Stem(p), 0.12f);
}

float Spade(V p) {
    constexpr float s = 0.82f;
    const V body{p.x / s, -(p.y - 0.17f) / s};  // an upside-down heart, raised
    // Heart measures in its own enlarged units, so its result is multiplied by s to return to
    // those of p. Without that, the blend with the stem and the edge's anti-aliasing would use
    // wrong distances.
    return SmoothUnion(Heart(body) * s, Stem(p), 0.12f);
}

float Star(V p) {
    // Built once, on first use. C++ makes the initialisation of a local static thread-safe, which
    // matters because several bands may arrive here together.
    static const std::array<V, 10> star = [] {
        std::array<V, 10> v{};
        for (int i = 0; i < 10; ++i) {
            // Outer and inner points alternate every 36°, starting with an outer one at the top.
            // The shift by 0.08 evens the margins: the top ends near 0.89 and the feet near -0.87.
            const float r = (i % 2 == 0) ? 0.93f : 0.38f;
            const float a = kPi / 2 + static_cast<float>(i) * kPi / 5;
            v[static_cast<std::size_t>(i)] = {r * std::cos(a), r * std::sin(a) - 0.08f};
        }
        return v;
    }();
    return Polygon(p, star) - 0.04f;
}

float Triangle(V p) {
    static const std::array<V, 3> tri = [] {
        std::array<V, 3> v{};
        for (int i = 0; i < 3; ++i) {
            const float a = kPi / 2 + static_cast<float>(i) * 2 * kPi / 3;
            v[static_cast<std::size_t>(i)] = {0.98f * std::cos(a), 0.98f * std::sin(a) - 0.2f};
        }
        return v;
    }();
    return Polygon(p, tri) - 0.07f;
}

float Diamond(V p) {
    static const std::array<V, 4> rhombus{V{0, 0.92f}, V{0.64f, 0}, V{0, -0.92f}, V{-0.64f, 0}};
    return Polygon(p, rhombus) - 0.03f;
}

float Crescent(V p) {
    p.x += 0.1f;
    // The cutting disc reaches 0.447 + 0.7 = 1.147 from the centre, past the 0.86 rim, so the bite
    // opens to the upper right instead of leaving a hole.
    return Subtract(Circle(p, {0, 0}, 0.86f), Circle(p, {0.4f, 0.2f}, 0.7f));
}

// Six arms, each with two pairs of branches: folded into one half-sector by symmetry.
float Snow(V p) {
    const float sector = kPi / 3;
    float a = std::atan2(p.y, p.x);
    // Adding a full turn keeps fmod's argument positive, since its result takes the sign of the
    // argument. The angle ends within 30° of the nearest arm: 100° becomes 490°, then 10°, then
    // -20°.
    a = std::fmod(a + sector / 2 + 2 * kPi, sector) - sector / 2;
    const float r = Len(p);
    // The absolute value mirrors the lower half onto the upper, so one arm and one branch of each
    // pair are enough below.
    V q{r * std::cos(a), std::abs(r * std::sin(a))};
    constexpr float t = 0.065f;
    const V up = Rotate({1, 0}, kPi / 3);
    float d = Segment(q, {0, 0}, {0.86f, 0}, t);
    d = std::min(d, Segment(q, {0.42f, 0}, V{0.42f, 0} + up * 0.3f, t));
    d = std::min(d, Segment(q, {0.64f, 0}, V{0.64f, 0} + up * 0.19f, t));
    d = std::min(d, Circle(q, {0, 0}, 0.16f));
    return d;
}

float Lock(V p) {
    p.y -= 0.09f;
    const float body = RoundBox(p, {0, -0.38f}, {0.66f, 0.5f}, 0.16f);
    const V q = p - V{0, 0.16f};
    constexpr float ringR = 0.4f, t = 0.12f;
    // Only the upper half of the ring counts; below it the huge distance loses to the legs in the
    // minimum.
    const float arc = q.y >= 0 ? std::abs(Len(q) - ringR) - t : 1e3f;
    // The legs run down to 0.14 below the origin of p, well under the body's top at 0.12, so the
    // shackle and body overlap without a gap.
    const float legs = std::min(Segment(q, {-ringR, 0}, {-ringR, -0.3f}, t),
                                Segment(q, {ringR, 0}, {ringR, -0.3f}, t));
    static const std::array<V, 4> slot{V{-0.06f, -0.3f}, V{0.06f, -0.3f}, V{0.1f, -0.64f},
                                       V{-0.1f, -0.64f}};
    const float keyhole = std::min(Circle(p, {0, -0.3f}, 0.14f), Polygon(p, slot));
    // The keyhole is cut from the body before the shackle is joined.
    return std::min(Subtract(body, keyhole), std::min(arc, legs));
}

// A pointing hand, index finger up, thumb folded across the fist, over a cuff.
float Hand(V p) {
    float d = Segment(p, {-0.2f, -0.1f}, {-0.2f, 0.74f}, 0.16f);          // index finger
    d = std::min(d, RoundBox(p, {0.02f, -0.36f}, {0.42f, 0.36f}, 0.2f));  // fist
    d = std::min(d, Circle(p, {0.07f, -0.03f}, 0.14f));                   // folded fingers
    d = std::min(d, Circle(p, {0.26f, -0.06f}, 0.13f));
    d = std::min(d, Circle(p, {0.42f, -0.11f}, 0.11f));
    d = SmoothUnion(d, Circle(p, {-0.36f, -0.3f}, 0.17f), 0.06f);             // thumb
    // The cuff joins last with a plain minimum, so the thumb's smooth blend does not reach it.
    return std::min(d, RoundBox(p, {0.03f, -0.84f}, {0.36f, 0.12f}, 0.04f));  // cuff
}

// Uses the same coordinates as Hand, so moving a part there means moving its shading here. The
// cuff is tested first because the wrist line overlaps its top edge slightly.
float HandShade(V p) {
    if (Box(p, {0.03f, -0.84f}, {0.36f, 0.12f}) < 0) return 0.8f;    // cuff
    if (Box(p, {0.03f, -0.705f}, {0.4f, 0.018f}) < 0) return 0.65f;  // wrist line
    constexpr float lineT = 0.02f;
    const float lines = std::min({Segment(p, {-0.03f, -0.04f}, {-0.03f, -0.2f}, lineT),
                                  Segment(p, {0.17f, -0.07f}, {0.17f, -0.22f}, lineT),
                                  Segment(p, {0.34f, -0.11f}, {0.34f, -0.24f}, lineT),
                                  Segment(p, {-0.36f, -0.42f}, {0.02f, -0.42f}, lineT)});
    return lines < 0 ? 0.66f : 1.0f;
}

// The wallet's gem: a brilliant seen from the side, crown above the girdle, pavilion below.
constexpr float kGirdleY = 0.31f, kTableY = 0.77f, kCuletY = -0.77f;
constexpr V kG0{-0.95f, kGirdleY}, kG1{-0.34f, kGirdleY}, kG2{0.34f, kGirdleY},
    kG3{0.95f, kGirdleY};
constexpr V kT0{-0.52f, kTableY}, kT1{0, kTableY}, kT2{0.52f, kTableY};
constexpr V kCulet{0, kCuletY};

float Gem(V p) {
    // kT1 is left out because it lies on the straight edge from kT0 to kT2.
    static const std::array<V, 5> outline{kT0, kT2, kG3, kCulet, kG0};
    return Polygon(p, outline);
}

float GemShade(V p) {
    struct Facet {
        V a, b, c;
        float luma;
    };
    // Five crown facets, then three of the pavilion, together covering the outline in Gem. On a
    // shared edge the first one listed wins.
    static const std::array<Facet, 8> facets{{
        {kG0, kT0, kG1, 0.84f},
        {kT0, kT1, kG1, 1.0f},
        {kG1, kT1, kG2, 0.9f},
        {kT1, kT2, kG2, 1.0f},
        {kT2, kG3, kG2, 0.74f},
        {kG0, kG1, kCulet, 0.8f},
        {kG1, kG2, kCulet, 0.66f},
        {kG2, kG3, kCulet, 0.56f},
    }};
    for (const Facet& f : facets)
        if (InTriangle(p, f.a, f.b, f.c)) return f.luma;
    // Reached by points outside the outline, or ones that rounding leaves between facets.
    return 1.0f;
}

// The distance is in units of the square of side 2, not pixels; RasterizeRows converts it. The
// large value for None, or for a value no case matches, gives zero alpha everywhere.
float Distance(SpriteShape shape, V p) {
    switch (shape) {
        case SpriteShape::None:
            return 1e3f;
        case SpriteShape::Square:
            return Box(p, {0, 0}, {1, 1});
        case SpriteShape::Frame:
            return Subtract(Box(p, {0, 0}, {1, 1}), Box(p, {0, 0}, {0.76f, 0.76f}));
        case SpriteShape::Bar:
        // A bar's texture is a plain disc: SliceFraction gives it borders of half the side, so
        // drawing it stretches the middle between two half discs.
        case SpriteShape::Circle:
            return Circle(p, {0, 0}, 1);
        case SpriteShape::RoundRect:
            return RoundBox(p, {0, 0}, {1, 1}, 0.5f);
        case SpriteShape::RoundFrame:
            // The inner radius is the outer one less the wall, 0.5 - 0.16 = 0.34, so both arcs
            // share a centre and the wall stays even round the corners.
            return Subtract(RoundBox(p, {0, 0}, {1, 1}, 0.5f),
                            RoundBox(p, {0, 0}, {0.84f, 0.84f}, 0.34f));
        case SpriteShape::Gem:
            return Gem(p);
        case SpriteShape::Lock:
            return Lock(p);
        case SpriteShape::Hand:
            return Hand(p);
        case SpriteShape::Box:
            return RoundBox(p, {0, 0}, {0.8f, 0.8f}, 0.16f);
        case SpriteShape::Ring:
            return std::abs(Len(p) - 0.68f) - 0.22f;
        case SpriteShape::Triangle:
            return Triangle(p);
        case SpriteShape::Diamond:
            return Diamond(p);
        case SpriteShape::Heart:
            return Heart(p);
        case SpriteShape::Clover:
            return Clover(p);
        case SpriteShape::Spade:
            return Spade(p);
        case SpriteShape::Star:
            return Star(p);
        case SpriteShape::Crescent:
            return Crescent(p);
        case SpriteShape::Snow:
            return Snow(p);
    }
    return 1e3f;
}

bool Shaded(SpriteShape shape) {
    return shape == SpriteShape::Gem || shape == SpriteShape::Hand;
}

// Call only for shapes that Shaded accepts: whatever is not the gem gets the hand's shading. A new
// shaded shape has to be added to both functions.
float Shade(SpriteShape shape, V p) {
    return shape == SpriteShape::Gem ? GemShade(p) : HandShade(p);
}

std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Rows [y0, y1) of an n × n sprite into `pixels`, which start as transparent white.
void RasterizeRows(SpriteShape shape, int n, int y0, int y1, std::uint32_t* pixels) {
    // The side of one pixel in shape units: 2 / 128 = 0.015625 for a small sprite.
    const float px = 2.0f / static_cast<float>(n);
    const bool shaded = Shaded(shape);
    constexpr int kSub = 4;
    for (int y = y0; y < y1; ++y) {
        for (int x = 0; x < n; ++x) {
            const V p{-1 + (static_cast<float>(x) + 0.5f) * px,
                      1 - (static_cast<float>(y) + 0.5f) * px};
            // Alpha falls from 1 to 0 over one pixel across the edge. The outermost pixel of
            // Square has its centre half a pixel inside, so it gets 0.5 + 0.5 = 1 and stays
            // opaque.
            const float alpha = std::clamp(0.5f - Distance(shape, p) / px, 0.0f, 1.0f);
            if (alpha <= 0.0f) continue;
            float luma = 1.0f;
            if (shaded) {
                // Facet edges inside the shape are anti-aliased by averaging the samples that
                // fall inside it.
                float sum = 0;
                int inside = 0;
                for (int sy = 0; sy < kSub; ++sy) {
                    for (int sx = 0; sx < kSub; ++sx) {
                        // Samples sit at -0.375, -0.125, 0.125 and 0.375 of a pixel from the
                        // centre; y is subtracted because rows go down while +y goes up.
                        const V s{p.x + ((static_cast<float>(sx) + 0.5f) / kSub - 0.5f) * px,
                                  p.y - ((static_cast<float>(sy) + 0.5f) / kSub - 0.5f) * px};
                        if (Distance(shape, s) > 0) continue;
                        sum += Shade(shape, s);
                        ++inside;
                    }
                }
                // A faint edge pixel may have no sample inside; the shade at its centre then
                // avoids dividing by zero.
                luma = inside > 0 ? sum / static_cast<float>(inside) : Shade(shape, p);
            }
            const std::uint32_t a = ToByte(alpha), l = ToByte(luma);
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(n) +
                   static_cast<std::size_t>(x)] = (a << 24) | (l << 16) | (l << 8) | l;
        }
    }
}

}  // namespace

SpriteImage SpriteRaster::Rasterize(Sprite sprite) {
    SpriteImage image;
    if (!sprite) return image;
    const int n = TextureSize(sprite.size);
    image.size = n;
    image.pixels.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), 0x00FFFFFFu);
    // Every pixel depends on its position only: bands of rows go to the machine's cores (the
    // first sprites are made while the first frame waits for them), each the same pixels.
    const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 8);
    // Declared after `image`, so it is destroyed first. A future from std::async waits for its
    // task when destroyed, so even if an exception leaves this function no band can write to freed
    // pixels.
    std::vector<std::future<void>> others;
    // A band ends where the next begins, so no two tasks write the same pixel: 128 rows in 6 bands
    // split at 21, 42, 64, 85 and 106. The calling thread takes band 0 itself.
    for (int band = 1; band < bands; ++band)
        others.push_back(std::async(std::launch::async, RasterizeRows, sprite.shape, n,
                                    n * band / bands, n * (band + 1) / bands, image.pixels.data()));
    RasterizeRows(sprite.shape, n, 0, n / bands, image.pixels.data());
    // Waits for the band and rethrows any exception from it.
    for (std::future<void>& band : others) band.get();
    return image;
}

float SpriteRaster::SliceFraction(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Frame:
        case SpriteShape::RoundRect:
        case SpriteShape::RoundFrame:
            // A quarter of the side is 0.5 in shape units, which holds the whole corner radius of
            // 0.5 and the frames' walls. Changing those proportions in Distance means checking
            // this value.
            return 0.25f;
        case SpriteShape::Bar:
            return 0.5f;
        default:
            return 0.0f;
    }
}

// For a side of 128 this gives 32 for the frames and rounded rectangle, and 63 for the bar, whose
// 64 is cut by one.
int SpriteRaster::TexelBorder(Sprite sprite) {
    const int n = TextureSize(sprite.size);
    // A half-texture border (the bar's pill ends) leaves the middle slice two texels to stretch.
    return std::min(n / 2 - 1, static_cast<int>(std::lround(SliceFraction(sprite.shape) *
                                                            static_cast<float>(n))));
}

float SpriteRaster::SliceBorder(SpriteShape shape, float w, float h, float maxCorner) {
    const float frac = SliceFraction(shape);
    if (frac == 0.0f) return 0.0f;
    // The shorter side sets the border, and absolute values allow for negative sizes. A bar of 200
    // × 40 gets 20, a full half circle at each end; a rounded rectangle of that size gets 10, or 8
    // when maxCorner is 8.
    const float border = std::min(std::abs(w), std::abs(h)) * frac;
    if (shape == SpriteShape::RoundRect || shape == SpriteShape::RoundFrame)
        return std::min(border, maxCorner);
    return border;
}

}  // namespace engine

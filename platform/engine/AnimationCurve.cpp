/*
 * Turns a time into a value by finding the two keys around it and blending between them. The
 * constructor and AddKey both keep m_keys sorted by time, which the binary search in Evaluate
 * relies on. Evaluate measures how far the time lies through its stretch, then either shapes that
 * fraction with Ease or, for Tangents, runs a cubic through the keys' slopes.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The overshoot of the Back easings: about 10 % past the end.
constexpr float kBack = 1.70158f;

float BounceOut(float t) {
    // Four arcs, each lower: the classic bouncing-ball curve.
    constexpr float n = 7.5625f, d = 2.75f;
    // Since d * d equals n, neighbouring arcs meet at exactly 1: at t = 1/d the first gives n / (d
    // * d) = 1, and the second gives 0.25 + 0.75.
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Ease(Easing easing, float t) {
    // Written so that a NaN progress reads as the start.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (easing) {
        case Easing::Linear:
        case Easing::Tangents:
            return t;
        case Easing::Constant:
            return 0.0f;
        case Easing::EaseIn:
            return t * t * t;
        case Easing::EaseOut: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Easing::EaseInOut: {
            // The halves join at 0.5: 4 * 0.125 from this side, 1 - 1/2 from the other.
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = 2.0f - 2.0f * t;
            return 1.0f - u * u * u / 2.0f;
        }
        case Easing::BackIn:
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Easing::BackOut: {
            // BackIn turned end for end. At t = 0.5, u is -0.5 and the result is about 1.088,
            // already past the end.
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Easing::Bounce:
            return BounceOut(t);
    }
    return t;
}

AnimationCurve::AnimationCurve() : m_keys{{0.0f, 0.0f}, {1.0f, 1.0f}} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Eased(Easing easing, float timeStart, float valueStart,
                                     float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, easing}, {timeEnd, valueEnd}});
}

AnimationCurve AnimationCurve::Constant(float value) {
    return AnimationCurve({{0.0f, value}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // Written so that a NaN time reads as the first key's value.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The two checks above leave a time strictly between the first and last key, so the search can
    // return neither begin nor end, and both neighbours exist.
    const auto after =
        std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0.0f}, EarlierThan);
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    // Never zero, even with duplicate times: b is later than time and a is not. At time 1 with
    // keys (1, 5) and (1, 8) inside the curve, a is the latter, so the value jumps to 8.
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (a.easing != Easing::Tangents) return a.value + (b.value - a.value) * Ease(a.easing, s);
    // Hermite basis: the ends' values and their slopes scaled to the stretch.
    const float s2 = s * s, s3 = s2 * s;
    // Tangents are per second while s runs from 0 to 1, hence the factor span. From (0, 0) to (2,
    // 2) with both slopes 1, time 1 gives 0 + 0.25 + 1 - 0.25 = 1, on the straight line.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * span * b.inTangent;
}

void AnimationCurve::AddKey(float time, float value, Easing easing) {
    AddKey(Keyframe{time, value, easing});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // Inserting at the upper bound keeps the order without sorting again.
    m_keys.insert(std::upper_bound(m_keys.begin(), m_keys.end(), key, EarlierThan), key);
}

}  // namespace engine

#include "platform/engine/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
bool EarlierThan(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}
}  // namespace

AnimationCurve::AnimationCurve() : m_keys{{0.0f, 0.0f}, {1.0f, 1.0f}} {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    std::stable_sort(m_keys.begin(), m_keys.end(), EarlierThan);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd,
                                      float valueEnd) {
    return AnimationCurve({{timeStart, valueStart}, {timeEnd, valueEnd}});
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    // Written so that a NaN time reads as the first key's value.
    if (!(time > m_keys.front().time)) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    const auto after =
        std::upper_bound(m_keys.begin(), m_keys.end(), Keyframe{time, 0.0f}, EarlierThan);
    const Keyframe& b = *after;
    const Keyframe& a = *(after - 1);
    return a.value + (b.value - a.value) * ((time - a.time) / (b.time - a.time));
}

void AnimationCurve::AddKey(float time, float value) {
    const Keyframe key{time, value};
    m_keys.insert(std::upper_bound(m_keys.begin(), m_keys.end(), key, EarlierThan), key);
}

}  // namespace engine

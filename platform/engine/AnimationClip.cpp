/*
 * Builds a clip by appending to three lists: float tracks, on/off tracks and timed events. The
 * motion helpers all end in Track, one call per driven property, so Move and Scale leave two
 * entries and Tint three. Paths are stored as given and no object is looked up here. Active keys
 * and events are put in time order as they are added, so the lists need no later sort.
 */
#include "platform/engine/AnimationClip.h"

#include <algorithm>

namespace engine {

// A negative length is raised to 0.
AnimationClip::AnimationClip(float lengthSec, bool loop)
    : m_lengthSec(std::max(lengthSec, 0.0f)), m_loop(loop) {}

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property,
                                    AnimationCurve curve) {
    m_floats.push_back({std::move(path), property, std::move(curve)});
    return *this;
}

AnimationClip& AnimationClip::Move(std::string path, AnimationCurve dx, AnimationCurve dy) {
    // Both tracks need the path, so it is copied here and moved only in the last call.
    Track(path, AnimatedProperty::OffsetX, std::move(dx));
    return Track(std::move(path), AnimatedProperty::OffsetY, std::move(dy));
}

AnimationClip& AnimationClip::Scale(std::string path, AnimationCurve factor) {
    return Scale(std::move(path), factor, factor);
}

AnimationClip& AnimationClip::Scale(std::string path, AnimationCurve factorX,
                                    AnimationCurve factorY) {
    Track(path, AnimatedProperty::ScaleX, std::move(factorX));
    return Track(std::move(path), AnimatedProperty::ScaleY, std::move(factorY));
}

AnimationClip& AnimationClip::Rotate(std::string path, AnimationCurve degrees) {
    return Track(std::move(path), AnimatedProperty::RotationZ, std::move(degrees));
}

AnimationClip& AnimationClip::Tint(std::string path, Color from, Color to, float timeStart,
                                   float timeEnd, Easing easing) {
    Track(path, AnimatedProperty::Red,
          AnimationCurve::Eased(easing, timeStart, from.r, timeEnd, to.r));
    Track(path, AnimatedProperty::Green,
          AnimationCurve::Eased(easing, timeStart, from.g, timeEnd, to.g));
    return Track(std::move(path), AnimatedProperty::Blue,
                 AnimationCurve::Eased(easing, timeStart, from.b, timeEnd, to.b));
}

AnimationClip& AnimationClip::Fade(std::string path, AnimationCurve alphaFactor) {
    return Track(std::move(path), AnimatedProperty::Alpha, std::move(alphaFactor));
}

AnimationClip& AnimationClip::Active(std::string path, std::vector<ActiveKey> keys) {
    // The sort is stable, so keys that share a time stay in the order the caller gave them.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const ActiveKey& a, const ActiveKey& b) { return a.time < b.time; });
    m_actives.push_back({std::move(path), std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string label,
                                       std::function<void(GameObject&)> call) {
    // The search finds the first event later than time. With events at 0.1 and 0.3, another at 0.1
    // lands between them, behind its equal.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), time,
                                     [](float t, const TimedEvent& e) { return t < e.time; });
    m_events.insert(at, {time, std::move(label), std::move(call)});
    return *this;
}

}  // namespace engine

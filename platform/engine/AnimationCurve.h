#pragma once
// A curve of keys (time, value). Each stretch between two neighbouring keys is shaped by the
// earlier key's easing: a straight line by default, one of the named easings (the key's value
// is reached exactly at its time either way), or a cubic through the keys' tangents. Outside the
// keys the curve holds the value of the nearest end key. The named easings are also usable on
// their own (Ease), for motions that are not curves.

#include <vector>

namespace engine {

/// How a curve goes from one key to the next, or how a progress of 0..1 is shaped.
enum class Easing {
    Linear,
    Constant,   ///< holds the earlier key's value up to the next key
    EaseIn,     ///< cubic: slow start
    EaseOut,    ///< cubic: slow end
    EaseInOut,  ///< cubic: slow start and end
    BackIn,     ///< dips below the start before leaving
    BackOut,    ///< overshoots the end, then settles on it
    Bounce,     ///< reaches the end and bounces back on it, lower each time
    Tangents,   ///< cubic Hermite with the earlier key's out- and the later key's in-tangent
};

/// The progress `t` (clamped to 0..1) shaped by `easing`: 0 at 0 and 1 at 1 for every easing
/// (Back overshoots in between). Tangents reads as Linear here: it needs keys. Allocates nothing.
float Ease(Easing easing, float t);

/// One point of a curve. The tangents (value per second) matter only where the stretch that
/// they bound is eased by Tangents.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    Easing easing = Easing::Linear;  ///< the shape of the stretch to the next key
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    constexpr bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
  public:
    /// Linear from (0, 0) to (1, 1).
    AnimationCurve();
    /// The given keys, in any order (they are sorted by time; equal times keep their order).
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// From (timeStart, valueStart) to (timeEnd, valueEnd), shaped by a named easing.
    static AnimationCurve Eased(Easing easing, float timeStart, float valueStart, float timeEnd,
                                float valueEnd);
    /// Holds `value` at every time.
    static AnimationCurve Constant(float value);

    /// The value at `time`; 0 for a curve without keys. Allocates nothing.
    float Evaluate(float time) const;
    /// Inserts a key in time order (after keys of the same time). Allocates: scene set-up only.
    void AddKey(float time, float value, Easing easing = Easing::Linear);
    void AddKey(const Keyframe& key);
    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return m_keys; }
    /// The time of the last key (0 without keys).
    float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

  private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine

#pragma once
// A curve of keys (time, value) evaluated by straight lines between neighbouring keys. The game
// only needs progress curves (linear by default, a few keys at most), so there are no tangents:
// a key's value is reached exactly at its time, and outside the keys the curve holds the value
// of the nearest end key.

#include <vector>

namespace engine {

/// One point of a curve.
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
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

    /// The value at `time`; 0 for a curve without keys. Allocates nothing.
    float Evaluate(float time) const;
    /// Inserts a key in time order (after keys of the same time). Allocates: scene set-up only.
    void AddKey(float time, float value);
    /// The keys in time order.
    const std::vector<Keyframe>& keys() const { return m_keys; }

  private:
    std::vector<Keyframe> m_keys;
};

}  // namespace engine

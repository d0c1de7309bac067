#pragma once
// An authored animation: keyframed tracks over the objects of a small tree, and events at set
// times. A clip is a value built once with the scene and shared by every Animation that plays
// it; it names its objects, not pointers, so one clip serves many copies of a template.
//
//     auto pop = std::make_shared<AnimationClip>(0.2f);
//     pop->Scale("", AnimationCurve::Eased(Easing::BackOut, 0, 1.3f, 0.2f, 1));
//     pop->Event(0.1f, "LineLaserSE", &score1::LineLaserSE);
//
// A track's object is named by `path`: "" is the animated object itself; any other name is the
// object the Animation binds to that name, or else its first descendant of that name. Motions
// are relative to where the scene put the object (offsets, scale and alpha factors, added
// degrees), so a clip moves an object about its own place; tints are absolute colours.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Math.h"
#include "platform/engine/Operation.h"

namespace engine {

/// What a float track drives on its object.
enum class AnimatedProperty {
    OffsetX,    ///< local position x, added to the rest position
    OffsetY,    ///< local position y, added to the rest position
    ScaleX,     ///< local scale x, times the rest scale
    ScaleY,     ///< local scale y, times the rest scale
    RotationZ,  ///< degrees added to the rest rotation
    Red,        ///< tint, absolute (the object's Tinted component)
    Green,
    Blue,
    Alpha,  ///< tint alpha, times the rest alpha
};

class AnimationClip {
  public:
    struct FloatTrack {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    /// From `time` on, until the next key, the object is switched on or off; before the first
    /// key the track leaves it as it is.
    struct ActiveKey {
        float time = 0.0f;
        bool active = false;
    };
    struct ActiveTrack {
        std::string path;
        std::vector<ActiveKey> keys;  // in time order
    };
    struct TimedEvent {
        float time = 0.0f;
        std::string label;
        std::function<void(GameObject&)> call;  // given the animated object
    };

    /// A clip of that many seconds, played once or looped.
    explicit AnimationClip(float lengthSec, bool loop = false);

    float lengthSec() const { return m_lengthSec; }
    bool loop() const { return m_loop; }
    /// An unscaled clip runs on the wall clock: it keeps moving while the game clock is stopped.
    bool unscaled() const { return m_unscaled; }
    AnimationClip& Unscaled() {
        m_unscaled = true;
        return *this;
    }

    // Authoring (scene set-up only: these allocate). Each returns the clip, for chaining.
    AnimationClip& Move(std::string path, AnimationCurve dx, AnimationCurve dy);
    AnimationClip& Scale(std::string path, AnimationCurve factor);  // both axes
    AnimationClip& Scale(std::string path, AnimationCurve factorX, AnimationCurve factorY);
    AnimationClip& Rotate(std::string path, AnimationCurve degrees);
    /// The tint's colour (alpha untouched) from `from` to `to` between the two times.
    AnimationClip& Tint(std::string path, Color from, Color to, float timeStart, float timeEnd,
                        Easing easing = Easing::Linear);
    AnimationClip& Fade(std::string path, AnimationCurve alphaFactor);
    AnimationClip& Track(std::string path, AnimatedProperty property, AnimationCurve curve);
    AnimationClip& Active(std::string path, std::vector<ActiveKey> keys);

    /// At `time`, calls the public operation `op` of the animated object's component of type T
    /// (a debug line when it has none). Events at one time fire in the order they were added.
    template <class T, class... Params, class... Args>
    AnimationClip& Event(float time, std::string label, void (T::*op)(Params...), Args... args) {
        return AddEvent(time, std::move(label), BindOperationOn(op, args...));
    }
    /// At `time`, calls `op` on one given component, as a control binds it (the clip then belongs
    /// to that component's scene).
    template <class T, class... Params, class... Args>
    AnimationClip& Event(float time, std::string label, T& target, void (T::*op)(Params...),
                         Args... args) {
        return AddEvent(time, std::move(label),
                        [call = BindOperation(target, op, args...)](GameObject&) { call(); });
    }
    AnimationClip& AddEvent(float time, std::string label, std::function<void(GameObject&)> call);

    const std::vector<FloatTrack>& floatTracks() const { return m_floats; }
    const std::vector<ActiveTrack>& activeTracks() const { return m_actives; }
    /// In time order.
    const std::vector<TimedEvent>& events() const { return m_events; }

  private:
    float m_lengthSec;
    bool m_loop;
    bool m_unscaled = false;
    std::vector<FloatTrack> m_floats;
    std::vector<ActiveTrack> m_actives;
    std::vector<TimedEvent> m_events;
};

}  // namespace engine

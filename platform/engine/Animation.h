#pragma once
// Plays one AnimationClip on its object and the objects the clip names.
//
// Each Update advances the clip by the frame's scaled time (the wall-clock time for an unscaled
// clip), so a clip stands still at time scale 0 like every other motion of the game. The tracks
// are sampled at the new time, then every event whose time was passed since the last frame fires,
// once, in time order, also when one long frame passes several (a looped clip fires each pass's
// events). An event may switch the object off or restart the clip; the frame's remaining events
// then belong to the playback that was stopped and do not fire.
//
// Switching the object off (or disabling the component) stops the clip and puts the animated
// objects back where the scene put them; switching it on again starts the clip from its start
// when `playOnEnable` is set. Playing allocates nothing once the clip's objects have been looked
// up (at the first play).

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/AnimationClip.h"
#include "platform/engine/Component.h"

namespace engine {

class Tinted;

class Animation : public Component {
  public:
    /// The clip this component plays; set by the scene.
    std::shared_ptr<const AnimationClip> clip;
    /// Starts the clip each time the object is switched on.
    bool playOnEnable = true;

    /// Tracks of the clip whose path is `name` drive `target` (which need not be a descendant).
    /// Set by the scene before the first play.
    void BindTarget(std::string name, GameObject& target);

    /// Starts the clip from its start (also while it plays) and poses its objects at time 0.
    /// Ignored while the object is inactive.
    void Play();
    /// Stops the clip and puts its objects back where they were when it started.
    void Stop();
    bool isPlaying() const { return m_playing; }
    /// Seconds into the current (or last) pass of the clip.
    float time() const { return m_timeSec; }

    /// Makes room for the clip's tracks, so that the first play of a pooled copy allocates
    /// nothing.
    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    struct Bound {
        GameObject* object = nullptr;
        Tinted* tint = nullptr;
        AnimatedProperty property = AnimatedProperty::OffsetX;
        float rest = 0.0f;  // the property's value when the clip started
    };
    struct BoundActive {
        GameObject* object = nullptr;
        int shown = -1;  // the value last written (-1: none yet)
    };

    void Resolve();
    GameObject* Find(const std::string& path) const;
    void CaptureRest();
    void RestoreRest();
    void Sample(float timeSec);
    // Fires the events up to `timeSec`; false when one of them stopped or restarted the clip.
    bool FireUpTo(float timeSec, unsigned serial);
    void Advance(float deltaSec);

    std::vector<std::pair<std::string, GameObject*>> m_targets;
    std::vector<Bound> m_floats;
    std::vector<BoundActive> m_actives;
    const AnimationClip* m_resolvedFor = nullptr;
    float m_timeSec = 0.0f;
    std::size_t m_nextEvent = 0;
    unsigned m_serial = 0;  // counts plays and stops, so an event can tell it ended its playback
    bool m_playing = false;
    bool m_posed = false;  // the objects are away from their rest values
};

}  // namespace engine

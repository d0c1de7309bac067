/*
 * Drives properties and on/off states of objects from a clip's tracks and fires the clip's timed
 * events. Starting a clip looks up the objects, records their rest values and poses them at time
 * 0; each update then moves the time on, samples the tracks and fires the events that came due.
 * Stopping writes the rest values back. Switching an object or firing an event can stop or restart
 * the same playback from inside these steps, so a serial number that changes on each play and stop
 * tells the outer call to give up.
 */
#include "platform/engine/Animation.h"

#include <cstdio>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Tinted.h"

namespace engine {

namespace {

// Takes the first tintable component in the object's component order; any others stay untouched.
Tinted* TintOf(GameObject& object) {
    for (const auto& c : object.components())
        if (auto* t = dynamic_cast<Tinted*>(c.get())) return t;
    return nullptr;
}

float Read(const GameObject& object, const Tinted* tint, AnimatedProperty property) {
    const Transform& t = object.transform();
    switch (property) {
        case AnimatedProperty::OffsetX:
            return t.localPosition().x;
        case AnimatedProperty::OffsetY:
            return t.localPosition().y;
        case AnimatedProperty::ScaleX:
            return t.localScale().x;
        case AnimatedProperty::ScaleY:
            return t.localScale().y;
        case AnimatedProperty::RotationZ:
            return t.localRotationZ();
        case AnimatedProperty::Red:
            return tint ? tint->color.r : 0.0f;
        case AnimatedProperty::Green:
            return tint ? tint->color.g : 0.0f;
        case AnimatedProperty::Blue:
            return tint ? tint->color.b : 0.0f;
        case AnimatedProperty::Alpha:
            return tint ? tint->color.a : 0.0f;
    }
    return 0.0f;
}

// Vectors are read, changed in one axis and written back, so tracks for X and Y can run side by
// side without undoing each other.
void Write(GameObject& object, Tinted* tint, AnimatedProperty property, float value) {
    Transform& t = object.transform();
    Vector3 v;
    switch (property) {
        case AnimatedProperty::OffsetX:
            v = t.localPosition();
            v.x = value;
            t.SetLocalPosition(v);
            return;
        case AnimatedProperty::OffsetY:
            v = t.localPosition();
            v.y = value;
            t.SetLocalPosition(v);
            return;
        case AnimatedProperty::ScaleX:
            v = t.localScale();
            v.x = value;
            t.SetLocalScale(v);
            return;
        case AnimatedProperty::ScaleY:
            v = t.localScale();
            v.y = value;
            t.SetLocalScale(v);
            return;
        case AnimatedProperty::RotationZ:
            t.SetLocalRotationZ(value);
            return;
        case AnimatedProperty::Red:
            if (tint) tint->color.r = value;
            return;
        case AnimatedProperty::Green:
            if (tint) tint->color.g = value;
            return;
        case AnimatedProperty::Blue:
            if (tint) tint->color.b = value;
            return;
        case AnimatedProperty::Alpha:
            if (tint) tint->color.a = value;
            return;
    }
}

// The value a track writes at a sampled curve value, from the property's rest value.
float Apply(AnimatedProperty property, float rest, float sampled) {
    // Offsets and rotation add to the rest value, scale and alpha multiply it, and colour channels
    // replace it. A sample of 0.5 turns a rest offset of 3 into 3.5 and a rest scale of 2 into 1.
    switch (property) {
        case AnimatedProperty::OffsetX:
        case AnimatedProperty::OffsetY:
        case AnimatedProperty::RotationZ:
            return rest + sampled;
        case AnimatedProperty::ScaleX:
        case AnimatedProperty::ScaleY:
        case AnimatedProperty::Alpha:
            return rest * sampled;
        case AnimatedProperty::Red:
        case AnimatedProperty::Green:
        case AnimatedProperty::Blue:
            return sampled;
    }
    return sampled;
}

bool IsTint(AnimatedProperty property) {
    return property == AnimatedProperty::Red || property == AnimatedProperty::Green ||
           property == AnimatedProperty::Blue || property == AnimatedProperty::Alpha;
}

// 1 on, 0 off, -1 before the first key (the track leaves the object as it is until then).
int ActiveAt(const std::vector<AnimationClip::ActiveKey>& keys, float timeSec) {
    int active = -1;
    for (const auto& k : keys) {
        // Relies on keys sorted by time. With on at 0.2 and off at 0.5, time 0.1 gives -1, 0.2
        // gives 1 and 0.6 gives 0.
        if (k.time > timeSec) break;
        active = k.active ? 1 : 0;
    }
    return active;
}

}  // namespace

void Animation::BindTarget(std::string name, GameObject& target) {
    m_targets.emplace_back(std::move(name), &target);
    // Forces a new lookup at the next Play, even for the same clip. Only the pointer is kept, so
    // the target must outlive its use here.
    m_resolvedFor = nullptr;
}

GameObject* Animation::Find(const std::string& path) const {
    if (path.empty()) return &gameObject();
    // Bound names win over children with the same path, and the earliest binding wins among equal
    // names.
    for (const auto& [name, target] : m_targets)
        if (name == path) return target;
    return gameObject().FindChild(path);
}

void Animation::OnBuilt() {
    if (!clip) return;
    m_floats.reserve(clip->floatTracks().size());
    m_actives.reserve(clip->activeTracks().size());
}

void Animation::Resolve() {
    // Lookups are cached per clip, so replaying the same clip skips the search and its warnings.
    if (m_resolvedFor == clip.get()) return;
    m_resolvedFor = clip.get();
    m_floats.assign(clip->floatTracks().size(), {});
    for (std::size_t i = 0; i < m_floats.size(); ++i) {
        const auto& track = clip->floatTracks()[i];
        Bound& b = m_floats[i];
        b.property = track.property;
        b.object = Find(track.path);
        if (b.object && IsTint(track.property)) b.tint = TintOf(*b.object);
        // A missing target is only reported. Tracks without an object are skipped later, and a
        // tint track without a tint reads 0 and writes nothing.
        if (!b.object || (IsTint(track.property) && !b.tint))
            std::fprintf(stderr, "[engine] %s: animated object \"%s\" %s\n",
                         gameObject().name().c_str(), track.path.c_str(),
                         b.object ? "has nothing to tint" : "not found");
    }
    m_actives.assign(clip->activeTracks().size(), {});
    for (std::size_t i = 0; i < m_actives.size(); ++i) {
        m_actives[i].object = Find(clip->activeTracks()[i].path);
        if (!m_actives[i].object)
            std::fprintf(stderr, "[engine] %s: animated object \"%s\" not found\n",
                         gameObject().name().c_str(), clip->activeTracks()[i].path.c_str());
    }
}

void Animation::CaptureRest() {
    for (Bound& b : m_floats) {
        if (b.object) b.rest = Read(*b.object, b.tint, b.property);
    }
}

void Animation::RestoreRest() {
    // Makes a second call harmless and avoids writing rest values that were never captured. Only
    // the float properties are put back; on/off states stay as the tracks left them.
    if (!m_posed) return;
    m_posed = false;
    for (Bound& b : m_floats)
        if (b.object) Write(*b.object, b.tint, b.property, b.rest);
}

void Animation::Play() {
    if (!clip || !gameObject().activeInHierarchy()) return;
    RestoreRest();  // a restart measures from the rest pose, not from where the last play left it
    // Has to follow RestoreRest, since a new lookup overwrites the bindings that hold the old rest
    // values.
    Resolve();
    CaptureRest();
    ++m_serial;
    m_playing = true;
    // Set before sampling, because Sample may switch this object off, and the Stop that follows
    // must still restore the pose.
    m_posed = true;
    m_timeSec = 0.0f;
    m_nextEvent = 0;
    for (BoundActive& a : m_actives) a.shown = -1;
    // Only poses the objects. Events at time 0 fire in the next Advance.
    Sample(0.0f);
}

void Animation::Stop() {
    ++m_serial;
    m_playing = false;
    // Objects of an unloading scene may already be gone.
    if (!scene().unloading()) RestoreRest();
    m_posed = false;
}

void Animation::OnEnable() {
    if (playOnEnable) Play();
}

void Animation::OnDisable() {
    Stop();
}

void Animation::Update() {
    if (!m_playing) return;
    Advance(clip->unscaled() ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animation::Sample(float timeSec) {
    const auto& floats = clip->floatTracks();
    for (std::size_t i = 0; i < m_floats.size(); ++i) {
        Bound& b = m_floats[i];
        if (!b.object) continue;
        const auto& track = floats[i];
        Write(*b.object, b.tint, track.property,
              Apply(track.property, b.rest, track.curve.Evaluate(timeSec)));
    }
    // Switching is written only when the track's value changes, so code may switch the object
    // between keys; a write may end this playback (the object switched itself off).
    const unsigned serial = m_serial;
    const auto& actives = clip->activeTracks();
    for (std::size_t i = 0; i < m_actives.size(); ++i) {
        BoundActive& a = m_actives[i];
        if (!a.object) continue;
        const int value = ActiveAt(actives[i].keys, timeSec);
        if (value < 0 || value == a.shown) continue;
        // Recorded before SetActive, which may restart the clip and reset this field; storing it
        // afterwards would overwrite the new playback's value.
        a.shown = value;
        a.object->SetActive(value == 1);
        if (serial != m_serial) return;
    }
}

bool Animation::FireUpTo(float timeSec, unsigned serial) {
    const auto& events = clip->events();
    while (m_nextEvent < events.size() && events[m_nextEvent].time <= timeSec) {
        // The index moves on before the call, so an event that restarts the clip leaves
        // m_nextEvent at the new playback's value.
        const auto& e = events[m_nextEvent++];
        if (e.call) e.call(gameObject());
        if (serial != m_serial) return false;
    }
    return true;
}

void Animation::Advance(float deltaSec) {
    const unsigned serial = m_serial;
    const float length = clip->lengthSec();
    float t = m_timeSec + deltaSec;
    // A length of 0 must not enter the loop below, which would never end; such a clip takes the
    // one-shot path and finishes at once.
    if (clip->loop() && length > 0.0f) {
        // Each pass that ends in this frame fires the rest of its events, then starts again.
        while (t >= length) {
            if (!FireUpTo(length, serial)) return;
            // With length 1, time 0.9 and a 1.3 s frame, t is 2.2: two passes fire their remaining
            // events, and the pose is sampled once, at 0.2.
            t -= length;
            m_nextEvent = 0;
        }
        m_timeSec = t;
        Sample(t);
        if (serial == m_serial) FireUpTo(t, serial);
        return;
    }
    const bool ends = t >= length;
    // Clamping to the length makes the final pose exact however long the frame was.
    m_timeSec = ends ? length : t;
    Sample(m_timeSec);
    if (serial != m_serial || !FireUpTo(m_timeSec, serial)) return;
    // Reached only if no event ended this playback; otherwise it would clear the flag of a
    // playback just restarted. m_posed stays set, so a later Stop still restores the rest values.
    if (ends) m_playing = false;  // the last pose holds until the object is switched off
}

}  // namespace engine

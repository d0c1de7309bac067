/*
 * Carries a component's own on/off switch and passes its routine calls to the scene's routine
 * runner with itself as owner. Everything is reached through m_object, so these methods need an
 * attached component.
 */
#include "platform/engine/Component.h"

#include <cstdio>

#include "platform/engine/Scene.h"

namespace engine {

Transform& Component::transform() const {
    return m_object->transform();
}
Scene& Component::scene() const {
    return m_object->scene();
}

bool Component::isActiveAndEnabled() const {
    return m_enabled && m_object->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The flag is already stored at this point, but no hook runs while the object is inactive or
    // not yet live.
    if (!m_object->m_live || !m_object->activeInHierarchy()) return;
    if (enabled) {
        // GameObject::Attach sets the same flag, so a component it has woken is not woken again
        // here.
        if (!m_awoken) {
            m_awoken = true;
            Awake();
        }
        scene().Enable(*this);
    } else {
        scene().Disable(*this, false);
    }
}

void Component::StartRoutine(std::string_view name, Routine routine) {
    if (!m_object->activeInHierarchy()) {
        std::fprintf(stderr, "[engine] routine %.*s not started: %s is inactive\n",
                     static_cast<int>(name.size()), name.data(), m_object->name().c_str());
        return;
    }
    scene().routines().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name) {
    scene().routines().Stop(*this, name);
}
void Component::StopAllRoutines() {
    scene().routines().StopAll(*this);
}
int Component::RoutineCount(std::string_view name) const {
    return scene().routines().Count(*this, name);
}

}  // namespace engine

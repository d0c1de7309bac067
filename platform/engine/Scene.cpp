/*
 * Owns a scene's objects and takes their components through a lifecycle: objects become live at
 * creation or when the outermost build scope closes, activation runs Awake and then OnEnable, and
 * enabling queues Start. The frame passes then call only components that have started and are
 * enabled. Activated and Deactivated work on the tail of one shared scratch list, each call
 * consuming the entries from its start index and shrinking the list back to it.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Component.h"

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {
    m_components.reserve(1024);
    m_updaters.reserve(1024);
    m_lateUpdaters.reserve(1024);
    m_startQueue.reserve(256);
    m_scratch.reserve(256);
}

Scene::~Scene() {
    // Objects go before the systems their components are registered with.
    m_unloading = true;
    // Routine frames are destroyed first, while the components their bodies may refer to still
    // exist.
    m_routines.Clear();
    m_components.clear();
    m_updaters.clear();
    m_lateUpdaters.clear();
    m_objects.clear();
    m_systems.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    m_objects.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *m_objects.back();
    if (parent) {
        o.m_parent = parent;
        parent->m_children.push_back(&o);
        o.m_activeInHierarchy = parent->m_activeInHierarchy;
    }
    if (m_buildDepth > 0)
        m_pendingLive.push_back(&o);
    else
        o.m_live = true;
    return o;
}

// The scope closes after the tag is set, so OnBuilt, Awake and OnEnable see the tag and the
// finished objects. Nested in another build, they wait for the outermost scope.
GameObject& Scene::Instantiate(const Prefab& prefab) {
    BuildScope scope(*this);
    GameObject& root = prefab.build(*this);
    root.SetTag(prefab.tag);
    return root;
}

Scene::BuildScope::BuildScope(Scene& scene) : m_scene(scene) {
    ++m_scene.m_buildDepth;
}
Scene::BuildScope::~BuildScope() {
    if (--m_scene.m_buildDepth == 0) m_scene.EndBuild();
}

void Scene::EndBuild() {
    // Swapped out so that objects created by a build inside the callbacks go to a fresh list
    // instead of growing the one being walked.
    std::vector<GameObject*> born;
    born.swap(m_pendingLive);
    const std::size_t from = m_scratch.size();
    for (GameObject* o : born) {
        o->m_live = true;
        if (o->activeInHierarchy()) m_scratch.push_back(o);
    }
    // Every object of the batch is live by now; OnBuilt reaches inactive ones too, before the
    // batch is activated.
    for (GameObject* o : born)
        for (std::size_t k = 0; k < o->m_components.size(); ++k) o->m_components[k]->OnBuilt();
    if (m_scratch.size() > from) Activated(from);
}

// Searches in creation order, so among active objects sharing a name the oldest wins.
GameObject* Scene::Find(std::string_view name) const {
    for (const auto& o : m_objects)
        if (o->activeInHierarchy() && o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (const auto& o : m_objects)
        if (o->name() == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
    for (const auto& o : m_objects)
        if (o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    ForEachWithTag(tag, [&](GameObject& o) { found.push_back(&o); });
    return found;
}

void Scene::Register(Component& component) {
    m_components.push_back(&component);
    if (component.m_updates) m_updaters.push_back(&component);
    if (component.m_lateUpdates) m_lateUpdaters.push_back(&component);
}

void Scene::Enable(Component& c) {
    if (c.m_enabledCalled) return;
    c.m_enabledCalled = true;
    c.OnEnable();
    // A component disabled and re-enabled before RunStarts keeps its one place in the queue.
    if (!c.m_started && !c.m_startQueued) {
        c.m_startQueued = true;
        m_startQueue.push_back(&c);
    }
}

void Scene::Disable(Component& c, bool objectSwitchedOff) {
    if (!c.m_enabledCalled) return;
    c.m_enabledCalled = false;
    // Routines stop only when the whole object goes off; with the flag false they keep running.
    if (objectSwitchedOff) m_routines.StopAll(c);
    c.OnDisable();
}

void Scene::Activated(std::size_t from) {
    // Awake everything that became active before any OnEnable, so OnEnable may use what a
    // sibling set up in Awake. Callbacks may switch objects again; nested batches use the
    // scratch list above `to` and shrink it back before returning.
    const std::size_t to = m_scratch.size();
    for (std::size_t i = from; i < to; ++i) {
        GameObject* o = m_scratch[i];
        if (!o->m_live) continue;
        for (std::size_t k = 0; k < o->m_components.size(); ++k) {
            Component& c = *o->m_components[k];
            // Checked for each component, as an earlier Awake may have switched the object off;
            // those skipped get their Awake at a later activation.
            if (c.m_awoken || !o->activeInHierarchy()) continue;
            c.m_awoken = true;
            c.Awake();
        }
    }
    for (std::size_t i = from; i < to; ++i) {
        GameObject* o = m_scratch[i];
        if (!o->m_live) continue;
        for (std::size_t k = 0; k < o->m_components.size(); ++k) {
            Component& c = *o->m_components[k];
            if (c.m_awoken && c.m_enabled && o->activeInHierarchy()) Enable(c);
        }
    }
    m_scratch.resize(from);
}

void Scene::Deactivated(std::size_t from) {
    const std::size_t to = m_scratch.size();
    for (std::size_t i = from; i < to; ++i) {
        GameObject* o = m_scratch[i];
        for (std::size_t k = 0; k < o->m_components.size(); ++k) {
            Component& c = *o->m_components[k];
            if (!o->activeInHierarchy()) Disable(c, true);
        }
    }
    m_scratch.resize(from);
}

void Scene::RunStarts() {
    // The size is read again each turn, so components enabled by a Start are started in this same
    // run.
    for (std::size_t i = 0; i < m_startQueue.size(); ++i) {
        Component& c = *m_startQueue[i];
        c.m_startQueued = false;
        // One disabled while waiting is dropped; with its queued flag cleared, the next Enable can
        // queue it again.
        if (c.m_started || !c.m_enabledCalled) continue;
        c.m_started = true;
        c.Start();
    }
    m_startQueue.clear();
}

void Scene::RunInput() {
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i].second->OnInput();
}

void Scene::RunPhysics(float scaledDeltaSec, float unscaledDeltaSec) {
    for (std::size_t i = 0; i < m_systems.size(); ++i)
        m_systems[i].second->OnPhysics(scaledDeltaSec, unscaledDeltaSec);
}

template <void (Component::*Pass)()>
void Scene::RunPass(const std::vector<Component*>& list) {
    // Components attached during the pass wait for the next one, as their Start does.
    const std::size_t n = list.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component& c = *list[i];
        // Disabled components stay in the list and are merely skipped, so enabling them again
        // needs no new registration.
        if (c.m_started && c.m_enabledCalled) (c.*Pass)();
    }
}

void Scene::RunUpdate() {
    RunPass<&Component::Update>(m_updaters);
}

void Scene::RunRoutinesAfterUpdate(float scaledDeltaSec) {
    m_routines.ResumeAfterUpdate(scaledDeltaSec);
}

void Scene::RunLateUpdate() {
    RunPass<&Component::LateUpdate>(m_lateUpdaters);
}

void Scene::RunEndOfFrame() {
    m_routines.ResumeEndOfFrame();
}

}  // namespace engine

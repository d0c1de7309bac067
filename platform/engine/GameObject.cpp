/*
 * Keeps the object tree and works out which objects are active in it. SetActive and SetParent
 * change one link or flag, let RefreshActive collect the objects whose effective state flipped,
 * then hand that batch to the scene. All flags are therefore up to date before the scene is told
 * of the change. Attach takes ownership of a component and wakes it at once if the object is
 * already live and active.
 */
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/Component.h"
#include "platform/engine/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : m_scene(scene), m_name(std::move(name)), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::GetChild(std::size_t index) const {
    return index < m_children.size() ? m_children[index] : nullptr;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the object itself
// is not matched.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (GameObject* child : m_children) {
        if (child->m_name == name) return child;
        if (GameObject* deeper = child->FindChild(name)) return deeper;
    }
    return nullptr;
}

void GameObject::RefreshActive(std::vector<GameObject*>& changed) {
    const bool now = m_activeSelf && (!m_parent || m_parent->m_activeInHierarchy);
    // Descendants depend on this object only through its effective state, so if that is unchanged
    // the walk can stop. A child switched off itself stops it the same way.
    if (now == m_activeInHierarchy) return;
    m_activeInHierarchy = now;
    changed.push_back(this);
    for (GameObject* child : m_children) child->RefreshActive(changed);
}

void GameObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    // The scratch list is shared across the scene and may already hold entries, so this call marks
    // where its own begin.
    const std::size_t from = m_scene.m_scratch.size();
    RefreshActive(m_scene.m_scratch);
    if (m_scene.m_scratch.size() == from) return;
    if (m_activeInHierarchy)
        m_scene.Activated(from);
    else
        m_scene.Deactivated(from);
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    // Read before the links change, because the world matrix depends on the parent.
    const Affine2 world = m_transform.WorldMatrix();
    if (m_parent) std::erase(m_parent->m_children, this);
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    if (worldPositionStays) {
        const Affine2 parentWorld = m_parent ? m_parent->m_transform.WorldMatrix() : Affine2{};
        m_transform.SetLocalPosition(parentWorld.Inverse({world.tx, world.ty, world.tz}));
        m_transform.SetLocalRotationZ(world.rotationDeg - parentWorld.rotationDeg);
        // A world scale of 3 under a parent scale of 2 becomes 1.5 locally. A zero parent scale
        // cannot be divided out, so the world value is kept.
        auto ratio = [](float w, float p) { return p == 0.0f ? w : w / p; };
        m_transform.SetLocalScale({ratio(world.sx, parentWorld.sx), ratio(world.sy, parentWorld.sy),
                                   ratio(world.sz, parentWorld.sz)});
    }
    const std::size_t from = m_scene.m_scratch.size();
    RefreshActive(m_scene.m_scratch);
    if (m_scene.m_scratch.size() == from) return;
    if (m_activeInHierarchy)
        m_scene.Activated(from);
    else
        m_scene.Deactivated(from);
}

void GameObject::Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates) {
    // The reference stays valid after the pointer is moved into m_components, since the component
    // itself does not move.
    Component& c = *component;
    c.m_object = this;
    c.m_updates = updates;
    c.m_lateUpdates = lateUpdates;
    m_components.push_back(std::move(component));
    m_scene.Register(c);
    if (m_live && m_activeInHierarchy) {
        c.m_awoken = true;
        c.Awake();
        // Awake may have switched the object off, so the state is checked again before enabling.
        if (m_activeInHierarchy) m_scene.Enable(c);
    }
}

}  // namespace engine

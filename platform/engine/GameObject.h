#pragma once
// An object of a scene: a name, a tag, an active flag, a Transform, children and components.
// Objects are owned by their Scene and live until it is unloaded; nothing is destroyed during
// play (pooled objects are switched off and on instead).

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Transform.h"

namespace engine {

class Component;
class Scene;

class GameObject {
  public:
    GameObject(Scene& scene, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    Scene& scene() const { return m_scene; }

    bool activeSelf() const { return m_activeSelf; }
    /// Itself and every parent active.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Switching on calls Awake (first time) and OnEnable on the components of every object that
    /// becomes active, parents before children; switching off stops their routines and calls
    /// OnDisable.
    void SetActive(bool active);

    GameObject* parent() const { return m_parent; }
    /// Re-parents; with worldPositionStays the world placement is kept (position, rotation,
    /// scale as far as a 2D affine allows), otherwise the local values are kept.
    void SetParent(GameObject* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return m_children.size(); }
    /// The child at that index (creation order), or nullptr past the end.
    GameObject* GetChild(std::size_t index) const;
    const std::vector<GameObject*>& children() const { return m_children; }
    /// The first descendant (depth first) of that name, active or not.
    GameObject* FindChild(std::string_view name) const;

    /// Adds a component; on an object that is live and active, Awake and OnEnable run now.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        // A class that inherits the empty Update (LateUpdate) has nothing for the pass to call.
        using Hook = void (Component::*)();
        Attach(std::move(owned), !std::is_same_v<decltype(&T::Update), Hook>,
               !std::is_same_v<decltype(&T::LateUpdate), Hook>);
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    /// Itself first, then descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (GameObject* child : m_children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (GameObject* child : m_children) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

  private:
    friend class Scene;
    friend class Component;
    void Attach(std::unique_ptr<Component> component, bool updates, bool lateUpdates);
    void RefreshActive(std::vector<GameObject*>& changed);

    Scene& m_scene;
    std::string m_name;
    std::string m_tag = "Untagged";
    Transform m_transform;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_live = false;  // lifecycle calls flow (the scene or template is fully built)
    GameObject* m_parent = nullptr;
    std::vector<GameObject*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace engine

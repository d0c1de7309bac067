#pragma once
// A scene: the objects built by its builder, their lifecycle, the routines they run and the
// systems (physics, UI input) that serve them. Unloading a scene ends all of them at once.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"

namespace engine {

class Component;
class Scene;

/// A service attached to a scene and stepped by the frame loop (physics, UI hit testing).
class SceneSystem {
  public:
    virtual ~SceneSystem() = default;
    /// Input phase: act on this frame's pointer and key events.
    virtual void OnInput() {}
    /// Physics phase: advance by this frame's time and deliver the buffered contacts.
    virtual void OnPhysics(float /*scaledDeltaSec*/, float /*unscaledDeltaSec*/) {}
};

/// A template of pooled or repeated objects: builds one object tree, switched off or on as
/// the build leaves it. The root's tag is set to `tag`.
struct Prefab {
    std::string tag;
    std::function<GameObject&(Scene&)> build;
};

class Scene {
  public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }
    /// True while the destructor runs: components skip fine-grained clean-up then.
    bool unloading() const { return m_unloading; }

    /// Creates an object, active, under parent (or at the top level). Inside a BuildScope its
    /// components wake when the scope ends; outside, AddComponent wakes them at once.
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    /// Builds a copy of the template; its components wake once it is complete.
    GameObject& Instantiate(const Prefab& prefab);

    /// Holds back Awake/OnEnable while a tree is being built; the outermost scope's end brings
    /// every object built inside it to life, in creation order.
    class BuildScope {
      public:
        explicit BuildScope(Scene& scene);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Scene& m_scene;
    };

    /// The first active object of that name in creation order (as games look objects up).
    GameObject* Find(std::string_view name) const;
    /// The first object of that name, active or not.
    GameObject* FindIncludingInactive(std::string_view name) const;
    /// The first active object with that tag.
    GameObject* FindWithTag(std::string_view tag) const;
    /// Every active object with that tag, in creation order.
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    /// Calls fn for every object with that tag (active only unless asked), allocating nothing.
    template <class Fn>
    void ForEachWithTag(std::string_view tag, Fn&& fn, bool includeInactive = false) const {
        for (std::size_t i = 0; i < m_objects.size(); ++i) {
            GameObject& o = *m_objects[i];
            if (o.CompareTag(tag) && (includeInactive || o.activeInHierarchy())) fn(o);
        }
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }

    RoutineScheduler& routines() { return m_routines; }

    /// The scene's system of that type, made on first use with T(Scene&).
    template <class T>
    T& System() {
        if (T* existing = FindSystem<T>()) return *existing;
        auto owned = std::make_unique<T>(*this);
        T& ref = *owned;
        m_systems.emplace_back(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    template <class T>
    T* FindSystem() const {
        for (const auto& [type, system] : m_systems)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(system.get());
        return nullptr;
    }

    /// Frame phases, called by the frame loop only (order in Engine.h).
    void BeginFrame() { m_routines.BeginFrame(); }
    void RunStarts();
    void RunInput();
    void RunPhysics(float scaledDeltaSec, float unscaledDeltaSec);
    void RunUpdate();
    void RunRoutinesAfterUpdate(float scaledDeltaSec);
    void RunLateUpdate();
    void RunEndOfFrame();

  private:
    friend class GameObject;
    friend class Component;
    void Register(Component& component);
    void Activated(std::size_t from);    // objects in m_scratch[from..] became active
    void Deactivated(std::size_t from);  // objects in m_scratch[from..] became inactive
    void Enable(Component& c);
    void Disable(Component& c, bool objectSwitchedOff);
    void EndBuild();
    template <void (Component::*Pass)()>
    static void RunPass(const std::vector<Component*>& list);

    std::string m_name;
    bool m_unloading = false;
    int m_buildDepth = 0;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<GameObject*> m_pendingLive;
    std::vector<Component*> m_components;  // attach order: the order of every per-frame call
    // The components of m_components whose class overrides Update (LateUpdate), in attach order.
    std::vector<Component*> m_updaters;
    std::vector<Component*> m_lateUpdaters;
    std::vector<Component*> m_startQueue;
    std::vector<GameObject*> m_scratch;  // activation batches, used as a stack for nesting
    RoutineScheduler m_routines;
    std::vector<std::pair<std::type_index, std::unique_ptr<SceneSystem>>> m_systems;
};

}  // namespace engine

#pragma once
// The base of every behaviour attached to a GameObject. The engine calls the hooks below at
// fixed moments (see Engine.h for the frame order); a component overrides only those it uses.

#include <string_view>

#include "platform/engine/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Collider2D;

class Component {
  public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *m_object; }
    Transform& transform() const;
    Scene& scene() const;

    /// A disabled component gets no Update, LateUpdate or trigger calls; switching it off and
    /// on calls OnDisable and OnEnable as for its object.
    bool enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    /// Once, when the scene or template that made it is complete (Scene::Instantiate or the
    /// outermost BuildScope), whether its object is active or not, before any Awake of that
    /// build. A component makes ready here what its first use in play would otherwise allocate
    /// (pooled copies wait switched off until play needs them). Not called for a component
    /// added outside a build.
    virtual void OnBuilt() {}
    /// Once, the first time its object is active in the hierarchy (after the whole scene or
    /// template is built, so references set by the builder are there).
    virtual void Awake() {}
    /// Each time it becomes active and enabled (after Awake, before Start the first time).
    virtual void OnEnable() {}
    /// Once in its life, at the start of the first frame in which it is active and enabled.
    virtual void Start() {}
    /// Every frame while active and enabled. The scene never visits a component whose class
    /// keeps this empty version, so plain sprites and colliders cost a frame nothing.
    virtual void Update() {}
    /// After Update and the routines, every frame while active and enabled; as Update.
    virtual void LateUpdate() {}
    /// Each time it stops being active and enabled. When its object was switched off, its
    /// routines are already stopped; disabling only the component leaves them running.
    virtual void OnDisable() {}
    /// After the physics step, for a collider of this object that began or ended touching.
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    /// After every physics step that moves time, for a collider of this object still touching
    /// (after that step's enters and exits, so also in the step of its enter).
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}

    /// Starts a routine owned by this component; its first step runs now. Ignored (with a
    /// debug line) when the object is not active.
    void StartRoutine(std::string_view name, Routine routine);
    /// Ends every running routine of that name on this component.
    void StopRoutine(std::string_view name);
    /// Ends every routine of this component.
    void StopAllRoutines();
    /// Routines of that name running on this component.
    int RoutineCount(std::string_view name) const;

    template <class T>
    T* GetComponent() const;

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* m_object = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_startQueued = false;
    bool m_enabledCalled = false;  // OnEnable delivered and not yet matched by OnDisable
    bool m_updates = true;         // the class overrides Update (set when attached)
    bool m_lateUpdates = true;
};

}  // namespace engine

#include "platform/engine/GameObject.h"

template <class T>
T* engine::Component::GetComponent() const {
    return m_object->GetComponent<T>();
}

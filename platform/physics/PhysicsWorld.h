#pragma once
// A scene's 2D physics: one Box2D world (world units are metres), stepped by the frame loop.
//
// Each frame's wall-clock time fills an accumulator that is spent in fixed steps of
// kFixedStepSec (at most kMaxStepsPerFrame a frame; a longer backlog is dropped). Each step
// advances the world by kFixedStepSec × Time::timeScale: the scale stretches the step, never the
// number of steps, and at scale 0 nothing moves and no contact begins or ends. One step:
//   1. bodies (and static colliders) whose object was moved by code since physics last placed it
//      jump to the object's placement; outlines follow their objects' scale and offsets
//   2. forces added since the last step are applied (only when time moves)
//   3. Box2D steps; its listener only records sensor contacts that begin or end
//   4. dynamic bodies write their position and rotation about z to their objects
//   5. the recorded trigger enters and exits go out in recording order, then a stay for every
//      sensor pair touching after the step (one that began in it too), each to the enabled,
//      active components of both colliders' own objects, one side after the other (an event
//      whose collider left the world or was rebuilt meanwhile, even by an earlier callback of
//      the same step, is dropped)
// Box2D finds new overlaps at the end of a step and reports them in the next, so an enter comes
// a step after the shapes first overlap. Bodies never sleep, so a resting body still sees what
// code moves into it.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Scene.h"
#include "platform/physics/RaycastHit2D.h"

class b2World;

namespace engine {

class Collider2D;
class ContactRecorder;
class Rigidbody2D;
struct TriggerEvent;

class PhysicsWorld final : public SceneSystem {
  public:
    /// Wall-clock length of one physics step.
    static constexpr float kFixedStepSec = 1.0f / 60.0f;
    /// Most steps one frame runs; a longer frame's remaining time is dropped.
    static constexpr int kMaxStepsPerFrame = 4;

    /// Made by scene.System<PhysicsWorld>(); gravity (0, -9.81).
    explicit PhysicsWorld(Scene& scene);
    /// Runs after the scene's objects are gone: touches no component.
    ~PhysicsWorld() override;

    /// World units / s² for every body (times its gravity scale); may change at any time.
    Vector2 gravity() const;
    void SetGravity(Vector2 gravity);

    /// Frame loop only: runs this frame's fixed steps and delivers their trigger events.
    /// The scaled time is not used: each step reads Time::timeScale.
    void OnPhysics(float scaledDeltaSec, float unscaledDeltaSec) override;

    /// The nearest collider that a ray from origin along direction (any length but zero) meets
    /// within distance; triggers count, and a collider that holds the origin is met at distance
    /// 0. Colliders on `ignore` and below it are skipped. Brings moved objects' bodies up to
    /// date first. Not from inside a Box2D callback.
    RaycastHit2D RayCast(Vector2 origin, Vector2 direction, float distance,
                         const GameObject* ignore = nullptr);

    /// Step 1 of a physics step on its own: bodies follow objects moved by code. RayCast and
    /// every step call it; nothing else needs to.
    void SyncTransforms();

    /// Physics steps run since the world was made (time-scale-0 steps included).
    std::uint64_t stepCount() const { return m_stepCount; }

  private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // Called by the components from OnEnable/OnDisable and their setters.
    void AddCollider(Collider2D& c);
    void RemoveCollider(Collider2D& c);
    void RebuildFixture(Collider2D& c);
    void AddBody(Rigidbody2D& rb);
    void RemoveBody(Rigidbody2D& rb);
    void ApplyMass(Rigidbody2D& rb);

    void Step(float dtSec);
    void WriteBack();
    void Deliver();
    bool Live(const TriggerEvent& e) const;
    void DeliverTo(Collider2D& self, Collider2D& other, const TriggerEvent& e);

    Rigidbody2D* FindRigidbody(const Collider2D& c) const;
    void PlaceShape(Collider2D& c);
    void UpdateOutline(Collider2D& c, Vector2 bodyPosition, float bodyRotationDeg,
                       const Affine2* objectWorld);
    void CreateFixture(Collider2D& c);
    void DestroyFixture(Collider2D& c);

    std::unique_ptr<ContactRecorder> m_recorder;
    std::unique_ptr<b2World> m_world;
    std::vector<Rigidbody2D*> m_bodies;           // in the order they joined
    std::vector<Collider2D*> m_staticColliders;   // colliders with a static body of their own
    std::vector<TriggerEvent> m_delivering;       // the events being delivered
    std::vector<Collider2D*> m_scratchColliders;  // adoption scans
    double m_accumulatorSec = 0.0;
    std::uint64_t m_stepCount = 0;
};

}  // namespace engine

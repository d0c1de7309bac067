#pragma once
// A dynamic rigid body. It exists in the world while the component is active and enabled;
// its colliders are the Collider2Ds on its object and below it that have no nearer body.
//
// Each physics step the body follows its object when code moved the object (a teleport that
// keeps the velocity), and after the step writes its position and rotation about z back to the
// object's world placement. Switched off, the body leaves the world and forgets its velocity
// and pending force: a pooled object starts at rest at its placement when it comes back.
//
// Rotation is frozen by default: the game's bodies slide and fall but never tip over.

#include <cstddef>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class b2Body;

namespace engine {

class Collider2D;
class PhysicsWorld;

class Rigidbody2D final : public Component {
  public:
    /// Room for a few colliders up front: a pooled object's body first goes into the world in
    /// the middle of play, and growing the list then is a heap call.
    Rigidbody2D();
    /// Only at a scene unload (objects live until then): leaves the world to its teardown.
    ~Rigidbody2D() override;

    /// Multiplies the world's gravity for this body; may change at any time.
    float gravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);

    /// Adds a force (mass × world units / s²) that acts over the next physics step that moves
    /// time, then is used up; forces added before one step add up. While the game clock is
    /// stopped the force waits for the clock to run again.
    void AddForce(Vector2 force);

    /// World units per second. Set before the body exists, it is its starting velocity.
    Vector2 velocity() const;
    void SetVelocity(Vector2 velocity);

    /// The body's world position; setting it moves the body and the object's world position
    /// (z kept) at once, keeping the velocity.
    Vector2 position() const;
    void SetPosition(Vector2 position);

    /// The body's mass: `SetMass` with a positive value fixes it, otherwise it comes from the
    /// solid colliders' area × density (1 when they give none). 0 before the body exists
    /// unless fixed.
    float mass() const;
    void SetMass(float mass);

    /// True (the default): contacts never turn the body.
    bool freezeRotation() const { return m_freezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// Creates the body at the object's world placement and takes in the colliders below it.
    void OnEnable() override;
    /// Destroys the body; colliders still active move to the next body above or turn static.
    void OnDisable() override;

  private:
    friend class PhysicsWorld;

    float m_gravityScale = 1.0f;
    float m_mass = 0.0f;  // > 0: fixed by SetMass
    bool m_freezeRotation = true;
    Vector2 m_velocity{};      // the starting velocity while there is no body
    Vector2 m_pendingForce{};  // AddForce's sum, applied at the next step that moves time

    // Kept by the PhysicsWorld while the body is in it.
    PhysicsWorld* m_world = nullptr;
    b2Body* m_body = nullptr;
    static constexpr std::size_t kColliderRoom = 4;
    std::vector<Collider2D*> m_colliders;
    Vector2 m_syncedPosition{};        // the object's world placement as last given to or taken
    float m_syncedRotationDeg = 0.0f;  // from the body
    Vector2 m_bodyPosition{};          // the body's placement at that moment
    float m_bodyAngleRad = 0.0f;
};

}  // namespace engine

#pragma once
// The base of 2D colliders: a convex outline in its object's space that lives in the physics
// world while the component is active and enabled.
//
// A collider hangs on the nearest enabled Rigidbody2D on its own object or above it (one
// compound body, the outline placed relative to that body from the objects' world placement,
// scale included); with none it gets a static body of its own.
//
// Switching off (the object, or the component) takes the collider out of the world at once and
// delivers no OnTriggerExit2D to either side of its touching contacts: the game switches
// pooled lines off under the player's box and reacts to exits, so an exit must mean the two
// moved apart, never that one was put away. Switched on again, its contacts begin afresh (an
// OnTriggerEnter2D for every trigger it overlaps, from the next step on). Changing isTrigger
// rebuilds the shape in the same way (old contacts end silently, new ones begin in the new mode),
// and so does a collider moving to another body when a Rigidbody2D is switched off or on.
//
// Two colliders meet only when at least one of them moves with a Rigidbody2D (Box2D pairs no
// static shapes): a trigger that code moves around needs a body, with gravity scale 0.
//
// Re-parenting an object does not move its colliders to another body; that happens when the
// collider is next switched on.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ContactRecorder;

class Collider2D : public Component {
  public:
    /// Most points a collider's outline may have.
    static constexpr int kMaxOutlinePoints = 8;

    /// Only at a scene unload (objects live until then): leaves the world to its teardown.
    ~Collider2D() override;

    /// A trigger reports OnTriggerEnter2D/OnTriggerExit2D and pushes nothing. May be switched
    /// at run time (the shape is rebuilt; see the file note).
    bool isTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool trigger);

    /// Upward speed (world units / s, relative to a one-way surface) above which a body passes
    /// up through the surface; at this speed or less it stands on it. Solver noise of a body at
    /// rest is far below it.
    static constexpr float kRisingSpeed = 0.01f;

    /// A landing surface: bodies pass through it moving up and land on it from above.
    /// Read at every contact, so it may change at any time. Has no effect on a trigger.
    bool oneWay() const { return m_oneWay; }
    void SetOneWay(bool oneWay) { m_oneWay = oneWay; }

    /// Shift of the outline in the object's local space.
    Vector2 offset() const { return m_offset; }
    void SetOffset(Vector2 offset);

    /// Mass per square world unit given to the attached rigid body (triggers give none).
    float density() const { return m_density; }
    void SetDensity(float density);

    /// The rigid body this collider moves with, or nullptr when it is static or not in the
    /// world.
    Rigidbody2D* attachedRigidbody() const { return m_rigidbody; }

    /// True while it has a shape in the world (active, enabled, and not scaled to nothing).
    bool hasShape() const { return m_fixture != nullptr; }

    /// Joins the world (the scene's PhysicsWorld, made on first use).
    void OnEnable() final;
    /// Leaves the world without exit calls.
    void OnDisable() final;

  protected:
    /// Writes the convex outline, in the object's local space with the offset applied, and
    /// returns the point count (3 to kMaxOutlinePoints). Must not touch the world.
    virtual int LocalOutline(Vector2 (&points)[kMaxOutlinePoints]) const = 0;
    /// For subclasses: the outline changed; reshapes it in place, keeping its contacts.
    void OutlineChanged();

  private:
    friend class PhysicsWorld;
    friend class ContactRecorder;

    bool m_isTrigger = false;
    bool m_oneWay = false;
    Vector2 m_offset{};
    float m_density = 1.0f;

    // Kept by the PhysicsWorld while the collider is in it.
    PhysicsWorld* m_world = nullptr;
    Rigidbody2D* m_rigidbody = nullptr;
    b2Body* m_body = nullptr;        // the rigid body's, or its own static one
    bool m_ownsBody = false;         // static: m_body is its own
    b2Fixture* m_fixture = nullptr;  // nullptr while the outline is degenerate
    std::uint32_t m_generation = 0;  // bumped at each new fixture: tells stale contact events
    Vector2 m_bodyOutline[kMaxOutlinePoints]{};  // the outline in the body's frame, as built
    int m_bodyOutlineCount = 0;
    Vector2 m_syncedPosition{};  // a static collider's object placement as its body has it
    float m_syncedRotationDeg = 0.0f;
};

}  // namespace engine

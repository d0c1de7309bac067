/*
 * Passes a component's motion settings to its Box2D body. OnEnable asks the scene's PhysicsWorld
 * to add the body and OnDisable has it removed, so m_body may be null whenever the accessors run.
 * Without a body, values wait in fields or come from the transform; forces are just summed here
 * until a physics step uses them.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsWorld.h"

namespace engine {

Rigidbody2D::Rigidbody2D() {
    m_colliders.reserve(kColliderRoom);
}

Rigidbody2D::~Rigidbody2D() {
    if (m_world && !scene().unloading()) m_world->RemoveBody(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
    m_gravityScale = scale;
    if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::AddForce(Vector2 force) {
    m_pendingForce = m_pendingForce + force;
}

Vector2 Rigidbody2D::velocity() const {
    if (!m_body) return m_velocity;
    const b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
    if (m_body)
        m_body->SetLinearVelocity({velocity.x, velocity.y});
    else
        m_velocity = velocity;
}

Vector2 Rigidbody2D::position() const {
    if (!m_body) return transform().position().xy();
    const b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
}

void Rigidbody2D::SetPosition(Vector2 position) {
    Transform& t = transform();
    t.SetPosition({position.x, position.y, t.position().z});
    if (!m_body) return;
    m_body->SetTransform({position.x, position.y}, m_body->GetAngle());
    // Recording both placements marks object and body as already matched, so the next physics step
    // does not take this move for one made through the transform.
    const Affine2 world = t.WorldMatrix();
    m_syncedPosition = {world.tx, world.ty};
    m_syncedRotationDeg = world.rotationDeg;
    m_bodyPosition = position;
    m_bodyAngleRad = m_body->GetAngle();
}

float Rigidbody2D::mass() const {
    return m_body ? m_body->GetMass() : m_mass;
}

void Rigidbody2D::SetMass(float mass) {
    // Zero, negative and NaN masses all become 0, which means "take it from the colliders":
    // SetMass(-2) stores 0.
    m_mass = mass > 0.0f ? mass : 0.0f;
    if (m_body) m_world->ApplyMass(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    if (freeze == m_freezeRotation) return;
    m_freezeRotation = freeze;
    if (!m_body) return;
    m_body->SetFixedRotation(freeze);
    m_world->ApplyMass(*this);  // SetFixedRotation recomputes the mass from the shapes
}

void Rigidbody2D::OnEnable() {
    if (scene().unloading()) return;
    scene().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (!m_world) return;
    // During an unload the links are dropped without calling into the world, so no collider is
    // handed to another body.
    if (scene().unloading()) {
        m_world = nullptr;
        m_body = nullptr;
        m_colliders.clear();
        return;
    }
    m_world->RemoveBody(*this);
}

}  // namespace engine

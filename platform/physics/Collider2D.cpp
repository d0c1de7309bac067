/*
 * Passes a collider's switching on and off, and its property changes, on to the scene's
 * PhysicsWorld. Changes made while it is outside the world are only stored in the members.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/engine/Scene.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Collider2D::~Collider2D() {
    // At a scene unload the world goes after the objects and takes every body with it.
    if (m_world && !scene().unloading()) m_world->RemoveCollider(*this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    if (m_world && m_body) m_world->RebuildFixture(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    OutlineChanged();
}

void Collider2D::SetDensity(float density) {
    if (density == m_density) return;
    m_density = density;
    // Without a fixture, or as a trigger that gives no mass, the density is only remembered.
    if (!m_fixture || m_isTrigger) return;
    m_fixture->SetDensity(density);
    // Box2D's SetDensity does not update the body's mass, so that is a separate step.
    if (m_rigidbody) m_world->ApplyMass(*m_rigidbody);
}

void Collider2D::OutlineChanged() {
    if (m_world && m_body) m_world->PlaceShape(*this);
}

void Collider2D::OnEnable() {
    // System would make a PhysicsWorld if there were none, so an unloading scene is left alone.
    if (scene().unloading()) return;
    scene().System<PhysicsWorld>().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (!m_world) return;
    if (scene().unloading()) {
        m_world = nullptr;
        m_rigidbody = nullptr;
        m_body = nullptr;
        m_fixture = nullptr;
        return;
    }
    m_world->RemoveCollider(*this);
}

}  // namespace engine

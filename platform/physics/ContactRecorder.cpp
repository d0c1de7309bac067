/*
 * Filters Box2D's contact callbacks in two ways. Begin and end calls reach Record, which queues
 * pairs with a sensor for PhysicsWorld to deliver later. PreSolve decides whether a one-way
 * surface collides, with PassesThrough comparing velocities and then the extents of both shapes.
 * Both paths find their colliders through the fixtures' user data.
 */
#include "platform/physics/ContactRecorder.h"

#include <algorithm>
#include <limits>

#include "platform/physics/Collider2D.h"

namespace engine {

namespace {

// The extreme of a polygon fixture along `axis`: the largest projection, or the smallest.
float Extent(const b2Fixture& fixture, b2Vec2 axis, bool largest) {
    const b2Shape* shape = fixture.GetShape();
    if (shape->GetType() != b2Shape::e_polygon) return 0.0f;
    const auto& polygon = *static_cast<const b2PolygonShape*>(shape);
    const b2Transform& xf = fixture.GetBody()->GetTransform();
    // Starts at the opposite end of the float range, so the first vertex replaces it.
    float best = largest ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
    for (int i = 0; i < polygon.m_count; ++i) {
        const float p = b2Dot(axis, b2Mul(xf, polygon.m_vertices[i]));
        best = largest ? std::max(best, p) : std::min(best, p);
    }
    return best;
}

bool PassesThrough(const b2Fixture& surface, const b2Fixture& mover) {
    const b2Body& surfaceBody = *surface.GetBody();
    const b2Body& moverBody = *mover.GetBody();
    const b2Vec2 up = b2Mul(surfaceBody.GetTransform().q, b2Vec2(0.0f, 1.0f));
    // Measured against the surface's own motion at that point, spin included: a body riding a lift
    // upwards has a relative speed near 0.
    const b2Vec2 relative = moverBody.GetLinearVelocity() -
                            surfaceBody.GetLinearVelocityFromWorldPoint(moverBody.GetWorldCenter());
    if (b2Dot(relative, up) > Collider2D::kRisingSpeed) return true;
    const float top = Extent(surface, up, true);
    const float bottom = Extent(mover, up, false);
    // With top at 2.0, a bottom at 1.96 lands and one at 1.94 passes.
    return bottom < top - ContactRecorder::kLandingTolerance;
}

}  // namespace

Collider2D& ContactRecorder::ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

void ContactRecorder::Record(b2Contact& contact, bool begin) {
    if (!m_recording) return;
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    if (!fa.IsSensor() && !fb.IsSensor()) return;
    Collider2D& a = ColliderOf(fa);
    Collider2D& b = ColliderOf(fb);
    // PhysicsWorld::Live compares these generations at delivery, so an event from before a fixture
    // was rebuilt is dropped.
    m_events.push_back({begin ? TriggerEvent::Kind::Enter : TriggerEvent::Kind::Exit, &a, &b,
                        a.m_generation, b.m_generation});
}

void ContactRecorder::PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) {
    b2Fixture& fa = *contact->GetFixtureA();
    b2Fixture& fb = *contact->GetFixtureB();
    const bool oneWayA = ColliderOf(fa).oneWay();
    const bool oneWayB = ColliderOf(fb).oneWay();
    if (oneWayA == oneWayB) return;  // neither, or two surfaces meeting: plain solids
    const bool passes = oneWayA ? PassesThrough(fa, fb) : PassesThrough(fb, fa);
    // Box2D enables the contact again at its next update, so this is decided anew each step.
    if (passes) contact->SetEnabled(false);
}

}  // namespace engine

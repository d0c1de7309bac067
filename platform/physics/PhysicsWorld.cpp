#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactRecorder.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A frame this much shorter than a step still counts as one (display timers jitter); the
// shortfall stays owed in the accumulator.
constexpr double kStepSlackSec = 1e-6;
// Outline drift (world units) below which a shape is left alone: re-reading a body's own
// write-back through the parent chain is not exact.
constexpr float kOutlineTolerance = 1e-4f;
// Box2D welds points closer than half a slop and rejects flat polygons: shapes thinner than
// this are left out of the world until they grow again.
constexpr float kMinThickness = 2.0f * b2_linearSlop;
// Colliders switched on at once that the broad phase holds before it grows (an endless run
// keeps about 75).
constexpr int kHeldProxies = 128;

// Box2D's broad-phase tree keeps 2n - 1 nodes for n colliders, doubles its node array when it
// is full and never shrinks it. One body with n/2 + 1 fixtures, made and dropped before play,
// grows it to room for n (and fills Box2D's pool of fixture blocks), so the busiest moment of a
// run allocates nothing there.
void ReserveBroadPhase(b2World& world) {
    b2BodyDef def;
    b2Body* body = world.CreateBody(&def);
    b2PolygonShape shape;
    shape.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < kHeldProxies / 2 + 1; ++i) body->CreateFixture(&shape, 0.0f);
    world.DestroyBody(body);
}

b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}

// True when Box2D builds this convex outline as given: no edge it would weld, not flat.
bool UsableOutline(const Vector2* p, int n) {
    if (n < 3 || n > b2_maxPolygonVertices) return false;
    float twiceArea = 0.0f;
    float longestEdge = 0.0f;
    for (int i = 0; i < n; ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % n];
        const float edge = std::hypot(b.x - a.x, b.y - a.y);
        if (!(edge >= kMinThickness)) return false;  // also rejects NaN
        longestEdge = std::max(longestEdge, edge);
        twiceArea += a.x * b.y - b.x * a.y;
    }
    return std::abs(twiceArea) * 0.5f >= kMinThickness * longestEdge;
}

bool Ignored(const Collider2D& c, const GameObject* ignore) {
    if (!ignore) return false;
    for (const GameObject* o = &c.gameObject(); o; o = o->parent())
        if (o == ignore) return true;
    return false;
}

// The first collider found holding a point.
class HoldingQuery final : public b2QueryCallback {
  public:
    HoldingQuery(b2Vec2 point, const GameObject* ignore) : m_point(point), m_ignore(ignore) {}
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D& c = ContactRecorder::ColliderOf(*fixture);
        if (Ignored(c, m_ignore) || !fixture->TestPoint(m_point)) return true;
        found = &c;
        return false;
    }
    Collider2D* found = nullptr;

  private:
    b2Vec2 m_point;
    const GameObject* m_ignore;
};

// The nearest collider along a ray: each report clips the ray to its hit.
class NearestRay final : public b2RayCastCallback {
  public:
    explicit NearestRay(const GameObject* ignore) : m_ignore(ignore) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        Collider2D& c = ContactRecorder::ColliderOf(*fixture);
        if (Ignored(c, m_ignore)) return -1.0f;
        found = &c;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }
    Collider2D* found = nullptr;
    b2Vec2 hitPoint{0.0f, 0.0f};
    b2Vec2 hitNormal{0.0f, 0.0f};
    float hitFraction = 0.0f;

  private:
    const GameObject* m_ignore;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& /*scene*/)
    : m_recorder(std::make_unique<ContactRecorder>()),
      m_world(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))) {
    ReserveBroadPhase(*m_world);
    m_world->SetContactListener(m_recorder.get());
    m_world->SetAllowSleeping(false);
    m_recorder->events().reserve(64);
    m_delivering.reserve(64);
}

PhysicsWorld::~PhysicsWorld() = default;

Vector2 PhysicsWorld::gravity() const {
    const b2Vec2 g = m_world->GetGravity();
    return {g.x, g.y};
}

void PhysicsWorld::SetGravity(Vector2 gravity) {
    m_world->SetGravity(ToB2(gravity));
}

void PhysicsWorld::OnPhysics(float /*scaledDeltaSec*/, float unscaledDeltaSec) {
    if (unscaledDeltaSec > 0.0f) m_accumulatorSec += unscaledDeltaSec;
    int steps = 0;
    while (steps < kMaxStepsPerFrame && m_accumulatorSec + kStepSlackSec >= kFixedStepSec) {
        m_accumulatorSec -= kFixedStepSec;
        ++steps;
    }
    // A frame too long to catch up on is dropped rather than replayed later.
    if (m_accumulatorSec + kStepSlackSec >= kFixedStepSec) m_accumulatorSec = 0.0;
    for (int i = 0; i < steps; ++i) {
        // Read per step: a trigger callback of the previous step may have changed it.
        const float scale = Time::timeScale > 0.0f ? Time::timeScale : 0.0f;
        Step(kFixedStepSec * scale);
    }
}

void PhysicsWorld::Step(float dtSec) {
    ++m_stepCount;
    SyncTransforms();
    if (!(dtSec > 0.0f)) return;  // the clock stands still: nothing moves, no contact changes
    for (Rigidbody2D* rb : m_bodies) {
        if (rb->m_pendingForce == Vector2{}) continue;
        rb->m_body->ApplyForceToCenter(ToB2(rb->m_pendingForce), true);
        rb->m_pendingForce = {};
    }
    m_recorder->SetRecording(true);
    m_world->Step(dtSec, kVelocityIterations, kPositionIterations);
    m_recorder->SetRecording(false);
    WriteBack();
    Deliver();
}

void PhysicsWorld::SyncTransforms() {
    for (Rigidbody2D* rb : m_bodies) {
        const Affine2 w = rb->transform().WorldMatrix();
        const Vector2 p{w.tx, w.ty};
        if (p != rb->m_syncedPosition || w.rotationDeg != rb->m_syncedRotationDeg) {
            rb->m_body->SetTransform(ToB2(p), w.rotationDeg * kDegToRad);
            rb->m_syncedPosition = p;
            rb->m_syncedRotationDeg = w.rotationDeg;
            rb->m_bodyPosition = p;
            rb->m_bodyAngleRad = rb->m_body->GetAngle();
        }
        for (Collider2D* c : rb->m_colliders) {
            const bool onBodyObject = &c->gameObject() == &rb->gameObject();
            UpdateOutline(*c, p, w.rotationDeg, onBodyObject ? &w : nullptr);
        }
    }
    for (Collider2D* c : m_staticColliders) {
        const Affine2 w = c->transform().WorldMatrix();
        const Vector2 p{w.tx, w.ty};
        if (p != c->m_syncedPosition || w.rotationDeg != c->m_syncedRotationDeg) {
            c->m_body->SetTransform(ToB2(p), w.rotationDeg * kDegToRad);
            c->m_syncedPosition = p;
            c->m_syncedRotationDeg = w.rotationDeg;
        }
        UpdateOutline(*c, p, w.rotationDeg, &w);
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : m_bodies) {
        const b2Vec2 bp = rb->m_body->GetPosition();
        const Vector2 p{bp.x, bp.y};
        const float angle = rb->m_body->GetAngle();
        if (p == rb->m_bodyPosition && angle == rb->m_bodyAngleRad) continue;
        Transform& t = rb->transform();
        if (p != rb->m_bodyPosition) t.SetPosition({p.x, p.y, t.position().z});
        if (angle != rb->m_bodyAngleRad) t.SetRotationZ(angle * kRadToDeg);
        // Read back what the transform now says, so the next sync sees no move by code.
        const Affine2 w = t.WorldMatrix();
        rb->m_syncedPosition = {w.tx, w.ty};
        rb->m_syncedRotationDeg = w.rotationDeg;
        rb->m_bodyPosition = p;
        rb->m_bodyAngleRad = angle;
    }
}

void PhysicsWorld::Deliver() {
    m_delivering.swap(m_recorder->events());
    // Then every sensor pair still touching, taken before any callback can change the world.
    for (b2Contact* contact = m_world->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching()) continue;
        b2Fixture& fa = *contact->GetFixtureA();
        b2Fixture& fb = *contact->GetFixtureB();
        if (!fa.IsSensor() && !fb.IsSensor()) continue;
        Collider2D& a = ContactRecorder::ColliderOf(fa);
        Collider2D& b = ContactRecorder::ColliderOf(fb);
        m_delivering.push_back({TriggerEvent::Kind::Stay, &a, &b, a.m_generation, b.m_generation});
    }
    for (const TriggerEvent& e : m_delivering) {
        DeliverTo(*e.a, *e.b, e);
        DeliverTo(*e.b, *e.a, e);
    }
    m_delivering.clear();
}

bool PhysicsWorld::Live(const TriggerEvent& e) const {
    return e.a->m_fixture && e.a->m_generation == e.generationA && e.b->m_fixture &&
           e.b->m_generation == e.generationB;
}

void PhysicsWorld::DeliverTo(Collider2D& self, Collider2D& other, const TriggerEvent& e) {
    const auto& components = self.gameObject().components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // A callback may switch either side off or rebuild it; then the event is over.
        if (!Live(e)) return;
        Component& c = *components[i];
        if (!c.isActiveAndEnabled()) continue;
        switch (e.kind) {
            case TriggerEvent::Kind::Enter:
                c.OnTriggerEnter2D(other);
                break;
            case TriggerEvent::Kind::Exit:
                c.OnTriggerExit2D(other);
                break;
            case TriggerEvent::Kind::Stay:
                c.OnTriggerStay2D(other);
                break;
        }
    }
}

RaycastHit2D PhysicsWorld::RayCast(Vector2 origin, Vector2 direction, float distance,
                                   const GameObject* ignore) {
    const float length = std::hypot(direction.x, direction.y);
    if (!(length > 0.0f) || !std::isfinite(length) || !(distance >= 0.0f)) return {};
    SyncTransforms();
    const b2Vec2 start = ToB2(origin);
    const b2Vec2 unit(direction.x / length, direction.y / length);

    HoldingQuery holding(start, ignore);
    const b2Vec2 pad(b2_linearSlop, b2_linearSlop);
    b2AABB box;
    box.lowerBound = start - pad;
    box.upperBound = start + pad;
    m_world->QueryAABB(&holding, box);
    if (holding.found)
        return {holding.found, &holding.found->gameObject(), origin, {-unit.x, -unit.y}, 0.0f};

    const b2Vec2 end = start + distance * unit;
    if (!((end - start).LengthSquared() > 0.0f)) return {};
    NearestRay ray(ignore);
    m_world->RayCast(&ray, start, end);
    if (!ray.found) return {};
    return {ray.found,
            &ray.found->gameObject(),
            {ray.hitPoint.x, ray.hitPoint.y},
            {ray.hitNormal.x, ray.hitNormal.y},
            ray.hitFraction * distance};
}

Rigidbody2D* PhysicsWorld::FindRigidbody(const Collider2D& c) const {
    for (const GameObject* o = &c.gameObject(); o; o = o->parent()) {
        for (const auto& component : o->components()) {
            auto* rb = dynamic_cast<Rigidbody2D*>(component.get());
            if (rb && rb->m_body && rb->m_world == this) return rb;
        }
    }
    return nullptr;
}

void PhysicsWorld::AddCollider(Collider2D& c) {
    c.m_world = this;
    c.m_bodyOutlineCount = 0;
    if (Rigidbody2D* rb = FindRigidbody(c)) {
        c.m_rigidbody = rb;
        c.m_body = rb->m_body;
        c.m_ownsBody = false;
        rb->m_colliders.push_back(&c);
    } else {
        const Affine2 w = c.transform().WorldMatrix();
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(w.tx, w.ty);
        def.angle = w.rotationDeg * kDegToRad;
        c.m_rigidbody = nullptr;
        c.m_body = m_world->CreateBody(&def);
        c.m_ownsBody = true;
        c.m_syncedPosition = {w.tx, w.ty};
        c.m_syncedRotationDeg = w.rotationDeg;
        m_staticColliders.push_back(&c);
    }
    PlaceShape(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c) {
    if (c.m_body) {
        if (c.m_ownsBody) {
            m_world->DestroyBody(c.m_body);  // ends its contacts; the recorder is not listening
            std::erase(m_staticColliders, &c);
        } else {
            if (c.m_fixture) c.m_body->DestroyFixture(c.m_fixture);
            c.m_fixture = nullptr;
            if (Rigidbody2D* rb = c.m_rigidbody) {
                std::erase(rb->m_colliders, &c);
                ApplyMass(*rb);
            }
        }
    }
    c.m_world = nullptr;
    c.m_rigidbody = nullptr;
    c.m_body = nullptr;
    c.m_ownsBody = false;
    c.m_fixture = nullptr;
    c.m_bodyOutlineCount = 0;
}

void PhysicsWorld::RebuildFixture(Collider2D& c) {
    if (!c.m_fixture) return;  // degenerate: built in the new mode once it has a size
    DestroyFixture(c);
    CreateFixture(c);
}

void PhysicsWorld::PlaceShape(Collider2D& c) {
    const GameObject& bodyObject = c.m_rigidbody ? c.m_rigidbody->gameObject() : c.gameObject();
    const Affine2 w = bodyObject.transform().WorldMatrix();
    const bool onBodyObject = &bodyObject == &c.gameObject();
    UpdateOutline(c, {w.tx, w.ty}, w.rotationDeg, onBodyObject ? &w : nullptr);
}

void PhysicsWorld::UpdateOutline(Collider2D& c, Vector2 bodyPosition, float bodyRotationDeg,
                                 const Affine2* objectWorld) {
    Vector2 local[Collider2D::kMaxOutlinePoints];
    const int n = c.LocalOutline(local);
    if (n < 3 || n > Collider2D::kMaxOutlinePoints) return;
    const Affine2 w = objectWorld ? *objectWorld : c.transform().WorldMatrix();
    const float cs = std::cos(bodyRotationDeg * kDegToRad);
    const float sn = std::sin(bodyRotationDeg * kDegToRad);
    Vector2 outline[Collider2D::kMaxOutlinePoints];
    bool same = n == c.m_bodyOutlineCount;
    for (int i = 0; i < n; ++i) {
        const Vector3 p = w.Apply({local[i].x, local[i].y, 0.0f});
        const float dx = p.x - bodyPosition.x, dy = p.y - bodyPosition.y;
        outline[i] = {cs * dx + sn * dy, -sn * dx + cs * dy};  // into the body's frame
        if (same) {
            const Vector2 old = c.m_bodyOutline[i];
            same = std::abs(old.x - outline[i].x) <= kOutlineTolerance &&
                   std::abs(old.y - outline[i].y) <= kOutlineTolerance;
        }
    }
    if (same) return;
    for (int i = 0; i < n; ++i) c.m_bodyOutline[i] = outline[i];
    c.m_bodyOutlineCount = n;

    if (!UsableOutline(outline, n)) {
        if (c.m_fixture) DestroyFixture(c);
        return;
    }
    if (!c.m_fixture) {
        CreateFixture(c);
        return;
    }
    // Reshaped in place, so its contacts go on without an exit and an enter.
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < n; ++i) points[i] = ToB2(outline[i]);
    static_cast<b2PolygonShape*>(c.m_fixture->GetShape())->Set(points, n);
    if (c.m_rigidbody) ApplyMass(*c.m_rigidbody);
    c.m_body->SetTransform(c.m_body->GetPosition(), c.m_body->GetAngle());  // new broad-phase box
}

void PhysicsWorld::CreateFixture(Collider2D& c) {
    b2Vec2 points[b2_maxPolygonVertices];
    for (int i = 0; i < c.m_bodyOutlineCount; ++i) points[i] = ToB2(c.m_bodyOutline[i]);
    b2PolygonShape shape;
    shape.Set(points, c.m_bodyOutlineCount);
    b2FixtureDef def;
    def.shape = &shape;
    def.isSensor = c.m_isTrigger;
    def.density = c.m_isTrigger ? 0.0f : c.m_density;  // triggers weigh nothing
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&c);
    c.m_fixture = c.m_body->CreateFixture(&def);
    ++c.m_generation;
    if (c.m_rigidbody) ApplyMass(*c.m_rigidbody);
}

void PhysicsWorld::DestroyFixture(Collider2D& c) {
    c.m_body->DestroyFixture(c.m_fixture);
    c.m_fixture = nullptr;
    if (c.m_rigidbody) ApplyMass(*c.m_rigidbody);
}

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    const Affine2 w = rb.transform().WorldMatrix();
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position.Set(w.tx, w.ty);
    def.angle = w.rotationDeg * kDegToRad;
    def.linearVelocity = ToB2(rb.m_velocity);
    def.gravityScale = rb.m_gravityScale;
    def.fixedRotation = rb.m_freezeRotation;
    rb.m_world = this;
    rb.m_body = m_world->CreateBody(&def);
    rb.m_velocity = {};
    rb.m_syncedPosition = {w.tx, w.ty};
    rb.m_syncedRotationDeg = w.rotationDeg;
    rb.m_bodyPosition = {w.tx, w.ty};
    rb.m_bodyAngleRad = rb.m_body->GetAngle();
    m_bodies.push_back(&rb);

    // Colliders below that joined before this body (earlier in attach order, or while it was
    // off) now belong to it.
    m_scratchColliders.clear();
    rb.gameObject().GetComponentsInChildren<Collider2D>(m_scratchColliders);
    for (Collider2D* c : m_scratchColliders) {
        if (c->m_world != this || c->m_rigidbody == &rb || FindRigidbody(*c) != &rb) continue;
        RemoveCollider(*c);
        AddCollider(*c);
    }
    ApplyMass(rb);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    std::erase(m_bodies, &rb);
    m_scratchColliders.assign(rb.m_colliders.begin(), rb.m_colliders.end());
    rb.m_colliders.clear();
    m_world->DestroyBody(rb.m_body);  // its fixtures and contacts go too, silently
    rb.m_body = nullptr;
    rb.m_world = nullptr;
    rb.m_velocity = {};
    rb.m_pendingForce = {};
    for (Collider2D* c : m_scratchColliders) {
        c->m_rigidbody = nullptr;
        c->m_body = nullptr;
        c->m_fixture = nullptr;
        c->m_bodyOutlineCount = 0;
        // Colliders switched off with the body wait for their own OnDisable; the others stay
        // in the world on the next body up, or static.
        if (c->isActiveAndEnabled()) AddCollider(*c);
    }
}

void PhysicsWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body& body = *rb.m_body;
    body.ResetMassData();
    b2MassData data;
    body.GetMassData(&data);
    // Box2D leaves a body with no solid shape massless, and a massless body ignores gravity
    // and forces: it weighs one unit instead.
    const float wanted = rb.m_mass > 0.0f ? rb.m_mass : (data.mass > 0.0f ? data.mass : 1.0f);
    if (wanted == data.mass) return;
    const float k = data.mass > 0.0f ? wanted / data.mass : 1.0f;
    data.mass = wanted;
    data.I *= k;
    body.SetMassData(&data);
}

}  // namespace engine

/*
 * Computes an object's world placement by walking up its parents and composing their local
 * matrices, and turns world values back into local ones for the setters. Nothing is cached, so
 * each read climbs the whole chain and reflects the latest local values. Angles and scales are
 * accumulated beside the matrix, not extracted from it.
 */
#include "platform/engine/Transform.h"

#include <numbers>

#include "platform/engine/GameObject.h"

namespace engine {

Vector3 Affine2::Apply(Vector3 p) const {
    return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z * sz + tz};
}

// k applies first: r.Apply(p) equals Apply(k.Apply(p)). Its translation goes through this
// placement as a point, so under a parent at x 10 with scale 2, a child at local x 3 lands at 16.
Affine2 Affine2::Then(const Affine2& k) const {
    Affine2 r;
    r.a = a * k.a + c * k.b;
    r.b = b * k.a + d * k.b;
    r.c = a * k.c + c * k.d;
    r.d = b * k.c + d * k.d;
    Vector3 t = Apply({k.tx, k.ty, k.tz});
    r.tx = t.x;
    r.ty = t.y;
    r.tz = t.z;
    r.rotationDeg = rotationDeg + k.rotationDeg;
    r.sx = sx * k.sx;
    r.sy = sy * k.sy;
    r.sz = sz * k.sz;
    return r;
}

Vector3 Affine2::Inverse(Vector3 p) const {
    const float det = a * d - b * c;
    const float x = p.x - tx, y = p.y - ty;
    // A scale of 0 on x or y leaves no inverse, so x and y come back as 0 instead of dividing by
    // zero; z is guarated separately.
    if (det == 0.0f) return {0, 0, sz == 0.0f ? 0.0f : (p.z - tz) / sz};
    return {(d * x - c * y) / det, (-b * x + a * y) / det, sz == 0.0f ? 0.0f : (p.z - tz) / sz};
}

// Scales first, then rotates: at 90 degrees with scale (2, 1), the local point (1, 0) lands at
// about (0, 2).
Affine2 Transform::LocalMatrix() const {
    const float rad = m_localRotationDeg * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    Affine2 m;
    m.a = cs * m_localScale.x;
    m.b = sn * m_localScale.x;
    m.c = -sn * m_localScale.y;
    m.d = cs * m_localScale.y;
    m.tx = m_localPosition.x;
    m.ty = m_localPosition.y;
    m.tz = m_localPosition.z;
    m.rotationDeg = m_localRotationDeg;
    m.sx = m_localScale.x;
    m.sy = m_localScale.y;
    m.sz = m_localScale.z;
    return m;
}

Affine2 Transform::WorldMatrix() const {
    const GameObject* parent = m_owner.parent();
    if (!parent) return LocalMatrix();
    return parent->transform().WorldMatrix().Then(LocalMatrix());
}

Vector3 Transform::position() const {
    const GameObject* parent = m_owner.parent();
    if (!parent) return m_localPosition;
    return parent->transform().WorldMatrix().Apply(m_localPosition);
}

void Transform::SetPosition(Vector3 world) {
    const GameObject* parent = m_owner.parent();
    m_localPosition = parent ? parent->transform().WorldMatrix().Inverse(world) : world;
}

float Transform::rotationZ() const {
    const GameObject* parent = m_owner.parent();
    return m_localRotationDeg + (parent ? parent->transform().rotationZ() : 0.0f);
}

// Subtracts the parents' summed angle: 90 in the world under a parent at 30 stores 60.
void Transform::SetRotationZ(float degrees) {
    const GameObject* parent = m_owner.parent();
    m_localRotationDeg = degrees - (parent ? parent->transform().rotationZ() : 0.0f);
}

Vector3 Transform::lossyScale() const {
    const Affine2 m = WorldMatrix();
    return {m.sx, m.sy, m.sz};
}

}  // namespace engine

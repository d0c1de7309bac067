#pragma once
// Position, rotation about z and scale of one object, local to its parent and in the world.
// The world placement is derived on demand from the parent chain, so moving a parent moves its
// children with no bookkeeping.

#include "platform/engine/Math.h"

namespace engine {

class GameObject;

/// 2D affine placement with a separate z offset: world = parent ∘ local.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // linear part: x' = a*x + c*y, y' = b*x + d*y
    float tx = 0, ty = 0, tz = 0;
    float rotationDeg = 0;         // accumulated rotation about z
    float sx = 1, sy = 1, sz = 1;  // accumulated scale (lossy under rotation with unequal scale)

    Vector3 Apply(Vector3 p) const;
    Affine2 Then(const Affine2& child) const;  // this ∘ child
    Vector3 Inverse(Vector3 p) const;          // the point whose image is p
};

/// Owned by its GameObject; never outlives it.
class Transform {
  public:
    explicit Transform(GameObject& owner) : m_owner(owner) {}

    GameObject& gameObject() const { return m_owner; }

    Vector3 localPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 p) { m_localPosition = p; }
    float localRotationZ() const { return m_localRotationDeg; }
    void SetLocalRotationZ(float degrees) { m_localRotationDeg = degrees; }
    Vector3 localScale() const { return m_localScale; }
    void SetLocalScale(Vector3 s) { m_localScale = s; }

    /// World position; setting it keeps the parent and changes the local position.
    Vector3 position() const;
    void SetPosition(Vector3 world);
    /// World rotation about z in degrees.
    float rotationZ() const;
    void SetRotationZ(float degrees);
    /// Product of the scales up the chain.
    Vector3 lossyScale() const;

    /// The placement relative to the world; recomputed from the chain on every call.
    Affine2 WorldMatrix() const;
    Affine2 LocalMatrix() const;
    Vector3 TransformPoint(Vector3 local) const { return WorldMatrix().Apply(local); }

  private:
    GameObject& m_owner;
    Vector3 m_localPosition{};
    float m_localRotationDeg = 0;
    Vector3 m_localScale{1, 1, 1};
};

}  // namespace engine

#pragma once
// A rectangle collider: `size` centred on the object's origin plus `offset`, in local units, so
// the object's world scale and rotation shape it.

#include "platform/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
  public:
    /// A 1 × 1 box.
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size) : m_size(size) {}

    /// Width and height in the object's local units. Changing it reshapes the collider in
    /// place: contacts that still overlap go on with no exit and enter.
    Vector2 size() const { return m_size; }
    void SetSize(Vector2 size);

  protected:
    int LocalOutline(Vector2 (&points)[kMaxOutlinePoints]) const override;

  private:
    Vector2 m_size{1.0f, 1.0f};
};

}  // namespace engine

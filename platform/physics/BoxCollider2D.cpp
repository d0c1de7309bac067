/*
 * Supplies a rectangle's corners to the collider base and tells it when the size changes.
 */
#include "platform/physics/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == m_size) return;
    m_size = size;
    OutlineChanged();
}

// With positive sizes the corners run counter-clockwise: size (2, 1) without offset starts at (-1,
// -0.5).
int BoxCollider2D::LocalOutline(Vector2 (&points)[kMaxOutlinePoints]) const {
    const Vector2 c = offset();
    const float hx = m_size.x * 0.5f, hy = m_size.y * 0.5f;
    points[0] = {c.x - hx, c.y - hy};
    points[1] = {c.x + hx, c.y - hy};
    points[2] = {c.x + hx, c.y + hy};
    points[3] = {c.x - hx, c.y + hy};
    return 4;
}

}  // namespace engine

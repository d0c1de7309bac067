#pragma once
// The rectangle of a UI element. The object's Transform local position is the offset, in
// canvas units, of the element's pivot from its anchor point in the parent's rectangle.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

/// An axis-aligned rectangle in canvas units (centre-origin, +y up).
struct CanvasRect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vector2 Centre() const { return {x + w / 2, y + h / 2}; }
};

class RectTransform : public Component {
  public:
    /// Size in canvas units (before the object's scale).
    Vector2 size{100.0f, 100.0f};
    /// The point of this rectangle that its position places: (0,0) bottom-left, (1,1) top-right.
    Vector2 pivot{0.5f, 0.5f};
    /// The point of the parent's rectangle that the position is measured from.
    Vector2 anchor{0.5f, 0.5f};

    /// This element's rectangle on the canvas, scale of its chain applied (rotation ignored).
    CanvasRect Rect() const;
};

}  // namespace engine

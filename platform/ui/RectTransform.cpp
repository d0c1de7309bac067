/*
 * Computes a UI element's canvas rectangle from its parent's, recursing upward until a canvas, a
 * plain object or no parent ends the chain.
 */
#include "platform/ui/RectTransform.h"

#include "platform/ui/Canvas.h"

namespace engine {

namespace {

// The rectangle of a parent that UI children are measured in: a RectTransform's, the canvas's
// own, or a zero-size point at a plain object's placement.
CanvasRect ParentRect(const GameObject* parent) {
    if (!parent) return {0, 0, 0, 0};
    if (const auto* rt = parent->GetComponent<RectTransform>()) return rt->Rect();
    if (parent->GetComponent<Canvas>()) {
        const Vector2 s = Canvas::kReferenceSize;
        return {-s.x / 2, -s.y / 2, s.x, s.y};
    }
    const Vector3 p = parent->transform().position();
    return {p.x, p.y, 0, 0};
}

// Multiplies the local scales from o upward and stops before the canvas, whose own scale does not
// count.
Vector2 ChainScale(const GameObject* o) {
    Vector2 s{1, 1};
    for (; o; o = o->parent()) {
        if (o->GetComponent<Canvas>()) break;
        s.x *= o->transform().localScale().x;
        s.y *= o->transform().localScale().y;
    }
    return s;
}

}  // namespace

CanvasRect RectTransform::Rect() const {
    const GameObject& self = gameObject();
    const GameObject* parent = self.parent();
    const CanvasRect pr = ParentRect(parent);
    const Vector2 parentScale = parent ? ChainScale(parent) : Vector2{1, 1};
    const Vector3 local = self.transform().localPosition();
    // pr is already scaled, so only the local offset takes parentScale. Unscaled and directly
    // under a canvas, anchor and pivot 0.5, offset (0, -80) and size 440 by 120 give the rectangle
    // (-220, -140, 440, 120).
    const Vector2 anchorPoint{pr.x + pr.w * anchor.x, pr.y + pr.h * anchor.y};
    const Vector2 pivotPoint{anchorPoint.x + local.x * parentScale.x,
                             anchorPoint.y + local.y * parentScale.y};
    const Vector2 scale = ChainScale(&self);
    const float w = size.x * scale.x, h = size.y * scale.y;
    return {pivotPoint.x - w * pivot.x, pivotPoint.y - h * pivot.y, w, h};
}

}  // namespace engine

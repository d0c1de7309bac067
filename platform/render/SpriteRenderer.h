#pragma once
// A sprite in the world, drawn at its object's world position, rotation about z and scale.

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Component {
  public:
    Sprite sprite;
    /// Tint, alpha included; the procedural sprites are white, so this is their colour.
    Color color = Color::White();
    /// Size in world units at scale 1, centred on the object's position.
    Vector2 size{1.0f, 1.0f};
    /// Higher draws later (on top); ties go in hierarchy order.
    int sortingOrder = 0;
};

}  // namespace engine
